// A tap on an accessory kind in the item list: empty the strip and let the kind fill it.
#include <exception>

#include "engine/core/Engine.h"
#include "game/catalog/SceneLookup.h"
#include "game/wardrobe/PickingTables.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

// The clicked entry's name does three jobs: it finds the entry to mark, picks the strip builder
// and becomes the list's category.
void Outfit::OpenAccessoryKind() {
    const std::string name = gesture_->clickedItem;
    stages_->click->Play();
    panels_->PlaceOnListEntry(*panels_->selectorAcc,
                              *ChildNamed(*lists_->hairScrollerHolder, name));
    gesture_->selectedItemName = name;

    // The strip takes its x from the colour holder and its y and z from the item list, so wherever
    // it was scrolled before, it starts level with the list.
    Transform& strip = lists_->accScrollerHolder->transform();
    const Vector3 list = lists_->hairScrollerHolder->transform().position();
    strip.setPosition({panels_->colorHolder->transform().position().x, list.y, list.z});
    for (Ref<Transform>* m : {&panels_->selectorOgrlica, &panels_->selectorTasna,
                              &panels_->selectorNarukvica, &panels_->selectorNaocare})
        panels_->ParkMarker(**m);
    lists_->DestroyEntries(strip);
    lists_->accScrollerHolder->SetActive(true);

    // An empty builder name skips the filling only: the strip stays active and empty, and the
    // category and collider steps below still run.
    const std::string_view builder = StripBuilderFor(name);
    if (!builder.empty())
        panels_->FillAccessoryStrip(std::string(builder));

    // The strip builder may have set its own collider; the kind's open size wins.
    try {
        stages_->click->Play();
        lists_->category = name;
        lists_->selectedItem = engine::Find(name);
        panels_->PlaceSelector(*panels_->selectorAcc,
                               *ChildNamed(*lists_->hairScrollerHolder, name));
        // Find may give null for the name, and then the doll keeps its present collider. Otherwise
        // zoomedOutOnClick picks the kind's zoomed or normal collider, and its negation goes along
        // as the last argument.
        if (lists_->selectedItem)
            stages_->SetDollCollider(stages_->zoomedOutOnClick
                                         ? KindRow(ItemKind::Accessories).zoomedCollider
                                         : KindRow(ItemKind::Accessories).collider,
                                     !stages_->zoomedOutOnClick);
    } catch (const std::exception& e) {
        // An exception ends only the steps after the one that threw; the strip filled above stays,
        // and category may already be set.
        engine::Debug::Log(std::string("Toga nema: ") + e.what());
    }
}

}  // namespace game
