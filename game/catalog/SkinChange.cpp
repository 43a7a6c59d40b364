// A skin entry swaps the body's two materials and keeps the make-up and tights on the new skin.
#include "engine/components/Animation.h"
#include "engine/core/Engine.h"
#include "game/catalog/ItemLists.h"
#include "game/catalog/SceneLookup.h"
#include "game/panels/Panels.h"
#include "game/wardrobe/Gesture.h"
#include "game/wardrobe/Outfit.h"
#include "game/wardrobe/Stages.h"

namespace game {

void ItemLists::promeniKozu() {
    stages_->click->Play();
    // clickedItem must equal one of the four names exactly; "Skin02", for example, loads
    // "BodySkin02" and "HeadSkin02". Any other name leaves tempMats as it was, and the steps after
    // the loop still run.
    for (const char* skin : {"01", "02", "03", "04"}) {
        if (gesture_->clickedItem != std::string("Skin") + skin)
            continue;
        // The resize only grows the list, so slots 0 (body) and 1 (head) exist before they are
        // written and any further slots survive.
        outfit_->tempMats.resize(std::max<size_t>(outfit_->tempMats.size(), 2));
        outfit_->tempMats[0] =
            engine::Resources::Load<engine::Material>(std::string("BodySkin") + skin);
        outfit_->tempMats[1] =
            engine::Resources::Load<engine::Material>(std::string("HeadSkin") + skin);
        if (outfit_->tempMats[1])
            outfit_->tempMats[1]->SetTexture("_DecalTex", outfit_->tempSminka);
        if (outfit_->tempMats[0])
            outfit_->tempMats[0]->SetTexture("_DecalTex", outfit_->tempCarapa);
    }
    // The marker stays where it is when the scroller has no child of that name.
    if (Ref<GameObject> entry = ChildNamed(*hairScrollerHolder, gesture_->clickedItem)) {
        panels_->selectorHair->SetParent(&entry->transform());
        panels_->selectorHair->setLocalPosition({0, 0, -1});
    }
    // Both materials must be in tempMats by now, since the renderer is given the whole list at
    // once.
    ChildNamed(*outfit_->doll, "Telo")
        ->GetComponent<engine::Renderer>()
        ->setMaterials(outfit_->tempMats);
    outfit_->doll->GetComponent<engine::Animation>()->Play(outfit_->curTasna ? "IdleTasna"
                                                                             : "Idle");
}

}  // namespace game
