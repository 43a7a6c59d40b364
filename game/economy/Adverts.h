#pragma once

#include <string>

#include "engine/base/Routine.h"
#include "engine/scene/Behaviour.h"
#include "game/EngineNames.h"

namespace game {

class Wallet;
class Stages;

// The adverts: the native side's advert actions, the rewarded video and the house advert.
class Adverts {
  public:
    // The house advert and the store link it opens.
    Ref<GameObject> zantoAd;
    std::string iTunesLink;

    // ---- adverts
    // Asks the native side to run an advert action ("Back", "Gift", "Save", "Reward").
    static void ShowAdCMS(const std::string& akcija);
    // The rewarded video the coin shop offers.
    void PlayVideoV4VC();
    // The native side offers a house advert: "#!tuvokasmer!#"-separated fields, the store
    // link first and the picture address fourth.
    void ShowAd(std::string description);
    engine::Routine ShowAds(std::string link);
    engine::Routine showZantoAdPanel();
    engine::Routine GoAwayZantoAd();

    // ---- links to the parts it works with and to the behaviour that runs its routines, set by
    // the controller that holds them all
    Wallet* wallet_ = nullptr;
    Stages* stages_ = nullptr;
    engine::Behaviour* host_ = nullptr;
};

}  // namespace game
