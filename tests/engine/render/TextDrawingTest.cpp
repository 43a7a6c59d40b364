#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/components/TextMesh.h"
#include "engine/text/BitmapFont.h"
#include "tests/engine/render/RenderStage.h"

using namespace engine;
using engine_test::Bytes;
using engine_test::RenderStage;

namespace {

const Color kYellow{1, 1, 0, 1};

// An 80 x 80 screen at 8 pixels a unit with a text of one font pixel a unit at the centre.
struct TextStage : RenderStage {
    TextStage(const std::string& shown) : RenderStage(80, 80) {
        OrthoCamera(5);
        GameObject& go = Make("Label");
        text = &go.AddComponent<TextMesh>();
        text->text = shown;
        text->color = kYellow;
        text->characterSize = BitmapFont::kCellHeight;
        Frame();
    }
    // Whether the font pixel at column c, row r (from the top) of a 5 x 7 block is lit.
    bool Lit(int c, int r) const {
        int x = static_cast<int>((-2.5f + static_cast<float>(c) + 0.5f + 5) * 8);
        int y = static_cast<int>((3.5f - static_cast<float>(r) - 0.5f + 5) * 8);
        return Pixel(x, y) == Bytes(kYellow);
    }
    TextMesh* text = nullptr;
};

}  // namespace

TEST(TextDrawing, GlyphUprightAndCentredInTheTextColour) {
    // "L": the left column and the bottom row lit, nothing else.
    TextStage s("L");
    EXPECT_TRUE(s.Lit(0, 0));
    EXPECT_TRUE(s.Lit(0, 3));
    EXPECT_TRUE(s.Lit(4, 6));
    EXPECT_FALSE(s.Lit(4, 0));
    EXPECT_FALSE(s.Lit(2, 3));
    // Nothing outside the 5 x 7 block around the centre.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            if (x < 20 || x >= 60 || y < 12 || y >= 68) {
                ASSERT_NE(s.Pixel(x, y), Bytes(kYellow)) << x << ", " << y;
            }
}

TEST(TextDrawing, ScalesWithTheObjectAndHidesWithItsRenderer) {
    TextStage s("L");
    s.text->transform().setLocalScale({0.5f, 0.5f, 1});
    s.Frame();
    // Half as large: the corner of the L has moved in to the middle of the full-size block.
    EXPECT_FALSE(s.Lit(0, 0));
    EXPECT_TRUE(s.Lit(1, 4));

    Renderer& r = s.text->gameObject().AddComponent<Renderer>();
    s.Frame();
    EXPECT_TRUE(s.Lit(1, 4));
    r.enabled = false;
    s.Frame();
    EXPECT_FALSE(s.Lit(1, 4));
}

TEST(TextDrawing, TheAnchorPlacesTheBlock) {
    // Anchored at its upper left on the corner of the centred block, the L draws that block.
    TextStage s("L");
    s.text->anchor = TextMesh::Anchor::UpperLeft;
    s.text->transform().setPosition({-2.5f, 3.5f, 0});
    s.Frame();
    EXPECT_TRUE(s.Lit(0, 0));
    EXPECT_TRUE(s.Lit(4, 6));
    EXPECT_FALSE(s.Lit(4, 0));
    // Lower right on the same corner: the block lies left of and above it, off the centre.
    s.text->anchor = TextMesh::Anchor::LowerRight;
    s.Frame();
    EXPECT_FALSE(s.Lit(0, 0));
    EXPECT_EQ(
        s.Pixel(static_cast<int>((-2.5f - 0.5f + 5) * 8), static_cast<int>((3.5f + 0.5f + 5) * 8)),
        Bytes(kYellow));  // the foot's right end
}

TEST(TextDrawing, FontSplitsUtf8IntoLines) {
    std::vector<std::u32string> lines = BitmapFont::Lines("ab\nc\xC3\xA9\r\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], U"ab");
    EXPECT_EQ(lines[1], U"c\u00E9");
    EXPECT_EQ(lines[2], U"");
    // Characters without a glyph show as '?'.
    for (int row = 0; row < BitmapFont::kGlyphHeight; ++row)
        EXPECT_EQ(BitmapFont::Row(U'\u00E9', row), BitmapFont::Row(U'?', row));
    // A broken sequence is one unknown character and the rest still reads.
    EXPECT_EQ(BitmapFont::Lines("\xC3z")[0], U"?z");
}

TEST(TextDrawing, TheRenderersMaterialTintsTheGlyphs) {
    TextStage s("L");
    Renderer& r = s.text->gameObject().AddComponent<Renderer>();
    auto m = std::make_shared<Material>();
    r.setSharedMaterial(m);
    // White leaves the text's colour; a colour multiplies it, as it would a mesh.
    s.Frame();
    EXPECT_TRUE(s.Lit(0, 0));
    m->setColor({1, 0.5f, 1, 1});
    s.Frame();
    EXPECT_FALSE(s.Lit(0, 0));
    const int x = static_cast<int>((-2.5f + 0.5f + 5) * 8),
              y = static_cast<int>((3.5f - 0.5f + 5) * 8);
    EXPECT_EQ(s.Pixel(x, y), Bytes({1, 0.5f, 0, 1}));
}
