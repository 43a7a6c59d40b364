// The panel table read as the builders read it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/base/Errors.h"
#include "game/data/PanelTables.h"
#include "game/panels/PanelTokens.h"
#include "tests/panels/PanelCounts.h"

using game::data::PanelColor;

TEST(PanelTables, EveryBuilderHasTheEntriesItsPanelLists) {
    std::set<std::string> seen;
    for (const PanelCount& want : kPanelCounts) {
        SCOPED_TRACE(want.builder);
        const game::data::PanelRow* row = game::data::FindPanelRow(want.builder);
        // A missing row ends the test here, because the lines below read through the pointer.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->kind, want.kind);
        EXPECT_EQ(static_cast<int>(game::ParseThumbnails(row->thumbnails).size()), want.thumbnails);
        // A row's cube0 counts on top of its list: a cube0 of 1 with 11 listed cubes makes 12.
        EXPECT_EQ(static_cast<int>(row->cube0 + row->cubes.size()), want.cubes);
        const game::PanelEnd end = game::ParseSpacerAndEnd(row->spacerAndEnd);
        // The texture spacer goes with thumbnails: a panel listing none must not have it, and a
        // panel with at least one must.
        EXPECT_EQ(end.textureSpacer, want.thumbnails > 0);
        seen.insert(want.builder);
    }
    // Every row is one of these and no name is given twice.
    EXPECT_EQ(seen.size(), game::data::PanelRows().size());
    // This pins the length of the expected list, so a panel added or dropped means changing this
    // number along with kPanelCounts and the table.
    EXPECT_EQ(std::size(kPanelCounts), 45u);
}

// A token is an optional g, an index, an optional L and an optional colour in brackets. So
// "g55L(207,191,255)" reads as index 55, not shared, locked and tinted, while the "-2" of "05-2"
// stays part of the index.
TEST(PanelTables, ThumbnailTokensReadIndexTemplateLockAndTint) {
    struct Case {
        const char* token;
        bool shared;
        const char* index;
        bool locked;
        PanelColor tint;
    };
    const PanelColor white = game::data::Rgb(255, 255, 255);
    const Case cases[] = {
        {"05", true, "05", false, white},
        {"05-2", true, "05-2", false, white},
        {"34-1", true, "34-1", false, white},
        {"45L", true, "45", true, white},
        {"g12", false, "12", false, white},
        {"44L(21,160,108)", true, "44", true, game::data::Rgb(21, 160, 108)},
        {"g55L(207,191,255)", false, "55", true, game::data::Rgb(207, 191, 255)},
        {"03(1,2,3,4)", true, "03", false, game::data::Rgb(1, 2, 3, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        auto got = game::ParseThumbnails(c.token);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].shared, c.shared);
        EXPECT_EQ(got[0].index, c.index);
        EXPECT_EQ(got[0].locked, c.locked);
        EXPECT_EQ(got[0].tint.r, c.tint.r);
        EXPECT_EQ(got[0].tint.g, c.tint.g);
        EXPECT_EQ(got[0].tint.b, c.tint.b);
        EXPECT_EQ(got[0].tint.a, c.tint.a);
    }
    // In turn: two tokens without an index, a colour of two numbers, an unclosed bracket, a
    // component above 255, and a stray letter after the index.
    for (const char* bad : {"L", "g", "05(1,2)", "05(1,2,3", "05(300,0,0)", "05x"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(game::ParseThumbnails(bad), engine::ParseError);
    }
}

// T44 and L7 each stand for a whole group, expanded where they are written: 1 plain entry, 5 from
// T44 and 7 from L7 make 13.
TEST(PanelTables, TheLockedGroupsExpandInOrder) {
    auto groups = game::ParseThumbnails("44 T44 L7");
    ASSERT_EQ(groups.size(), 13u);
    // The free white 44 first, then the five tinted locked ones.
    EXPECT_FALSE(groups[0].locked);
    EXPECT_FALSE(groups[0].tinted);
    // The five reds all differ, so checking this one component is enough to fix the order.
    const float reds[] = {21, 91, 186, 228, 229};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(groups[1 + i].index, "44");
        EXPECT_TRUE(groups[1 + i].locked && groups[1 + i].tinted);
        EXPECT_EQ(groups[1 + i].tint.r, reds[i]);
    }
    const char* l7[] = {"45", "46", "47", "50", "51", "52", "53"};
    for (int i = 0; i < 7; ++i) {
        // L7 starts at position 6, after the plain entry and the five from T44.
        EXPECT_EQ(groups[6 + i].index, l7[i]);
        EXPECT_TRUE(groups[6 + i].locked && groups[6 + i].shared && !groups[6 + i].tinted);
    }
}

// The first word settles the spacer (Z has the texture one, ZC does not) and comma-separated marks
// follow it. A mark cannot stand first, and unknown words are refused.
TEST(PanelTables, EndMarksAndBadEnds) {
    game::PanelEnd e = game::ParseSpacerAndEnd("ZC, TS, +S");
    EXPECT_FALSE(e.textureSpacer);
    EXPECT_TRUE(e.textureSelector && e.secondScale && !e.activate);
    e = game::ParseSpacerAndEnd("Z");
    EXPECT_TRUE(e.textureSpacer && !e.textureSelector && !e.secondScale && !e.activate);
    for (const char* bad : {"", "TS", "Z, XX", "ZZ, TS"})
        EXPECT_THROW(game::ParseSpacerAndEnd(bad), engine::ParseError) << bad;
}

TEST(PanelTables, HairColoursAreElevenFreeThenTwelveToBuy) {
    auto cubes = game::data::HairCubes();
    ASSERT_EQ(cubes.size(), 23u);
    std::set<std::string> ids;
    for (size_t i = 0; i < cubes.size(); ++i) {
        const bool free = i < 11;
        EXPECT_EQ(cubes[i].condition, free ? "unlocked" : "locked99") << i;
        // Free cubes count the palette from 1, so positions 0 to 10 hold 1 to 11. The ones to buy,
        // positions 11 to 22, hold -1 for no palette entry.
        EXPECT_EQ(cubes[i].color.palette, free ? static_cast<int>(i) + 1 : -1) << i;
        if (!free)
            ids.insert(std::string(cubes[i].index));
        EXPECT_EQ(cubes[i].index.size(), 2u);
    }
    // Each purchase id is bought on its own.
    EXPECT_EQ(ids.size(), 12u);
}
