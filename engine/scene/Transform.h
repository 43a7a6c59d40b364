#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { Self, World };

// Placement of a game object in its parent's space, and its place in the hierarchy.
class Transform final : public ClonedComponent<Transform> {
  public:
    // Local placement.
    const Vector3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& v);
    const Quaternion& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q);
    const Vector3& localScale() const { return localScale_; }
    void setLocalScale(const Vector3& v);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& e);

    // World placement, through the parent chain.
    Vector3 position() const;
    void setPosition(const Vector3& p);
    // Product of the local rotations up the chain (scales do not enter).
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vector3& e) { setRotation(Quaternion::Euler(e)); }
    // World scale as far as a rotation and a scale can express it.
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const {
        return worldToLocalMatrix().MultiplyPoint(p);
    }
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const {
        return Quaternion::Inverse(rotation()) * d;
    }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    // Moves along the object's own axes unless told otherwise.
    void Translate(const Vector3& v, Space space = Space::Self);
    void Rotate(const Vector3& euler, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);

    // Hierarchy.
    Ref<Transform> parent() const;
    Transform* parentPtr() const { return parent_; }
    // Keeps the world placement unless told otherwise; null makes it a root.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true) {
        SetParent(parent.get(), worldPositionStays);
    }
    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws MissingReference when the index is out of range.
    Transform& GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name or "a/b" path; inactive children count.
    Ref<Transform> Find(const std::string& path) const;
    // Makes every child a root at once, keeping its world placement.
    void DetachChildren();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    Transform& root();
    bool IsChildOf(const Transform& other) const;

  private:
    friend class GameObject;
    friend class Scene;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    // The world values are kept once worked out. A change of a local placement or of the
    // parent marks them stale here and in every descendant; a stale one is worked out again
    // the one way it always is (the local matrices multiplied from this transform up to the
    // root), so what was kept never changes a bit of the answer. Main thread only, like the
    // rest of the scene.
    enum Kept : std::uint8_t {
        kWorld = 1,
        kInverse = 2,
        kLinearInverse = 4,
        kPosition = 8,
        kRotation = 16,
        kLossyScale = 32,
    };
    // Stores a local value; nothing goes stale when no bit of it changes.
    template <class T>
    void Place(T& field, const T& value);
    // Drops what this transform and its descendants keep.
    void MarkDirty();
    // Notes a value as kept.
    void Keep(Kept what) const;
    const Matrix4x4& World() const;
    // The inverse of the world matrix without its translation.
    Matrix4x4 worldToLocalLinear() const;
    mutable Matrix4x4 world_, inverse_, linearInverse_;
    mutable Vector3 position_, lossyScale_;
    mutable Quaternion rotation_;
    mutable std::uint8_t kept_ = 0;
    // Nothing is kept here nor anywhere below, so marking can stop here: set by MarkDirty,
    // cleared up the chain by Keep.
    mutable bool subtreeStale_ = true;
};

}  // namespace engine
