/*
 * Checks which box colliders a ray hits, in what order and how far away. A table of small scenes
 * drives one loop: each case builds its boxes on a fresh stage, casts its ray, and compares the
 * full hit list with the expected names and distances. The single-hit query is then held to the
 * same list and must return its first entry. The physics calls take no engine argument, so they
 * work on the stage that is alive at that moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/components/Physics.h"
#include "tests/engine/components/Stage.h"

using namespace engine;
using engine_test::Near;
using engine_test::Stage;

namespace {

// The position is local to the parent when one is given, so the parent's scale and turn shape the
// box in the world.
BoxCollider& Box(Stage& s, const std::string& name, const Vector3& at, Transform* parent = nullptr,
                 const Vector3& size = Vector3::one()) {
    BoxCollider& c = s.Make(name, parent, at).AddComponent<BoxCollider>();
    c.size = size;
    return c;
}

// The distance is in world units along the ray, whatever the length of its direction.
struct Hit {
    std::string name;
    float distance;
};

// Hits are listed in the order the query must return them; an empty list means that the ray hits
// nothing.
struct RayCase {
    const char* what;
    std::function<void(Stage&)> build;
    Ray ray;
    std::vector<Hit> hits;
};

}  // namespace

TEST(Raycast, HitsTable) {
    const float root2 = std::sqrt(2.0f);
    const std::vector<RayCase> cases = {
        {"nearest first, nothing behind",
         [](Stage& s) {
             // The far box is made first, so creation order alone would give the wrong result. A
             // unit box reaches 0.5 from its centre, hence 4.5 and 9.5.
             Box(s, "Far", {0, 0, 10});
             Box(s, "Near", {0, 0, 5});
             Box(s, "Behind", {0, 0, -5});
         },
         {{0, 0, 0}, {0, 0, 1}},
         {{"Near", 4.5f}, {"Far", 9.5f}}},
        {"direction need not be unit length",
         [](Stage& s) {
             Box(s, "A", {0, 0, 5});
         },
         {{0, 0, 0}, {0, 0, 40}},
         {{"A", 4.5f}}},
        {"origin inside misses that box only",
         [](Stage& s) {
             // The ray starts inside this box and leaves it at z = 2, yet that exit does not count
             // as a hit.
             Box(s, "Around", {0, 0, 0}, nullptr, {4, 4, 4});
             Box(s, "Beyond", {0, 0, 5});
         },
         {{0, 0, 0}, {0, 0, 1}},
         {{"Beyond", 4.5f}}},
        {"disabled collider and inactive parent skipped",
         [](Stage& s) {
             Box(s, "Off", {0, 0, 2}).enabled = false;
             GameObject& p = s.Make("Hidden");
             Box(s, "UnderHidden", {0, 0, 3}, &p.transform());
             // The parent is switched off after the child was made, and the child's collider must
             // drop out although it was never disabled itself.
             p.SetActive(false);
             Box(s, "On", {0, 0, 4});
         },
         {{0, 0, 0}, {0, 0, 1}},
         {{"On", 3.5f}}},
        {"mirrored parent (-1, 1, -1)",
         [](Stage& s) {
             GameObject& p = s.Make("Mirror");
             p.transform().setLocalScale({-1, 1, -1});
             // Local z -5 lands at world z 5; the box is 2 deep.
             Box(s, "Child", {0, 0, -5}, &p.transform(), {1, 1, 2});
         },
         {{0, 0, 0}, {0, 0, 1}},
         {{"Child", 4}}},
        {"non-uniform parent scale stretches the box",
         [](Stage& s) {
             GameObject& p = s.Make("Wide");
             // The box now spans x from -2 to 2. The ray reaches x = -2 after 3 steps of (1, 0,
             // 1), at z = 0, so the distance is 3 * sqrt(2).
             p.transform().setLocalScale({4, 1, 1});
             Box(s, "Child", {0, 0, 0}, &p.transform());
         },
         // Would enter an unscaled box through z = -0.5 at x = -2.5; the stretched one is
         // entered through x = -2 instead.
         {{-5, 0, -3}, {1, 0, 1}},
         {{"Child", 3 * root2}}},
        {"collider centre and size under a turned, scaled object",
         [](Stage& s) {
             GameObject& go = s.Make("Turned", nullptr, {0, 0, 10});
             go.transform().setEulerAngles({0, 90, 0});
             go.transform().setLocalScale({2, 1, 1});
             // The scale doubles the centre offset and the depth along the ray: the centre lands
             // at z = 10 - 2 = 8 and the near face one unit before it, at 7.
             BoxCollider& c = go.AddComponent<BoxCollider>();
             c.center = {1, 0, 0};  // two world units towards -z
             c.size = {1, 1, 1};
         },
         {{0, 0, 0}, {0, 0, 1}},
         {{"Turned", 7}}},
        {"flat collider",
         [](Stage& s) {
             // With no thickness the ray enters and leaves at the same point, which must still
             // count as a hit.
             Box(s, "Quad", {0, 0, 6}, nullptr, {1, 1, 0});
         },
         {{0.2f, -0.3f, 0}, {0, 0, 1}},
         {{"Quad", 6}}},
        {"equally near: the first in scene order, a child after its parent",
         [](Stage& s) {
             GameObject& front = s.Make("Front", nullptr, {0, 0, 5});
             // The near face is at 5 + 0.25 - 0.75 = 4.5, level with the others. This collider is
             // added before its parent's, so the expected order follows the hierarchy and not the
             // order of creation.
             Box(s, "Deeper", {0, 0, 0.25f}, &front.transform(), {1, 1, 1.5f});
             front.AddComponent<BoxCollider>();
             Box(s, "Later", {0, 0, 5});
         },
         {{0, 0, 0}, {0, 0, 1}},
         {{"Front", 4.5f}, {"Deeper", 4.5f}, {"Later", 4.5f}}},
        {"box beside the ray",
         [](Stage& s) {
             Box(s, "Aside", {2, 0, 5});
         },
         {{0, 0, 0}, {0, 0, 1}},
         {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage;
        c.build(stage);
        std::vector<RaycastHit> hits = Physics::RaycastAll(c.ray);
        // Stops the test on a different count, because the loop below indexes both lists together.
        ASSERT_EQ(hits.size(), c.hits.size());
        Vector3 dir = c.ray.direction.normalized();
        for (size_t i = 0; i < hits.size(); ++i) {
            EXPECT_EQ(hits[i].transform->name(), c.hits[i].name);
            EXPECT_EQ(&hits[i].collider->transform(), hits[i].transform.get());
            EXPECT_NEAR(hits[i].distance, c.hits[i].distance, 1e-4f);
            EXPECT_TRUE(Near(hits[i].point, c.ray.origin + dir * c.hits[i].distance));
        }
        RaycastHit first;
        EXPECT_EQ(Physics::Raycast(c.ray, first), !c.hits.empty());
        if (!c.hits.empty()) {
            EXPECT_EQ(first.transform->name(), c.hits[0].name);
        }
    }
}

TEST(Raycast, SeesCollidersKeptAcrossLoads) {
    Stage stage;
    GameObject& keep = stage.Make("Kept", nullptr, {0, 0, 3});
    keep.AddComponent<BoxCollider>();
    // The object is marked as kept without a second load, and rays must find it from then on.
    stage.eng.DontDestroyOnLoad(keep);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.transform->name(), "Kept");
}
