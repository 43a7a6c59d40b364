#include <string>

#include "engine/components/Renderer.h"
#include "engine/core/Engine.h"
#include "game/economy/Credits.h"
#include "game/economy/UnsavedCoins.h"
#include "game/economy/Wallet.h"
#include "game/wardrobe/Stages.h"

namespace game {

namespace {
constexpr int kLikeReward = 500;
}

void Wallet::Liked() {
    engine::KeyValueStore& store = engine::PlayerPrefs::store();
    // Each message pays: the manager sends it once per page. The reward is kept in the commit
    // that marks the like done, so neither comes without the other.
    KeepCredit(store, kLikeReward, {{"Liked", 1}}, "the like's reward");
    host_->StartCoroutine(smallDelayMoneyAnim(std::to_string(kLikeReward)), "smallDelayMoneyAnim");
    RetireLikeOffer();
}

void Wallet::RetireLikeOffer() {
    auto liked = engine::Find("TeksturaPosleLike");
    buyCoinsScreen->GetComponent<engine::Renderer>()->setMaterial(
        liked->GetComponent<engine::Renderer>()->material());
    buyCoinsScreen->transform()
        .Find("BuyPaket_FacebookLike")
        ->gameObject()
        .GetComponent<engine::BoxCollider>()
        ->enabled = false;
}

void Wallet::FacebookPosted(std::string error) {
    engine::Debug::Log("FacebookPosted nesto, event: " + error + " <<>>");
    if (stages_->button_Store_3->gameObject().activeSelf())
        stages_->button_Store_3->gameObject().SetActive(false);
    engine::KeyValueStore& store = engine::PlayerPrefs::store();
    if (!store.HasKey("FacebookLogin")) {
        store.SetInt("FacebookLogin", 1);
        store.Save();
    }
}

}  // namespace game
