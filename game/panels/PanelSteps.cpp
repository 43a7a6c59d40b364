#include "game/panels/PanelSteps.h"

#include "engine/base/Errors.h"
#include "engine/base/Ref.h"
#include "engine/components/BoxCollider.h"

namespace game::panel_steps {

namespace {

constexpr int kZoomedOutClosedSlot = 7;
constexpr float kAtRest = 0.05f;

struct KindFields {
    std::string_view kindWord;
    AccessoryFields fields;
};
const KindFields kFields[] = {
    {"Naocare", {&Scrolling::curNaocare, &Scrolling::selectorNaocare}},
    {"Narukvica", {&Scrolling::curNarukvica, &Scrolling::selectorNarukvica}},
    {"Ogrlica", {&Scrolling::curOgrlica, &Scrolling::selectorOgrlica}},
    {"Torbica", {&Scrolling::curTasna, &Scrolling::selectorTasna}},
};

}  // namespace

void OpenPanelCollider(Scrolling& s) {
    engine::BoxCollider& box = *s.dollCollider;
    if (s.zoomedOutOnClick) {
        box.size = {6.5f, 19, 6.5f};
        box.center = Vector3::zero();
        return;
    }
    box.size = s.lastColliderSize2 = {2.5f, 19, 2.5f};
    box.center = s.lastColliderCenter2 = Vector3::zero();
}

void TogglePanel(Scrolling& s, bool shown, int closedSlot, const Vector3& closedSize,
                 const Vector3& closedCenter, const std::function<void()>& close) {
    if (!shown || s.selectedItemName != s.previousItemName) {
        s.previousItemName = s.selectedItemName;
        return;
    }
    // A tap while the list still coasts upward leaves the panel open.
    if (s.force <= kAtRest) {
        close();
        engine::BoxCollider& box = *s.dollCollider;
        if (s.zoomedOutOnClick) {
            s.camMove = kZoomedOutClosedSlot;
            box.size = {7.5f, 19, 7.5f};
            box.center = Vector3::zero();
        } else {
            s.camMove = closedSlot;
            box.size = closedSize;
            box.center = closedCenter;
        }
    }
    s.previousItemName.clear();
}

void PlaceOnTile(Transform& marker, const Ref<GameObject>& tile) {
    marker.SetParent(tile ? &tile->transform() : nullptr);
    marker.setLocalPosition({0, 0, -1});
    marker.setLocalScale({1.5f, 1.5f, 1.5f});
}

AccessoryFields FieldsOf(const AccessoryStripKind& kind) {
    for (const KindFields& f : kFields)
        if (f.kindWord == kind.kind.kindWord)
            return f.fields;
    throw engine::MissingReference("no fields for \"" + std::string(kind.kind.kindWord) + "\"");
}

}  // namespace game::panel_steps
