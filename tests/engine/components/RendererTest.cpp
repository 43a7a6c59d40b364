/*
 * Checks how a renderer hands out materials and measures its world box. Asking for the material
 * copies the shared one on first use, stores the copy in the slot and returns that same copy
 * afterwards; putting another shared material in the slot starts this over. The fixture gives each
 * test its own stage, one renderer and a skin material to share.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/components/Renderer.h"
#include "tests/engine/components/Stage.h"

using namespace engine;
using engine_test::Near;
using engine_test::Stage;

namespace {

MaterialPtr Mat(const std::string& name, const Color& c = Color::white()) {
    auto m = std::make_shared<Material>(name);
    m->setColor(c);
    return m;
}

// The order of the members matters: the renderer is made from the stage, so the stage must be
// declared first. The reference points into the stage and is valid as long as its object lives.
class RendererTest : public ::testing::Test {
  protected:
    Stage stage;
    Renderer& r = stage.Make("Doll").AddComponent<Renderer>();
    MaterialPtr skin = Mat("Skin", {1, 0.8f, 0.7f, 1});
};

}  // namespace

TEST_F(RendererTest, MaterialIsAnOwnCopyMadeOnce) {
    r.setSharedMaterial(skin);
    MaterialPtr inst = r.material();
    ASSERT_TRUE(inst);
    EXPECT_NE(inst, skin);
    EXPECT_EQ(inst->name, "Skin (Instance)");
    EXPECT_EQ(inst->color(), skin->color());
    // A second call must not copy the copy, which would also add a second suffix to the name.
    EXPECT_EQ(r.material(), inst);
    EXPECT_EQ(r.material()->name, "Skin (Instance)");
    // The instance now fills the slot; the shared resource is never touched.
    EXPECT_EQ(r.sharedMaterial(), inst);
    inst->setColor({0, 0, 1, 1});
    EXPECT_EQ(skin->color(), Color(1, 0.8f, 0.7f, 1));
}

TEST_F(RendererTest, NewSharedMaterialGetsANewInstance) {
    r.setSharedMaterial(skin);
    MaterialPtr first = r.material();
    MaterialPtr tan = Mat("Tan");
    r.setSharedMaterial(tan);
    EXPECT_EQ(r.sharedMaterial(), tan);
    MaterialPtr second = r.material();
    EXPECT_NE(second, first);
    EXPECT_NE(second, tan);
    EXPECT_EQ(second->name, "Tan (Instance)");
    // Going back to a shared material that once was copied copies again.
    r.setSharedMaterial(skin);
    // The old instance is still held here, so a new material cannot reuse its address and the
    // comparison means something.
    EXPECT_NE(r.material(), first);
}

TEST_F(RendererTest, SetMaterialTakesItAsItsOwn) {
    MaterialPtr mine = Mat("Mine");
    // A material given this way counts as already the renderer's own, so reading it back neither
    // copies nor renames it.
    r.setMaterial(mine);
    EXPECT_EQ(r.material(), mine);
    EXPECT_EQ(mine->name, "Mine");
}

TEST_F(RendererTest, MaterialsCopiesEverySlotNotYetCopied) {
    MaterialPtr eyes = Mat("Eyes");
    r.sharedMaterials = {skin, eyes, nullptr};
    // Copies slot 0 alone. The later call for all slots must keep that copy, copy slot 1 and leave
    // the null in its place.
    MaterialPtr slot0 = r.material();
    std::vector<MaterialPtr> all = r.materials();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], slot0);
    EXPECT_EQ(all[1]->name, "Eyes (Instance)");
    EXPECT_EQ(all[2], nullptr);
    // The vectors compare pointers, so equality proves that nothing was copied a second time.
    EXPECT_EQ(r.materials(), all);
    EXPECT_EQ(r.sharedMaterials[1], all[1]);
    EXPECT_EQ(eyes->name, "Eyes");

    MaterialPtr a = Mat("A"), b = Mat("B");
    r.setMaterials({a, b});
    EXPECT_EQ(r.materials(), (std::vector<MaterialPtr>{a, b}));
}

TEST_F(RendererTest, EmptySlotHasNoMaterial) {
    EXPECT_EQ(r.sharedMaterial(), nullptr);
    EXPECT_EQ(r.material(), nullptr);
    r.sharedMaterials = {nullptr};
    EXPECT_EQ(r.material(), nullptr);
}

TEST_F(RendererTest, CloneDoesNotShareTheOriginalsInstance) {
    r.setSharedMaterial(skin);
    MaterialPtr inst = r.material();
    GameObject& copy = stage.eng.Instantiate(r.gameObject());
    Ref<Renderer> cr = copy.GetComponent<Renderer>();
    ASSERT_TRUE(cr);
    // The clone starts from a slot holding the original's instance, but must not treat it as its
    // own and makes a further copy.
    MaterialPtr other = cr->material();
    EXPECT_NE(other, inst);
    other->setColor({0, 1, 0, 1});
    EXPECT_EQ(r.material(), inst);
    EXPECT_EQ(inst->color(), skin->color());
}

TEST_F(RendererTest, BoundsAreTheWorldBoxOfTheMesh) {
    struct Case {
        engine::MeshPtr mesh;
        Vector3 position, euler, scale;
        Vector3 size;
    };
    const float root2 = std::sqrt(2.0f);
    // Sizes are measured along the world axes: the 2 x 3 quad turned by 90 degrees becomes 3 x 2,
    // the unit box turned by 45 widens to sqrt(2), and a negative scale still gives a positive
    // size.
    const std::vector<Case> cases = {
        {engine::Mesh::Quad(), {1, 2, 3}, {0, 0, 90}, {2, 3, 1}, {3, 2, 0}},
        {engine::Mesh::Box(), {0, 0, 0}, {0, 45, 0}, {1, 1, 1}, {root2, 1, root2}},
        {engine::Mesh::Box(), {-1, 0, 4}, {0, 0, 0}, {-2, 1, 0.5f}, {2, 1, 0.5f}},
        {engine::Mesh::Capsule(), {0, 5, 0}, {0, 0, 0}, {1, 1, 1}, {1, 2, 1}},
    };
    GameObject& parent = stage.Make("Holder", nullptr, {10, 0, 0});
    r.transform().SetParent(&parent.transform(), false);
    for (const Case& c : cases) {
        // One renderer serves all cases, so the bounds must follow each change of mesh and
        // transform.
        r.mesh = c.mesh;
        r.transform().setLocalPosition(c.position);
        r.transform().setLocalEulerAngles(c.euler);
        r.transform().setLocalScale(c.scale);
        Bounds b = r.bounds();
        EXPECT_TRUE(Near(b.center, c.position + Vector3{10, 0, 0}));
        EXPECT_TRUE(Near(b.size, c.size));
    }
}
