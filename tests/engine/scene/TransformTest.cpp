/*
 * Checks that the world values a transform gives (matrices, position, rotation, scale and
 * directions) match the local placements of the chain above it, through moves, turns, reparenting
 * and detaching. Geometry is compared with a tolerance by ExpectNear; values that may be kept
 * between calls are compared bit for bit by Same with a product that Chain, ChainPosition and
 * ChainRotation compute from the local placements. The tests on kept values follow a fixed order:
 * ask for the value, change something at or above the transform, then ask again. Without the first
 * question there would be nothing kept that could turn out stale.
 */
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Transform.h"
#include "tests/support/Approx.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::ExpectNear;

namespace {

class TransformTest : public testing_support::EngineFixture {};

// The product of the placements up the chain, computed afresh.
Matrix4x4 Chain(const Transform& t) {
    // Starts with the transform's own matrix and puts each ancestor on the left, so root, mid and
    // leaf give root * (mid * leaf). The grouping matters as well as the order: float products
    // grouped as (root * mid) * leaf can differ in the last bits, and Same would report that.
    Matrix4x4 w = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    for (const Transform* p = t.parentPtr(); p; p = p->parentPtr())
        w = Matrix4x4::TRS(p->localPosition(), p->localRotation(), p->localScale()) * w;
    return w;
}

template <class T>
bool Same(const T& a, const T& b) {
    // Compares bytes, so 0.0f and -0.0f differ here although == calls them equal, and a NaN equals
    // another with the same bits. T has to be plain data without padding, since padding bytes
    // would be compared too.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The world position and rotation as the chain's local placements define them, worked out
// afresh.
Vector3 ChainPosition(const Transform& t) {
    const Transform* p = t.parentPtr();
    // The local position is a point in the parent's space, so only the parent's chain is applied.
    // A root's position is returned untouched rather than sent through a matrix, where adding a
    // zero could lose the sign of a negative zero.
    return p ? Chain(*p).MultiplyPoint(t.localPosition()) : t.localPosition();
}
Quaternion ChainRotation(const Transform& t) {
    // Only rotations are multiplied, parents on the left; scale takes no part, so a holder scaled
    // by (-1, 1, -1) leaves this result as it was.
    Quaternion q = t.localRotation();
    for (const Transform* p = t.parentPtr(); p; p = p->parentPtr())
        q = p->localRotation() * q;
    return q;
}

// Every world value of the transform is the one its chain gives now, bit for bit.
void ExpectFresh(const Transform& t) {
    EXPECT_TRUE(Same(t.localToWorldMatrix(), Chain(t)));
    // The inverse is taken once, of the whole product. Multiplying the inverses of the single
    // links would be equal on paper but not to the last bit.
    EXPECT_TRUE(Same(t.worldToLocalMatrix(), Chain(t).inverse()));
    EXPECT_TRUE(Same(t.position(), ChainPosition(t)));
    EXPECT_TRUE(Same(t.rotation(), ChainRotation(t)));
}

}  // namespace

TEST_F(TransformTest, WorldAndLocalRoundTripUnderMirroredHolders) {
    // List entries sit under holders with local scale (-1, 1, -1); world placement must
    // follow the whole chain and come back unchanged.
    struct Case {
        Vector3 holderPos, holderScale, holderEuler, entryLocal, entryScale;
    };
    // The first entry ends up at (10, 1.2, 0). The third case joins unequal scales with a turn on
    // all three axes, so it only passes if the holder's scale is applied before its rotation, and
    // that before its position.
    const Case cases[] = {
        {{10, 0, 0}, {-1, 1, -1}, {0, 0, 0}, {0, 1.2f, 0}, {-1, 1, -1}},
        {{-53, 6, 2}, {-0.9f, -0.9f, 0.9f}, {0, 180, 0}, {0, -1.78f, 0}, {1.5f, 1.5f, 1.5f}},
        {{1, 2, 3}, {2, 0.5f, -3}, {10, 20, 30}, {0.3f, -4, 2}, {-1, 1, -1}},
    };
    for (const auto& c : cases) {
        GameObject& holder = Make("holder");
        holder.transform().setPosition(c.holderPos);
        holder.transform().setLocalScale(c.holderScale);
        holder.transform().setLocalEulerAngles(c.holderEuler);
        GameObject& entry = Make("entry", &holder.transform());
        entry.transform().setLocalPosition(c.entryLocal);
        entry.transform().setLocalScale(c.entryScale);

        Vector3 world = entry.transform().position();
        ExpectNear(world, holder.transform().TransformPoint(c.entryLocal));
        // Writes back the world position just read. The setter has to undo the holder's whole
        // placement to arrive at the same local value, as from (10, 1.2, 0) back to (0, 1.2, 0) in
        // the first case.
        entry.transform().setPosition(world);
        ExpectNear(entry.transform().localPosition(), c.entryLocal);
        ExpectNear(holder.transform().InverseTransformPoint(world), c.entryLocal);
    }
    // Mirroring x and z of the holder mirrors the entry's x offset.
    GameObject& h = Make("h");
    h.transform().setLocalScale({-1, 1, -1});
    GameObject& e = Make("e", &h.transform());
    e.transform().setLocalPosition({2, 3, 4});
    // z flips along with x: (2, 3, 4) times (-1, 1, -1) is (-2, 3, -4).
    ExpectNear(e.transform().position(), {-2, 3, -4});
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacement) {
    struct Case {
        Vector3 fromScale, toScale, toEuler;
    };
    // These combinations can all be kept exactly. The target with unequal scales is turned by a
    // quarter, which only swaps axes, and the one turned by 30 degrees has scales of equal size.
    // An odd angle together with unequal sizes would shear the marker, which a position, rotation
    // and scale cannot express, so the probe would no longer match.
    const Case cases[] = {
        {{1, 1, 1}, {1, 1, 1}, {0, 0, 0}},
        {{1, 1, 1}, {-1, 1, -1}, {0, 0, 0}},
        {{-1, 1, -1}, {2, 3, 0.5f}, {0, 90, 0}},
        {{0.95f, -0.95f, 0.95f}, {-1.5f, 1.5f, 1.5f}, {0, 0, 30}},
    };
    for (const auto& c : cases) {
        GameObject& from = Make("from");
        from.transform().setPosition({3, -2, 5});
        from.transform().setLocalScale(c.fromScale);
        GameObject& to = Make("to");
        to.transform().setPosition({-7, 1, 2});
        to.transform().setLocalScale(c.toScale);
        to.transform().setLocalEulerAngles(c.toEuler);
        GameObject& marker = Make("marker", &from.transform());
        marker.transform().setLocalPosition({1, 2, 0.5f});
        marker.transform().setLocalScale({1.5f, 1.5f, 1.5f});

        // Both values have to be read before the move. In the first case the marker is at (4, 0,
        // 5.5), and the probe, offset by 1.5 times (0.25, -0.5, 1), is at (4.375, -0.75, 7).
        Vector3 pos = marker.transform().position();
        Vector3 probe = marker.transform().TransformPoint({0.25f, -0.5f, 1});
        marker.transform().SetParent(&to.transform());
        EXPECT_EQ(marker.transform().parentPtr(), &to.transform());
        ExpectNear(marker.transform().position(), pos);
        // A point on the object lands where it was: rotation and scale are kept too.
        ExpectNear(marker.transform().TransformPoint({0.25f, -0.5f, 1}), probe, 1e-3f);
        // Local values set afterwards are relative to the new parent.
        marker.transform().setLocalPosition({0, 0, -1});
        ExpectNear(marker.transform().position(), to.transform().TransformPoint({0, 0, -1}));
    }
}

TEST_F(TransformTest, ParkingAtARootKeepsWorldPlacement) {
    GameObject& holder = Make("holder");
    holder.transform().setLocalScale({-1, 1, -1});
    holder.transform().setPosition({4, 0, 0});
    GameObject& marker = Make("marker", &holder.transform());
    marker.transform().setLocalPosition({1, 0, 0});
    marker.transform().SetParent(nullptr);
    // The local 1 is mirrored to -1 and added to the holder's 4, giving 3.
    ExpectNear(marker.transform().position(), {3, 0, 0});
    // Mirroring x and z looks the same as a half turn about y, so the placement alone could also
    // be kept with a scale of (1, 1, 1). This pins that the signs stay in the scale.
    ExpectNear(marker.transform().lossyScale(), {-1, 1, -1});
}

TEST_F(TransformTest, TranslateAndRotateWorkInOwnSpace) {
    GameObject& g = Make("g");
    g.transform().setLocalEulerAngles({0, 90, 0});
    // The 90 degree turn about y takes the object's own z axis to world x, so these 2 units land
    // on x, while the same vector in world space below adds to z.
    g.transform().Translate({0, 0, 2});
    ExpectNear(g.transform().position(), {2, 0, 0});
    g.transform().Translate({0, 0, 2}, Space::World);
    ExpectNear(g.transform().position(), {2, 0, 2});
    // Both turns are about the object's own z axis, beneath its turn about y, so they add up to 20
    // and leave y at 90.
    g.transform().Rotate({0, 0, 10});
    g.transform().Rotate({0, 0, 10});
    EXPECT_NEAR(g.transform().localEulerAngles().z, 20, 1e-3f);
    EXPECT_NEAR(g.transform().localEulerAngles().y, 90, 1e-3f);
}

TEST_F(TransformTest, ChildLookupByNameAndPathFindsInactiveChildren) {
    GameObject& root = Make("Root");
    GameObject& a = Make("A", &root.transform());
    GameObject& b = Make("B", &a.transform());
    a.SetActive(false);
    EXPECT_EQ(root.transform().Find("A").get(), &a.transform());
    EXPECT_EQ(root.transform().Find("A/B").get(), &b.transform());
    // A plain name is matched against direct children only; B is a grandchild and needs the path
    // A/B.
    EXPECT_FALSE(root.transform().Find("B"));
    EXPECT_FALSE(root.transform().Find("A/C"));
    // Root has one child, at index 0, so 1 is the first index past the end.
    EXPECT_THROW(root.transform().GetChild(1), MissingReference);
}

TEST_F(TransformTest, DetachChildrenIsImmediate) {
    GameObject& holder = Make("holder");
    holder.transform().setPosition({5, 0, 0});
    GameObject& a = Make("a", &holder.transform());
    Make("b", &holder.transform());
    holder.transform().DetachChildren();
    // No frame is stepped before these checks, so the children must be gone as soon as the call
    // returns.
    EXPECT_EQ(holder.transform().childCount(), 0);
    EXPECT_EQ(a.transform().parentPtr(), nullptr);
    ExpectNear(a.transform().position(), {5, 0, 0});
}

// World values are kept between calls; every change up the chain, however far up, must show
// in the next answer, bit for bit what the chain's own placements give, even one that a plain
// comparison of the values would miss (a zero turned negative).
TEST_F(TransformTest, WorldValuesFollowEveryChangeUpTheChain) {
    GameObject& root = Make("root");
    GameObject& mid = Make("mid", &root.transform());
    GameObject& leaf = Make("leaf", &mid.transform());
    GameObject& other = Make("other");
    Transform& r = root.transform();
    Transform& m = mid.transform();
    Transform& l = leaf.transform();
    Transform& o = other.transform();
    r.setLocalPosition({1, 2, 3});
    m.setLocalEulerAngles({0, 0, 30});
    l.setLocalPosition({0.5f, 0, 0});
    o.setLocalPosition({5, 0, 1});
    using Change = std::pair<const char*, std::function<void()>>;
    // The changes run in this order on one shared hierarchy, each starting from what the earlier
    // ones left. A new or moved entry must still alter the leaf's matrix, or the last check in the
    // loop fails. SetParent with false keeps the local values, so the world placement jumps;
    // without it the world placement is kept.
    const Change changes[] = {
        {"root moved",
         [&] {
             r.setLocalPosition({-4, 2, 3});
         }},
        {"root turned",
         [&] {
             r.setLocalEulerAngles({10, 20, 30});
         }},
        {"root scaled",
         [&] {
             r.setLocalScale({2, -1, 1});
         }},
        {"mid moved",
         [&] {
             m.setLocalPosition({0, 1, 0});
         }},
        {"leaf moved",
         [&] {
             l.setLocalPosition({0, 3, 0});
         }},
        {"mid under another parent", [&] { m.SetParent(&o, false); }},
        {"mid made a root", [&] { m.SetParent(nullptr, false); }},
        {"mid back under root keeping its place", [&] { m.SetParent(&r); }},
        {"root moved in world space",
         [&] {
             r.Translate({0, 0, 2}, Space::World);
         }},
        {"mid placed in world space",
         [&] {
             m.setPosition({4, 4, 4});
         }},
        {"mid turned on its own axes",
         [&] {
             m.Rotate({0, 0, 1}, 25);
         }},
        {"mid turned in world space",
         [&] {
             m.Rotate({0, 50, 0}, Space::World);
         }},
        {"mid scaled",
         [&] {
             m.setLocalScale({2, -1, 0.5f});
         }},
        {"leaf under another parent", [&] { l.SetParent(&o, false); }},
        {"leaf back under mid", [&] { l.SetParent(&m, false); }},
        {"root under another parent", [&] { r.SetParent(&o, false); }},
        {"the new root above moved",
         [&] {
             o.setLocalPosition({0, -2, 1});
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        const Matrix4x4 before = l.localToWorldMatrix();
        // These answers are dropped on purpose: asking makes each value current before the change,
        // so a kept one that is not renewed shows up afterwards.
        l.worldToLocalMatrix();
        l.position();
        l.rotation();
        change();
        ExpectFresh(l);
        ExpectFresh(m);
        // Guards against a change that does nothing. Even the move back under root that keeps
        // mid's place passes, because root's unequal scale at an odd angle cannot be matched
        // exactly by mid's local values.
        EXPECT_FALSE(Same(l.localToWorldMatrix(), before));
    }
    // A root's matrix holds its position as it is, so there a negative zero shows.
    o.setLocalPosition({0, 0, 0});
    const Matrix4x4 positive = o.localToWorldMatrix();
    o.setLocalPosition({-0.0f, 0, 0});
    EXPECT_TRUE(Same(o.localToWorldMatrix(), Chain(o)));
    // The two positions are equal under ==, so a setter that skipped equal values would leave the
    // old positive zero in the matrix.
    EXPECT_FALSE(Same(o.localToWorldMatrix(), positive));
}

// Long chains: one that grows above placements that stay the same, and one a link longer,
// still answer the product of their placements.
TEST_F(TransformTest, DeepChainsFollowChangesAboveThem) {
    constexpr int kDepth = 9;
    std::vector<Transform*> chain;
    for (int i = 0; i < kDepth; ++i) {
        // The first link has no parent; chain.back() is only evaluated once the list holds a link.
        GameObject& g = Make("link" + std::to_string(i), i ? chain.back() : nullptr);
        g.transform().setLocalPosition({1, static_cast<float>(i), 0});
        g.transform().setLocalEulerAngles({0, 0, 10});
        chain.push_back(&g.transform());
    }
    Transform& top = Make("top").transform();
    top.setLocalPosition({0, 0, 7});
    // Runs with the 8th and then the 9th link as the leaf. The second round starts with the chain
    // still under top from the first, which is why it is made a root again at the start of each.
    for (int length : {kDepth - 1, kDepth}) {
        SCOPED_TRACE(length);
        Transform& leaf = *chain[static_cast<size_t>(length - 1)];
        // The chain's own root goes under another, its placement kept bit for bit.
        chain[0]->SetParent(nullptr, false);
        const Matrix4x4 alone = leaf.localToWorldMatrix();
        EXPECT_TRUE(Same(alone, Chain(leaf)));
        chain[0]->SetParent(&top, false);
        EXPECT_TRUE(Same(leaf.localToWorldMatrix(), Chain(leaf)));
        EXPECT_FALSE(Same(leaf.localToWorldMatrix(), alone));
        // Only the placement above the chain changes here; no link is touched or given a new
        // parent. It is set back below so that the next length starts from the same place.
        top.setLocalPosition({0, 3, 7});
        EXPECT_TRUE(Same(leaf.localToWorldMatrix(), Chain(leaf)));
        top.setLocalPosition({0, 0, 7});
    }
}

// A child's rotation and the directions it gives turn with a parent turned after they were
// asked.
TEST_F(TransformTest, RotationQueriesFollowAParentTurn) {
    struct Case {
        float yaw;
        Vector3 forward, right;
    };
    // A yaw of 90 takes forward from z to x and right from x to -z. The yaw of 0 comes last
    // because it has to undo the -90 before it; as the first case it would change nothing.
    const Case cases[] = {
        {90, {1, 0, 0}, {0, 0, -1}},
        {180, {0, 0, -1}, {-1, 0, 0}},
        {-90, {-1, 0, 0}, {0, 0, 1}},
        {0, {0, 0, 1}, {1, 0, 0}},
    };
    Transform& grand = Make("grand").transform();
    Transform& parent = Make("parent", &grand).transform();
    Transform& child = Make("child", &parent).transform();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaw);
        child.rotation();
        child.forward();
        child.eulerAngles();
        parent.setLocalEulerAngles({0, c.yaw, 0});
        EXPECT_TRUE(Same(child.rotation(), ChainRotation(child)));
        ExpectNear(child.forward(), c.forward);
        ExpectNear(child.right(), c.right);
        ExpectNear(child.TransformDirection({0, 0, 1}), c.forward);
        ExpectNear(child.InverseTransformDirection(c.forward), {0, 0, 1});
        // Angles are compared by the direction they give, since different angles can describe one
        // rotation, such as -90 and 270.
        ExpectNear(Quaternion::Euler(child.eulerAngles()) * Vector3::forward(), c.forward);
    }
}

// A child's lossy scale follows a scale set above it after it was asked: with no turn
// between them the scales multiply, whatever turns the chain above.
TEST_F(TransformTest, LossyScaleFollowsScalesAboveIt) {
    struct Case {
        Vector3 parentScale;
        float grandScale;
    };
    const Case cases[] = {
        {{2, 3, 4}, 1},
        {{-1, 1, -1}, 1},
        {{0.5f, 0.5f, 2}, 3},
        {{1, 1, 1}, 0.25f},
    };
    Transform& grand = Make("grand").transform();
    grand.setLocalEulerAngles({10, 20, 30});
    Transform& parent = Make("parent", &grand).transform();
    Transform& child = Make("child", &parent).transform();
    child.setLocalScale({1, 2, 0.5f});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parentScale.x << " " << c.grandScale);
        child.lossyScale();
        parent.setLocalScale(c.parentScale);
        grand.setLocalScale({c.grandScale, c.grandScale, c.grandScale});
        // For the third case this is (0.5, 0.5, 2) times (1, 2, 0.5), which is (0.5, 1, 1), and
        // times 3 gives (1.5, 3, 3).
        ExpectNear(child.lossyScale(),
                   Vector3::Scale(c.parentScale, child.localScale()) * c.grandScale);
    }
}
