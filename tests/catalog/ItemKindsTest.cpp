// The item-kind table: every name the wardrobe reads goes to one kind, whatever order the rows
// are in, and each kind's lists and catalog entries agree with it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/catalog/UnlockList.h"
#include "game/data/Catalog.h"
#include "game/data/CategoryLists.h"
#include "game/data/ItemKinds.h"

namespace {

using game::ItemKind;

// Each ordered pair of rows is tried, so both directions are covered: with rows "Ogr" and
// "Ogrlica", the name "Ogrlica01" would match either, and the result would hang on which came
// first. An empty prefix fails here too, since every string starts with it.
TEST(ItemKinds, NoPrefixBeginsAnotherSoNameLookupsDoNotDependOnRowOrder) {
    for (const game::ItemKindRow& a : game::ItemKinds())
        for (const game::ItemKindRow& b : game::ItemKinds()) {
            // Rows are told apart by address, not by text, so two rows with the same prefix still
            // fail. This needs both ItemKinds() calls to hand out the same storage.
            if (&a != &b) {
                EXPECT_FALSE(b.prefix.starts_with(a.prefix)) << a.prefix << " / " << b.prefix;
            }
        }
}

TEST(ItemKinds, KindsOneToElevenAreTheCodesOfTheOneOfAKindRule) {
    // The set drops repeats, so a code used by two rows leaves it smaller than the table.
    std::set<int> codes;
    for (const game::ItemKindRow& k : game::ItemKinds())
        codes.insert(game::KindCode(k.kind));
    EXPECT_EQ(codes.size(), game::ItemKinds().size()) << "one row a kind";
    for (int code = 1; code <= 11; ++code) {
        const game::ItemKindRow* row = game::ExclusiveKind(code);
        ASSERT_NE(row, nullptr) << code;
        EXPECT_EQ(game::KindCode(row->kind), code);
    }
    // Codes outside 1 to 11 give null rather than the nearest row.
    for (int code : {0, 12, 13, 14, -1})
        EXPECT_EQ(game::ExclusiveKind(code), nullptr) << code;
}

TEST(ItemKinds, NamesFindTheirKind) {
    struct Case {
        const char* name;
        ItemKind kind;
    };
    const Case cases[] = {
        {"frizura07_fin_sk", ItemKind::Hair},
        {"majica12_fin_sk", ItemKind::Top},
        {"pantalone10_fin_sk", ItemKind::Pants},
        {"haljina14_fin_sk", ItemKind::Dress},
        {"obuca13_R_fin_sk", ItemKind::Shoes},
        {"AccessoriesTasne", ItemKind::Accessories},
        {"Naocare05_fin_sk", ItemKind::Glasses},
        {"Narukvica04_R_fin_sk", ItemKind::Bracelets},
        {"Ogrlica01_fin_sk", ItemKind::Necklaces},
        {"Torbica03_fin_sk", ItemKind::Bags},
        {"_oko02", ItemKind::Eyes},
        {"Carapa05", ItemKind::Tights},
        {"sminka03", ItemKind::Makeup},
        {"kaput02", ItemKind::Coat},
    };
    for (const Case& c : cases) {
        const game::ItemKindRow* row = game::KindStartingName(c.name);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->kind, c.kind) << c.name;
    }
    // A prefix counts only at the start of the name: "3 Colormajica" contains "majica" and still
    // finds nothing.
    for (const char* other : {"", "zzzzzz", "Skin01", "_nonaocare", "Bg1-1", "3 Colormajica"})
        EXPECT_EQ(game::KindStartingName(other), nullptr) << other;
}

TEST(ItemKinds, EveryCatalogEntryOfAListIsOfAKindThatListShows) {
    for (const game::data::ListRow& list : game::data::CatalogLists())
        for (const game::CatalogEntry& e : list.entries()) {
            // Skin entries are left out because a name such as "Skin01" has no kind row, and the
            // ASSERT below would stop the test on it.
            if (e.isSpacer() || list.list == game::data::CatalogList::Skin)
                continue;
            const game::ItemKindRow* row = game::KindStartingName(e.name());
            ASSERT_NE(row, nullptr) << e.name();
            EXPECT_EQ(row->list, list.list) << e.name();
        }
}

TEST(ItemKinds, StripKindsAreTheCatalogsAccessoryKinds) {
    auto strips = game::StripKinds();
    auto catalog = game::AccessoryKinds();
    // The loop indexes both lists by the size of the first, so a length mismatch has to stop the
    // test here. Order counts too, as the kinds are compared place by place.
    ASSERT_EQ(strips.size(), catalog.size());
    for (size_t i = 0; i < strips.size(); ++i) {
        EXPECT_EQ(catalog[i].item, strips[i]);
        EXPECT_EQ(catalog[i].kindWord, game::KindRow(strips[i]).prefix);
    }
}

// The lookup wants the whole prefix: "frizur" is one letter short and gets null. List names can't
// be worked out from the prefix, as "Torbica" maps to "tasne".
TEST(ItemKinds, UnlockListsAreTheStoredKeysOfEachKind) {
    struct Case {
        const char* prefix;
        const char* list;
    };
    const Case cases[] = {
        {"frizura", "frizure"}, {"majica", "majice"},   {"pantalone", "pantalone"},
        {"haljina", "haljine"}, {"obuca", "obuca"},     {"Carapa", "carape"},
        {"sminka", "sminke"},   {"Naocare", "naocare"}, {"Narukvica", "narukvice"},
        {"Ogrlica", "ogrlice"}, {"Torbica", "tasne"},
    };
    for (const Case& c : cases) {
        const char* list = game::KindUnlockList(c.prefix);
        ASSERT_NE(list, nullptr) << c.prefix;
        // STREQ compares the text; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(list, c.list);
    }
    for (const char* none : {"_oko", "kaput", "Accessories", "AccessoriesNaocare", "frizur", ""})
        EXPECT_EQ(game::KindUnlockList(none), nullptr) << none;
}

}  // namespace
