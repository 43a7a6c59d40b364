#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/components/TextMesh.h"
#include "engine/components/ui/Text.h"
#include "engine/geometry/Mesh.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game::scenes {

using engine::Vector3;

// What a row's renderer draws; None makes no renderer.
enum class Shape { None, Quad, Box, Sphere, Capsule };

// A box collider in the object's own space.
struct Box {
    Vector3 size{1, 1, 1};
    Vector3 center{};
    bool enabled = true;
};

// A label on the object.
enum class Label { None, TextMesh, UiText };
// The colour of texts on bright ground.
inline constexpr engine::Color kInk{0.12f, 0.08f, 0.22f, 1};

// The box and type of an interface text, in its object's units.
struct TextBox {
    float width = 160, height = 30;
    int fontSize = 14;
    engine::ui::TextAnchor alignment = engine::ui::TextAnchor::UpperLeft;
    engine::Color color = engine::Color::white();
};

// One scene object: where it hangs, how it is placed and what it carries.
struct ObjectRow {
    std::string name{};
    // Name of an earlier row; empty for a root.
    std::string parent{};
    Vector3 position{};
    Vector3 scale{1, 1, 1};
    // Local rotation, degrees.
    Vector3 euler{};
    Shape shape = Shape::None;
    // Drawn instead of the shape's built-in mesh when set.
    engine::MeshPtr mesh{};
    // Material resources, one a renderer slot.
    std::vector<std::string> materials{};
    bool rendererEnabled = true;
    std::optional<Box> collider{};
    bool active = true;
    // The cameras whose culling mask holds it draw it.
    int layer = 0;
    Label label = Label::None;
    std::string text{};
    // Of a text mesh: where its block sits on the object, and its colour.
    engine::TextMesh::Anchor anchor = engine::TextMesh::Anchor::MiddleCenter;
    engine::Color textColor = engine::Color::white();
    // Of a text mesh: the most room it takes, in its object's units; 0 for no limit.
    float maxWidth = 0, maxHeight = 0;
    // Of a text mesh: the width beyond which its glyphs are cut off, in its object's units; 0
    // for none.
    float clipWidth = 0;
    // Of an interface text.
    TextBox textBox{};
};

// The objects built so far, by name. A name that more rows share cannot be looked up.
class SceneIndex {
  public:
    void Add(engine::GameObject& go);
    // Throws MissingReference for a name that no row or more than one row has.
    engine::GameObject& operator[](const std::string& name) const;
    template <class T>
    engine::Ref<T> Get(const std::string& name) const {
        return (*this)[name].GetComponent<T>();
    }

  private:
    std::map<std::string, engine::GameObject*> byName_;
};

// Creates the rows' objects in order, each under its parent row.
void BuildRows(engine::Scene& scene, std::span<const ObjectRow> rows, SceneIndex& index);

}  // namespace game::scenes
