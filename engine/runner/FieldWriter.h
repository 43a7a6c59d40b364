#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Collects a behaviour's fields as JSON for the snapshot: numbers, booleans and texts as they
// are, a colour as [r, g, b, a], a vector as [x, y, z], an object or component reference as
// the object's name (null when none), and lists of these.
class FieldWriter {
  public:
    // Fields go into out, which becomes an object.
    explicit FieldWriter(nlohmann::json& out);

    void Field(const std::string& name, int value);
    void Field(const std::string& name, float value);
    void Field(const std::string& name, bool value);
    void Field(const std::string& name, const std::string& value);
    void Field(const std::string& name, const char* value);
    void Field(const std::string& name, const Color& value);
    void Field(const std::string& name, const Vector3& value);
    template <class T>
    void Field(const std::string& name, const Ref<T>& ref) {
        Reference(name, ObjectOf(ref.get()));
    }

    void Field(const std::string& name, const std::vector<int>& values);
    void Field(const std::string& name, const std::vector<float>& values);
    void Field(const std::string& name, const std::vector<bool>& values);
    void Field(const std::string& name, const std::vector<std::string>& values);
    void Field(const std::string& name, const std::vector<Color>& values);
    void Field(const std::string& name, const std::vector<Vector3>& values);
    template <class T>
    void Field(const std::string& name, const std::vector<Ref<T>>& refs) {
        std::vector<const GameObject*> objects;
        objects.reserve(refs.size());
        for (const auto& r : refs)
            objects.push_back(ObjectOf(r.get()));
        References(name, objects);
    }

  private:
    static const GameObject* ObjectOf(const GameObject* go) { return go; }
    static const GameObject* ObjectOf(const Component* c) { return c ? &c->gameObject() : nullptr; }
    void Reference(const std::string& name, const GameObject* go);
    void References(const std::string& name, const std::vector<const GameObject*>& objects);

    nlohmann::json& out_;
};

}  // namespace engine
