// A tap on an accessory kind in the item list: empty the strip and let the kind fill it.
#include <exception>

#include "engine/core/Engine.h"
#include "game/catalog/SceneLookup.h"
#include "game/wardrobe/PickingTables.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

void Scrolling::OpenAccessoryKind() {
    const std::string name = gesture.clickedItem;
    stages.click->Play();
    panels.PlaceOnListEntry(*panels.selectorAcc, *ChildNamed(*lists.hairScrollerHolder, name));
    gesture.selectedItemName = name;

    Transform& strip = lists.accScrollerHolder->transform();
    const Vector3 list = lists.hairScrollerHolder->transform().position();
    strip.setPosition({panels.colorHolder->transform().position().x, list.y, list.z});
    for (Ref<Transform>* m : {&panels.selectorOgrlica, &panels.selectorTasna,
                              &panels.selectorNarukvica, &panels.selectorNaocare})
        panels.ParkMarker(**m);
    lists.DestroyEntries(strip);
    lists.accScrollerHolder->SetActive(true);

    const std::string_view builder = StripBuilderFor(name);
    if (!builder.empty())
        panels.FillAccessoryStrip(std::string(builder));

    // The strip builder may have set its own collider; the kind's open size wins.
    try {
        stages.click->Play();
        lists.category = name;
        lists.selectedItem = engine::Find(name);
        panels.PlaceSelector(*panels.selectorAcc, *ChildNamed(*lists.hairScrollerHolder, name));
        if (lists.selectedItem)
            SetDollCollider(
                stages.zoomedOutOnClick ? Vector3{6.5f, 19, 6.5f} : Vector3{2.5f, 19, 2.5f},
                !stages.zoomedOutOnClick);
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("Toga nema: ") + e.what());
    }
}

}  // namespace game
