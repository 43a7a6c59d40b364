#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneHost.h"

namespace engine {

// A loaded scene: owns its objects and keeps the order of its roots.
class Scene {
  public:
    Scene(SceneHost& host, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // Whoever runs the scene: the engine.
    SceneHost& host() const { return *host_; }

    // A new active object, a root unless a parent is given (local placement zero).
    GameObject& CreateObject(const std::string& name, Transform* parent = nullptr);
    const std::vector<Transform*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    // Light that lit materials get from every side, besides the lights; the active scene's
    // is used.
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};

    // Removes the object and its descendants now, calling their destroy callbacks.
    void DestroyNow(GameObject& go);
    void DestroyAll();

  private:
    friend class GameObject;
    friend class Engine;
    SceneHost* host_;
    std::string name_;
    int buildIndex_;
    std::unordered_map<GameObject*, std::shared_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
};

}  // namespace engine
