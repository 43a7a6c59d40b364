// The rate dialog and the store page it leads to.
#include <string>

#include "engine/components/BoxCollider.h"
#include "engine/core/Engine.h"
#include "game/economy/Photos.h"
#include "game/wardrobe/Stages.h"

namespace game {

using engine::Engine;

namespace {

constexpr const char* kAlreadyRated = "AlreadyRated";

void Collider(GameObject& g, bool on) {
    g.GetComponent<engine::BoxCollider>()->enabled = on;
}

}  // namespace

std::string Stages::StoreLink() {
    return Engine::current().Setting("storeLink", "https://www.example.com/dressup");
}

std::string Stages::RateProbeLink() {
    return Engine::current().Setting("rateProbeLink", "https://www.example.com/");
}

void Stages::OfferRating() {
    if (engine::PlayerPrefs::store().GetInt(kAlreadyRated, 0) == 1 || photos_->N0Clicks % 10 != 0)
        return;
    rateHolder->SetActive(true);
    // The bar under the dialog takes no taps meanwhile.
    SwitchStageColliders(false);
}

engine::Routine Stages::openingPage(std::string url) {
    auto probe =
        Engine::current().services.web->Get(RateProbeLink(), engine::WebRequest::Kind::Text);
    co_await probe;
    if (!probe->error.empty()) {
        // Not rated yet, so the dialog comes back after the next tenth photo.
        noInternetConnection->SetActive(true);
        co_return;
    }
    rateHolder->SetActive(false);
    engine::KeyValueStore& store = engine::PlayerPrefs::store();
    store.SetInt(kAlreadyRated, 1);
    store.Save();
    Engine::current().services.shell->OpenURL(url);
}

void Stages::AnswerRating(bool rate) {
    rateHolder->SetActive(false);
    if (rate)
        host_->StartCoroutine("openingPage", StoreLink());
    SwitchStageColliders(true);
}

void Stages::SwitchStageColliders(bool on) {
    Collider(button_Back_1->GetChild(0).gameObject(), on);
    Collider(button_MoreGames_2->GetChild(2).gameObject(), on);
    Collider(button_Next_4->GetChild(3).gameObject(), on);
}

}  // namespace game
