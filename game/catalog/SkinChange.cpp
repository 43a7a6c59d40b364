// A skin entry swaps the body's two materials and keeps the make-up and tights on the new skin.
#include "engine/components/Animation.h"
#include "engine/core/Engine.h"
#include "game/catalog/SceneLookup.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

// A clickedItem other than "Skin01" to "Skin04" leaves tempMats as it was, but those materials are
// still applied and the idle clip still starts.
void Scrolling::promeniKozu() {
    click->Play();
    for (const char* skin : {"01", "02", "03", "04"}) {
        if (clickedItem != std::string("Skin") + skin)
            continue;
        // Only ever grows the list: slots 0 and 1 must exist before they are assigned, and further
        // slots are kept.
        tempMats.resize(std::max<size_t>(tempMats.size(), 2));
        tempMats[0] = engine::Resources::Load<engine::Material>(std::string("BodySkin") + skin);
        tempMats[1] = engine::Resources::Load<engine::Material>(std::string("HeadSkin") + skin);
        // The decals are set on each newly loaded material, since make-up belongs to the head in
        // slot 1 and tights to the body in slot 0.
        if (tempMats[1])
            tempMats[1]->SetTexture("_DecalTex", tempSminka);
        if (tempMats[0])
            tempMats[0]->SetTexture("_DecalTex", tempCarapa);
    }
    if (Ref<GameObject> entry = ChildNamed(*hairScrollerHolder, clickedItem)) {
        selectorHair->SetParent(&entry->transform());
        selectorHair->setLocalPosition({0, 0, -1});
    }
    ChildNamed(*doll, "Telo")->GetComponent<engine::Renderer>()->setMaterials(tempMats);
    doll->GetComponent<engine::Animation>()->Play(curTasna ? "IdleTasna" : "Idle");
}

}  // namespace game
