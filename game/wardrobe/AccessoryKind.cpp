// A tap on an accessory kind in the item list: empty the strip and let the kind fill it.
#include <exception>

#include "engine/core/Engine.h"
#include "game/catalog/SceneLookup.h"
#include "game/wardrobe/PickingTables.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

void Scrolling::OpenAccessoryKind() {
    const std::string name = clickedItem;
    click->Play();
    PlaceOnListEntry(*selectorAcc, *ChildNamed(*hairScrollerHolder, name));
    selectedItemName = name;

    Transform& strip = accScrollerHolder->transform();
    const Vector3 list = hairScrollerHolder->transform().position();
    strip.setPosition({colorHolder->transform().position().x, list.y, list.z});
    for (Ref<Transform>* m :
         {&selectorOgrlica, &selectorTasna, &selectorNarukvica, &selectorNaocare})
        ParkMarker(**m);
    DestroyEntries(strip);
    accScrollerHolder->SetActive(true);

    const std::string_view builder = StripBuilderFor(name);
    if (!builder.empty())
        FillAccessoryStrip(std::string(builder));

    // The strip builder may have set its own collider; the kind's open size wins.
    try {
        click->Play();
        category = name;
        selectedItem = engine::Find(name);
        PlaceSelector(*selectorAcc, *ChildNamed(*hairScrollerHolder, name));
        if (selectedItem)
            SetDollCollider(zoomedOutOnClick ? Vector3{6.5f, 19, 6.5f} : Vector3{2.5f, 19, 2.5f},
                            !zoomedOutOnClick);
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("Toga nema: ") + e.what());
    }
}

}  // namespace game
