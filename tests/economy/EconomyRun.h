#pragma once

#include <string>

#include "engine/components/Animation.h"
#include "engine/components/TextMesh.h"
#include "game/catalog/ItemProperties.h"
#include "tests/support/WardrobeRun.h"

namespace economy_test {

using engine::Color;
using engine::GameObject;

// The wardrobe started with a balance, and the entries a purchase is made on.
class EconomyRun : public wardrobe_test::WardrobeRun {
  protected:
    // Starts with that many coins stored; the other seeds run before the scene loads too.
    void StartWith(float coins, const std::function<void(engine::Engine&)>& more = {}) {
        Start([coins, more](engine::Engine& e) {
            e.services.store->SetFloat("money", coins);
            if (more)
                more(e);
        });
    }
    engine::KeyValueStore& store() { return *engine.services.store; }
    engine::FakeWeb& web() { return static_cast<engine::FakeWeb&>(*engine.services.web); }
    std::string Label() { return c().wallet.money_text->text; }
    bool BadgeShown(GameObject& entry) {
        return entry.transform().GetChild(0).gameObject().activeSelf();
    }

    GameObject& HairListEntry(const std::string& name) {
        c().lists.ucitajHair();
        return c().lists.hairScrollerHolder->transform().Find(name)->gameObject();
    }
    GameObject& LockedHairCube(const Color& colour) {
        c().panels.colorPickerBound->gameObject().SetActive(true);
        c().lists.category = "frizura07_fin_sk";
        c().lists.LoadColorsZaFrizure(12, c().lists.colorCube, c().panels.colorHolder, colour, "12",
                                      0.05f, Color::white(), "", Color::white(), "locked");
        return c().panels.colorHolder->transform().GetChild(0).gameObject();
    }
    // A locked shared-texture thumbnail of the top panel.
    GameObject& LockedThumbnail(const std::string& index, const Color& tint) {
        c().panels.colorPickerBound->gameObject().SetActive(true);
        c().lists.texcat = "Top";
        c().lists.LoadUniversalTextures("majica12_fin_sk", c().lists.textureThumb,
                                        c().panels.colorHolderTop, index, 11, tint, "",
                                        Color::white());
        Transform& panel = c().panels.colorHolderTop->transform();
        return panel.GetChild(static_cast<int>(panel.childCount()) - 1).gameObject();
    }
    GameObject& LockedGlasses() {
        c().lists.accScrollerHolder->SetActive(true);
        c().lists.pomPos = 1.2f;
        c().lists.LoadItemsAcc(c().lists.lastChild, "Naocare", "05_fin_sk", nullptr, "03", "", "",
                               "", 1, {0.5f, 0.25f, 1, 1}, {1, 0, 0, 1}, "locked");
        return *c().lists.newItem;
    }

    // Opens the buy dialog on the entry and confirms it.
    void Buy(GameObject& entry) {
        c().lists.selectedItem = engine::RefTo(entry);
        c().wallet.LockedItemClicked();
        c().wallet.BuyLockedItem();
    }
    GameObject& Dialog() { return *c().wallet.zzBuyItem; }
    bool DialogOnBottomMenu() {
        return Dialog().transform().parentPtr() == c().stages.bottomMenu.get() &&
               Dialog().transform().localPosition() == engine::Vector3(0, -30, 0);
    }

    using Transform = engine::Transform;
};

}  // namespace economy_test
