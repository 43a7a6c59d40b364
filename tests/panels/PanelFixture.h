#pragma once

#include <string>

#include "engine/components/Renderer.h"
#include "game/catalog/ItemProperties.h"
#include "game/wardrobe/GarmentKind.h"
#include "tests/support/WardrobeRun.h"

namespace panels_test {

using engine::Color;
using engine::GameObject;
using engine::Transform;

// The real wardrobe and what the panel tests read of its entries.
class PanelRun : public wardrobe_test::WardrobeRun {
  protected:
    static Color EntryColour(Transform& entry) {
        return entry.gameObject().GetComponent<engine::Renderer>()->material()->color();
    }
    static bool HasBadge(Transform& entry) {
        return entry.childCount() > 0 && entry.GetChild(0).name() == "LockedItem(Clone)";
    }
    bool Errors() const { return !testing_support::ErrorLines(engine.log).empty(); }
};

// A garment worn as a tap in the list leaves it before the builder runs.
class PanelTest : public PanelRun {
  protected:
    void SetUp() override { Start(); }

    // Wears the doll object `item` as `kind` and opens the colour-panel frame.
    GameObject& Wear(game::GarmentKind kind, const std::string& item) {
        game::Scrolling& s = c();
        engine::Ref<GameObject> g = engine::RefTo(s.doll->transform().Find(item)->gameObject());
        g->SetActive(true);
        engine::Ref<GameObject>* fields[] = {&s.curTop, &s.curDress, &s.curPants, &s.curShoes};
        *fields[kind] = g;
        s.clickedItem = s.category = s.selectedItemName = item;
        s.colorPickerBound->gameObject().SetActive(true);
        return *g;
    }
    engine::Transform& Panel(game::GarmentKind kind) {
        game::Scrolling& s = c();
        engine::Ref<GameObject> panels[] = {s.colorHolderTop, s.colorHolderDress,
                                            s.colorHolderPants, s.colorHolderShoes};
        return panels[kind]->transform();
    }
    engine::Transform& Marker(game::GarmentKind kind) {
        game::Scrolling& s = c();
        engine::Ref<Transform> markers[] = {s.selectorColorTop, s.selectorColorDress,
                                            s.selectorColorPants, s.selectorColorShoes};
        return *markers[kind];
    }
    // The material a tapped cube colours: the second of a two-material garment but a top's.
    static engine::Material& ColourMaterial(GameObject& g, game::GarmentKind kind) {
        auto r = g.GetComponent<engine::Renderer>();
        if (kind != game::kTop && r->sharedMaterials.size() == 2)
            return *r->materials()[1];
        return *r->material();
    }
};

}  // namespace panels_test
