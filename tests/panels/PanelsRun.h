#pragma once

#include <string>
#include <vector>

#include "engine/components/Animation.h"
#include "engine/components/ui/Text.h"
#include "game/catalog/ItemProperties.h"
#include "game/catalog/UnlockList.h"
#include "game/data/AccessoryKinds.h"
#include "tests/support/Approx.h"
#include "tests/support/WardrobeRun.h"

namespace panels_test {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using testing_support::Near;

// The real wardrobe, with the accessory strip opened as the accessory-kind tap opens it.
class PanelsRun : public wardrobe_test::WardrobeRun {
  protected:
    void SetUp() override { Start(); }

    // The strip opened afresh for the kind: see TapKind.
    void OpenStrip(const game::AccessoryStripKind& kind) {
        c().gesture.previousItemName.clear();
        TapKind(kind);
        // The old tiles go at the end of the frame, before any tap reaches the new ones.
        Frames(1);
    }
    // As a tap on the kind's entry: the strip emptied, shown and its markers parked, then
    // filled by the kind's builder, which may close it again.
    void TapKind(const game::AccessoryStripKind& kind) {
        auto s = c();
        engine::Transform& strip = s.lists.accScrollerHolder->transform();
        for (auto* m : {&s.panels.selectorOgrlica, &s.panels.selectorTasna,
                        &s.panels.selectorNarukvica, &s.panels.selectorNaocare})
            s.panels.ParkMarker(**m);
        for (engine::Transform* t : strip.children())
            engine::Destroy(t->gameObject());
        strip.DetachChildren();
        s.lists.accScrollerHolder->SetActive(true);
        s.gesture.selectedItemName = "Accessories" + std::string(KindEntryWord(kind));
        s.panels.FillAccessoryStrip(std::string(kind.builder));
    }
    // The kind's entry in the accessories list ("Naocare" for glasses, "Tasne" for bags).
    static std::string_view KindEntryWord(const game::AccessoryStripKind& kind) {
        return kind.kind.kindWord == "Naocare"     ? "Naocare"
               : kind.kind.kindWord == "Narukvica" ? "Narukvice"
               : kind.kind.kindWord == "Ogrlica"   ? "Ogrlice"
                                                   : "Tasne";
    }
    static const game::AccessoryStripKind& Kind(std::string_view kindWord) {
        for (const auto& k : game::AccessoryStripKinds())
            if (k.kind.kindWord == kindWord)
                return k;
        throw std::logic_error("no kind");
    }
    GameObject& Tile(int i) {
        return c().lists.accScrollerHolder->transform().GetChild(i).gameObject();
    }
    std::string TileName(std::string_view kindWord, int variant) {
        OpenStrip(Kind(kindWord));
        return Tile(variant).name();
    }
    // Taps a tile as the main loop does, with the press and the release on it.
    void TapTile(const std::string& name) {
        auto s = c();
        s.gesture.clickedItem = s.gesture.releasedItem = name;
        if (name.rfind("_no", 0) == 0)
            s.panels.NoAccessoriesSelected();
        else if (name.rfind("Naocare", 0) == 0)
            s.panels.NaocareSelected(name);
        else if (name.rfind("Narukvica", 0) == 0)
            s.panels.NarukvicaSelected(name);
        else if (name.rfind("Ogrlica", 0) == 0)
            s.panels.OgrlicaSelected(name);
        else
            s.panels.TasnaSelected(name);
    }
    // Opens the kind's strip and wears variant n (1 to 16) from it; a locked one is bought first.
    void WearVariant(std::string_view kindWord, int n) {
        if (n > game::kVariantsPerPage) {
            const std::string key = game::KindUnlockList(kindWord);
            engine.services.store->SetString(key, engine.services.store->GetString(key) +
                                                      (n < 10 ? "0" : "") + std::to_string(n) +
                                                      "#");
        }
        TapTile(TileName(kindWord, n));
    }

    GameObject& DollChild(const std::string& name) {
        return c().outfit.doll->transform().Find(name)->gameObject();
    }
    engine::Material& MaterialOf(const std::string& dollChild) {
        return *DollChild(dollChild).GetComponent<engine::Renderer>()->material();
    }
    std::vector<std::string> ShownWithPrefix(const std::string& prefix) {
        std::vector<std::string> out;
        for (engine::Transform* t : c().outfit.doll->transform().children())
            if (t->gameObject().name().rfind(prefix, 0) == 0 && t->gameObject().activeSelf())
                out.push_back(t->gameObject().name());
        return out;
    }
    engine::Animation& DollAnimation() {
        return *c().outfit.doll->GetComponent<engine::Animation>();
    }
    static bool HasBadge(GameObject& g) {
        return g.transform().childCount() > 0 &&
               g.transform().GetChild(0).gameObject().name() == "LockedItem(Clone)";
    }
    static std::string Label(GameObject& g) {
        auto t = g.GetComponent<engine::ui::Text>();
        return t ? t->text : "<none>";
    }
    engine::TexturePtr Picture(const std::string& path) {
        return engine::Resources::Load<engine::Texture>(path);
    }
    bool LoggedError() const { return !testing_support::ErrorLines(engine.log).empty(); }
};

}  // namespace panels_test
