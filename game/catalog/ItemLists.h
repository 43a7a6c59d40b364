#pragma once

#include <string>
#include <vector>

#include "engine/resources/Texture.h"
#include "game/EngineNames.h"

namespace game {

// The item lists, their entries' templates and what building and scrolling them keeps.
class ItemLists {
  public:
    Ref<GameObject> hairScrollerHolder, topScrollerHolder, pantsScrollerHolder, shoesScrollerHolder,
        dressScrollerHolder, accScrollerHolder, bgScrollerHolder;
    // Templates the entries are cloned from.
    Ref<GameObject> colorCube, colorClothes, textureThumb, lastChild;
    Ref<GameObject> kategorije;
    // The lock badge, looked up when created.
    Ref<GameObject> lockedItem;
    // Every thumbnail preview, decoded at scene build so that no panel waits for the disk;
    // held here so that unloading unused assets keeps them.
    std::vector<engine::TexturePtr> previewPictures;

    // Where the next entry goes, the running entry number and the last entry made.
    float pomPos = 0;
    int rBr = 0;
    Ref<GameObject> newItem;
    // The entry tapped and the name of the list item it stands for.
    Ref<GameObject> selectedItem;
    std::string category, texcat;
};

}  // namespace game
