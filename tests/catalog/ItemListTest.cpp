/*
 * Presses the wardrobe's category buttons in the fixture's scene and checks the list that gets
 * built, the lock badges, the worn-item markers, the camera move and the doll's collider. A press
 * stores the button's name in the gesture state and then runs a loader, which opens, rebuilds or
 * closes the list depending on the button remembered in previousClicked. The lists share one
 * holder, and lock states are read from the store while the entries are built. So a test fills the
 * store and sets what is worn before it presses, and clears previousClicked when it needs a fresh
 * opening.
 */
#include <functional>
#include <string>

#include "engine/components/Animation.h"
#include "tests/catalog/CatalogFixture.h"

using namespace catalog_test;
using engine::Vector3;

namespace {

using Loader = void (game::ItemLists::*)();

// What one loader must produce. The entry count includes the closing spacer where the list has
// one, and the locked count is what an empty purchase record gives.
struct ListCase {
    Loader load;
    const char* button;
    int entries;
    int locked;
    const char* first;
    const char* last;
    // Null for a list with nothing locked; the test then skips this field and the two after it.
    const char* firstLocked;
    const char* firstLockedId;
    const char* firstLockedMaterial;
};

// Counts and names as the catalog lists them.
const ListCase kLists[] = {
    {&game::ItemLists::ucitajHair, "Button_HairAndMakeup", 20, 10, "_oko01", "zzzzzz",
     "frizura02_fin_sk", "06", "MaterialSetFrizureCelvora"},
    {&game::ItemLists::ucitajKozu, "Button_Skin", 4, 0, "Skin01", "Skin03", nullptr, nullptr,
     nullptr},
    {&game::ItemLists::ucitajTop, "Button_Top", 22, 14, "majica12_fin_sk", "zzzzzz",
     "majica01_fin_sk", "01", "MaterialSetMajiceCelvora"},
    {&game::ItemLists::ucitajDress, "Button_Dress", 22, 14, "haljina12_fin_sk", "zzzzzz",
     "haljina01_fin_sk", "01", "MaterialSetHaljineCelvora"},
    {&game::ItemLists::ucitajPants, "Button_Pants", 22, 14, "pantalone10_fin_sk", "zzzzzz",
     "pantalone01_fin_sk", "01", "MaterialSetPantaloneCelvora"},
    {&game::ItemLists::ucitajShoes, "Button_Shoes", 26, 16, "Carapa01", "zzzzzz", "Carapa02", "01",
     "MaterialSetObucaCelvora"},
    {&game::ItemLists::ucitajAccessories, "Button_Accessories", 4, 0, "AccessoriesNaocare",
     "AccessoriesTasne", nullptr, nullptr, nullptr},
};

class ItemListTest : public CatalogTest {
  protected:
    // The collider name has to be set before the loader runs, because the loader takes the pressed
    // button from it. Pressing the button of the open list again therefore closes that list.
    void Press(Loader load, const char* button) {
        s->gesture.colliderName = button;
        std::invoke(load, s->lists);
    }
    bool PanelShown() const { return s->panels.inventoryBound->gameObject().activeSelf(); }
    bool OpeningPlays() const {
        return s->panels.inventoryBound->gameObject()
            .GetComponent<engine::Animation>()
            ->isPlaying();
    }
    // A parked marker has no parent, so it survives when the entries are destroyed, and waits at
    // one fixed world position.
    bool Parked(const engine::Ref<engine::Transform>& m) const {
        return !m->parent() && Near(m->position(), {0, 100, 20});
    }
    // The parent is tested first, so a parked marker gives false instead of a read through null.
    // Offset and scale are local to the entry, which makes them the same wherever the entry sits
    // in the list.
    bool OnEntry(const engine::Ref<engine::Transform>& m, const std::string& entry) const {
        return m->parent() && m->parent()->name() == entry &&
               Near(m->localPosition(), {0, 0, -1}) && Near(m->localScale(), {1.5f, 1.5f, 1.5f});
    }
};

}  // namespace

TEST_F(ItemListTest, EveryListHoldsItsCatalogWithBadgesOnTheLockedEntries) {
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.button);
        // Makes each case a fresh opening instead of a switch from the list before it.
        s->gesture.previousClicked.clear();
        Press(c.load, c.button);
        std::vector<engine::GameObject*> entries = Children(s->lists.hairScrollerHolder);
        // Has to stop the test on a mismatch: front() and back() below are undefined on an empty
        // vector.
        ASSERT_EQ(static_cast<int>(entries.size()), c.entries);
        EXPECT_EQ(entries.front()->name(), c.first);
        EXPECT_EQ(entries.back()->name(), c.last);
        int locked = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            engine::GameObject& e = *entries[i];
            // The condition text decides whether an entry is locked, and the badge must agree with
            // it in both directions: no locked entry without one, no free entry with one.
            const bool isLocked = game::IsLocked(Props(e).condition);
            locked += isLocked;
            EXPECT_EQ(HasBadge(e), isLocked) << e.name();
            // Entries run down from 1.2 in steps of 1.78, so entry 0 is at 1.2, entry 1 at -0.58
            // and entry 21 at -36.18. The wider tolerance leaves room for float rounding far down
            // the list.
            EXPECT_TRUE(Near(e.transform().localPosition(), {0, 1.2f - 1.78f * i, 0}, 1e-3f));
            EXPECT_TRUE(Near(e.transform().localScale(), {-1, 1, -1}));
            if (isLocked) {
                engine::Transform& badge = e.transform().GetChild(0);
                EXPECT_TRUE(Near(badge.localPosition(), {-0.25f, -0.25f, 1}));
                EXPECT_TRUE(Near(badge.localScale(), {0.5f, 0.5f, 0.5f}));
            }
        }
        EXPECT_EQ(locked, c.locked);
        if (c.firstLocked) {
            engine::GameObject& first =
                s->lists.hairScrollerHolder->transform().Find(c.firstLocked)->gameObject();
            EXPECT_EQ(Props(first).condition, "locked99");
            // The id is not the number in the name: "frizura02_fin_sk" has the id "06", and
            // "Carapa02" has "01". The stored unlock lists hold the id.
            EXPECT_EQ(Props(first).regIndex, c.firstLockedId);
            EXPECT_EQ(first.GetComponent<engine::Renderer>()->sharedMaterial()->name,
                      c.firstLockedMaterial);
        }
        // The spacer is free, made from its own template, and has no material.
        if (std::string(c.last) == "zzzzzz") {
            engine::GameObject& spacer = *entries.back();
            EXPECT_EQ(Props(spacer).condition, "");
            EXPECT_EQ(spacer.GetComponent<engine::Renderer>()->sharedMaterial(), nullptr);
            EXPECT_EQ(spacer.tag, "Untagged");
        }
    }
}

// The shoe button builds two kinds in one list: tights at 0 to 9, shoes at 10 to 24, and the
// spacer at 25. The tag shows which template an entry was copied from.
TEST_F(ItemListTest, EntriesComeFromTheirTemplatesAndNameTheDollObjects) {
    Press(&game::ItemLists::ucitajShoes, "Button_Shoes");
    // Tights use templates 0 to 3 and shoes 4 to 8.
    EXPECT_EQ(ListEntry(0).tag, "0");
    EXPECT_EQ(ListEntry(4).tag, "1");
    EXPECT_EQ(ListEntry(10).name(), "obuca06_R_fin_sk");
    EXPECT_EQ(ListEntry(10).tag, "4");
    EXPECT_EQ(ListEntry(24).tag, "8");
    EXPECT_EQ(ListEntry(24).name(), "obuca11_R_fin_sk");
    // A shoe entry has to carry the exact name of a child of the doll, or it could not be found
    // there by name. The loop stops before 25, since the spacer stands for no garment.
    for (int i = 10; i < 25; ++i)
        EXPECT_TRUE(s->outfit.doll->transform().Find(ListEntry(i).name())) << i;
    // The top list's spacer sits 21 steps below the first entry.
    Press(&game::ItemLists::ucitajTop, "Button_Top");
    EXPECT_NEAR(ListEntry(21).transform().localPosition().y, 1.2f - 21 * 1.78f, 1e-3f);
    // Names such as these two don't follow the plain number pattern, so they can't be rebuilt from
    // an index.
    EXPECT_EQ(ListEntry(13).name(), "majica07_3.4_fin_sk");
    EXPECT_EQ(ListEntry(14).name(), "majica01_shirakragna_fin_sk_bezrukava");
}

// The store holds bought ids as text, each ended by "#". A piece without its "#" doesn't count,
// and empty pieces between two marks are passed over.
TEST_F(ItemListTest, StoredUnlockListsUnlockTheirIdsOnly) {
    struct Case {
        const char* stored;  // null: no key
        std::vector<int> unlocked;
    };
    // The locked hairs sit at positions 9 to 18, and in these cases the position is the id plus 3:
    // "06" is at 9, "11" at 14 and "15" at 18.
    const Case cases[] = {
        {"06#11#", {9, 14}},
        {"06#11", {9}},  // the last id lost its "#"
        {"", {}},
        {nullptr, {}},
        {"6#", {}},  // ids compare as text
        {"#06##15#", {9, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no key");
        // Removes the list left by the case before; the case without a key depends on it.
        store().DeleteAll();
        if (c.stored)
            store().SetString("frizure", c.stored);
        // Each case presses the same button, so without this every second press would close the
        // list instead of building it.
        s->gesture.previousClicked.clear();
        Press(&game::ItemLists::ucitajHair, "Button_HairAndMakeup");
        for (int pos = 9; pos <= 18; ++pos) {
            engine::GameObject& e = ListEntry(pos);
            const bool bought =
                std::find(c.unlocked.begin(), c.unlocked.end(), pos) != c.unlocked.end();
            EXPECT_EQ(Props(e).condition, bought ? "unlocked" : "locked99") << pos;
            EXPECT_EQ(HasBadge(e), !bought) << pos;
        }
    }
}

// Calls LoadItems directly with two ways of storing a purchase. A skin has an integer under its
// own name: 1 unlocks it, 2 leaves the condition empty, and no key keeps the condition passed in.
// Makeup uses the text list "sminke", where the "03" that begins "03_fin" is the id looked up.
TEST_F(ItemListTest, CategoriesWithoutAListReadAnIntegerNamedLikeTheEntry) {
    struct Case {
        const char* category;
        const char* index;
        bool stored;
        int value;
        const char* condition;
        Vector3 badgeAt;  // zero: no badge
        float badgeScale;
    };
    // The badge differs by cause. With no stored record it is small and off centre; with a makeup
    // list that lacks the id it is centred and scaled to 1.05.
    const Case cases[] = {
        {"Skin", "05", true, 1, "unlocked", {}, 0},
        {"Skin", "05", true, 2, "", {}, 0},
        {"Skin", "05", false, 0, "locked99", {-0.25f, -0.25f, 1}, 0.5f},
        {"sminka", "03_fin", true, 0, "unlocked", {}, 0},
        {"sminka", "04_fin", true, 0, "locked99", {0, 0, 1}, 1.05f},
        {"sminka", "0", true, 0, "locked99", {0, 0, 1}, 1.05f},  // too short to carry an id
        {"sminka", "03_fin", false, 0, "locked99", {-0.25f, -0.25f, 1}, 0.5f},
    };
    // No loader runs here to set the starting height, so the test supplies the one the first list
    // entry has.
    s->lists.pomPos = 1.2f;
    for (const Case& c : cases) {
        const std::string name = std::string(c.category) + c.index;
        SCOPED_TRACE(name);
        store().DeleteAll();
        if (c.stored && std::string(c.category) == "Skin")
            store().SetInt(name, c.value);
        if (c.stored && std::string(c.category) == "sminka")
            store().SetString("sminke", "01#03#");
        s->lists.LoadItems(s->lists.lastChild, c.category, c.index, nullptr, "locked99", "00");
        engine::GameObject& e = *s->lists.newItem;
        EXPECT_EQ(e.name(), name);
        EXPECT_EQ(Props(e).condition, c.condition);
        // Stops here on a mismatch, because GetChild(0) below needs a badge to be there.
        ASSERT_EQ(HasBadge(e), c.badgeScale > 0);
        if (c.badgeScale > 0) {
            EXPECT_TRUE(Near(e.transform().GetChild(0).localPosition(), c.badgeAt));
            EXPECT_NEAR(e.transform().GetChild(0).localScale().x, c.badgeScale, 1e-5f);
        }
    }
}

TEST_F(ItemListTest, TheSameButtonTwiceOpensThenClosesTheList) {
    Press(&game::ItemLists::ucitajTop, "Button_Top");
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(OpeningPlays());
    EXPECT_EQ(s->gesture.previousClicked, "Button_Top");
    EXPECT_EQ(s->stages.camMove, 1);
    EXPECT_TRUE(Near(s->stages.dollCollider->size, {6.5f, 19, 3.5f}));
    EXPECT_TRUE(Near(s->stages.dollCollider->center, {-2.1f, 0, 0}));
    // Opening also saves a copy of the collider, which the closing press further down must leave
    // alone.
    EXPECT_TRUE(Near(s->stages.lastColliderSize, {6.5f, 19, 3.5f}));
    EXPECT_TRUE(Near(s->stages.lastColliderCenter, {-2.1f, 0, 0}));
    const Vector3 button = s->stages.button_Top->position();
    EXPECT_TRUE(Near(s->panels.selector->position(), {button.x, button.y, 0}));
    EXPECT_TRUE(OnEntry(s->panels.selectorTop, "majica12_fin_sk"));
    EXPECT_TRUE(s->panels.selectorTop->gameObject().activeSelf());
    EXPECT_TRUE(s->lists.hairScrollerHolder->activeSelf());
    EXPECT_TRUE(s->lists.kategorije->activeSelf());

    // Set by hand so that the check after closing can tell a reset from a flag that was never
    // raised.
    s->stages.zoomedOutOnClick = true;
    Press(&game::ItemLists::ucitajTop, "Button_Top");
    EXPECT_FALSE(PanelShown());
    // The holder is empty straight after the press, although the entries themselves are only
    // destroyed at the end of the frame.
    EXPECT_EQ(s->lists.hairScrollerHolder->transform().childCount(), 0);
    EXPECT_TRUE(Near(s->panels.selector->position(), {0, 100, 20}));
    EXPECT_TRUE(Parked(s->panels.selectorTop));
    // The remembered button is cleared on closing, so the next press of the same button opens the
    // list again.
    EXPECT_EQ(s->gesture.previousClicked, "");
    EXPECT_EQ(s->stages.camMove, 6);
    EXPECT_TRUE(Near(s->stages.dollCollider->size, {12, 19, 12}));
    EXPECT_TRUE(Near(s->stages.dollCollider->center, {0, 0, 0}));
    // The saved collider is the open list's.
    EXPECT_TRUE(Near(s->stages.lastColliderSize, {6.5f, 19, 3.5f}));
    EXPECT_FALSE(s->stages.zoomedOutOnClick);
    // The destroyed entries go at the end of the frame and take no marker with them.
    Frames(1);
    EXPECT_TRUE(s->panels.selectorTop);
    EXPECT_FALSE(LoggedError());
}

TEST_F(ItemListTest, AnotherButtonRebuildsTheOpenList) {
    Press(&game::ItemLists::ucitajDress, "Button_Dress");
    // Lets the opening animation run out, so that finding it playing after the second press proves
    // it was started anew.
    Frames(30);
    ASSERT_FALSE(OpeningPlays());
    Press(&game::ItemLists::ucitajTop, "Button_Top");
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(OpeningPlays());
    EXPECT_EQ(s->gesture.previousClicked, "Button_Top");
    EXPECT_EQ(ListEntry(0).name(), "majica12_fin_sk");
    // The count is right at once and again a frame later: the 22 old entries leave the holder
    // during the press, and their delayed destruction takes none of the new ones.
    EXPECT_EQ(s->lists.hairScrollerHolder->transform().childCount(), 22);
    EXPECT_EQ(s->stages.camMove, 1);
    Frames(1);
    EXPECT_EQ(s->lists.hairScrollerHolder->transform().childCount(), 22);
}

TEST_F(ItemListTest, TheSkinListKeepsTheWholeBodyViewOpenAndClosed) {
    Press(&game::ItemLists::ucitajKozu, "Button_Skin");
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(s->stages.camMove, 6);
    EXPECT_TRUE(Near(s->stages.dollCollider->center, {-3.5f, 0, 0}));
    EXPECT_TRUE(Near(s->stages.lastColliderCenter, {-3.5f, 0, 0}));
    // Zeroed by hand to show that closing writes nothing here: had the press saved the collider,
    // this would read -3.5 again.
    s->stages.lastColliderCenter = {};
    Press(&game::ItemLists::ucitajKozu, "Button_Skin");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(s->stages.camMove, 6);
    EXPECT_TRUE(Near(s->stages.dollCollider->size, {12, 19, 12}));
    // Closing restores the full size but keeps the centre at -3.5, whereas closing the top list
    // puts the centre back to 0.
    EXPECT_TRUE(Near(s->stages.dollCollider->center, {-3.5f, 0, 0}));
    EXPECT_TRUE(Near(s->stages.lastColliderCenter, {0, 0, 0}));
    EXPECT_TRUE(Parked(s->panels.selectorHair));
    EXPECT_TRUE(Parked(s->panels.selectorOko));
}

TEST_F(ItemListTest, MarkersSitOnWhatIsWorn) {
    Press(&game::ItemLists::ucitajHair, "Button_HairAndMakeup");
    EXPECT_TRUE(OnEntry(s->panels.selectorHair, "frizura07_fin_sk"));
    EXPECT_TRUE(OnEntry(s->panels.selectorOko, "_oko01"));
    // While these flags are set, the markers go to the starting hair and eyes. Once they are
    // cleared, curHair and tempOko decide.
    s->outfit.firstHair = s->outfit.firstOko = false;
    s->outfit.curHair = engine::RefTo(DollChild("frizura13_fin_sk"));
    // The texture is registered first so that the load on the next line can find it by name.
    AddTexture("_oko03");
    s->outfit.tempOko = engine::Resources::Load<engine::Texture>("_oko03");
    Press(&game::ItemLists::ucitajHair, "Button_HairAndMakeup");  // closes
    Press(&game::ItemLists::ucitajHair, "Button_HairAndMakeup");
    EXPECT_TRUE(OnEntry(s->panels.selectorHair, "frizura13_fin_sk"));
    EXPECT_TRUE(OnEntry(s->panels.selectorOko, "_oko03"));

    // No dress is worn: its marker stays parked.
    Press(&game::ItemLists::ucitajDress, "Button_Dress");
    // The marker is switched on even with nothing to mark; being parked is what keeps it off the
    // list.
    EXPECT_TRUE(Parked(s->panels.selectorDress));
    EXPECT_TRUE(s->panels.selectorDress->gameObject().activeSelf());
    Press(&game::ItemLists::ucitajPants, "Button_Pants");
    EXPECT_TRUE(OnEntry(s->panels.selectorPants, "pantalone10_fin_sk"));

    // Bare legs until tights are chosen, and bare legs again without a tights decal.
    Press(&game::ItemLists::ucitajShoes, "Button_Shoes");
    EXPECT_TRUE(OnEntry(s->panels.selectorShoes, "obuca13_R_fin_sk"));
    EXPECT_TRUE(OnEntry(s->panels.selectorCarapa, "Carapa01"));
    // A chosen texture alone is not enough. The marker stays on "Carapa01" until the body's
    // material also carries the decal, which is set further down.
    s->outfit.firstCarapa = false;
    AddTexture("Carapa09");
    s->outfit.tempCarapa = engine::Resources::Load<engine::Texture>("Carapa09");
    // Another list has to be opened in between, or the next shoe press would close the list
    // instead of rebuilding it.
    Press(&game::ItemLists::ucitajAccessories, "Button_Accessories");
    EXPECT_TRUE(Parked(s->panels.selectorAcc));
    EXPECT_TRUE(s->panels.selectorAcc->gameObject().activeSelf());
    Press(&game::ItemLists::ucitajShoes, "Button_Shoes");
    EXPECT_TRUE(OnEntry(s->panels.selectorCarapa, "Carapa01"));
    DollChild("Telo").GetComponent<engine::Renderer>()->material()->SetTexture(
        "_DecalTex", s->outfit.tempCarapa);
    Press(&game::ItemLists::ucitajTop, "Button_Top");
    Press(&game::ItemLists::ucitajShoes, "Button_Shoes");
    EXPECT_TRUE(OnEntry(s->panels.selectorCarapa, "Carapa09"));
}

TEST_F(ItemListTest, TheSkinMarkerFindsTheWornSkin) {
    // At start the body wears an engine copy named "BodySkin01 (Instance)".
    Press(&game::ItemLists::ucitajKozu, "Button_Skin");
    EXPECT_TRUE(OnEntry(s->panels.selectorHair, "Skin01"));
    for (const char* skin : {"Skin01", "Skin02", "Skin03", "Skin04"}) {
        SCOPED_TRACE(skin);
        s->gesture.clickedItem = skin;
        // Changing the skin moves the marker at once, while the list is still open. The hair list
        // then borrows the same marker, so reopening the skin list has to find the worn skin again
        // from the body's material.
        s->lists.promeniKozu();
        EXPECT_EQ(s->panels.selectorHair->parent()->name(), skin);
        Press(&game::ItemLists::ucitajHair, "Button_HairAndMakeup");
        EXPECT_NE(s->panels.selectorHair->parent()->name(), skin);
        Press(&game::ItemLists::ucitajKozu, "Button_Skin");
        EXPECT_TRUE(OnEntry(s->panels.selectorHair, skin));
    }
    // An instance of the fourth skin, and a name too short to read.
    auto body = DollChild("Telo").GetComponent<engine::Renderer>();
    // The ending of an instance's name must not hide the skin: "BodySkin04 (Instance)" still leads
    // to the entry "Skin04".
    body->material()->name = "BodySkin04 (Instance)";
    Press(&game::ItemLists::ucitajTop, "Button_Top");
    Press(&game::ItemLists::ucitajKozu, "Button_Skin");
    EXPECT_TRUE(OnEntry(s->panels.selectorHair, "Skin04"));
    body->material()->name = "(Instance)";
    Press(&game::ItemLists::ucitajTop, "Button_Top");
    Press(&game::ItemLists::ucitajKozu, "Button_Skin");
    // With no skin to be read from the name, the marker is left without a parent, and the list
    // still opens without an error.
    EXPECT_FALSE(s->panels.selectorHair->parent());
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(LoggedError());
}

// The panels are switched on and a colour cube is added first, so that the press has something to
// close and clear.
TEST_F(ItemListTest, LoadersCloseThePanelsAndParkTheBuyDialog) {
    s->panels.colorPickerBound->gameObject().SetActive(true);
    s->panels.colorHolderTop->SetActive(true);
    s->panels.makeupHolder->SetActive(true);
    s->gesture.previousItemName = "majica12_fin_sk";
    Make("3 Colormajica12_fin_sk -> 7", &s->panels.colorHolderTop->transform());
    Press(&game::ItemLists::ucitajPants, "Button_Pants");
    EXPECT_FALSE(s->panels.colorPickerBound->gameObject().activeSelf());
    EXPECT_FALSE(s->panels.colorHolderTop->activeSelf());
    EXPECT_FALSE(s->panels.makeupHolder->activeSelf());
    EXPECT_FALSE(s->lists.accScrollerHolder->activeSelf());
    EXPECT_EQ(s->panels.colorHolderTop->transform().childCount(), 0);
    EXPECT_EQ(s->gesture.previousItemName, "");
    // The buy dialog is hung back under the bottom menu, 30 units below its origin, whichever
    // parent it had before.
    EXPECT_EQ(s->wallet.zzBuyItem->transform().parent().get(), s->stages.bottomMenu.get());
    EXPECT_TRUE(Near(s->wallet.zzBuyItem->transform().localPosition(), {0, -30, 0}));
    EXPECT_TRUE(Near(s->lists.hairScrollerHolder->transform().position(),
                     {s->panels.inventoryBound->position().x, 6, 1}));
}
