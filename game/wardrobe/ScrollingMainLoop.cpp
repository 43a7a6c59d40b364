#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/KeyCodes.h"
#include "game/catalog/EntryNames.h"
#include "game/catalog/NameText.h"
#include "game/data/Catalog.h"
#include "game/data/ItemKinds.h"
#include "game/wardrobe/Input.h"
#include "game/wardrobe/Raycast.h"
#include "game/wardrobe/Scrolling.h"
#include "game/wardrobe/TapLimits.h"

namespace game {

using engine::Engine;
using engine::Find;

namespace {

bool Within(const Vector3& a, const Vector3& b, float pixels) {
    return std::fabs(a.x - b.x) < pixels && std::fabs(a.y - b.y) < pixels;
}

}  // namespace

std::string Scrolling::RaycastFunction(const Vector3& vector) {
    return NameUnder(*thisCamera, vector);
}

int Scrolling::ScrollIndexFor(const std::string& n) {
    for (const char* holder : {"_HairAndMakeup_Holder", "_Top_Holder", "_Pants_Holder",
                               "_Dress_Holder", "_Shoes_Holder"})
        if (n == holder)
            return kItemListScroll;
    if (n == "_Accessories_Holder" || StartsWith(n, kNoneTilePrefix))
        return kStripScroll;
    // An entry's own name wins over the cube and thumbnail rules.
    if (const ItemKindRow* kind = KindStartingName(n); kind && kind->dragList != -1)
        return kind->dragList;
    for (ItemKind k : ColorCubeKinds())
        if (Contains(n, ColorCubeWord(k)))
            return KindRow(k).dragPanel;
    if (Contains(n, kGarmentTexture))
        if (const ItemKindRow* kind = GarmentKindInName(n))
            return kind->dragPanel;
    if (StartsWith(n, "_Camera") || StartsWith(n, "Bg"))
        return kBackgroundScroll;
    return -1;
}

Ref<GameObject> Scrolling::ScrollHolder(int index) const {
    switch (index) {
        case 1:
            return hairScrollerHolder;
        case 6:
            return accScrollerHolder;
        case 7:
            return colorHolder;
        case 8:
            return colorHolderTop;
        case 9:
            return colorHolderDress;
        case 10:
            return colorHolderPants;
        case 11:
            return colorHolderShoes;
        case 12:
            return makeupHolder;
        case 13:
            return bgScrollerHolder;
        default:
            return nullptr;
    }
}

void Scrolling::LateUpdate() {
    if (keyBoard)
        PollPostKeyboard();
    if (!alreadyShowedDaily) {
        StartConnectivityCheck();
        alreadyShowedDaily = true;
    }
    if (Input::GetKeyUp(engine::KeyCode::Back))
        goBack(1);
    if (button_Store_3->gameObject().activeInHierarchy())
        button_Store_3->Rotate({0, 0, 10});

    const Vector3 mouse = Input::state().mousePosition;
    const bool up = Input::GetMouseButtonUp(0);
    if (camMove != -1)
        moveCameraUpdate();
    else if (up)
        ReleaseHandling(mouse);

    if (Input::GetMouseButtonDown(0)) {
        Press(mouse);
    } else if (!up) {
        if (Input::GetMouseButton(0) && clicked)
            DragStep(mouse);
    } else {
        ReleaseDispatch(clickedItem, mouse);
        camGirl->rotateDoll = false;
        startY = endY = 0;
        releasedItem = RaycastFunction(mouse);
        if (engine::Time::time() - elapsedTime < TapLimits::kSeconds &&
            Within(mouse, clickedPos, TapLimits::kPixels))
            TapDispatch(clickedItem);
    }

    if (moved && !camGirl->rotateDoll)
        if (Ref<GameObject> holder = ScrollHolder(sideMenuButtonIndex))
            MoveScroll(*holder);
}

void Scrolling::ReleaseHandling(const Vector3& mouse) {
    releasedItem = RaycastFunction(mouse);
    camGirl->rotateDoll = false;
    colliderName = RaycastFunction(mouse);
    if (colliderName == "SpaceForUnzoom" && Within(mouse, clickedPos, TapLimits::kZoomPixels) &&
        engine::Time::time() - elapsedTime < TapLimits::kZoomSeconds)
        ZoomToggle();
    if (Within(mouse, clickedPos, TapLimits::kPixels)) {
        using Loader = void (Scrolling::*)();
        const std::pair<const char*, Loader> buttons[] = {
            {"Button_HairAndMakeup", &Scrolling::ucitajHair},
            {"Button_Skin", &Scrolling::ucitajKozu},
            {"Button_Top", &Scrolling::ucitajTop},
            {"Button_Dress", &Scrolling::ucitajDress},
            {"Button_Pants", &Scrolling::ucitajPants},
            {"Button_Shoes", &Scrolling::ucitajShoes},
            {"Button_Accessories", &Scrolling::ucitajAccessories},
        };
        for (const auto& [name, loader] : buttons)
            if (colliderName == name && clickedItem == releasedItem)
                (this->*loader)();
        if (colliderName == "Button_Rate") {
            rateHolder->SetActive(false);
            StartCoroutine("openingPage", StoreLink());
            SwitchStageColliders(true);
        } else if (colliderName == "Button_Norate") {
            rateHolder->SetActive(false);
            SwitchStageColliders(true);
        }
    }
    if (!inventoryBound->gameObject().activeSelf())
        colorPickerBound->gameObject().SetActive(false);
}

void Scrolling::Press(const Vector3& mouse) {
    clickedPos = mouse;
    elapsedTime = engine::Time::time();
    clickedItem = RaycastFunction(mouse);
    clicked = true;
    moved = false;
    sideMenuButtonIndex = 0;
    startY = endY = mouse.y;
    if (StartsWith(clickedItem, "Bg"))
        camGirl->rotateDoll = false;
}

void Scrolling::DragStep(const Vector3& mouse) {
    endY = mouse.y;
    int index = ScrollIndexFor(RaycastFunction(mouse));
    if (index != -1)
        sideMenuButtonIndex = index;
    force = (endY - startY) / (thisCamera->aspect() * 90);
    startY = endY;
    // A finger turning the doll may cross a list; it must not leave that list coasting.
    if (force != 0 && !camGirl->rotateDoll)
        moved = true;
}

void Scrolling::ReleaseDispatch(const std::string& n, const Vector3& mouse) {
    // What a release over a button or entry does; `same` says the finger was pressed on it too.
    using Run = void (*)(Scrolling & s, const std::string& n, bool same, const Vector3& mouse);
    struct Rule {
        std::string_view name;
        // The rule takes every name that starts with `name`.
        bool prefix;
        Run run;
    };
    static const Rule kRules[] = {
        {"Skin0", true,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (same)
                 s.promeniKozu();
         }},
        {"Button_Back", false,
         [](Scrolling& s, const std::string&, bool, const Vector3&) {
             if (s.skinIsSelected < 2)
                 return;
             // Either lookup may fail; the step back goes on regardless.
             if (Ref<GameObject> icons = Find("/IconHolder"))
                 if (Ref<GameObject> canvas = Find("/Canvas"))
                     if (canvas->transform().childCount() > 0)
                         canvas->transform().GetChild(0).gameObject().SetActive(true);
             s.goBack(0);
             ShowAdCMS("Back");
         }},
        {"Button__MoreGames", false,
         [](Scrolling& s, const std::string&, bool, const Vector3&) {
             s.click->Play();
             ShowAdCMS("Gift");
         }},
        {"Button__Next", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (s.skinIsSelected < 2)
                 return;
             Find("/Canvas")->transform().GetChild(0).gameObject().SetActive(false);
             if (same)
                 s.NextStage();
         }},
        {"MoneyPlace", false,
         [](Scrolling& s, const std::string&, bool, const Vector3&) { s.ToggleCoinShop(); }},
        {"BuyCoinsScreen", false,
         [](Scrolling& s, const std::string&, bool, const Vector3&) { s.ToggleCoinShop(); }},
        {"zzBuyItem", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (same)
                 s.BuyLockedItem();
         }},
        {"ZantoAdScreen", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (same)
                 s.StartCoroutine(s.GoAwayZantoAd(), "GoAwayZantoAd");
         }},
        {"ZantoAdBox", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (!same)
                 return;
             s.click->Play();
             Engine::current().services.shell->OpenURL(s.iTunesLink);
             s.StartCoroutine(s.GoAwayZantoAd(), "GoAwayZantoAd");
         }},
        {"RemoveAds", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             s.ClickThenRequest(same, "RemoveAds");
         }},
        {"ZantoAdRemoveAds", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             s.ClickThenRequest(same, "RemoveAds");
         }},
        {"Restore", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             s.ClickThenRequest(same, "Restore");
         }},
        {"BuyPaket", true,
         [](Scrolling& s, const std::string& n, bool same, const Vector3&) {
             if (!same)
                 return;
             const std::pair<const char*, const char*> packs[] = {{"BuyPaket1", "small"},
                                                                  {"BuyPaket2", "medium"},
                                                                  {"BuyPaket3", "large"},
                                                                  {"BuyPaket4", "mega"}};
             for (const auto& [name, product] : packs)
                 if (n == name)
                     s.InAppRequest(product);
             if (n == "BuyPaket_AdColony")
                 s.PlayVideoV4VC();
             if (n == "BuyPaket_FacebookLike")
                 s.OpenLikePage();
         }},
        {"DayOK", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (same)
                 s.CollectDailyReward();
         }},
        {"NoInternetConnection", false,
         [](Scrolling& s, const std::string&, bool, const Vector3&) {
             s.noInternetConnection->SetActive(false);
         }},
        {"Button_Download", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (s.CloseNoticeThenClick(same))
                 s.StartCoroutine(s.ScreenshotEncode(), "ScreenshotEncode");
         }},
        {"Button_Share", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (s.CloseNoticeThenClick(same))
                 s.StartCoroutine(s.ShareToFacebook(), "ShareToFacebook");
         }},
        {"Button_Quit", false,
         [](Scrolling&, const std::string&, bool same, const Vector3&) {
             if (same)
                 Engine::current().services.shell->Quit();
         }},
        {"Button_Noquit", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (!same)
                 return;
             s.quitScreen->SetActive(false);
             s.quitScreen->transform().setPosition({0, 25, 0});
             s.dollCollider->enabled = true;
             s.StartCoroutine(s.showZantoAdPanel(), "showZantoAdPanel");
         }},
        {"PostTextBg", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (same && !s.openKeyboard)
                 s.OpenPostKeyboard();
         }},
        {"PostButton", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (!same)
                 return;
             s.click->Play();
             s.PostButtonPressed();
         }},
        {"EditTextButton", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (!same)
                 return;
             s.click->Play();
             s.EditPostPressed();
         }},
        {"Button_Camera_On", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (same)
                 s.TakePhoto();
         }},
        {"Button_Store", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (s.skinIsSelected >= 3 && same)
                 s.PhotoControls();
         }},
        {"Bg", true,
         [](Scrolling& s, const std::string&, bool, const Vector3& mouse) {
             if (s.RaycastFunction(mouse) == s.clickedItem)
                 s.ChooseBackground();
         }},
        {"_Camera", true,
         [](Scrolling& s, const std::string&, bool, const Vector3& mouse) {
             if (s.RaycastFunction(mouse) == s.clickedItem)
                 s.ChooseCameraBackground();
         }},
    };
    for (const Rule& r : kRules)
        if (r.prefix ? StartsWith(n, r.name) : n == r.name)
            return r.run(*this, n, clickedItem == releasedItem, mouse);
}

void Scrolling::ClickThenRequest(bool same, const std::string& product) {
    if (!same)
        return;
    click->Play();
    InAppRequest(product);
}

bool Scrolling::CloseNoticeThenClick(bool same) {
    if (noInternetConnection->activeSelf())
        noInternetConnection->SetActive(false);
    if (!same)
        return false;
    click->Play();
    return true;
}

void Scrolling::TapDispatch(const std::string& n) {
    using enum ItemKind;
    // An accessory kind opens its strip however the finger left it.
    if (StartsWith(n, KindRow(Accessories).prefix))
        return OpenAccessoryKind();
    if (clickedItem != releasedItem)
        return;
    if (StartsWith(n, kNoneTilePrefix))
        return NoAccessoriesSelected();

    using Tap = void (*)(Scrolling&, ItemKind, const std::string&);
    // A tap on an entry of a kind's list or strip.
    static const std::pair<ItemKind, Tap> kEntryTaps[] = {
        {Hair, [](Scrolling& s, ItemKind, const std::string&) { s.PickHairstyle(); }},
        {Top, [](Scrolling& s, ItemKind k, const std::string&) { s.PickGarment(k); }},
        {Dress, [](Scrolling& s, ItemKind k, const std::string&) { s.PickGarment(k); }},
        {Pants, [](Scrolling& s, ItemKind k, const std::string&) { s.PickGarment(k); }},
        {Shoes, [](Scrolling& s, ItemKind k, const std::string&) { s.PickGarment(k); }},
        {Glasses, [](Scrolling& s, ItemKind k, const std::string& n) { s.WearAccessory(k, n); }},
        {Bracelets, [](Scrolling& s, ItemKind k, const std::string& n) { s.WearAccessory(k, n); }},
        {Necklaces, [](Scrolling& s, ItemKind k, const std::string& n) { s.WearAccessory(k, n); }},
        {Bags, [](Scrolling& s, ItemKind k, const std::string& n) { s.WearAccessory(k, n); }},
        {Eyes, [](Scrolling& s, ItemKind, const std::string&) { s.OkoSelected(); }},
        {Tights, [](Scrolling& s, ItemKind, const std::string&) { s.CarapaSelected(); }},
    };
    if (const ItemKindRow* kind = KindStartingName(n))
        for (const auto& [k, tap] : kEntryTaps)
            if (k == kind->kind)
                return tap(*this, k, n);

    // A tap on a colour cube, a make-up tile or a texture thumbnail.
    for (ItemKind k : {Hair, Top, Dress, Pants, Shoes})
        if (Contains(n, ColorCubeWord(k)))
            return k == Hair ? ApplyHairColor() : ApplyGarmentColor(k);
    if (StartsWith(n, KindRow(Makeup).prefix))
        return ApplyMakeup();
    if (const ThumbnailKind* thumb = ThumbnailKindOf(n))
        return ApplyTexture(thumb->shared);
}

}  // namespace game
