/*
 * Turns tables of object rows into live scene objects. Rows are handled in order: each finds its
 * parent through the shared name index, is created and placed, gets its optional renderer,
 * collider and label, and then enters the index itself. A parent must therefore be indexed before
 * its children, by an earlier row or an earlier call with the same index.
 */
#include "game/scenes/SceneRows.h"

#include "engine/components/BoxCollider.h"
#include "engine/components/Renderer.h"
#include "engine/components/TextMesh.h"
#include "engine/components/ui/Text.h"
#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"

namespace game::scenes {

namespace {

// The row's own mesh wins over its shape, but a shape other than None is still needed, since
// BuildRows otherwise adds no renderer.
engine::MeshPtr MeshOf(const ObjectRow& row) {
    if (row.mesh)
        return row.mesh;
    switch (row.shape) {
        case Shape::Box:
            return engine::Mesh::Box();
        case Shape::Sphere:
            return engine::Mesh::Sphere();
        case Shape::Capsule:
            return engine::Mesh::Capsule();
        default:
            return engine::Mesh::Quad();
    }
}

void AddRenderer(engine::GameObject& go, const ObjectRow& row) {
    auto& r = go.AddComponent<engine::Renderer>();
    r.mesh = MeshOf(row);
    r.enabled = row.rendererEnabled;
    // Order matters: the first path fills slot 0, the second slot 1.
    for (const std::string& path : row.materials)
        r.sharedMaterials.push_back(engine::Resources::Load<engine::Material>(path));
}

void AddLabel(engine::GameObject& go, const ObjectRow& row) {
    if (row.label == Label::TextMesh) {
        auto& mesh = go.AddComponent<engine::TextMesh>();
        mesh.text = row.text;
        mesh.anchor = row.anchor;
        mesh.color = row.textColor;
        mesh.maxWidth = row.maxWidth;
        mesh.maxHeight = row.maxHeight;
        mesh.clipWidth = row.clipWidth;
    }
    if (row.label != Label::UiText)
        return;
    auto& label = go.AddComponent<engine::ui::Text>();
    label.text = row.text;
    label.width = row.textBox.width;
    label.height = row.textBox.height;
    label.fontSize = row.textBox.fontSize;
    label.alignment = row.textBox.alignment;
    label.color = row.textBox.color;
}

}  // namespace

void SceneIndex::Add(engine::GameObject& go) {
    auto [it, added] = byName_.emplace(go.name(), &go);
    // The null entry stays as a mark, so a third object of that name cannot make the lookup valid
    // again.
    if (!added)
        it->second = nullptr;
}

engine::GameObject& SceneIndex::operator[](const std::string& name) const {
    auto it = byName_.find(name);
    if (it == byName_.end())
        throw engine::MissingReference("the scene has no object \"" + name + "\"");
    if (!it->second)
        throw engine::MissingReference("more than one scene object is named \"" + name + "\"");
    return *it->second;
}

void BuildRows(engine::Scene& scene, std::span<const ObjectRow> rows, SceneIndex& index) {
    for (const ObjectRow& row : rows) {
        // A missing or shared parent name throws here, before this row's object is created;
        // objects of earlier rows stay in the scene.
        engine::Transform* parent = row.parent.empty() ? nullptr : &index[row.parent].transform();
        engine::GameObject& go = scene.CreateObject(row.name, parent);
        go.layer = row.layer;
        engine::Transform& t = go.transform();
        t.setLocalPosition(row.position);
        t.setLocalScale(row.scale);
        t.setLocalEulerAngles(row.euler);
        if (row.shape != Shape::None)
            AddRenderer(go, row);
        if (row.collider) {
            auto& c = go.AddComponent<engine::BoxCollider>();
            c.size = row.collider->size;
            c.center = row.collider->center;
            c.enabled = row.collider->enabled;
        }
        AddLabel(go, row);
        go.SetActive(row.active);
        // Duplicate names pass here and fail only when looked up.
        index.Add(go);
    }
}

}  // namespace game::scenes
