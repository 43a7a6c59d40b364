/*
 * Turns local placements into world ones and back, and edits the hierarchy they hang in. Only the
 * local position, rotation and scale are stored as truth; world values are worked out by walking
 * the parent pointers, with the matrices remembered per transform. World setters convert into the
 * parent's space and write the local fields. Reparenting reads the world placement, relinks
 * through the game object, then solves for local values that give the same placement under the new
 * parent.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/scene/GameObject.h"

namespace engine {

// Defined here because Component.h only declares GameObject and cannot call into it.
Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}

namespace {

bool SameBits(const void* a, const void* b, size_t size) {
    return std::memcmp(a, b, size) == 0;
}

// Translation sits in the fourth column; without it only rotation, scale and shear are left.
Matrix4x4 LinearPart(Matrix4x4 m) {
    m.m[0][3] = m.m[1][3] = m.m[2][3] = 0;
    return m;
}

}  // namespace

const Transform::WorldMemo& Transform::World() const {
    // Compared bit for bit: a zero's sign or a NaN would not survive an ordinary comparison.
    auto unchanged = [](const Placement& p, const Transform& t) {
        return SameBits(&p.position, &t.localPosition_, sizeof(Vector3)) &&
               SameBits(&p.rotation, &t.localRotation_, sizeof(Quaternion)) &&
               SameBits(&p.scale, &t.localScale_, sizeof(Vector3));
    };
    // The memo holds while the chain up to the root is exactly the one it was made from.
    int depth = 0;
    const Transform* t = this;
    while (t && depth < memo_.depth && unchanged(memo_.chain[depth], *t)) {
        t = t->parent_;
        ++depth;
    }
    // Both ends must match. If three levels were remembered, a chain now two long stops at depth 2
    // and fails the count, and one now four long leaves t non-null.
    if (!t && depth > 0 && depth == memo_.depth)
        return memo_;
    memo_.depth = 0;
    for (const Transform* up = this; up; up = up->parent_)
        if (++memo_.depth <= kMemoDepth)
            memo_.chain[memo_.depth - 1] = {up->localPosition_, up->localRotation_,
                                            up->localScale_};
    // The count runs past the limit while only the first eight placements are stored. A chain of
    // nine ends at 9 and is reset to 0, so the next call computes it again.
    if (memo_.depth > kMemoDepth)
        memo_.depth = 0;
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // Each ancestor multiplies from the left, so a point goes through the nearest placement first
    // and the root's last.
    for (const Transform* p = parent_; p; p = p->parent_)
        m = Matrix4x4::TRS(p->localPosition_, p->localRotation_, p->localScale_) * m;
    memo_.world = m;
    // The inverses belonged to the old matrix; they are made again when first asked for.
    memo_.hasInverse = memo_.hasLinearInverse = false;
    return memo_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    return World().world;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    // This call has to come first, since it clears hasInverse when the chain has changed. The
    // reference is to memo_ itself, so the flag read below is the current one.
    const WorldMemo& memo = World();
    if (!memo.hasInverse) {
        memo_.inverse = memo.world.inverse();
        memo_.hasInverse = true;
    }
    return memo_.inverse;
}

Matrix4x4 Transform::worldToLocalLinear() const {
    const WorldMemo& memo = World();
    if (!memo.hasLinearInverse) {
        memo_.linearInverse = LinearPart(memo.world).inverse();
        memo_.hasLinearInverse = true;
    }
    return memo_.linearInverse;
}

Vector3 Transform::position() const {
    if (!parent_)
        return localPosition_;
    // The local position is already in the parent's space, so the parent's matrix is enough and
    // the object's own rotation and scale play no part.
    return parent_->localToWorldMatrix().MultiplyPoint(localPosition_);
}

void Transform::setPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint(p) : p;
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_)
        q = p->localRotation_ * q;
    return q;
}

void Transform::setRotation(const Quaternion& q) {
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up over repeated turns.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
}

namespace {

// Diagonal of R^-1 * M: the scale that, after rotation R, comes closest to the linear part M.
Vector3 ScaleUnder(const Quaternion& r, const Matrix4x4& m) {
    Matrix4x4 inv = Matrix4x4::Rotation(Quaternion::Inverse(r));
    Matrix4x4 s = inv * m;
    return {s.m[0][0], s.m[1][1], s.m[2][2]};
}

// Expects a pure rotation. Each branch divides by a component that is well away from zero. A half
// turn about x has diagonal 1, -1, -1 and trace -1, so w is 0 and the second branch runs: s is 4
// and x becomes 1.
Quaternion FromRotationMatrix(const Matrix4x4& r) {
    const auto& m = r.m;
    float tr = m[0][0] + m[1][1] + m[2][2];
    Quaternion q;
    if (tr > 0) {
        float s = std::sqrt(tr + 1.0f) * 2;
        q = {(m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s, 0.25f * s};
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        float s = std::sqrt(1.0f + m[0][0] - m[1][1] - m[2][2]) * 2;
        q = {0.25f * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[2][1] - m[1][2]) / s};
    } else if (m[1][1] > m[2][2]) {
        float s = std::sqrt(1.0f + m[1][1] - m[0][0] - m[2][2]) * 2;
        q = {(m[0][1] + m[1][0]) / s, 0.25f * s, (m[1][2] + m[2][1]) / s, (m[0][2] - m[2][0]) / s};
    } else {
        float s = std::sqrt(1.0f + m[2][2] - m[0][0] - m[1][1]) * 2;
        q = {(m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25f * s, (m[1][0] - m[0][1]) / s};
    }
    return q.normalized();
}

bool Reproduces(const Quaternion& r, const Vector3& s, const Matrix4x4& linear) {
    Matrix4x4 m = Matrix4x4::TRS({}, r, s);
    // The tolerance grows with the entry: 0.0001 around 0, 0.001 at 9.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::fabs(m.m[i][j] - linear.m[i][j]) > 1e-4f * (1 + std::fabs(linear.m[i][j])))
                return false;
    return true;
}

// Splits a linear part without shear into rotation and (possibly negative) scale. The
// rotation the chain of parents implies is kept when it fits; otherwise the sign pattern
// whose rotation comes nearest to it is chosen, so the world placement stays exact.
void Decompose(const Matrix4x4& linear, Quaternion guess, Quaternion& rot, Vector3& scale) {
    Vector3 s = ScaleUnder(guess, linear);
    if (Reproduces(guess, s, linear)) {
        rot = guess;
        scale = s;
        return;
    }
    // A rotation's columns have length one, so the column lengths are the scales without their
    // signs.
    Vector3 len{linear.column(0).magnitude(), linear.column(1).magnitude(),
                linear.column(2).magnitude()};
    Vector3 c0 = linear.column(0), c1 = linear.column(1), c2 = linear.column(2);
    float det = Vector3::Dot(c0, Vector3::Cross(c1, c2));
    Matrix4x4 g = Matrix4x4::Rotation(guess);
    float best = -1e30f;
    for (int pattern = 0; pattern < 8; ++pattern) {
        Vector3 sign{pattern & 1 ? -1.0f : 1.0f, pattern & 2 ? -1.0f : 1.0f,
                     pattern & 4 ? -1.0f : 1.0f};
        // A rotation has a positive determinant, so the signs must multiply to the sign of det.
        // With one mirrored axis, only patterns 1, 2, 4 and 7 go on.
        if ((sign.x * sign.y * sign.z < 0) != (det < 0))
            continue;
        Matrix4x4 r;
        for (int c = 0; c < 3; ++c) {
            // A column of almost no length is divided by 1 instead, which avoids a division by
            // zero.
            Vector3 col = linear.column(c) * (sign[c] / (len[c] > 1e-12f ? len[c] : 1.0f));
            for (int i = 0; i < 3; ++i)
                r.m[i][c] = col[i];
        }
        // The sum of products of matching entries is 1 + 2 cos(angle between the two rotations): 3
        // when they agree, -1 when they are a half turn apart.
        float fit = 0;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                fit += g.m[i][j] * r.m[i][j];
        if (fit > best) {
            best = fit;
            rot = FromRotationMatrix(r);
            scale = Vector3::Scale(len, sign);
        }
    }
}

}  // namespace

Vector3 Transform::lossyScale() const {
    return ScaleUnder(rotation(), LinearPart(localToWorldMatrix()));
}

void Transform::Translate(const Vector3& v, Space space) {
    // TransformDirection only rotates, so a step of length 2 covers 2 world units whatever the
    // scale.
    setPosition(position() + (space == Space::Self ? TransformDirection(v) : v));
}

void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion q = Quaternion::Euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        localRotation_ = (localRotation_ * q).normalized();
    else
        setRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    if (space == Space::Self)
        localRotation_ = (localRotation_ * q).normalized();
    else
        setRotation(q * rotation());
}

Ref<Transform> Transform::parent() const {
    return RefTo(parent_);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    // Starts at the new parent itself, so parenting to oneself is caught too. A loop would make
    // every walk up the chain endless, and throwing here leaves the hierarchy untouched.
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this)
            throw MissingReference("cannot parent an object under itself");
    Vector3 worldPos;
    Quaternion worldRot;
    Matrix4x4 worldLinear;
    // Must be read before the detach, which cuts the parent chain these values come from.
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldLinear = LinearPart(localToWorldMatrix());
    }
    gameObject().DetachFromParent();
    gameObject().AttachTo(parent);
    if (!worldPositionStays)
        return;
    // Also supplies the guess for Decompose below, which keeps this rotation if it fits and
    // replaces it otherwise.
    setRotation(worldRot);
    setPosition(worldPos);
    // Takes the new parent's share out of the world matrix: world scale 6 under a parent of scale
    // 2 leaves a local scale of 3.
    Matrix4x4 local = parent_ ? parent_->worldToLocalLinear() * worldLinear : worldLinear;
    Decompose(local, localRotation_, localRotation_, localScale_);
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw MissingReference("child " + std::to_string(index) + " of \"" + name() +
                               "\" is out of range");
    return *children_[static_cast<size_t>(index)];
}

Ref<Transform> Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        // The first child of that name decides; later siblings with the same name are not tried.
        for (Transform* c : cur->children_)
            if (c->name() == part) {
                next = c;
                break;
            }
        if (!next || slash == std::string::npos)
            return RefTo(const_cast<Transform*>(next));
        cur = next;
        // For "arm/hand" the first round looks for "arm", then start becomes 4 and the second
        // looks for "hand".
        start = slash + 1;
    }
    return {};
}

void Transform::DetachChildren() {
    // A copy, because SetParent removes each child from children_ during the loop.
    std::vector<Transform*> kids = children_;
    for (Transform* c : kids)
        c->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
    const auto& sib = parent_ ? parent_->children_ : gameObject().SceneRoots();
    auto it = std::find(sib.begin(), sib.end(), this);
    return it == sib.end() ? 0 : static_cast<int>(it - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& sib = parent_ ? parent_->children_ : gameObject().SceneRoots();
    auto it = std::find(sib.begin(), sib.end(), this);
    if (it == sib.end())
        return;
    sib.erase(it);
    // The index counts positions after the removal: moving a to 1 in a, b, c gives b, a, c.
    // Anything too large puts it last.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other)
            return true;
    return false;
}

}  // namespace engine
