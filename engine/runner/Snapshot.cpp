/*
 * Builds one JSON picture of the game from the engine and its services. TakeSnapshot walks the
 * objects twice, once for the object list and once in ControllerJson to find the first
 * Inspectable, which writes its own fields through a FieldWriter. MakeTextsValid goes over the
 * finished tree last, so anything new must be added to the snapshot before that call.
 */
#include "engine/runner/Snapshot.h"

#include "engine/components/BoxCollider.h"
#include "engine/components/Renderer.h"
#include "engine/components/TextMesh.h"
#include "engine/components/ui/Text.h"
#include "engine/core/Engine.h"
#include "engine/runner/Inspectable.h"
#include "engine/runner/JsonValues.h"
#include "engine/runner/ValidText.h"

namespace engine {

namespace {

using nlohmann::json;

json MaterialJson(const MaterialPtr& m) {
    if (!m)
        return nullptr;
    json textures = json::object();
    for (const auto& [prop, tex] : m->textures())
        textures[prop] = tex ? json(tex->name) : json();
    json colors = json::object();
    for (const auto& [prop, c] : m->colors())
        colors[prop] = ToJson(c);
    // _Color is shown twice, here as color and again among colors; a material that lacks it gets
    // null, not a default.
    auto main = m->colors().find("_Color");
    return {{"name", m->name},
            {"color", main == m->colors().end() ? json() : ToJson(main->second)},
            {"textures", textures},
            {"colors", colors}};
}

json ObjectJson(const GameObject& go) {
    const Transform& t = go.transform();
    json o = {{"path", go.path()},
              {"active", go.activeSelf()},
              {"position", ToJson(t.position())},
              {"scale", ToJson(t.localScale())},
              {"parent", t.parentPtr() ? json(t.parentPtr()->gameObject().path()) : json()}};
    auto collider = go.GetComponent<BoxCollider>();
    // Three states: true or false for the collider's enabled flag, null when the object has no
    // BoxCollider.
    o["collider"] = collider ? json(collider->enabled) : json();
    json materials = json::array();
    if (auto r = go.GetComponent<Renderer>())
        for (const auto& m : r->sharedMaterials)
            materials.push_back(MaterialJson(m));
    o["materials"] = materials;
    // A TextMesh wins when the object has both; with neither, text is left out rather than set to
    // null.
    if (auto mesh = go.GetComponent<TextMesh>())
        o["text"] = mesh->text;
    else if (auto label = go.GetComponent<ui::Text>())
        o["text"] = label->text;
    return o;
}

json ControllerJson(const Engine& engine) {
    // Stays null when no Inspectable is found. A FieldWriter turns it into an object, so a
    // behaviour that writes no fields gives {}.
    json fields;
    bool found = false;
    engine.ForEachObject([&](GameObject& go) {
        // Returning from the callback ends only this visit, so found is what makes the later
        // objects be skipped.
        if (found)
            return;
        for (const auto& c : go.components())
            if (const auto* i = dynamic_cast<const Inspectable*>(c.get())) {
                FieldWriter w(fields);
                i->Inspect(w);
                found = true;
                return;
            }
    });
    return fields;
}

json StoreJson(const KeyValueStore& store) {
    json out = json::object();
    // The ToJson overload follows the type held, so a stored 0.1f shows as 0.1.
    for (const auto& e : store.All())
        std::visit([&](const auto& v) { out[e.key] = ToJson(v); }, e.value);
    return out;
}

}  // namespace

json TakeSnapshot(const Engine& engine) {
    const Services& s = engine.services;
    json objects = json::array();
    engine.ForEachObject([&](GameObject& go) { objects.push_back(ObjectJson(go)); });
    json host = json::array();
    for (const auto& call : s.host->calls())
        host.push_back({{"method", call.method}, {"args", call.args}});
    const Scene* scene = engine.activeScene();
    json snapshot = {{"frame", engine.frameCount()},
                     {"time", ToJson(engine.time())},
                     {"scene", scene ? json(scene->name()) : json()},
                     {"controller", ControllerJson(engine)},
                     {"objects", objects},
                     {"store", StoreJson(*s.store)},
                     {"host", host},
                     {"quitRequested", s.shell->quitRequested()},
                     {"urls", s.shell->urls()},
                     {"sounds", s.shell->sounds()},
                     {"log", engine.log.lines()}};
    // Any text may hold bytes that are not UTF-8; written escaped, the snapshot can always be
    // written out.
    MakeTextsValid(snapshot);
    return snapshot;
}

}  // namespace engine
