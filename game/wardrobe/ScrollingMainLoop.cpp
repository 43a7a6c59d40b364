#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/KeyCodes.h"
#include "game/catalog/NameText.h"
#include "game/wardrobe/GarmentKind.h"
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

void Collider(GameObject& g, bool on) {
    g.GetComponent<engine::BoxCollider>()->enabled = on;
}

}  // namespace

std::string Scrolling::RaycastFunction(const Vector3& vector) {
    return NameUnder(*thisCamera, vector);
}

int Scrolling::ScrollIndexFor(const std::string& n) {
    for (const char* holder : {"_HairAndMakeup_Holder", "_Top_Holder", "_Pants_Holder",
                               "_Dress_Holder", "_Shoes_Holder"})
        if (n == holder)
            return 1;
    for (const char* p : {"frizura", "_oko", "majica", "pantalone", "haljina", "obuca", "Carapa"})
        if (StartsWith(n, p))
            return 1;
    if (n == "_Accessories_Holder")
        return 6;
    for (const char* p : {"Accessories", "Naocare", "Narukvica", "Ogrlica", "Torbica", "_no"})
        if (StartsWith(n, p))
            return 6;
    if (Contains(n, "Colorfrizura"))
        return 7;
    const bool tex = Contains(n, "Tekstura");
    if (Contains(n, "Colormajica") || (tex && Contains(n, "majica")))
        return 8;
    if (Contains(n, "Colorhaljina") || (tex && Contains(n, "haljina")))
        return 9;
    if (Contains(n, "Colorpantalone") || (tex && Contains(n, "pantalone")))
        return 10;
    if (Contains(n, "Colorobuca") || Contains(n, "ColorCarapa") || (tex && Contains(n, "obuca")))
        return 11;
    if (StartsWith(n, "sminka"))
        return 12;
    if (StartsWith(n, "_Camera") || StartsWith(n, "Bg"))
        return 13;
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

void Scrolling::SwitchStageColliders(bool on) {
    Collider(button_Back_1->GetChild(0).gameObject(), on);
    Collider(button_MoreGames_2->GetChild(2).gameObject(), on);
    Collider(button_Next_4->GetChild(3).gameObject(), on);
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
    const bool same = clickedItem == releasedItem;
    auto clickSound = [&] { click->Play(); };
    if (StartsWith(n, "Skin0")) {
        if (same)
            promeniKozu();
    } else if (n == "Button_Back") {
        if (skinIsSelected < 2)
            return;
        // Either lookup may fail; the step back goes on regardless.
        if (Ref<GameObject> icons = Find("/IconHolder"))
            if (Ref<GameObject> canvas = Find("/Canvas"))
                if (canvas->transform().childCount() > 0)
                    canvas->transform().GetChild(0).gameObject().SetActive(true);
        goBack(0);
        ShowAdCMS("Back");
    } else if (n == "Button__MoreGames") {
        clickSound();
        ShowAdCMS("Gift");
    } else if (n == "Button__Next") {
        if (skinIsSelected < 2)
            return;
        Find("/Canvas")->transform().GetChild(0).gameObject().SetActive(false);
        if (same)
            NextStage();
    } else if (n == "MoneyPlace" || n == "BuyCoinsScreen") {
        ToggleCoinShop();
    } else if (n == "zzBuyItem") {
        if (same)
            BuyLockedItem();
    } else if (n == "ZantoAdScreen") {
        if (same)
            StartCoroutine(GoAwayZantoAd(), "GoAwayZantoAd");
    } else if (n == "ZantoAdBox") {
        if (!same)
            return;
        clickSound();
        Engine::current().services.shell->OpenURL(iTunesLink);
        StartCoroutine(GoAwayZantoAd(), "GoAwayZantoAd");
    } else if (n == "RemoveAds" || n == "ZantoAdRemoveAds") {
        if (!same)
            return;
        clickSound();
        InAppRequest("RemoveAds");
    } else if (n == "Restore") {
        if (!same)
            return;
        clickSound();
        InAppRequest("Restore");
    } else if (StartsWith(n, "BuyPaket")) {
        if (!same)
            return;
        const std::pair<const char*, const char*> packs[] = {{"BuyPaket1", "small"},
                                                             {"BuyPaket2", "medium"},
                                                             {"BuyPaket3", "large"},
                                                             {"BuyPaket4", "mega"}};
        for (const auto& [name, product] : packs)
            if (n == name)
                InAppRequest(product);
        if (n == "BuyPaket_AdColony")
            PlayVideoV4VC();
        if (n == "BuyPaket_FacebookLike")
            OpenLikePage();
    } else if (n == "DayOK") {
        if (same)
            CollectDailyReward();
    } else if (n == "NoInternetConnection") {
        noInternetConnection->SetActive(false);
    } else if (n == "Button_Download" || n == "Button_Share") {
        if (noInternetConnection->activeSelf())
            noInternetConnection->SetActive(false);
        if (!same)
            return;
        clickSound();
        if (n == "Button_Download")
            StartCoroutine(ScreenshotEncode(), "ScreenshotEncode");
        else
            StartCoroutine(ShareToFacebook(), "ShareToFacebook");
    } else if (n == "Button_Quit") {
        if (same)
            Engine::current().services.shell->Quit();
    } else if (n == "Button_Noquit") {
        if (!same)
            return;
        quitScreen->SetActive(false);
        quitScreen->transform().setPosition({0, 25, 0});
        dollCollider->enabled = true;
        StartCoroutine(showZantoAdPanel(), "showZantoAdPanel");
    } else if (n == "PostTextBg") {
        if (same && !openKeyboard)
            OpenPostKeyboard();
    } else if (n == "PostButton") {
        if (!same)
            return;
        clickSound();
        PostButtonPressed();
    } else if (n == "EditTextButton") {
        if (!same)
            return;
        clickSound();
        EditPostPressed();
    } else if (n == "Button_Camera_On") {
        if (!same)
            return;
        TakePhoto();
    } else if (n == "Button_Store") {
        if (skinIsSelected >= 3 && same)
            PhotoControls();
    } else if (StartsWith(n, "Bg")) {
        if (RaycastFunction(mouse) == clickedItem)
            ChooseBackground();
    } else if (StartsWith(n, "_Camera")) {
        if (RaycastFunction(mouse) == clickedItem)
            ChooseCameraBackground();
    }
}

void Scrolling::TapDispatch(const std::string& n) {
    const bool same = clickedItem == releasedItem;
    if (StartsWith(n, "Accessories")) {
        OpenAccessoryKind();
        return;
    }
    if (!same)
        return;
    if (StartsWith(n, "frizura"))
        return PickHairstyle();
    if (StartsWith(n, "majica"))
        return PickGarment(kTop);
    if (StartsWith(n, "haljina"))
        return PickGarment(kDress);
    if (StartsWith(n, "pantalone"))
        return PickGarment(kPants);
    if (StartsWith(n, "obuca"))
        return PickGarment(kShoes);
    if (StartsWith(n, "_no"))
        return NoAccessoriesSelected();
    if (StartsWith(n, "Naocare"))
        return NaocareSelected(n);
    if (StartsWith(n, "Narukvica"))
        return NarukvicaSelected(n);
    if (StartsWith(n, "Ogrlica"))
        return OgrlicaSelected(n);
    if (StartsWith(n, "Torbica"))
        return TasnaSelected(n);
    if (StartsWith(n, "_oko"))
        return OkoSelected();
    if (StartsWith(n, "Carapa"))
        return CarapaSelected();
    if (Contains(n, "Colorfrizura"))
        return ApplyHairColor();
    if (Contains(n, "Colormajica"))
        return ApplyGarmentColor(kTop);
    if (Contains(n, "Colorhaljina"))
        return ApplyGarmentColor(kDress);
    if (Contains(n, "Colorpantalone"))
        return ApplyGarmentColor(kPants);
    if (Contains(n, "Colorobuca"))
        return ApplyGarmentColor(kShoes);
    if (StartsWith(n, "sminka"))
        return ApplyMakeup();
    if (Contains(n, "TeksturaA"))
        return ApplyTexture(true);
    if (Contains(n, "Tekstura"))
        return ApplyTexture(false);
}

}  // namespace game
