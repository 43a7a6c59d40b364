/*
 * Builds the bridge's object from a one-row table and adds its component, doing nothing while an
 * instance already exists.
 */
#include "game/scenes/BridgeObject.h"

#include "game/native/KorvantaCMS.h"
#include "game/scenes/SceneRows.h"

namespace game::scenes {

void AddBridgeObject(engine::Scene& scene) {
    if (KorvantaCMS::Instance())
        return;
    const ObjectRow rows[] = {{.name = "KorvantaCMS"}};
    SceneIndex index;
    BuildRows(scene, rows, index);
    index["KorvantaCMS"].AddComponent<KorvantaCMS>();
}

}  // namespace game::scenes
