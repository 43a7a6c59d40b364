#include <string>

#include "engine/components/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "game/economy/WholeNumber.h"
#include "game/wardrobe/Input.h"
#include "game/wardrobe/Scrolling.h"
#include "game/wardrobe/WardrobeTables.h"

namespace game {

using engine::Engine;
using engine::Find;
using engine::Renderer;

namespace {

GameObject& Child(const Ref<Transform>& t, int i) {
    return t->GetChild(i).gameObject();
}
GameObject& Child(const Ref<GameObject>& g, int i) {
    return g->transform().GetChild(i).gameObject();
}

void SetX(Transform& t, float x, float y) {
    t.setPosition({x, y, t.position().z});
}

}  // namespace

void Scrolling::Awake() {
    lockedItem = Find("LockedItem");
    zzBuyItem = Find("zzParent");
    money_text = Find("CoinsText")->GetComponent<engine::TextMesh>();
    buyCoinsScreen = Find("BuyCoinsScreen");
    dailyRewards = Find("DailyRewardsHolder");
    dailyRewardsScreen = engine::RefTo(Child(dailyRewards, 0));
    dailyRewards->SetActive(false);
    loseMoney = Find("Money-200");
    coinGainEffect = Find("CoinGainEffectsHolderNew");
    coinGainEffect->SetActive(false);
    zantoAd = Find("ZantoAd");
    zantoAd->SetActive(false);
    for (const char* previews : {"GenTextures/", "thumb"})
        for (auto& t : Engine::current().resources.LoadTextures(previews))
            previewPictures.push_back(std::move(t));
}

void Scrolling::Start() {
    Engine& engine = Engine::current();
    engine::KeyValueStore& store = *engine.services.store;
    engine.targetFrameRate = 30;
    Input::setMultiTouchEnabled(false);

    lastWasTexture = false;
    skinIsSelected = 2;
    countScreenshot = 1;
    red_brojKamere = 0;
    noRotate = false;
    startFOV = girlCamera->fieldOfView;
    devices = engine.services.cameras->devices();
    dollCollider = doll->transform().parent()->gameObject().GetComponent<engine::BoxCollider>();
    zoomedOutOnClick = false;
    camMove = -1;
    pomPos = -6.8f;
    rBr = 1;
    selectorNeutralPosition = {0, 100, 20};

    Transform& d = doll->transform();
    curHair = engine::RefTo(d.Find("frizura07_fin_sk")->gameObject());
    curTop = engine::RefTo(d.Find("majica12_fin_sk")->gameObject());
    curPants = engine::RefTo(d.Find("pantalone10_fin_sk")->gameObject());
    curShoes = engine::RefTo(d.Find("obuca13_R_fin_sk")->gameObject());
    curDress = curNaocare = curNarukvica = curOgrlica = curTasna = nullptr;
    tempOko = engine::Resources::Load<engine::Texture>("_oko01");

    colors = HairPalette();
    colorsC = GarmentPalette();
    curColor = colors[1];
    camPositions = CameraPositions();

    tempMats = d.Find("Telo")->gameObject().GetComponent<Renderer>()->materials();
    tempSminka = engine::Resources::Load<engine::Texture>("sminka01");
    tempCarapa = nullptr;
    // Every skin starts with the default make-up and bare legs.
    const std::pair<const char*, engine::TexturePtr> decals[] = {{"HeadSkin", tempSminka},
                                                                 {"BodySkin", tempCarapa}};
    for (const auto& [prefix, decal] : decals)
        for (int i = 1; i <= 4; ++i) {
            std::string name = std::string(prefix) + "0" + std::to_string(i);
            auto skin = engine::Resources::Load<engine::Material>(name);
            if (!skin)
                throw engine::MissingReference("material \"" + name + "\" is missing");
            skin->SetTexture("_DecalTex", decal);
        }

    watermark = Find("Watermark");
    rateHolder = Find("RateHolder");
    quitScreen = Find("QuitGameScreen");
    noInternetConnection = Find("NoInternetConnection");
    quitScreen->SetActive(false);
    noInternetConnection->SetActive(false);
    rateHolder->SetActive(false);

    sideMenuButtonIndex = 0;
    camGirl->rotateDoll = false;
    previousItemName.clear();
    ShowMoney();

    if (store.HasKey("Liked"))
        RetireLikeOffer();

    ApplyScreenLayout();
    PlaceSelectorsAtStart();

    Child(button_Accessories, 1).transform().GetChild(0).gameObject().SetActive(false);
    for (auto* h :
         {&hairScrollerHolder, &topScrollerHolder, &pantsScrollerHolder, &shoesScrollerHolder,
          &dressScrollerHolder, &accScrollerHolder, &bgScrollerHolder})
        (*h)->SetActive(false);
    inventoryBound->gameObject().SetActive(false);
    colorPickerBound->gameObject().SetActive(false);

    curCamPos = camGirl->transform().position();

    iconHolder->gameObject().SetActive(false);
    watermark->SetActive(false);
    for (auto* m : {&selectorHair, &selectorTop, &selectorDress, &selectorPants, &selectorShoes,
                    &selectorSminka})
        (*m)->gameObject().SetActive(false);
    kategorije->SetActive(false);

    for (auto* g : {&noInternetConnection, &rateHolder}) {
        Transform& t = (*g)->transform();
        t.setPosition(t.position() + Vector3{15, 0, 0});
    }

    for (int i = 1; i <= 3; ++i)
        Child(button_Next_4, i).GetComponent<engine::BoxCollider>()->enabled = false;
    Child(button_MoreGames_2, 2).GetComponent<engine::BoxCollider>()->enabled = false;
    button_Store_3->gameObject().SetActive(false);

    RebuildBackgrounds();
    selectorBg->SetParent(&bgScrollerHolder->transform().GetChild(2));
    selectorBg->setLocalPosition({0, 0, -1});
    selectorBg->setLocalScale({1.5f, 1.5f, 1.5f});
    DimMissingCameras();

    LoadStoredMoney();
    PayKeptCredits();

    buyCoinsScreen->transform().parent()->SetParent(&engine::Camera::main()->transform());

    if (store.HasKey("skloniRemoveads") && store.GetInt("skloniRemoveads", 0) == 1)
        skloniRemoveads = true;
}

void Scrolling::ApplyScreenLayout() {
    engine::Camera& cam = *thisCamera;
    const float O = cam.orthographicSize;
    const float A = cam.aspect();
    auto V = [&](float x, float y) { return cam.ViewportToWorldPoint({x, y, 0}); };
    const Vector3 M = engine::Camera::main()->ViewportToWorldPoint({1, 1, 1});
    Transform& S = *sideMenu;
    Transform& B = *bottomMenu;
    Transform& H0 = button_HairAndMakeup->GetChild(0);

    B.setLocalScale({-2 * O * A, V(0, 0.3f).y, B.localScale().z});
    SetX(B, 0.5f * B.localScale().x - V(0, 0).x, V(0, 0).y - 0.5f * B.localScale().y);
    S.setLocalScale({-0.35f * O * A, 2 * O + 1.25f * B.localScale().y, S.localScale().z});
    SetX(S, V(1, 0).x + 0.5f * S.localScale().x, V(0, 0.92f).y - 0.5f * S.localScale().y);

    Transform& back = *button_Back_1;
    Transform& next = *button_Next_4;
    SetX(back, B.position().x + 0.5f * back.GetChild(0).localScale().x + 0.45f * B.localScale().x,
         1.025f * B.position().y);
    SetX(next,
         B.position().x - 0.5f * next.GetChild(0).localScale().x + 0.55f * B.localScale().x -
             B.localScale().x,
         1.025f * B.position().y);
    button_MoreGames_2->setPosition(back.position());
    Transform& store = *button_Store_3;
    store.setPosition({engine::Camera::main()->transform().position().x,
                       button_MoreGames_2->position().y - 1.2f * B.lossyScale().y,
                       store.position().z + 5});

    inventoryBound->GetChild(6).setLocalScale(S.localScale());
    inventoryBound->parent()->setPosition(
        {S.position().x + 1.2f * S.localScale().x, S.position().y, inventoryBound->position().z});
    colorPickerBound->GetChild(0).setLocalScale(S.localScale());
    SetX(*colorPickerBound, inventoryBound->position().x + 1.1f * S.localScale().x, S.position().y);

    const float sy = S.localScale().y;
    H0.setLocalScale({-0.1f * sy, -0.1f * sy, 0.1f * sy});
    for (auto* b : {&button_Top, &button_Pants, &button_Accessories, &button_Shoes, &button_Dress})
        (*b)->GetChild(0).setLocalScale(H0.localScale());
    const Vector3 h0 = H0.localScale();
    SetX(*button_HairAndMakeup, 0.95f * S.position().x, S.position().y + 0.5f * sy + h0.y);
    SetX(*button_Skin, 0.95f * S.position().x,
         S.position().y + 0.5f * sy - 0.95f * sy - 0.45f * h0.y);
    const float Y = button_HairAndMakeup->position().y;
    const float step = engine::Mathf::Abs(Y - button_Skin->position().y) / 6;
    const std::pair<Ref<Transform>*, int> rows[] = {{&button_Top, 1},
                                                    {&button_Pants, 2},
                                                    {&button_Shoes, 4},
                                                    {&button_Dress, 3},
                                                    {&button_Accessories, 5}};
    for (const auto& [b, k] : rows)
        SetX(**b, 0.95f * S.position().x, Y - k * step);

    Transform& hair = hairScrollerHolder->transform();
    hair.setLocalScale(Vector3{-h0.x, -h0.y, h0.z} * 0.95f);
    Ref<GameObject>* lists[] = {&topScrollerHolder,   &pantsScrollerHolder, &shoesScrollerHolder,
                                &dressScrollerHolder, &accScrollerHolder,   &makeupHolder,
                                &bgScrollerHolder};
    for (auto* l : lists)
        (*l)->transform().setLocalScale(hair.localScale());
    SetX(hair, inventoryBound->position().x, 6);
    for (auto* l : {&topScrollerHolder, &pantsScrollerHolder, &shoesScrollerHolder,
                    &dressScrollerHolder, &accScrollerHolder})
        (*l)->transform().setPosition(hair.position());
    Transform& panel = colorHolder->transform();
    SetX(panel, colorPickerBound->position().x, 9.3f);
    for (auto* p : {&colorHolderTop, &colorHolderDress, &colorHolderPants, &colorHolderShoes,
                    &colorHolderAcc})
        (*p)->transform().setPosition(panel.position());
    makeupHolder->transform().setPosition(
        {panel.position().x, hair.position().y, hair.position().z});
    bgScrollerHolder->transform().setPosition(
        {S.position().x + 15, hair.position().y, hair.position().z});

    Transform& kat = kategorije->transform();
    kat.setLocalScale(Vector3{h0.x, -h0.y, -h0.z} * 0.95f);
    SetX(kat, 1.2f * S.localScale().x - S.position().x, 8);
    const Vector3 hs = hair.localScale();
    colorCube->transform().setLocalScale(Vector3{-hs.x, -hs.y, hs.z} * 1.5f);
    colorClothes->transform().setLocalScale(colorCube->transform().localScale() * 0.85f);
    textureThumb->transform().setLocalScale(colorCube->transform().localScale() * 0.85f);
    const Vector3 ts = textureThumb->transform().localScale();
    textureThumb->transform().setLocalScale({ts.x, -ts.y, -ts.z});

    Transform& icons = *iconHolder;
    const Vector3 cw = icons.GetChild(0).lossyScale();
    SetX(icons, V(0, 0).x + 15 - 0.5f * cw.x, V(0, 0.92f).y + 2.4f * cw.y);
    Transform& wm = watermark->transform();
    const Vector3 ww = wm.lossyScale();
    wm.setPosition({V(1, 0).x + 15 + ww.x / 1.8f, V(0, 1).y + ww.y / 3, icons.position().z});
    Transform& notice = noInternetConnection->transform();
    SetX(notice, 0.5f * M.x + notice.localScale().x, 0.5f * M.y - 6);
    selector->setPosition(selectorNeutralPosition);
    selector->setLocalScale(h0 * 1.9f);
}

void Scrolling::PlaceSelectorsAtStart() {
    const Vector3 onEntry{0, 0, -1};
    const Vector3 big{1.5f, 1.5f, 1.5f};
    auto place = [&](Ref<Transform>& marker, const Ref<GameObject>& holder, int child,
                     Vector3 local) {
        marker->SetParent(&holder->transform().GetChild(child));
        marker->setLocalPosition(local);
        marker->setLocalScale(big);
    };
    place(selectorHair, hairScrollerHolder, 4, onEntry);
    place(selectorOko, hairScrollerHolder, 0, onEntry);
    // The make-up marker's local place is set before it moves, against its old parent.
    selectorSminka->setLocalPosition(onEntry);
    selectorSminka->SetParent(&makeupHolder->transform().GetChild(0));
    place(selectorTop, topScrollerHolder, 0, onEntry);
    selectorDress->SetParent(&dressScrollerHolder->transform().GetChild(0));
    selectorDress->setPosition(selectorNeutralPosition);
    selectorDress->setLocalScale(big);
    place(selectorPants, pantsScrollerHolder, 0, onEntry);
    place(selectorShoes, shoesScrollerHolder, 4, onEntry);
    place(selectorCarapa, shoesScrollerHolder, 0, onEntry);
    place(selectorTasna, accScrollerHolder, 0, {0, 0, 1});
    place(selectorOgrlica, accScrollerHolder, 1, {0, 0, 1});
    place(selectorNarukvica, accScrollerHolder, 2, {0, 0, 1});
    place(selectorNaocare, accScrollerHolder, 3, {0, 0, 1});
    selectorBg->SetParent(&bgScrollerHolder->transform().GetChild(2));
    selectorBg->setLocalPosition(onEntry);
    selectorBg->setLocalScale({2, 2, 2});
}

void Scrolling::RebuildBackgrounds() {
    DestroyEntries(bgScrollerHolder->transform());
    auto mat = engine::Resources::Load<engine::Material>("tekstureInterfejsPozadine");
    pomPos = 1.2f;
    static const char* const kNames[] = {"_Camera", "_CameraReverse", "Bg01",      "Bg1-1", "Bg2-1",
                                         "Bg3-1",   "Bg06",           "BgBeach04", "Bg03_"};
    for (int i = 0; i < 9; ++i)
        LoadBackgrounds(engine::RefTo(Child(kategorije, i)), kNames[i], "", mat);
    LoadBackgrounds(lastChild, "zzzzzz", "", nullptr);
}

void Scrolling::LoadBackgrounds(const Ref<GameObject>& item, const std::string& cathegory,
                                const std::string& index, const engine::MaterialPtr& mat) {
    const Vector3 p = bgScrollerHolder->transform().position();
    GameObject& clone = engine::Instantiate(*item, Vector3{-p.x, p.y + pomPos, p.z - 5},
                                            item->transform().rotation());
    newItem = engine::RefTo(clone);
    clone.setName(cathegory + index);
    clone.transform().SetParent(&bgScrollerHolder->transform());
    clone.transform().setLocalPosition({0, pomPos, 0});
    clone.transform().setLocalScale({-1, 1, -1});
    clone.GetComponent<Renderer>()->setSharedMaterial(mat);
    pomPos -= 1.5f;
}

void Scrolling::DimMissingCameras() {
    auto dim = [&](int entry) {
        GameObject& g = Child(bgScrollerHolder, entry);
        g.GetComponent<engine::BoxCollider>()->enabled = false;
        auto m = g.GetComponent<Renderer>()->material();
        m->setColor(m->color() * 0.5f);
    };
    if (devices.size() < 2)
        dim(1);
    if (devices.empty())
        dim(0);
}

}  // namespace game
