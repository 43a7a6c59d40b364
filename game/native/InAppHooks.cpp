// The wardrobe's purchase buttons and the coin shop's like offer.
#include "engine/core/Engine.h"
#include "game/economy/Wallet.h"
#include "game/native/Bindings.h"
#include "game/native/FacebookManager.h"
#include "game/native/KorvantaCMS.h"

namespace game {

void Wallet::InAppRequest(const std::string& product) {
    KorvantaInAppBinding::sendMessage(product);
}

void Wallet::OpenLikePage() {
    FacebookManager::state().stranica = "Vavoru";
    engine::Engine::current().SendMessage(*engine::Find("FacebookManager"), "OpenPage");
}

// The pack prices the native side told the bridge, once it has.
std::optional<std::array<std::string, 4>> Wallet::BridgePrices() const {
    return KorvantaCMS::state().cene;
}

}  // namespace game
