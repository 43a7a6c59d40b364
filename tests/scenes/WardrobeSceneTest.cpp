/*
 * Verifies that the built Wardrobe scene supplies the objects, components, child order and
 * references the game reaches by name, by index or through the controller. Most checks are tables
 * whose rows pair an object with a mask of needs, and Carries tests the object against that mask.
 * Other tests cover templates, animation clips and the relations between cameras, controller and
 * input gate. Renaming an object or inserting a child in the scene shifts what these tables
 * describe, so scene, game code and tables have to change together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/components/Animation.h"
#include "engine/components/Animator.h"
#include "engine/components/BoxCollider.h"
#include "engine/components/Camera.h"
#include "engine/components/Renderer.h"
#include "engine/components/TextMesh.h"
#include "engine/components/ui/CanvasGroup.h"
#include "engine/components/ui/EventSystem.h"
#include "engine/components/ui/Text.h"
#include "engine/core/Engine.h"
#include "game/data/Catalog.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/WardrobeScene.h"
#include "game/scenes/WardrobeTables.h"
#include "game/wardrobe/CamGirl.h"
#include "game/wardrobe/Input.h"
#include "game/wardrobe/Scrolling.h"
#include "tests/scenes/LoadedWardrobeFixture.h"

using namespace scene_test;
using engine::BoxCollider;
using engine::Renderer;
using WardrobeSceneTest = LoadedWardrobeFixture;

TEST_F(WardrobeSceneTest, LoadsAndStartsWithoutErrors) {
    EXPECT_EQ(engine.activeScene()->name(), "Wardrobe");
    // rfind with position 0 can match at the very start only, so a line beginning with "Error"
    // fails while one that mentions the word later passes.
    for (const std::string& line : engine.log.lines())
        EXPECT_EQ(line.rfind("Error", 0), std::string::npos) << line;
}

TEST_F(WardrobeSceneTest, ObjectsTheGameNamesCarryWhatTheyNeed) {
    struct Row {
        const char* name;
        // Flags joined with |. kNoCollider is a demand too: it asks that the component be absent.
        unsigned need;
    };
    const Row rows[] = {
        // looked up by name when the controller wakes or starts
        {"LockedItem", kFound | kRenderer | kNoCollider},
        {"zzParent", kFound},
        {"CoinsText", kFound | kTextMesh},
        {"BuyCoinsScreen", kFound | kRenderer | kCollider | kAnimation},
        {"DailyRewardsHolder", kFound | kCollider},
        {"Money-200", kFound | kAnimation},
        {"CoinGainEffectsHolderNew", kFound},
        {"ZantoAd", kFound},
        {"Watermark", kFound | kRenderer},
        {"RateHolder", kFound},
        {"QuitGameScreen", kFound},
        {"NoInternetConnection", kFound | kCollider},
        {"TeksturaPosleLike", kFound | kRenderer},
        {"KorvantaCMS", kFound},
        {"FacebookManager", kFound},
        {"IconHolder", kFound},
        {"Canvas", kFound},
        // tapped: the main loop dispatches on the name its ray hits
        {"Button_HairAndMakeup", kCollider | kAnimation},
        {"Button_Skin", kCollider | kAnimation},
        {"Button_Top", kCollider | kAnimation},
        {"Button_Dress", kCollider | kAnimation},
        {"Button_Pants", kCollider | kAnimation},
        {"Button_Shoes", kCollider | kAnimation},
        {"Button_Accessories", kCollider | kAnimation},
        {"Button_Back", kCollider},
        {"Button__MoreGames", kCollider},
        {"Button__Next", kCollider},
        {"Button_Store", kCollider},
        {"Button_Download", kCollider | kRenderer},
        {"Button_Share", kCollider | kRenderer},
        {"Button_Camera_On", kCollider | kRenderer},
        {"SpaceForUnzoom", kCollider},
        {"MoneyPlace", kCollider},
        {"_HairAndMakeup_Holder", kCollider},
        {"_Top_Holder", kCollider},
        {"_Pants_Holder", kCollider},
        {"_Dress_Holder", kCollider},
        {"_Shoes_Holder", kCollider},
        {"_Accessories_Holder", kCollider},
        {"zzBuyItem", kCollider | kAnimation},
        {"DayOK", kCollider},
        {"ZantoAdScreen", kCollider},
        {"ZantoAdBox", kCollider},
        {"ZantoAdRemoveAds", kCollider},
        {"Button_Rate", kCollider},
        {"Button_Norate", kCollider},
        {"Button_Quit", kCollider},
        {"Button_Noquit", kCollider},
        {"PostTextBg", kCollider},
        {"PostButton", kCollider},
        {"EditTextButton", kCollider},
        // markers show an entry by being its child; they must not catch its taps
        {"selector", kRenderer | kNoCollider},
        {"selectorHair", kRenderer | kNoCollider},
        {"selectorSminka", kRenderer | kNoCollider},
        {"selectorColorShoes", kRenderer | kNoCollider},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GameObject& g = Named(r.name);
        EXPECT_TRUE(Carries(g, r.need));
        // Looks at the state noted when the scene was built and not at the present one, because
        // start-up closes some of these dialogs, ZantoAd and QuitGameScreen among them.
        if (r.need & kFound) {
            EXPECT_TRUE(activeWhenBuilt.count(r.name)) << r.name << " is hidden when built";
        }
    }
    // A null parent pointer marks a root. These four must stay at the top level, so none may be
    // tidied away under a common holder.
    for (const char* root : {"IconHolder", "Canvas", "KorvantaCMS", "FacebookManager"})
        EXPECT_EQ(Named(root).transform().parentPtr(), nullptr) << root << " is not a root";
}

TEST_F(WardrobeSceneTest, ChildrenTheGameAddressesByIndex) {
    struct Row {
        const char* parent;
        // Counted from 0 in sibling order, so inserting a child before this one breaks the row
        // even if the object itself is unchanged.
        int index;
        // 0 asks for no component; such a row, like the first child of "Canvas", is about the
        // child being there at all.
        unsigned need;
        // Null where the index alone counts; otherwise the child at that index must also bear this
        // name, so swapping two siblings is noticed.
        const char* name;  // when the game also names it
    };
    const Row rows[] = {
        {"inventoryBound", 6, kRenderer, nullptr},
        {"colorPickerBound", 0, kRenderer, nullptr},
        {"hairScrollerHolder", 0, kRenderer | kCollider, nullptr},
        {"hairScrollerHolder", 4, kRenderer | kCollider, nullptr},
        {"shoesScrollerHolder", 0, kRenderer | kCollider, nullptr},
        {"shoesScrollerHolder", 4, kRenderer | kCollider, nullptr},
        {"topScrollerHolder", 0, kRenderer, nullptr},
        {"pantsScrollerHolder", 0, kRenderer, nullptr},
        {"dressScrollerHolder", 0, kRenderer, nullptr},
        {"accScrollerHolder", 0, kRenderer, nullptr},
        {"accScrollerHolder", 3, kRenderer, nullptr},
        {"makeupHolder", 0, kRenderer | kCollider, nullptr},
        {"bgScrollerHolder", 2, kRenderer | kCollider, nullptr},
        {"bgScrollerHolder", 1, kRenderer | kCollider, nullptr},
        {"button_Back_1", 0, kRenderer | kCollider, nullptr},
        {"button_MoreGames_2", 0, kRenderer | kCollider, nullptr},
        {"button_MoreGames_2", 1, kRenderer | kCollider, nullptr},
        {"button_MoreGames_2", 2, kRenderer | kCollider, nullptr},
        {"button_Next_4", 0, kRenderer | kCollider, nullptr},
        {"button_Next_4", 1, kRenderer | kCollider, nullptr},
        {"button_Next_4", 2, kRenderer | kCollider, nullptr},
        {"button_Next_4", 3, kRenderer | kCollider, nullptr},
        {"button_Accessories", 1, 0, nullptr},
        {"AccessoriesSparkle", 0, kRenderer, nullptr},
        {"IconHolder", 0, kRenderer, nullptr},
        {"Canvas", 0, 0, nullptr},
        {"zzParent", 0, kCollider | kAnimation, "zzBuyItem"},
        {"DailyRewardsHolder", 0, kAnimator, nullptr},
        {"ZantoAd", 0, kRenderer | kAnimator, nullptr},
        {"ZantoAdPanel", 1, kCollider, "ZantoAdRemoveAds"},
        {"PostHolder", 0, kCollider, "PostTextBg"},
        {"PostHolder", 2, kCollider, "PostButton"},
        {"PostHolder", 3, kTextMesh | kRenderer, nullptr},
        {"PostHolder", 4, kRenderer, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.parent) + " child " + std::to_string(r.index));
        // Starts from the parent's name, so the parent must be found before the index means
        // anything.
        GameObject& c = Child(r.parent, r.index);
        EXPECT_TRUE(Carries(c, r.need));
        if (r.name) {
            EXPECT_EQ(c.name(), r.name);
        }
    }
    // Names differ by case: the lower-case "button_Top" is the parent and its first child carries
    // the animation, while the tap table above lists the capitalised "Button_Top".
    for (const char* button : {"button_HairAndMakeup", "button_Skin", "button_Top", "button_Dress",
                               "button_Pants", "button_Shoes", "button_Accessories"})
        EXPECT_TRUE(Carries(Child(button, 0), kAnimation));
    // The panel needs both a parent to sit under and an animation of its own.
    EXPECT_TRUE(Named("inventoryBound").transform().parent());
    EXPECT_TRUE(Carries(Named("inventoryBound"), kAnimation));
}

TEST_F(WardrobeSceneTest, ShopRewardsAndAdvertAreBuiltInTheirOrder) {
    // The position in this array is the expected child index, so the order is part of the check.
    const char* shop[] = {"BuyPaket1",         "BuyPaket2",
                          "BuyPaket3",         "BuyPaket4",
                          "BuyPaket_AdColony", "BuyPaket_FacebookLike",
                          "RemoveAds",         "Restore"};
    GameObject& screen = Named("BuyCoinsScreen");
    EXPECT_TRUE(screen.transform().parent());
    // Stops the test before GetChild would go past the end. More than eight children are accepted,
    // provided the extra ones come after these.
    ASSERT_GE(screen.transform().childCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(screen.transform().GetChild(i).name(), shop[i]);
    // The first four entries, the coin packs, each need text meshes as their children 0 and 1; the
    // remaining four entries have no such demand.
    for (int pack = 0; pack < 4; ++pack)
        for (int label = 0; label < 2; ++label)
            EXPECT_TRUE(
                Carries(screen.transform().GetChild(pack).GetChild(label).gameObject(), kTextMesh));
    EXPECT_TRUE(screen.GetComponent<engine::Animation>()->HasClip("ScrollDown"));

    Transform& daily = Child("DailyRewardsHolder", 0).transform();
    // Ten, because the loop below reads up to child 9.
    ASSERT_GE(daily.childCount(), 10);
    auto* animator = daily.gameObject().GetComponent<engine::Animator>().get();
    // One state brings the dialog in and the other takes it out, so both are required; the advert
    // further down must have the same pair.
    EXPECT_TRUE(animator->HasState("DailyIn") && animator->HasState("DailyOut"));
    // Day n is child n + 4: day 1 is child 5 and day 5 is child 9. Children 0 to 4 are not looked
    // at here.
    for (int day = 1; day <= 5; ++day) {
        auto coins =
            daily.GetChild(day + 4).GetChild(0).gameObject().GetComponent<engine::TextMesh>();
        ASSERT_TRUE(coins) << "day " << day;
        // stoi reads the leading number, so "200" and "200 coins" both give 200. Text that starts
        // with no number makes it throw, which fails the test as well.
        EXPECT_GT(std::stoi(coins->text), 0) << "day " << day;
    }
    auto* advert = Child("ZantoAd", 0).GetComponent<engine::Animator>().get();
    EXPECT_TRUE(advert->HasState("DailyIn") && advert->HasState("DailyOut"));

    // The dialog closes by playing its opening backwards from 0.25 s.
    const engine::AnimationClip* open =
        Named("zzBuyItem").GetComponent<engine::Animation>()->GetClip("EasyFadeInZoomIn");
    ASSERT_TRUE(open);
    // A clip shorter than 0.25 s would have no pose at the time from which the closing starts.
    EXPECT_GE(open->length, 0.25f);
    // The template's own switch is on and an inactive parent hides it. A clone placed under an
    // active parent is therefore visible without being switched on.
    EXPECT_TRUE(Named("PostHolder").activeSelf());
    EXPECT_FALSE(Named("PostHolder").activeInHierarchy()) << "the post template shows by itself";
}

TEST_F(WardrobeSceneTest, TemplatesHaveRenderersAndNoChildren) {
    GameObject& kategorije = Named("kategorije");
    // More children may follow, but the first nine must be there, as the loop indexes 0 to 8.
    ASSERT_GE(kategorije.transform().childCount(), 9);
    for (int i = 0; i < 9; ++i) {
        GameObject& t = kategorije.transform().GetChild(i).gameObject();
        EXPECT_TRUE(Carries(t, kRenderer | kCollider));
        // A marker shows an entry by becoming its child. Starting without children, an entry has
        // one only after something has been attached to it.
        EXPECT_EQ(t.transform().childCount(), 0) << t.name();
    }
    struct Row {
        const char* name;
        size_t materials;
    };
    // Thumbnails and spacers carry a preview slot for two-material garments.
    for (const Row& r : {Row{"colorCube", 1}, Row{"colorClothes", 2}, Row{"textureThumb", 2},
                         Row{"lastChild", 2}, Row{"LockedItem", 1}}) {
        GameObject& t = Named(r.name);
        // Asserted first, since the next line follows the reference to count the materials.
        ASSERT_TRUE(t.GetComponent<Renderer>()) << r.name;
        EXPECT_EQ(t.GetComponent<Renderer>()->sharedMaterials.size(), r.materials) << r.name;
        EXPECT_EQ(t.transform().childCount(), 0) << r.name;
    }
    // LockedItem is left out here: its material need not offer any decal property.
    for (const char* decalHolder : {"colorCube", "colorClothes", "textureThumb", "lastChild"}) {
        // Slot 0 is the one checked on thumbnails, whereas on the doll's garments the colour and
        // texture go on the last material.
        auto m = Named(decalHolder).GetComponent<Renderer>()->sharedMaterials[0];
        EXPECT_TRUE(m->HasProperty("_DecalTex") && m->HasProperty("_DecalColor")) << decalHolder;
    }
}

TEST_F(WardrobeSceneTest, EverySceneReferenceOfTheControllerIsSet) {
    auto s = controller();
    // Each cast is true when the reference points to an object, and the name beside it tells in
    // the failure which field was empty. A field added to the controller is covered once it has a
    // row here.
    const std::pair<bool, const char*> objects[] = {
        {static_cast<bool>(s.outfit.doll), "doll"},
        {static_cast<bool>(s.lists.hairScrollerHolder), "hairScrollerHolder"},
        {static_cast<bool>(s.lists.topScrollerHolder), "topScrollerHolder"},
        {static_cast<bool>(s.lists.pantsScrollerHolder), "pantsScrollerHolder"},
        {static_cast<bool>(s.lists.shoesScrollerHolder), "shoesScrollerHolder"},
        {static_cast<bool>(s.lists.dressScrollerHolder), "dressScrollerHolder"},
        {static_cast<bool>(s.lists.accScrollerHolder), "accScrollerHolder"},
        {static_cast<bool>(s.lists.bgScrollerHolder), "bgScrollerHolder"},
        {static_cast<bool>(s.panels.colorHolder), "colorHolder"},
        {static_cast<bool>(s.panels.colorHolderTop), "colorHolderTop"},
        {static_cast<bool>(s.panels.colorHolderDress), "colorHolderDress"},
        {static_cast<bool>(s.panels.colorHolderPants), "colorHolderPants"},
        {static_cast<bool>(s.panels.colorHolderShoes), "colorHolderShoes"},
        {static_cast<bool>(s.panels.colorHolderAcc), "colorHolderAcc"},
        {static_cast<bool>(s.panels.makeupHolder), "makeupHolder"},
        {static_cast<bool>(s.stages.bottomHolder), "bottomHolder"},
        {static_cast<bool>(s.lists.colorCube), "colorCube"},
        {static_cast<bool>(s.lists.colorClothes), "colorClothes"},
        {static_cast<bool>(s.lists.textureThumb), "textureThumb"},
        {static_cast<bool>(s.lists.lastChild), "lastChild"},
        {static_cast<bool>(s.lists.kategorije), "kategorije"},
        {static_cast<bool>(s.photos.postHolder), "postHolder"},
        {static_cast<bool>(s.outfit.okoD), "okoD"},
        {static_cast<bool>(s.outfit.okoL), "okoL"},
    };
    for (const auto& [field, name] : objects)
        EXPECT_TRUE(field) << name;
    // The same check for the fields that hold transforms; a marker missing here would leave its
    // list or panel with nothing to show the chosen entry.
    const std::pair<bool, const char*> transforms[] = {
        {static_cast<bool>(s.stages.bottomMenu), "bottomMenu"},
        {static_cast<bool>(s.stages.sideMenu), "sideMenu"},
        {static_cast<bool>(s.stages.background), "background"},
        {static_cast<bool>(s.stages.button_Back_1), "button_Back_1"},
        {static_cast<bool>(s.stages.button_MoreGames_2), "button_MoreGames_2"},
        {static_cast<bool>(s.stages.button_Store_3), "button_Store_3"},
        {static_cast<bool>(s.stages.button_Next_4), "button_Next_4"},
        {static_cast<bool>(s.panels.inventoryBound), "inventoryBound"},
        {static_cast<bool>(s.panels.colorPickerBound), "colorPickerBound"},
        {static_cast<bool>(s.stages.button_HairAndMakeup), "button_HairAndMakeup"},
        {static_cast<bool>(s.stages.button_Skin), "button_Skin"},
        {static_cast<bool>(s.stages.button_Top), "button_Top"},
        {static_cast<bool>(s.stages.button_Dress), "button_Dress"},
        {static_cast<bool>(s.stages.button_Pants), "button_Pants"},
        {static_cast<bool>(s.stages.button_Shoes), "button_Shoes"},
        {static_cast<bool>(s.stages.button_Accessories), "button_Accessories"},
        {static_cast<bool>(s.panels.selector), "selector"},
        {static_cast<bool>(s.panels.selectorHair), "selectorHair"},
        {static_cast<bool>(s.panels.selectorTop), "selectorTop"},
        {static_cast<bool>(s.panels.selectorDress), "selectorDress"},
        {static_cast<bool>(s.panels.selectorPants), "selectorPants"},
        {static_cast<bool>(s.panels.selectorShoes), "selectorShoes"},
        {static_cast<bool>(s.panels.selectorOko), "selectorOko"},
        {static_cast<bool>(s.panels.selectorCarapa), "selectorCarapa"},
        {static_cast<bool>(s.panels.selectorAcc), "selectorAcc"},
        {static_cast<bool>(s.panels.selectorNaocare), "selectorNaocare"},
        {static_cast<bool>(s.panels.selectorNarukvica), "selectorNarukvica"},
        {static_cast<bool>(s.panels.selectorOgrlica), "selectorOgrlica"},
        {static_cast<bool>(s.panels.selectorTasna), "selectorTasna"},
        {static_cast<bool>(s.panels.selectorColorHair), "selectorColorHair"},
        {static_cast<bool>(s.panels.selectorColorTop), "selectorColorTop"},
        {static_cast<bool>(s.panels.selectorColorDress), "selectorColorDress"},
        {static_cast<bool>(s.panels.selectorColorPants), "selectorColorPants"},
        {static_cast<bool>(s.panels.selectorColorShoes), "selectorColorShoes"},
        {static_cast<bool>(s.panels.selectorSminka), "selectorSminka"},
        {static_cast<bool>(s.panels.selectorBg), "selectorBg"},
        {static_cast<bool>(s.wallet.moneyPlaceHolder), "moneyPlaceHolder"},
        {static_cast<bool>(s.stages.iconHolder), "iconHolder"},
    };
    for (const auto& [field, name] : transforms)
        EXPECT_TRUE(field) << name;
    // An ASSERT, because the lines below follow most of these references and could not go on with
    // an empty one.
    ASSERT_TRUE(s.stages.click && s.photos.shutter && s.stages.camGirl && s.stages.thisCamera &&
                s.stages.girlCamera && s.stages.bgCamera);

    // The interface camera is the main camera; the doll view is the camera beside CamGirl.
    EXPECT_EQ(engine::Camera::main().get(), s.stages.thisCamera.get());
    EXPECT_TRUE(s.stages.thisCamera->orthographic);
    // Sharing one object means that whatever moves CamGirl moves the doll view with it.
    EXPECT_EQ(&s.stages.camGirl->gameObject(), &s.stages.girlCamera->gameObject());
    EXPECT_FALSE(s.stages.girlCamera->orthographic);
    // Height 3.5 and depth 9.6 are also those of the whole-body framings in the layout test; the x
    // of 58 sets this camera far to the side of them.
    EXPECT_TRUE(Near(s.stages.bgCamera->transform().position(), {58, 3.5f, 9.6f}));
    // The squared length of the angles is 0 only if all three are exactly 0, so the camera may not
    // be tilted even slightly.
    EXPECT_EQ(s.stages.bgCamera->transform().rotation().eulerAngles().sqrMagnitude(), 0);
    EXPECT_EQ(&s.stages.background->gameObject(), &Named("background"));
    ASSERT_TRUE(s.outfit.doll->transform().parent());
    EXPECT_EQ(s.outfit.doll->transform().parent()->name(), "Doll_Holder");
    // The collider is asked of the holder, not of the doll, which hangs below it.
    EXPECT_TRUE(s.outfit.doll->transform().parent()->gameObject().GetComponent<BoxCollider>());

    // The input gate refreshes in the update pass, before the controller's late update.
    auto gate = Named("Input").GetComponent<game::Input>();
    ASSERT_TRUE(gate);
    // The lower number runs first. Equal numbers fail too, as they would not settle which of the
    // two comes first.
    EXPECT_LT(gate->executionOrder, s.controller.executionOrder);
    EXPECT_TRUE(engine::ui::EventSystem::current());
    EXPECT_TRUE(Named("PrivacyPanel").GetComponent<engine::ui::CanvasGroup>());
    // Counts Text components at any depth below ContentHolder, so regrouping them inside it does
    // not matter.
    int uiTexts = 0;
    engine.ForEachObject([&](GameObject& g) {
        if (g.transform().IsChildOf(Named("ContentHolder").transform()) &&
            g.GetComponent<engine::ui::Text>())
            ++uiTexts;
    });
    // An exact number: adding or removing a text under the holder means changing it here.
    EXPECT_EQ(uiTexts, 4);
    // The ancestry is what counts, so Block may sit deeper than directly under the panel.
    EXPECT_TRUE(Named("Block").transform().IsChildOf(Named("PrivacyPanel").transform()));
}
