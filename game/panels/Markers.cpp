// The markers that show what is chosen: parked out of sight, or on the entry they mark.
#include "game/panels/Panels.h"

namespace game {

void Panels::PlaceSelector(Transform& marker, GameObject& entry) {
    const Vector3 at = entry.transform().position();
    marker.setPosition({at.x, at.y, selectorNeutralPosition.z});
    marker.SetParent(&entry.transform());
}

void Panels::ParkMarker(Transform& marker) {
    marker.SetParent(nullptr);
    marker.setPosition(selectorNeutralPosition);
}

void Panels::PlaceOnListEntry(Transform& marker, GameObject& entry) {
    marker.SetParent(&entry.transform());
    marker.setLocalPosition({0, 0, -1});
    marker.setLocalScale({1.5f, 1.5f, 1.5f});
}

void Panels::resetSelectors() {
    for (auto* m : {&selectorHair, &selectorOko, &selectorTop, &selectorDress, &selectorPants,
                    &selectorShoes, &selectorCarapa, &selectorOgrlica, &selectorTasna,
                    &selectorNarukvica, &selectorNaocare, &selectorAcc})
        ParkMarker(**m);
}

}  // namespace game
