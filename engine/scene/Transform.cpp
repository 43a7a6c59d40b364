/*
 * Stores a local position, rotation and scale, and works out world values from them and the
 * ancestors when asked. Each result is kept, with a bit in kept_ marking it valid, until a local
 * value or a parent link changes on the way up. Local values are written through Place, and
 * relinking calls MarkDirty; a write that skipped both would leave old world values in use below
 * it. SetParent builds on this to hold the world placement while the parent changes.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/scene/GameObject.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}

namespace {

Matrix4x4 LinearPart(Matrix4x4 m) {
    m.m[0][3] = m.m[1][3] = m.m[2][3] = 0;
    return m;
}

}  // namespace

// Writing back an identical value returns early, so the subtree keeps its computed world values.
template <class T>
void Transform::Place(T& field, const T& value) {
    // Compared bit for bit: a zero's sign or a NaN would not survive an ordinary comparison.
    if (std::memcmp(&field, &value, sizeof(T)) == 0)
        return;
    field = value;
    MarkDirty();
}

void Transform::setLocalPosition(const Vector3& v) {
    Place(localPosition_, v);
}
void Transform::setLocalRotation(const Quaternion& q) {
    Place(localRotation_, q.normalized());
}
void Transform::setLocalScale(const Vector3& v) {
    Place(localScale_, v);
}
void Transform::setLocalEulerAngles(const Vector3& e) {
    Place(localRotation_, Quaternion::Euler(e));
}

// The rule is that a stale transform has nothing kept from itself downwards. After a leaf's matrix
// is read, a write at the root walks down to the leaf; a second write returns at once, until
// something is read again.
void Transform::MarkDirty() {
    // A stale transform's descendants are stale too, so the walk stops there.
    if (subtreeStale_)
        return;
    subtreeStale_ = true;
    kept_ = 0;
    for (Transform* child : children_)
        child->MarkDirty();
}

// Clearing the flag up the chain lets a later MarkDirty on an ancestor get down to this transform.
void Transform::Keep(Kept what) const {
    kept_ |= what;
    // Above the first ancestor that already keeps something below it, all do.
    for (const Transform* t = this; t && t->subtreeStale_; t = t->parent_)
        t->subtreeStale_ = false;
}

const Matrix4x4& Transform::World() const {
    if (!(kept_ & kWorld)) {
        Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // Works outwards from this transform, putting each ancestor on the left. It uses their
        // local values directly, so the ancestors' own kept matrices are not filled.
        for (const Transform* p = parent_; p; p = p->parent_)
            m = Matrix4x4::TRS(p->localPosition_, p->localRotation_, p->localScale_) * m;
        world_ = m;
        Keep(kWorld);
    }
    return world_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    return World();
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    if (!(kept_ & kInverse)) {
        inverse_ = World().inverse();
        Keep(kInverse);
    }
    return inverse_;
}

Matrix4x4 Transform::worldToLocalLinear() const {
    if (!(kept_ & kLinearInverse)) {
        linearInverse_ = LinearPart(World()).inverse();
        Keep(kLinearInverse);
    }
    return linearInverse_;
}

Vector3 Transform::position() const {
    if (!parent_)
        return localPosition_;
    if (!(kept_ & kPosition)) {
        // Its own rotation and scale play no part. Under a parent at (10,0,0) with scale 2, local
        // (1,0,0) gives (12,0,0), and setPosition turns that back into (1,0,0).
        position_ = parent_->World().MultiplyPoint(localPosition_);
        Keep(kPosition);
    }
    return position_;
}

void Transform::setPosition(const Vector3& p) {
    Place(localPosition_, parent_ ? parent_->worldToLocalMatrix().MultiplyPoint(p) : p);
}

Quaternion Transform::rotation() const {
    if (!(kept_ & kRotation)) {
        Quaternion q = localRotation_;
        // Only rotations are combined; mirroring or uneven scale in the chain does not show in the
        // result.
        for (const Transform* p = parent_; p; p = p->parent_)
            q = p->localRotation_ * q;
        rotation_ = q;
        Keep(kRotation);
    }
    return rotation_;
}

void Transform::setRotation(const Quaternion& q) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    Place(localRotation_,
          (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized());
}

namespace {

// Diagonal of R^-1 * M: the scale that, after rotation R, comes closest to the linear part M.
Vector3 ScaleUnder(const Quaternion& r, const Matrix4x4& m) {
    Matrix4x4 inv = Matrix4x4::Rotation(Quaternion::Inverse(r));
    Matrix4x4 s = inv * m;
    // Off-diagonal terms, which hold shear or a rotation that does not match, are dropped.
    return {s.m[0][0], s.m[1][1], s.m[2][2]};
}

// Expects a rotation without mirroring. The branch is chosen so that the divisor s is at least
// about 2: the identity has trace 3 and s = 4, giving w = 1; a half turn about x has trace -1 and
// takes the second branch, giving x = 1.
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
    // The tolerance is absolute near zero and relative for large values: an element of 0 may
    // differ by 0.0001, one of 100 by about 0.01.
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
    // Scale multiplies the columns of the rotation, so the column lengths are the scale without
    // its signs.
    Vector3 len{linear.column(0).magnitude(), linear.column(1).magnitude(),
                linear.column(2).magnitude()};
    Vector3 c0 = linear.column(0), c1 = linear.column(1), c2 = linear.column(2);
    float det = Vector3::Dot(c0, Vector3::Cross(c1, c2));
    Matrix4x4 g = Matrix4x4::Rotation(guess);
    float best = -1e30f;
    for (int pattern = 0; pattern < 8; ++pattern) {
        Vector3 sign{pattern & 1 ? -1.0f : 1.0f, pattern & 2 ? -1.0f : 1.0f,
                     pattern & 4 ? -1.0f : 1.0f};
        // An odd number of negative signs mirrors, so it must agree with the determinant. That
        // leaves four patterns: 1, 2, 4 and 7 when it is negative, otherwise 0, 3, 5 and 6.
        if ((sign.x * sign.y * sign.z < 0) != (det < 0))
            continue;
        Matrix4x4 r;
        for (int c = 0; c < 3; ++c) {
            // A column of almost no length is divided by 1, which avoids dividing zero by zero.
            Vector3 col = linear.column(c) * (sign[c] / (len[c] > 1e-12f ? len[c] : 1.0f));
            for (int i = 0; i < 3; ++i)
                r.m[i][c] = col[i];
        }
        // The sum of products grows as two rotations get closer: 3 when they are equal, -1 when
        // they are a half turn apart.
        float fit = 0;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                fit += g.m[i][j] * r.m[i][j];
        // On a tie the lower pattern stays. If no fit compares greater, as with NaN, the caller's
        // rotation and scale are left as they were.
        if (fit > best) {
            best = fit;
            rot = FromRotationMatrix(r);
            scale = Vector3::Scale(len, sign);
        }
    }
}

}  // namespace

Vector3 Transform::lossyScale() const {
    if (!(kept_ & kLossyScale)) {
        // Under a parent scaled (2,1,1), an unscaled child turned 90 degrees about z reports
        // (1,2,1), since its own y axis lies along the stretched one.
        lossyScale_ = ScaleUnder(rotation(), LinearPart(World()));
        Keep(kLossyScale);
    }
    return lossyScale_;
}

void Transform::Translate(const Vector3& v, Space space) {
    setPosition(position() + (space == Space::Self ? TransformDirection(v) : v));
}

void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion q = Quaternion::Euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        Place(localRotation_, (localRotation_ * q).normalized());
    else
        setRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    if (space == Space::Self)
        Place(localRotation_, (localRotation_ * q).normalized());
    else
        setRotation(q * rotation());
}

Ref<Transform> Transform::parent() const {
    return RefTo(parent_);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    // A loop of parents would make every walk up the chain endless. The check comes before any
    // change, so a refused call leaves the hierarchy as it was.
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this)
            throw MissingReference("cannot parent an object under itself");
    Vector3 worldPos;
    Quaternion worldRot;
    Matrix4x4 worldLinear;
    // Read before detaching, because these values depend on the old parent. Without the flag the
    // local values stay, and the object takes its place relative to the new parent.
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldLinear = LinearPart(localToWorldMatrix());
    }
    gameObject().DetachFromParent();
    gameObject().AttachTo(parent);
    if (!worldPositionStays)
        return;
    // The rotation set here becomes the guess for Decompose. Position does not depend on the
    // object's own rotation or scale, so the later writes do not shift it.
    setRotation(worldRot);
    setPosition(worldPos);
    // The linear part the local values must produce: world scale 2 under a parent of scale 4 needs
    // local scale 0.5.
    Matrix4x4 local = parent_ ? parent_->worldToLocalLinear() * worldLinear : worldLinear;
    Quaternion rot = localRotation_;
    Vector3 scale = localScale_;
    Decompose(local, localRotation_, rot, scale);
    Place(localRotation_, rot);
    Place(localScale_, scale);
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
        // Only direct children are searched for each part, inactive ones included, and the first
        // match is final. "Arm/Hand" gives null if the first "Arm" has no "Hand", even when a
        // second one does.
        for (Transform* c : cur->children_)
            if (c->name() == part) {
                next = c;
                break;
            }
        if (!next || slash == std::string::npos)
            return RefTo(const_cast<Transform*>(next));
        cur = next;
        start = slash + 1;
    }
    return {};
}

void Transform::DetachChildren() {
    // Copied because SetParent removes each child from children_ during the loop.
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
    // Clamped after the removal, so the index is the final place: in A, B, C, moving A to 1 gives
    // B, A, C, and 5 puts it last.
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
    // Starts at the transform itself, so it counts as its own child.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other)
            return true;
    return false;
}

}  // namespace engine
