/*
 * Turns each frame's input into wardrobe actions. LateUpdate reads the pointer once and passes it
 * to the step for a press, a drag, the wheel or a release. Those steps share their findings
 * through `gesture`: a press records the object, point and time, and a release is judged against
 * them. A release goes through ReleaseHandling for the category buttons, ReleaseDispatch for the
 * objects in its rule table, and TapDispatch for short taps on entries, in that order. Scrolling
 * comes last, so a force set in this frame moves its list in the same frame.
 */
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

// The force a wheel notch gives a list: it glides about one entry.
constexpr float kWheelPush = 0.3f;

// Tests each axis by itself, so the allowed area is a square and not a circle. With a limit of 4,
// an offset of (3, 3) passes although the points are about 4.2 apart; an offset of exactly 4 on
// either axis fails.
bool Within(const Vector3& a, const Vector3& b, float pixels) {
    return std::fabs(a.x - b.x) < pixels && std::fabs(a.y - b.y) < pixels;
}

}  // namespace

std::string Scrolling::RaycastFunction(const Vector3& vector) {
    return NameUnder(*stages.thisCamera, vector);
}

// Rules run from the most exact to the loosest, and the first match wins: whole holder names, then
// a kind's name at the start, then words found anywhere in the name. A kind whose dragList is -1
// has no list of its own and falls through to the later rules.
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

// The numbers must agree with the scroll indices ScrollIndexFor returns. Index 0, which Press
// sets, has no holder, so nothing scrolls until a drag or the wheel has met a list.
Ref<GameObject> Scrolling::ScrollHolder(int index) const {
    switch (index) {
        case 1:
            return lists.hairScrollerHolder;
        case 6:
            return lists.accScrollerHolder;
        case 7:
            return panels.colorHolder;
        case 8:
            return panels.colorHolderTop;
        case 9:
            return panels.colorHolderDress;
        case 10:
            return panels.colorHolderPants;
        case 11:
            return panels.colorHolderShoes;
        case 12:
            return panels.makeupHolder;
        case 13:
            return lists.bgScrollerHolder;
        default:
            return nullptr;
    }
}

void Scrolling::LateUpdate() {
    if (photos.keyBoard)
        photos.PollPostKeyboard();
    // The flag makes this a one-time step: the first frame that finds it false starts the check,
    // and later frames skip it.
    if (!wallet.alreadyShowedDaily) {
        wallet.StartConnectivityCheck();
        wallet.alreadyShowedDaily = true;
    }
    // The key has no pressed object to compare with, so it passes 1; goBack demands that press and
    // release match only for 0.
    if (Input::GetKeyUp(engine::KeyCode::Back))
        stages.goBack(1);
    // The button turns by 10 a frame, not by elapsed time, so its speed follows the frame rate. It
    // turns only while it is shown.
    if (stages.button_Store_3->gameObject().activeInHierarchy())
        stages.button_Store_3->Rotate({0, 0, 10});

    const Vector3 mouse = Input::state().mousePosition;
    const bool up = Input::GetMouseButtonUp(0);
    // While camMove is not -1 the camera is gliding, and the glide takes the place of
    // ReleaseHandling: a release in such a frame loads no category list and toggles no zoom. The
    // press, drag and release steps below still run.
    if (stages.camMove != -1)
        stages.moveCameraUpdate();
    else if (up)
        ReleaseHandling(mouse);

    if (Input::GetMouseButtonDown(0)) {
        Press(mouse);
    } else if (!up) {
        // A drag needs a press seen by Press, which sets `clicked`. With the button up and no
        // release in this frame, only the wheel is read.
        if (Input::GetMouseButton(0) && gesture.clicked)
            DragStep(mouse);
        else if (!Input::GetMouseButton(0))
            WheelStep(mouse);
    } else {
        // Runs before releasedItem is read again below, so its match test uses what
        // ReleaseHandling found under the finger.
        ReleaseDispatch(gesture.clickedItem, mouse);
        stages.camGirl->rotateDoll = false;
        gesture.startY = gesture.endY = 0;
        // The rule just run may have hidden or moved objects, so the ray is cast again.
        // TapDispatch then compares the pressed object with what is under the finger now.
        gesture.releasedItem = RaycastFunction(mouse);
        // A tap must be both short and still. A long press, or a finger that wandered, gets
        // ReleaseDispatch alone.
        if (engine::Time::time() - gesture.elapsedTime < TapLimits::kSeconds &&
            Within(mouse, gesture.clickedPos, TapLimits::kPixels))
            TapDispatch(gesture.clickedItem);
    }

    // This runs with the finger down and also after it lifts, which lets a flicked list coast.
    // Press ends the coasting by clearing `moved`. While the doll is being turned, lists stay put.
    if (gesture.moved && !stages.camGirl->rotateDoll)
        if (Ref<GameObject> holder = ScrollHolder(gesture.sideMenuButtonIndex))
            MoveScroll(*holder);
}

// Serves the category buttons, the rating answers and the zoom area. It also refreshes
// releasedItem, which ReleaseDispatch reads later in the same frame, so it has to come first.
void Scrolling::ReleaseHandling(const Vector3& mouse) {
    gesture.releasedItem = RaycastFunction(mouse);
    stages.camGirl->rotateDoll = false;
    gesture.colliderName = RaycastFunction(mouse);
    // The zoom toggle has its own distance and time limits, apart from those of an ordinary tap,
    // and looks only at the object under the release.
    if (gesture.colliderName == "SpaceForUnzoom" &&
        Within(mouse, gesture.clickedPos, TapLimits::kZoomPixels) &&
        engine::Time::time() - gesture.elapsedTime < TapLimits::kZoomSeconds)
        stages.ZoomToggle();
    if (Within(mouse, gesture.clickedPos, TapLimits::kPixels)) {
        using Loader = void (ItemLists::*)();
        // Pairs each button with the ItemLists member that fills its list. A new category needs
        // only a row here, as long as its loader takes no arguments.
        const std::pair<const char*, Loader> buttons[] = {
            {"Button_HairAndMakeup", &ItemLists::ucitajHair},
            {"Button_Skin", &ItemLists::ucitajKozu},
            {"Button_Top", &ItemLists::ucitajTop},
            {"Button_Dress", &ItemLists::ucitajDress},
            {"Button_Pants", &ItemLists::ucitajPants},
            {"Button_Shoes", &ItemLists::ucitajShoes},
            {"Button_Accessories", &ItemLists::ucitajAccessories},
        };
        // There is no time limit here, unlike for a tap: a slow press still loads the list if the
        // finger stayed near its start and the pressed and released objects match.
        for (const auto& [name, loader] : buttons)
            if (gesture.colliderName == name && gesture.clickedItem == gesture.releasedItem)
                (lists.*loader)();
        const std::pair<const char*, bool> answers[] = {{"Button_Rate", true},
                                                        {"Button_Norate", false}};
        for (const auto& [name, rate] : answers)
            if (gesture.colliderName == name)
                stages.AnswerRating(rate);
    }
    // The colour picker may not outlast the inventory, so each release handled here hides it
    // whenever the inventory is inactive.
    if (!panels.inventoryBound->gameObject().activeSelf())
        panels.colorPickerBound->gameObject().SetActive(false);
}

// Starts a fresh gesture by overwriting what the last one left. Clearing `moved` stops a list that
// is still coasting, and index 0 forgets which list it was. startY and endY begin equal, so the
// first drag step measures only movement made after the press.
void Scrolling::Press(const Vector3& mouse) {
    gesture.clickedPos = mouse;
    gesture.elapsedTime = engine::Time::time();
    gesture.clickedItem = RaycastFunction(mouse);
    gesture.clicked = true;
    gesture.moved = false;
    gesture.sideMenuButtonIndex = 0;
    gesture.startY = gesture.endY = mouse.y;
    if (StartsWith(gesture.clickedItem, "Bg"))
        stages.camGirl->rotateDoll = false;
}

void Scrolling::DragStep(const Vector3& mouse) {
    gesture.endY = mouse.y;
    // The ray is cast anew at each step, so a drag may begin beside a list and take hold once it
    // crosses one. When the finger leaves the list the index is -1 and the last list is kept, so
    // the drag goes on.
    int index = ScrollIndexFor(RaycastFunction(mouse));
    if (index != -1)
        gesture.sideMenuButtonIndex = index;
    // The force is the vertical movement since the last step, not since the press, because startY
    // catches up right after. With an aspect of 0.5 the divisor is 45, so 9 pixels upward give
    // 0.2. A finger held still gives 0.
    gesture.force = (gesture.endY - gesture.startY) / (stages.thisCamera->aspect() * 90);
    gesture.startY = gesture.endY;
    // A finger turning the doll may cross a list; it must not leave that list coasting.
    if (gesture.force != 0 && !stages.camGirl->rotateDoll)
        gesture.moved = true;
}

void Scrolling::WheelStep(const Vector3& mouse) {
    const float turned = Input::GetAxis(engine::PlatformInput::kScrollWheel);
    if (turned == 0)
        return;
    // Unlike a drag, the wheel has no earlier list to fall back on, so a pointer over no list
    // leaves the force and the index as they were.
    const int index = ScrollIndexFor(RaycastFunction(mouse));
    if (index == -1)
        return;
    // A notch away from the player shows what is above, as a finger drawn down would; notches
    // in a row push harder, as quicker flicks do.
    gesture.sideMenuButtonIndex = index;
    // The force adds up instead of being replaced. One positive notch from rest gives -0.3; a
    // second before any slowing gives -0.6. The minus sign turns the wheel's direction into the
    // finger's.
    gesture.force -= turned / engine::PlatformInput::kWheelNotch * kWheelPush;
    gesture.moved = true;
}

// `n` is the object that was pressed, not the one under the release. A rule is therefore found
// even when the finger slid away, and the rule itself decides whether `same` matters to it.
void Scrolling::ReleaseDispatch(const std::string& n, const Vector3& mouse) {
    // What a release over a button or entry does; `same` says the finger was pressed on it too.
    using Run = void (*)(Scrolling & s, const std::string& n, bool same, const Vector3& mouse);
    struct Rule {
        std::string_view name;
        // The rule takes every name that starts with `name`.
        bool prefix;
        Run run;
    };
    // Built once, on the first release. The lambdas capture nothing, which lets them be plain
    // function pointers; all they need arrives as arguments. The first matching row ends the
    // search, so an exact name that shares its start with a prefix row must stand above it.
    static const Rule kRules[] = {
        {"Skin0", true,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (same)
                 s.lists.promeniKozu();
         }},
        {"Button_Back", false,
         [](Scrolling& s, const std::string&, bool, const Vector3&) {
             // Going back and going on both begin at the dressing stage, 2; below it the two rules
             // do nothing.
             if (s.stages.skinIsSelected < 2)
                 return;
             // Either lookup may fail; the step back goes on regardless.
             if (Ref<GameObject> icons = Find("/IconHolder"))
                 if (Ref<GameObject> canvas = Find("/Canvas"))
                     if (canvas->transform().childCount() > 0)
                         canvas->transform().GetChild(0).gameObject().SetActive(true);
             s.stages.goBack(0);
             Adverts::ShowAdCMS("Back");
         }},
        {"Button__MoreGames", false,
         [](Scrolling& s, const std::string&, bool, const Vector3&) {
             s.stages.click->Play();
             Adverts::ShowAdCMS("Gift");
         }},
        {"Button__Next", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (s.stages.skinIsSelected < 2)
                 return;
             // The counterpart of the back rule, which shows this same child again. /Canvas must
             // exist here and have a child.
             Find("/Canvas")->transform().GetChild(0).gameObject().SetActive(false);
             if (same)
                 s.stages.NextStage();
         }},
        {"MoneyPlace", false,
         [](Scrolling& s, const std::string&, bool, const Vector3&) { s.wallet.ToggleCoinShop(); }},
        {"BuyCoinsScreen", false,
         [](Scrolling& s, const std::string&, bool, const Vector3&) { s.wallet.ToggleCoinShop(); }},
        {"zzBuyItem", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (same)
                 s.wallet.BuyLockedItem();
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
             s.stages.click->Play();
             Engine::current().services.shell->OpenURL(s.adverts.iTunesLink);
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
             // The prefix row receives each name that begins with BuyPaket, so the exact one is
             // settled here. "BuyPaket2" asks for "medium"; the two names below lead to a video
             // and a page instead of a purchase, and other endings do nothing.
             const std::pair<const char*, const char*> packs[] = {{"BuyPaket1", "small"},
                                                                  {"BuyPaket2", "medium"},
                                                                  {"BuyPaket3", "large"},
                                                                  {"BuyPaket4", "mega"}};
             for (const auto& [name, product] : packs)
                 if (n == name)
                     s.wallet.InAppRequest(product);
             if (n == "BuyPaket_AdColony")
                 s.adverts.PlayVideoV4VC();
             if (n == "BuyPaket_FacebookLike")
                 s.wallet.OpenLikePage();
         }},
        {"DayOK", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (same)
                 s.wallet.CollectDailyReward();
         }},
        {"NoInternetConnection", false,
         [](Scrolling& s, const std::string&, bool, const Vector3&) {
             s.stages.noInternetConnection->SetActive(false);
         }},
        {"Button_Download", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             // The call has an effect of its own, closing the notice, and its result says whether
             // to go on with the screenshot.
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
             // Undoes what goBack did at the dressing stage: the quit panel is hidden and moved
             // back up to y 25, and the doll's collider works again.
             s.stages.quitScreen->SetActive(false);
             s.stages.quitScreen->transform().setPosition({0, 25, 0});
             s.stages.dollCollider->enabled = true;
             s.StartCoroutine(s.showZantoAdPanel(), "showZantoAdPanel");
         }},
        {"PostTextBg", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             // The flag keeps a second press on the text from opening another keyboard while one
             // is open.
             if (same && !s.photos.openKeyboard)
                 s.photos.OpenPostKeyboard();
         }},
        {"PostButton", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (!same)
                 return;
             s.stages.click->Play();
             s.photos.PostButtonPressed();
         }},
        {"EditTextButton", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (!same)
                 return;
             s.stages.click->Play();
             s.photos.EditPostPressed();
         }},
        {"Button_Camera_On", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             if (same)
                 s.photos.TakePhoto();
         }},
        {"Button_Store", false,
         [](Scrolling& s, const std::string&, bool same, const Vector3&) {
             // Stage 3 is pose and 4 is photo taken, so the button has no effect while dressing.
             if (s.stages.skinIsSelected >= 3 && same)
                 s.stages.PhotoControls();
         }},
        {"Bg", true,
         [](Scrolling& s, const std::string&, bool, const Vector3& mouse) {
             // Casts the ray at the release point instead of reading `same`, so the answer belongs
             // to this release even when a camera glide kept ReleaseHandling from running. The
             // camera rows below do likewise.
             if (s.RaycastFunction(mouse) == s.gesture.clickedItem)
                 s.stages.ChooseBackground();
         }},
        {"_Camera", true,
         [](Scrolling& s, const std::string&, bool, const Vector3& mouse) {
             if (s.RaycastFunction(mouse) == s.gesture.clickedItem)
                 s.photos.ChooseCameraBackground();
         }},
    };
    for (const Rule& r : kRules)
        if (r.prefix ? StartsWith(n, r.name) : n == r.name)
            return r.run(*this, n, gesture.clickedItem == gesture.releasedItem, mouse);
}

void Scrolling::ClickThenRequest(bool same, const std::string& product) {
    if (!same)
        return;
    stages.click->Play();
    wallet.InAppRequest(product);
}

bool Scrolling::CloseNoticeThenClick(bool same) {
    if (stages.noInternetConnection->activeSelf())
        stages.noInternetConnection->SetActive(false);
    if (!same)
        return false;
    stages.click->Play();
    return true;
}

// The tests run from narrow to broad, and each match returns at once. Accessory kinds come before
// the check that press and release match, because they are exempt from it. Colour words are
// searched anywhere in the name, so they must wait until entries, matched by how the name starts,
// have had their turn.
void Scrolling::TapDispatch(const std::string& n) {
    using enum ItemKind;
    // An accessory kind opens its strip however the finger left it.
    if (StartsWith(n, KindRow(Accessories).prefix))
        return outfit.OpenAccessoryKind();
    if (gesture.clickedItem != gesture.releasedItem)
        return;
    if (StartsWith(n, kNoneTilePrefix))
        return panels.NoAccessoriesSelected();

    using Tap = void (*)(Scrolling&, ItemKind, const std::string&);
    // A tap on an entry of a kind's list or strip, by how the kind is worn.
    static const std::pair<Wearing, Tap> kEntryTaps[] = {
        {Wearing::Hairstyle,
         [](Scrolling& s, ItemKind, const std::string&) { s.outfit.PickHairstyle(); }},
        {Wearing::Garment,
         [](Scrolling& s, ItemKind k, const std::string&) { s.outfit.PickGarment(k); }},
        {Wearing::Accessory,
         [](Scrolling& s, ItemKind k, const std::string& n) { s.panels.WearAccessory(k, n); }},
        {Wearing::Eyes, [](Scrolling& s, ItemKind, const std::string&) { s.panels.OkoSelected(); }},
        {Wearing::Tights,
         [](Scrolling& s, ItemKind, const std::string&) { s.panels.CarapaSelected(); }},
    };
    // A kind whose way of wearing has no row in the table is not finished here; its name goes on
    // to the colour, make-up and texture rules below.
    if (const ItemKindRow* kind = KindStartingName(n))
        for (const auto& [wearing, tap] : kEntryTaps)
            if (wearing == kind->wearing)
                return tap(*this, kind->kind, n);

    // A tap on a colour cube, a make-up tile or a texture thumbnail.
    // The tights' cubes stand in the shoe panel and colour nothing.
    for (ItemKind k : ColorCubeKinds())
        if (Contains(n, ColorCubeWord(k))) {
            const Wearing wearing = KindRow(k).wearing;
            if (wearing == Wearing::Hairstyle)
                return outfit.ApplyHairColor();
            if (wearing == Wearing::Garment)
                return outfit.ApplyGarmentColor(k);
            // The first colour word found settles the cube's kind. One that is neither hair nor
            // garment leaves the loop, not the method, so the last two rules still see the name.
            break;
        }
    if (StartsWith(n, KindRow(Makeup).prefix))
        return outfit.ApplyMakeup();
    if (const ThumbnailKind* thumb = ThumbnailKindOf(n))
        return outfit.ApplyTexture(thumb->shared);
}

}  // namespace game
