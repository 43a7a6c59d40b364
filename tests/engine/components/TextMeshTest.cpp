/*
 * Checks the world-space box that a text block reports: its size from the glyph grid, its place
 * from the anchor, and its shrinking under a size limit. Each test builds one label on a fresh
 * stage, then changes its fields and reads bounds() again, with no frame stepped in between.
 */
#include "engine/components/TextMesh.h"
#include "tests/engine/components/Stage.h"

using namespace engine;
using engine_test::Near;

TEST(TextMeshTest, TheBoxFollowsTheWidestLineAndTheWorldScale) {
    engine_test::Stage stage;
    GameObject& parent = stage.Make("Holder", nullptr, {10, 0, 0});
    parent.transform().setLocalScale({2, 1, 1});
    GameObject& label = stage.Make("Label", &parent.transform());
    TextMesh& mesh = label.AddComponent<TextMesh>();
    mesh.characterSize = 0.5f;
    struct Case {
        const char* text;
        Vector3 size;
    };
    // A line is a font cell of 6 x 8 pixels less the blank column and row, characterSize high;
    // a letter of two bytes is one glyph.
    const float px = 0.5f / 8;
    // For "abcd" the width is 4 * 6 - 1 = 23 pixels, doubled by the parent's x scale; three lines
    // are 3 * 8 - 1 = 23 pixels high, which the y scale of 1 leaves alone.
    const Case cases[] = {{"", {0, 0, 0}},
                          {"abcd", {2 * 23 * px, 7 * px, 0}},
                          {"ab\nabcdef\nc", {2 * 35 * px, 23 * px, 0}},
                          {"\xc5\xbe"
                           "a",
                           {2 * 11 * px, 7 * px, 0}}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.text);
        mesh.text = cs.text;
        EXPECT_TRUE(Near(mesh.bounds().size, cs.size));
        EXPECT_TRUE(Near(mesh.bounds().center, {10, 0, 0}));
    }
    // This font size doubles both sides of the "abcd" box: 2 * 23 becomes 4 * 23 and 7 becomes 14.
    mesh.fontSize = 20;
    mesh.text = "abcd";
    EXPECT_TRUE(Near(mesh.bounds().size, {4 * 23 * px, 14 * px, 0}));
}

TEST(TextMeshTest, TheAnchorPutsThatPointOfTheBoxOnTheObject) {
    engine_test::Stage stage;
    TextMesh& mesh = stage.Make("Label", nullptr, {1, 2, 0}).AddComponent<TextMesh>();
    mesh.characterSize = 8;  // a font pixel a unit
    mesh.text = "abcd\nab";  // 23 x 15 font pixels
    struct Case {
        TextMesh::Anchor anchor;
        Vector3 centre;
    };
    // With y pointing up, an upper-left anchor at (1, 2) puts the centre half a width right and
    // half a height down, at (12.5, -5.5).
    const Case cases[] = {{TextMesh::Anchor::UpperLeft, {1 + 11.5f, 2 - 7.5f, 0}},
                          {TextMesh::Anchor::MiddleCenter, {1, 2, 0}},
                          {TextMesh::Anchor::LowerRight, {1 - 11.5f, 2 + 7.5f, 0}},
                          {TextMesh::Anchor::MiddleLeft, {1 + 11.5f, 2, 0}}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(static_cast<int>(cs.anchor));
        mesh.anchor = cs.anchor;
        EXPECT_TRUE(Near(mesh.bounds().size, {23, 15, 0}));
        EXPECT_TRUE(Near(mesh.bounds().center, cs.centre));
    }
}

TEST(TextMeshTest, ABlockPastItsMostRoomShrinksEvenlyToFit) {
    engine_test::Stage stage;
    TextMesh& mesh = stage.Make("Label").AddComponent<TextMesh>();
    mesh.characterSize = 8;  // a font pixel a unit
    mesh.text = "abcd\nab";  // 23 x 15 font pixels
    struct Case {
        float maxWidth, maxHeight;
        Vector3 size;
    };
    // A limit of 0 means none. With both set, 11.5 / 23 gives 1/2 and 5 / 15 gives 1/3; the
    // smaller factor scales both sides.
    const Case cases[] = {{0, 0, {23, 15, 0}},
                          {30, 20, {23, 15, 0}},  // fits: kept
                          {11.5f, 0, {11.5f, 7.5f, 0}},
                          {0, 5, {23 / 3.0f, 5, 0}},
                          {11.5f, 5, {23 / 3.0f, 5, 0}}};  // the tighter wins
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.maxWidth * 100 + cs.maxHeight);
        mesh.maxWidth = cs.maxWidth;
        mesh.maxHeight = cs.maxHeight;
        EXPECT_TRUE(Near(mesh.bounds().size, cs.size));
        // fontPixel() must include the shrink, or the glyphs would no longer match the box.
        EXPECT_FLOAT_EQ(mesh.fontPixel() * 23, cs.size.x);
    }
    // The limits of the last case still apply here, so an empty block must come out as zero even
    // when there is a size to fit.
    mesh.text = "";
    EXPECT_TRUE(Near(mesh.bounds().size, {0, 0, 0}));
}
