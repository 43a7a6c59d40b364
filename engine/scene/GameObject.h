#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// A named node of a scene: active flag, transform, components. Owned by its scene; hold it
// through Ref<GameObject>, which reads as null once the object is destroyed.
class GameObject final : public Object {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Free label; "MainCamera" marks the main camera.
    std::string tag = "Untagged";
    // 0 to 31; a camera draws the objects whose layer its culling mask holds. Clones take
    // their original's; children do not take their parent's.
    int layer = 0;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }
    // True between Destroy and the end of the frame.
    bool destroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    // The component as a T, or null. A final type needs no walk of the class tree: the
    // component is a T exactly when it has T's type key.
    template <class T>
    static T* As(Component& c) {
        if constexpr (std::is_final_v<T>) {
            static_assert(std::is_same_v<typename T::ClonedType, T>);
            return c.typeKey() == T::TypeKey() ? static_cast<T*>(&c) : nullptr;
        } else {
            return dynamic_cast<T*>(&c);
        }
    }
    // First component of type T on this object, or null.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& c : components_)
            if (T* t = As<T>(*c))
                return Ref<T>(std::shared_ptr<T>(c, t));
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> out;
        for (const auto& c : components_)
            if (T* t = As<T>(*c))
                out.emplace_back(std::shared_ptr<T>(c, t));
        return out;
    }
    // This object first, then its descendants depth-first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return {};
        if (auto r = GetComponent<T>())
            return r;
        for (Transform* c : transform_->children())
            if (auto r = c->gameObject().GetComponentInChildren<T>(includeInactive))
                return r;
        return {};
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Path from the root, "/Root/Child".
    std::string path() const;

  private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend GameObject& CloneInto(const GameObject&, Scene&, Transform*);
    void Attach(std::shared_ptr<Component> c);
    void DetachFromParent();
    void AttachTo(Transform* parent);
    std::vector<Transform*>& SceneRoots() const;
    void MoveToScene(Scene& scene);

    std::string name_;
    bool active_ = true;
    bool destroyPending_ = false;
    Scene* scene_;
    std::shared_ptr<Transform> transform_;
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace engine
