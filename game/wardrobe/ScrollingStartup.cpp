/*
 * Brings the wardrobe screen to its opening state: finds scene objects, sizes and places the menus
 * from the camera's view, and hides what later stages reveal. Awake collects references that Start
 * then relies on, such as the wallet's buyCoinsScreen. Start fills the shared outfit, stages,
 * photos, panels, lists and wallet parts, then runs the layout, the marker placement, the
 * background list and the camera dimming, in that order. Each step reads what an earlier one left
 * behind: the layout needs the markers' neutral position, and the dimming needs the rebuilt list
 * and the device list.
 */
#include <string>

#include "engine/components/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "game/economy/UnsavedCoins.h"
#include "game/economy/WholeNumber.h"
#include "game/wardrobe/Input.h"
#include "game/wardrobe/Scrolling.h"
#include "game/wardrobe/WardrobeTables.h"

namespace game {

using engine::Engine;
using engine::Find;
using engine::Renderer;

namespace {

// Two overloads, so callers can name a child by index from either a transform or a game object.
GameObject& Child(const Ref<Transform>& t, int i) {
    return t->GetChild(i).gameObject();
}
GameObject& Child(const Ref<GameObject>& g, int i) {
    return g->transform().GetChild(i).gameObject();
}

// Writes y as well as x, despite the name; only the depth is kept, so callers must pass the y they
// want.
void SetX(Transform& t, float x, float y) {
    t.setPosition({x, y, t.position().z});
}

}  // namespace

void Scrolling::Awake() {
    lists.lockedItem = Find("LockedItem");
    wallet.zzBuyItem = Find("zzParent");
    wallet.money_text = Find("CoinsText")->GetComponent<engine::TextMesh>();
    wallet.buyCoinsScreen = Find("BuyCoinsScreen");
    wallet.dailyRewards = Find("DailyRewardsHolder");
    // The first child of the holder is the screen itself; the holder is then hidden as a whole.
    wallet.dailyRewardsScreen = engine::RefTo(Child(wallet.dailyRewards, 0));
    wallet.dailyRewards->SetActive(false);
    wallet.loseMoney = Find("Money-200");
    wallet.coinGainEffect = Find("CoinGainEffectsHolderNew");
    wallet.coinGainEffect->SetActive(false);
    adverts.zantoAd = Find("ZantoAd");
    adverts.zantoAd->SetActive(false);
    // Pictures are appended folder by folder, so those of the first folder come before those of
    // the second in previewPictures.
    for (const char* previews : {"GenTextures/", "thumb"})
        for (auto& t : Engine::current().resources.LoadTextures(previews))
            lists.previewPictures.push_back(std::move(t));
}

void Scrolling::Start() {
    Engine& engine = Engine::current();
    engine::KeyValueStore& store = *engine.services.store;
    engine.targetFrameRate = 30;
    Input::setMultiTouchEnabled(false);

    outfit.lastWasTexture = false;
    // Stage 2 is the dressing stage in the numbering that goBack and NextStage count up and down.
    stages.skinIsSelected = 2;
    photos.countScreenshot = 1;
    photos.red_brojKamere = 0;
    stages.noRotate = false;
    // Kept because BackToDressing puts the camera's field of view back to this value.
    stages.startFOV = stages.girlCamera->fieldOfView;
    photos.devices = engine.services.cameras->devices();
    // The collider sits on the doll's parent, not on the doll. goBack turns it off for the quit
    // question and NextStage resizes it.
    stages.dollCollider =
        outfit.doll->transform().parent()->gameObject().GetComponent<engine::BoxCollider>();
    stages.zoomedOutOnClick = false;
    stages.camMove = -1;
    lists.pomPos = -6.8f;
    lists.rBr = 1;
    // The parking place for markers that point at nothing. It must be set before ApplyScreenLayout
    // and PlaceSelectorsAtStart, which both read it.
    panels.selectorNeutralPosition = {0, 100, 20};

    Transform& d = outfit.doll->transform();
    outfit.curHair = engine::RefTo(d.Find("frizura07_fin_sk")->gameObject());
    outfit.curTop = engine::RefTo(d.Find("majica12_fin_sk")->gameObject());
    outfit.curPants = engine::RefTo(d.Find("pantalone10_fin_sk")->gameObject());
    outfit.curShoes = engine::RefTo(d.Find("obuca13_R_fin_sk")->gameObject());
    // Null means nothing is worn in that slot. PlayDollClip tests curTasna this way to choose
    // between two variants of a clip.
    outfit.curDress = outfit.curNaocare = outfit.curNarukvica = outfit.curOgrlica =
        outfit.curTasna = nullptr;
    outfit.tempOko = engine::Resources::Load<engine::Texture>("_oko01");

    outfit.colors = HairPalette();
    outfit.colorsC = GarmentPalette();
    // Takes the second palette entry, so HairPalette must give at least two colours.
    outfit.curColor = outfit.colors[1];
    stages.camPositions = CameraPositions();

    outfit.tempMats = d.Find("Telo")->gameObject().GetComponent<Renderer>()->materials();
    outfit.tempSminka = engine::Resources::Load<engine::Texture>("sminka01");
    outfit.tempCarapa = nullptr;
    // Every skin starts with the default make-up and bare legs.
    const std::pair<const char*, engine::TexturePtr> decals[] = {{"HeadSkin", outfit.tempSminka},
                                                                 {"BodySkin", outfit.tempCarapa}};
    for (const auto& [prefix, decal] : decals)
        for (int i = 1; i <= 4; ++i) {
            // Builds HeadSkin01 to HeadSkin04, then BodySkin01 to BodySkin04. The "0" is fixed
            // text, so the scheme holds for single digits only.
            std::string name = std::string(prefix) + "0" + std::to_string(i);
            auto skin = engine::Resources::Load<engine::Material>(name);
            // A missing material throws here and ends Start before any screen has been hidden or
            // laid out.
            if (!skin)
                throw engine::MissingReference("material \"" + name + "\" is missing");
            // The body skins get a null texture, which is how bare legs are expressed.
            skin->SetTexture("_DecalTex", decal);
        }

    photos.watermark = Find("Watermark");
    stages.rateHolder = Find("RateHolder");
    stages.quitScreen = Find("QuitGameScreen");
    stages.noInternetConnection = Find("NoInternetConnection");
    stages.quitScreen->SetActive(false);
    stages.noInternetConnection->SetActive(false);
    stages.rateHolder->SetActive(false);

    gesture.sideMenuButtonIndex = 0;
    stages.camGirl->rotateDoll = false;
    gesture.previousItemName.clear();
    wallet.ShowMoney();

    // The mark counts whether it is already in the store or still waiting unsaved, and its value
    // is not looked at.
    if (store.HasKey("Liked") || UnsavedMark("Liked"))
        wallet.RetireLikeOffer();

    // The layout comes first because it sizes the list holders; the markers are then attached to
    // entries inside them.
    ApplyScreenLayout();
    PlaceSelectorsAtStart();

    Child(stages.button_Accessories, 1).transform().GetChild(0).gameObject().SetActive(false);
    // The holders are hidden only after the layout has placed them. NextStage shows the background
    // list again.
    for (auto* h : {&lists.hairScrollerHolder, &lists.topScrollerHolder, &lists.pantsScrollerHolder,
                    &lists.shoesScrollerHolder, &lists.dressScrollerHolder,
                    &lists.accScrollerHolder, &lists.bgScrollerHolder})
        (*h)->SetActive(false);
    panels.inventoryBound->gameObject().SetActive(false);
    panels.colorPickerBound->gameObject().SetActive(false);

    stages.curCamPos = stages.camGirl->transform().position();

    stages.iconHolder->gameObject().SetActive(false);
    photos.watermark->SetActive(false);
    for (auto* m : {&panels.selectorHair, &panels.selectorTop, &panels.selectorDress,
                    &panels.selectorPants, &panels.selectorShoes, &panels.selectorSminka})
        (*m)->gameObject().SetActive(false);
    lists.kategorije->SetActive(false);

    // Moves both notices 15 to the right, the same distance ShiftPoseWorld moves the camera for
    // the pose stage. This adds to the position the layout gave noInternetConnection, so it must
    // follow ApplyScreenLayout.
    for (auto* g : {&stages.noInternetConnection, &stages.rateHolder}) {
        Transform& t = (*g)->transform();
        t.setPosition(t.position() + Vector3{15, 0, 0});
    }

    // Child 0 is left alone, so the other three children of the Next button take no taps until a
    // later stage switches them on.
    for (int i = 1; i <= 3; ++i)
        Child(stages.button_Next_4, i).GetComponent<engine::BoxCollider>()->enabled = false;
    Child(stages.button_MoreGames_2, 2).GetComponent<engine::BoxCollider>()->enabled = false;
    stages.button_Store_3->gameObject().SetActive(false);

    // RebuildBackgrounds clears the old entries, so the marker is set on entry 2 again afterwards,
    // now at scale 1.5 in place of the 2 from PlaceSelectorsAtStart.
    RebuildBackgrounds();
    panels.selectorBg->SetParent(&lists.bgScrollerHolder->transform().GetChild(2));
    panels.selectorBg->setLocalPosition({0, 0, -1});
    panels.selectorBg->setLocalScale({1.5f, 1.5f, 1.5f});
    // Runs after the rebuild because it works on entries 0 and 1 of the new list.
    DimMissingCameras();

    wallet.LoadStoredMoney();
    wallet.PayKeptCredits();

    // Hangs the parent of the screen on the main camera, so the screen travels along when the
    // camera moves.
    wallet.buyCoinsScreen->transform().parent()->SetParent(&engine::Camera::main()->transform());

    // Unlike "Liked", this mark must also hold the value 1, in the store or among the unsaved
    // marks. The pointer is null-checked before it is read, and the flag is only ever raised here.
    const engine::KeyValueStore::Value* removeAds = UnsavedMark("skloniRemoveads");
    if ((store.HasKey("skloniRemoveads") && store.GetInt("skloniRemoveads", 0) == 1) ||
        (removeAds && *removeAds == engine::KeyValueStore::Value(1)))
        wallet.skloniRemoveads = true;
}

// Derives sizes and places from the camera's view. Bars are sized first, then the buttons, lists
// and panels that are measured from them, so the order of the blocks matters. Many scales are
// negative, so adding a scale often moves left or down.
void Scrolling::ApplyScreenLayout() {
    engine::Camera& cam = *stages.thisCamera;
    const float O = cam.orthographicSize;
    const float A = cam.aspect();
    auto V = [&](float x, float y) { return cam.ViewportToWorldPoint({x, y, 0}); };
    const Vector3 M = engine::Camera::main()->ViewportToWorldPoint({1, 1, 1});
    Transform& S = *stages.sideMenu;
    Transform& B = *stages.bottomMenu;
    Transform& H0 = stages.button_HairAndMakeup->GetChild(0);

    // For an orthographic camera at the origin with size 10 and aspect 0.5, the bar gets scale -10
    // by -4. It is then centred at x 0, y -8, so its lower edge meets the bottom of the view at
    // -10.
    B.setLocalScale({-2 * O * A, V(0, 0.3f).y, B.localScale().z});
    SetX(B, 0.5f * B.localScale().x - V(0, 0).x, V(0, 0).y - 0.5f * B.localScale().y);
    // Reads the bar's height, so the bar must be sized first. In the same example the menu is
    // -1.75 by 20 - 5 = 15, centred at x 4.125, y 0.9: its right edge touches the view's edge at 5
    // and its top lies at 8.4, 92% of the way up.
    S.setLocalScale({-0.35f * O * A, 2 * O + 1.25f * B.localScale().y, S.localScale().z});
    SetX(S, V(1, 0).x + 0.5f * S.localScale().x, V(0, 0.92f).y - 0.5f * S.localScale().y);

    Transform& back = *stages.button_Back_1;
    Transform& next = *stages.button_Next_4;
    SetX(back, B.position().x + 0.5f * back.GetChild(0).localScale().x + 0.45f * B.localScale().x,
         1.025f * B.position().y);
    // 0.55 of the bar's scale less the whole of it is -0.45, the mirror of the Back offset. With
    // scale -10, Back is measured from -4.5 and Next from +4.5.
    SetX(next,
         B.position().x - 0.5f * next.GetChild(0).localScale().x + 0.55f * B.localScale().x -
             B.localScale().x,
         1.025f * B.position().y);
    stages.button_MoreGames_2->setPosition(back.position());
    Transform& store = *stages.button_Store_3;
    // The depth is relative to the current one, so each run of this method pushes the button
    // another 5 along z.
    store.setPosition({engine::Camera::main()->transform().position().x,
                       stages.button_MoreGames_2->position().y - 1.2f * B.lossyScale().y,
                       store.position().z + 5});

    panels.inventoryBound->GetChild(6).setLocalScale(S.localScale());
    // The parent is moved, not the panel itself, and the side menu's negative x scale puts it to
    // the left of the menu. The colour picker below is measured from the panel's resulting
    // position, so it goes further left.
    panels.inventoryBound->parent()->setPosition({S.position().x + 1.2f * S.localScale().x,
                                                  S.position().y,
                                                  panels.inventoryBound->position().z});
    panels.colorPickerBound->GetChild(0).setLocalScale(S.localScale());
    SetX(*panels.colorPickerBound, panels.inventoryBound->position().x + 1.1f * S.localScale().x,
         S.position().y);

    const float sy = S.localScale().y;
    // With a menu height of 15 the scale is -1.5, -1.5, 1.5. Since h0.y is negative, adding it
    // lowers the top button, and subtracting it raises the bottom one.
    H0.setLocalScale({-0.1f * sy, -0.1f * sy, 0.1f * sy});
    for (auto* b : {&stages.button_Top, &stages.button_Pants, &stages.button_Accessories,
                    &stages.button_Shoes, &stages.button_Dress})
        (*b)->GetChild(0).setLocalScale(H0.localScale());
    const Vector3 h0 = H0.localScale();
    SetX(*stages.button_HairAndMakeup, 0.95f * S.position().x, S.position().y + 0.5f * sy + h0.y);
    SetX(*stages.button_Skin, 0.95f * S.position().x,
         S.position().y + 0.5f * sy - 0.95f * sy - 0.45f * h0.y);
    const float Y = stages.button_HairAndMakeup->position().y;
    // The hair and skin buttons are the two ends, and six equal steps lie between them. With ends
    // at 6.9 and -5.175 the step is 2.0125, so the first row lands at 4.8875.
    const float step = engine::Mathf::Abs(Y - stages.button_Skin->position().y) / 6;
    // The number, not the order in this array, decides the row.
    const std::pair<Ref<Transform>*, int> rows[] = {{&stages.button_Top, 1},
                                                    {&stages.button_Pants, 2},
                                                    {&stages.button_Shoes, 4},
                                                    {&stages.button_Dress, 3},
                                                    {&stages.button_Accessories, 5}};
    for (const auto& [b, k] : rows)
        SetX(**b, 0.95f * S.position().x, Y - k * step);

    Transform& hair = lists.hairScrollerHolder->transform();
    // Turns the negative button scale positive again, so -1.5 becomes 1.425. The other lists copy
    // this scale and, except for the background list, its height too.
    hair.setLocalScale(Vector3{-h0.x, -h0.y, h0.z} * 0.95f);
    Ref<GameObject>* holders[] = {&lists.topScrollerHolder,   &lists.pantsScrollerHolder,
                                  &lists.shoesScrollerHolder, &lists.dressScrollerHolder,
                                  &lists.accScrollerHolder,   &panels.makeupHolder,
                                  &lists.bgScrollerHolder};
    for (auto* l : holders)
        (*l)->transform().setLocalScale(hair.localScale());
    SetX(hair, panels.inventoryBound->position().x, 6);
    for (auto* l :
         {&lists.topScrollerHolder, &lists.pantsScrollerHolder, &lists.shoesScrollerHolder,
          &lists.dressScrollerHolder, &lists.accScrollerHolder})
        (*l)->transform().setPosition(hair.position());
    Transform& panel = panels.colorHolder->transform();
    SetX(panel, panels.colorPickerBound->position().x, 9.3f);
    for (auto* p : {&panels.colorHolderTop, &panels.colorHolderDress, &panels.colorHolderPants,
                    &panels.colorHolderShoes, &panels.colorHolderAcc})
        (*p)->transform().setPosition(panel.position());
    panels.makeupHolder->transform().setPosition(
        {panel.position().x, hair.position().y, hair.position().z});
    // Stands 15 to the right, where the camera arrives when ShiftPoseWorld opens the pose stage.
    // The icons and the watermark below carry the same 15.
    lists.bgScrollerHolder->transform().setPosition(
        {S.position().x + 15, hair.position().y, hair.position().z});

    Transform& kat = lists.kategorije->transform();
    kat.setLocalScale(Vector3{h0.x, -h0.y, -h0.z} * 0.95f);
    SetX(kat, 1.2f * S.localScale().x - S.position().x, 8);
    const Vector3 hs = hair.localScale();
    lists.colorCube->transform().setLocalScale(Vector3{-hs.x, -hs.y, hs.z} * 1.5f);
    lists.colorClothes->transform().setLocalScale(lists.colorCube->transform().localScale() *
                                                  0.85f);
    lists.textureThumb->transform().setLocalScale(lists.colorCube->transform().localScale() *
                                                  0.85f);
    const Vector3 ts = lists.textureThumb->transform().localScale();
    // Flips y and z after the copy, so the thumb differs from colorClothes in sign but not in
    // size.
    lists.textureThumb->transform().setLocalScale({ts.x, -ts.y, -ts.z});

    Transform& icons = *stages.iconHolder;
    const Vector3 cw = icons.GetChild(0).lossyScale();
    SetX(icons, V(0, 0).x + 15 - 0.5f * cw.x, V(0, 0.92f).y + 2.4f * cw.y);
    Transform& wm = photos.watermark->transform();
    const Vector3 ww = wm.lossyScale();
    wm.setPosition({V(1, 0).x + 15 + ww.x / 1.8f, V(0, 1).y + ww.y / 3, icons.position().z});
    Transform& notice = stages.noInternetConnection->transform();
    SetX(notice, 0.5f * M.x + notice.localScale().x, 0.5f * M.y - 6);
    panels.selector->setPosition(panels.selectorNeutralPosition);
    panels.selector->setLocalScale(h0 * 1.9f);
}

// Attaches each marker to the list entry it starts on. A marker then moves with its entry when the
// list scrolls.
void Scrolling::PlaceSelectorsAtStart() {
    const Vector3 onEntry{0, 0, -1};
    const Vector3 big{1.5f, 1.5f, 1.5f};
    auto place = [&](Ref<Transform>& marker, const Ref<GameObject>& holder, int child,
                     Vector3 local) {
        // The parent is set before the local values, because those are measured against the new
        // parent.
        marker->SetParent(&holder->transform().GetChild(child));
        marker->setLocalPosition(local);
        marker->setLocalScale(big);
    };
    place(panels.selectorHair, lists.hairScrollerHolder, 4, onEntry);
    place(panels.selectorOko, lists.hairScrollerHolder, 0, onEntry);
    // The make-up marker's local place is set before it moves, against its old parent.
    panels.selectorSminka->setLocalPosition(onEntry);
    panels.selectorSminka->SetParent(&panels.makeupHolder->transform().GetChild(0));
    place(panels.selectorTop, lists.topScrollerHolder, 0, onEntry);
    panels.selectorDress->SetParent(&lists.dressScrollerHolder->transform().GetChild(0));
    // Attached to entry 0 but parked in world space at the neutral position, since no dress is
    // worn at the start.
    panels.selectorDress->setPosition(panels.selectorNeutralPosition);
    panels.selectorDress->setLocalScale(big);
    place(panels.selectorPants, lists.pantsScrollerHolder, 0, onEntry);
    place(panels.selectorShoes, lists.shoesScrollerHolder, 4, onEntry);
    place(panels.selectorCarapa, lists.shoesScrollerHolder, 0, onEntry);
    // The four accessory slots start empty, and their markers get local z 1 where the other calls
    // pass -1.
    place(panels.selectorTasna, lists.accScrollerHolder, 0, {0, 0, 1});
    place(panels.selectorOgrlica, lists.accScrollerHolder, 1, {0, 0, 1});
    place(panels.selectorNarukvica, lists.accScrollerHolder, 2, {0, 0, 1});
    place(panels.selectorNaocare, lists.accScrollerHolder, 3, {0, 0, 1});
    panels.selectorBg->SetParent(&lists.bgScrollerHolder->transform().GetChild(2));
    panels.selectorBg->setLocalPosition(onEntry);
    panels.selectorBg->setLocalScale({2, 2, 2});
}

// The order of the names is a contract: DimMissingCameras takes entries 0 and 1 as the camera
// ones, and the stage code takes entry 3 as the default picture.
void Scrolling::RebuildBackgrounds() {
    lists.DestroyEntries(lists.bgScrollerHolder->transform());
    auto mat = engine::Resources::Load<engine::Material>("tekstureInterfejsPozadine");
    // Entries go down from 1.2 in steps of 1.5, so the second is at -0.3, the ninth at -10.8 and
    // the closing one at -12.3.
    lists.pomPos = 1.2f;
    static const char* const kNames[] = {"_Camera", "_CameraReverse", "Bg01",      "Bg1-1", "Bg2-1",
                                         "Bg3-1",   "Bg06",           "BgBeach04", "Bg03_"};
    for (int i = 0; i < 9; ++i)
        LoadBackgrounds(engine::RefTo(Child(lists.kategorije, i)), kNames[i], "", mat);
    LoadBackgrounds(lists.lastChild, "zzzzzz", "", nullptr);
}

// Clones the item, hangs it in the background list and moves pomPos down for the next call. The
// name matters: ChooseBackground finds the entry by it and loads the texture of the same name.
void Scrolling::LoadBackgrounds(const Ref<GameObject>& item, const std::string& cathegory,
                                const std::string& index, const engine::MaterialPtr& mat) {
    const Vector3 p = lists.bgScrollerHolder->transform().position();
    GameObject& clone = engine::Instantiate(*item, Vector3{-p.x, p.y + lists.pomPos, p.z - 5},
                                            item->transform().rotation());
    lists.newItem = engine::RefTo(clone);
    clone.setName(cathegory + index);
    clone.transform().SetParent(&lists.bgScrollerHolder->transform());
    // Replaces the world position given to Instantiate, so the entry's final place depends on
    // pomPos alone.
    clone.transform().setLocalPosition({0, lists.pomPos, 0});
    clone.transform().setLocalScale({-1, 1, -1});
    clone.GetComponent<Renderer>()->setSharedMaterial(mat);
    lists.pomPos -= 1.5f;
}

// With no device camera both camera entries are dimmed, with one only the reverse entry, with two
// or more neither. A dimmed entry takes no taps. Colours are halved on each call, so run it once
// per rebuilt list.
void Scrolling::DimMissingCameras() {
    auto dim = [&](int entry) {
        GameObject& g = Child(lists.bgScrollerHolder, entry);
        g.GetComponent<engine::BoxCollider>()->enabled = false;
        auto m = g.GetComponent<Renderer>()->material();
        m->setColor(m->color() * 0.5f);
    };
    if (photos.devices.size() < 2)
        dim(1);
    if (photos.devices.empty())
        dim(0);
}

}  // namespace game
