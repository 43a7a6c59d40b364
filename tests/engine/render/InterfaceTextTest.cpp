/*
 * Tests interface text twice over: as strings, by splitting glyphs into lines, and as pixels, by
 * drawing labels under a canvas on a small screen. The drawing tests share a stage that sets up
 * camera and canvas; a test adds labels, draws a frame, then reads pixels or looks objects up by
 * name in a probe. A test that changes a label must draw again before it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/components/TextMesh.h"
#include "engine/components/ui/Canvas.h"
#include "engine/components/ui/CanvasGroup.h"
#include "engine/components/ui/Text.h"
#include "engine/render/Visibility.h"
#include "engine/text/TextLayout.h"
#include "tests/engine/render/RenderStage.h"
#include "tests/support/Colors.h"

using namespace engine;
using engine_test::Bytes;
using engine_test::Close;
using engine_test::RenderStage;
using ui::TextAnchor;

namespace {

using testing_support::kGreen;
using testing_support::kRed;

// Keeps just the characters of each line so that cases compare plain strings; the white passed in
// does not affect the result. A perLine of 0 sets no width limit. Glyphs are narrowed to char, so
// this suits ASCII text.
std::vector<std::string> Lines(const std::string& text, int perLine, bool rich = false) {
    std::vector<std::string> out;
    for (const GlyphLine& line : BreakLines(ReadGlyphs(text, Color::white(), rich), perLine)) {
        std::string s;
        for (const Glyph& g : line)
            s += static_cast<char>(g.c);
        out.push_back(s);
    }
    return out;
}

// An 80 x 80 screen at 8 pixels a unit, a canvas at the centre whose units are quarter
// units: a font pixel of a text of size 8 is two screen pixels.
struct CanvasStage : RenderStage {
    CanvasStage() : RenderStage(80, 80) {
        OrthoCamera();
        canvas = &Make("Canvas");
        canvas->AddComponent<ui::Canvas>();
        canvas->transform().setLocalScale({0.25f, 0.25f, 1});
    }
    // A label in a box of 30 x 20 canvas units, 60 x 40 pixels around the centre.
    ui::Text& Label(const std::string& name, const std::string& text, TextAnchor anchor,
                    Transform* parent = nullptr) {
        GameObject& go = Make(name, parent ? parent : &canvas->transform());
        auto& label = go.AddComponent<ui::Text>();
        label.text = text;
        label.fontSize = 8;
        label.width = 30;
        label.height = 20;
        label.alignment = anchor;
        return label;
    }
    // Draws first, so changes made to a label since the last call count. Gives left, bottom, right
    // and top in pixels, the last two exclusive: an M 10 pixels wide at column 10 gives 10 and 20.
    // Empty when the probe has no entry for the name.
    std::vector<int> Edges(const std::string& name) {
        Frame();
        Visibility v = renderer.Probe();
        const ObjectPixels* o = v.Find(name);
        if (!o)
            return {};
        return {o->x0, o->y0, o->x1, o->y1};
    }
    GameObject* canvas = nullptr;
};

}  // namespace

// Spaces at a break are dropped, however many, but leading ones stay. A word longer than the limit
// is cut. A carriage return before a newline vanishes, and a final newline or an empty text still
// yields an empty line.
TEST(InterfaceText, LinesBreakBetweenWordsWithinTheWidth) {
    struct Case {
        const char* text;
        int perLine;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"ab cd", 5, {"ab cd"}},
        {"ab cd", 4, {"ab", "cd"}},
        {"ab  cd ef", 5, {"ab", "cd ef"}},
        {"abcdefgh", 3, {"abc", "def", "gh"}},
        {"to be or not", 6, {"to be", "or not"}},
        {"one\ntwo\r\n", 0, {"one", "two", ""}},
        {"  lead\n  kept", 8, {"  lead", "  kept"}},
        {"", 4, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Lines(c.text, c.perLine), c.lines);
    }
}

// A tag with an unknown name or an unreadable colour stays in the text as ordinary characters.
TEST(InterfaceText, RichTextTagsAreReadNotShown) {
    struct Case {
        const char* text;
        bool rich;
        std::string shown;
    };
    const Case cases[] = {
        {"<b>Bold</b> and <i>it</i>", true, "Bold and it"},
        {"<size=20>big</size>", true, "big"},
        {"<color=red>r</color>", true, "r"},
        {"<b>kept</b>", false, "<b>kept</b>"},
        {"a < b", true, "a < b"},
        {"<u>x</u>", true, "<u>x</u>"},
        {"<color=nope>x", true, "<color=nope>x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Lines(c.text, 0, c.rich), std::vector<std::string>{c.shown});
    }
    // Colours nest: closing the inner tag brings back green, closing the outer one the white
    // passed in. The inner value is quoted and has eight digits; its last pair, hex 80, is 128,
    // hence the alpha of 128 / 255.
    std::vector<Glyph> g = ReadGlyphs("<color=#00FF00>a<color=\"#FF000080\">b</color>c</color>d",
                                      Color::white(), true);
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[0].color, kGreen);
    EXPECT_EQ(g[1].color, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(g[2].color, kGreen);
    EXPECT_EQ(g[3].color, Color::white());
}

TEST(InterfaceText, LabelsSitInTheirBoxByTheirAlignment) {
    // "M" lights its whole 5 x 7 cell: 10 x 14 pixels.
    struct Case {
        TextAnchor anchor;
        std::vector<int> edges;
    };
    // The box spans columns 10 to 70 and rows 20 to 60, so an M at UpperLeft has its bottom at 60
    // - 14 = 46.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {10, 46, 20, 60}},    {TextAnchor::UpperRight, {60, 46, 70, 60}},
        {TextAnchor::MiddleCenter, {35, 33, 45, 47}}, {TextAnchor::LowerLeft, {10, 20, 20, 34}},
        {TextAnchor::LowerRight, {60, 20, 70, 34}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        CanvasStage s;
        s.Label("Label", "M", c.anchor);
        EXPECT_EQ(s.Edges("Label"), c.edges);
    }
}

TEST(InterfaceText, LinesThatDoNotFitBelowAreNotShown) {
    // Five glyphs a line, 58 pixels wide; two lines fit in a box 20 units high, one in a box
    // 8 high.
    CanvasStage s;
    ui::Text& label = s.Label("Label", "MM MM MM", TextAnchor::UpperLeft);
    // The second line starts 16 pixels below the first, so the text ends at 60 - 16 - 14 = 30. The
    // extra parentheses stop the macro from splitting the list at its commas.
    EXPECT_EQ(s.Edges("Label"), (std::vector<int>{10, 30, 68, 60}));
    label.height = 8;
    // The box stays centred on row 40, so 8 units, or 16 pixels, put its top at 48.
    EXPECT_EQ(s.Edges("Label"), (std::vector<int>{10, 34, 68, 48}));
    // A box too small for one line shows nothing.
    label.height = 6;
    EXPECT_TRUE(s.Edges("Label").empty());
}

TEST(InterfaceText, ColoursComeFromTheTextAndItsMarkup) {
    CanvasStage s;
    ui::Text& label = s.Label("Label", "<color=#00FF00>M</color>M", TextAnchor::MiddleCenter);
    label.color = kRed;
    s.Frame();
    // "MM" is 22 pixels wide from column 29; each M's left column is lit.
    EXPECT_EQ(s.Pixel(29, 40), Bytes(kGreen));
    // Glyphs advance by 12 pixels, so the second M starts at 29 + 12 = 41; being outside the tag,
    // it takes the label's own colour.
    EXPECT_EQ(s.Pixel(41, 40), Bytes(kRed));
    // Shown as written, the markup is in the text's colour.
    label.richText = false;
    s.Frame();
    int green = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            green += s.Pixel(x, y) == Bytes(kGreen);
    EXPECT_EQ(green, 0);
}

TEST(InterfaceText, OnlyTextsBelowACanvasAreDrawn) {
    CanvasStage s;
    s.Label("Inside", "M", TextAnchor::MiddleCenter);
    GameObject& loose = s.Make("Loose");
    loose.transform().setLocalScale({0.25f, 0.25f, 1});
    auto& label = loose.AddComponent<ui::Text>();
    label.text = "M";
    label.fontSize = 8;
    s.Frame();
    Visibility v = s.renderer.Probe();
    EXPECT_TRUE(v.IsVisible("Inside"));
    EXPECT_EQ(v.Find("Loose"), nullptr);
}

// Alphas of nested groups multiply, 0.5 x 0.5 = 0.25, and a negative one counts as 0. The fade
// reaches a mesh quad as well as a text.
TEST(InterfaceText, CanvasGroupsFadeEverythingBelowThem) {
    struct Case {
        float outer, inner;
        float shown;  // the red quad's share of its pixel
    };
    const Case cases[] = {{1, 1, 1}, {0.5f, 1, 0.5f}, {0.5f, 0.5f, 0.25f}, {1, 0, 0}, {-1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.outer << " x " << c.inner);
        CanvasStage s;
        GameObject& panel = s.Make("Panel", &s.canvas->transform());
        panel.AddComponent<ui::CanvasGroup>().alpha = c.outer;
        GameObject& content = s.Make("Content", &panel.transform());
        content.AddComponent<ui::CanvasGroup>().alpha = c.inner;
        // At 40 canvas units, or 80 pixels, the quad fills the screen behind the label, whose
        // upper left place keeps it off pixel (40, 40).
        s.Shape("Back", kRed, {0, 0, 0.1f}, {40, 40, 1}, Mesh::Quad(), &content.transform());
        s.Label("Label", "M", TextAnchor::UpperLeft, &content.transform());
        s.Frame();
        Color expected = kRed * c.shown + RenderStage::kBackground * (1 - c.shown);
        expected.a = 1;
        EXPECT_TRUE(Close(s.Pixel(40, 40), Bytes(expected)));
        Visibility v = s.renderer.Probe();
        EXPECT_EQ(v.Find("Back") != nullptr, c.shown > 0);
        EXPECT_EQ(v.IsVisible("Label"), c.shown > 0);
    }
}
