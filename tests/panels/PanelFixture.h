#pragma once

#include <algorithm>
#include <string>

#include "engine/components/Renderer.h"
#include "game/catalog/ItemProperties.h"
#include "game/data/ItemKinds.h"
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

    // Where a garment kind stands in the fixture's own lists: top, dress, trousers, shoes.
    static size_t GarmentIndex(game::ItemKind kind) {
        const game::ItemKind order[] = {game::ItemKind::Top, game::ItemKind::Dress,
                                        game::ItemKind::Pants, game::ItemKind::Shoes};
        return static_cast<size_t>(std::find(std::begin(order), std::end(order), kind) -
                                   std::begin(order));
    }

    // Wears the doll object `item` as `kind` and opens the colour-panel frame.
    GameObject& Wear(game::ItemKind kind, const std::string& item) {
        auto s = c();
        engine::Ref<GameObject> g =
            engine::RefTo(s.outfit.doll->transform().Find(item)->gameObject());
        g->SetActive(true);
        engine::Ref<GameObject>* fields[] = {&s.outfit.curTop, &s.outfit.curDress,
                                             &s.outfit.curPants, &s.outfit.curShoes};
        *fields[GarmentIndex(kind)] = g;
        s.gesture.clickedItem = s.lists.category = s.gesture.selectedItemName = item;
        s.panels.colorPickerBound->gameObject().SetActive(true);
        return *g;
    }
    engine::Transform& Panel(game::ItemKind kind) {
        auto s = c();
        engine::Ref<GameObject> panels[] = {s.panels.colorHolderTop, s.panels.colorHolderDress,
                                            s.panels.colorHolderPants, s.panels.colorHolderShoes};
        return panels[GarmentIndex(kind)]->transform();
    }
    engine::Transform& Marker(game::ItemKind kind) {
        auto s = c();
        engine::Ref<Transform> markers[] = {s.panels.selectorColorTop, s.panels.selectorColorDress,
                                            s.panels.selectorColorPants,
                                            s.panels.selectorColorShoes};
        return *markers[GarmentIndex(kind)];
    }
    // The material a tapped cube colours: the second of a two-material garment but a top's.
    static engine::Material& ColourMaterial(GameObject& g, game::ItemKind kind) {
        auto r = g.GetComponent<engine::Renderer>();
        if (kind != game::ItemKind::Top && r->sharedMaterials.size() == 2)
            return *r->materials()[1];
        return *r->material();
    }
};

}  // namespace panels_test
