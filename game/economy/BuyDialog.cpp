// The buy dialog rests under the bottom menu, out of sight, whenever it is not open.
#include "engine/components/AudioSource.h"
#include "engine/components/BoxCollider.h"
#include "game/economy/Wallet.h"
#include "game/wardrobe/Stages.h"

namespace game {

void Wallet::ParkBuyDialog() {
    StowBuyDialog();
    zzBuyItem->transform().GetChild(0).gameObject().GetComponent<engine::BoxCollider>()->enabled =
        true;
    stages_->click->Play();
}

void Wallet::StowBuyDialog() {
    Transform& dialog = zzBuyItem->transform();
    dialog.SetParent(stages_->bottomMenu);
    dialog.setLocalPosition({0, -30, 0});
}

}  // namespace game
