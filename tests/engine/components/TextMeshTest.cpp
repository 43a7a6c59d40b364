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
    // Half a character unit a glyph, one a line; a letter of two bytes is one glyph.
    const Case cases[] = {{"", {0, 0, 0}},
                          {"abcd", {2, 0.5f, 0}},
                          {"ab\nabcdef\nc", {3, 1.5f, 0}},
                          {"\xc5\xbe"
                           "a",
                           {1, 0.5f, 0}}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.text);
        mesh.text = cs.text;
        EXPECT_TRUE(Near(mesh.bounds().size, cs.size));
        EXPECT_TRUE(Near(mesh.bounds().center, {10, 0, 0}));
    }
}
