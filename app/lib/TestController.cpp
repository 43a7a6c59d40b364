/*
 * Counts taps and keeps the label in step with the count. Start reads the stored count before the
 * first Show; Update turns a released tap into a ray, and a hit changes the count, the tint and
 * the store, then the label. Show dereferences labelObject, so the scene must link it before Start
 * runs.
 */
#include "app/lib/TestController.h"

#include "engine/components/Camera.h"
#include "engine/components/Physics.h"
#include "engine/components/Renderer.h"
#include "engine/components/TextMesh.h"

namespace dressup {

using namespace engine;

void TestController::Start() {
    taps = PlayerPrefs::store().GetInt(kTapsKey, 0);
    Show();
}

void TestController::Update() {
    // A tap counts where the finger comes up, as buttons of the game do.
    PlatformInput& in = Engine::current().input;
    if (!in.GetMouseButtonUp(0))
        return;
    RaycastHit hit;
    if (!Physics::Raycast(Camera::main()->ScreenPointToRay(in.mousePosition()), hit))
        return;
    GameObject& quad = hit.collider->gameObject();
    ++taps;
    lastTapped = RefTo(quad);
    // Without a Renderer the earlier tint stays, but the tap still counts.
    if (auto r = quad.GetComponent<Renderer>())
        tint = r->sharedMaterial()->color();
    PlayerPrefs::store().SetInt(kTapsKey, taps);
    Show();
}

void TestController::SetLabel(std::string text) {
    label = std::move(text);
    Show();
}

void TestController::Show() {
    // With label "ready" and three taps the text is "ready 3".
    labelObject->GetComponent<TextMesh>()->text = label + " " + std::to_string(taps);
}

void TestController::Inspect(FieldWriter& out) const {
    out.Field("taps", taps);
    out.Field("label", label);
    out.Field("tint", tint);
    out.Field("lastTapped", lastTapped);
}

void TestController::DeclareMethods(MethodTable& table) {
    // The name given here is the one a message must carry to reach the private SetLabel.
    table.Method("SetLabel", &TestController::SetLabel);
}

}  // namespace dressup
