#include "Stage.h"
#include "engine/components/TextMesh.h"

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
    mesh.fontSize = 20;
    mesh.text = "abcd";
    EXPECT_TRUE(Near(mesh.bounds().size, {4 * 23 * px, 14 * px, 0}));
}
