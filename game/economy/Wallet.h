#pragma once

#include <string>
#include <vector>

#include "engine/components/TextMesh.h"
#include "game/EngineNames.h"

namespace game {

// The coins: the balance and its label, buying, the coin shop, reported credits and the daily
// reward.
class Wallet {
  public:
    float money = 500;
    Ref<Transform> moneyPlaceHolder;
    // Looked up when created.
    Ref<GameObject> zzBuyItem;
    Ref<engine::TextMesh> money_text;
    Ref<GameObject> buyCoinsScreen, dailyRewards, dailyRewardsScreen, loseMoney, coinGainEffect;

    bool skloniRemoveads = false;
    // The flag a texture purchase sets.
    std::string TextureKey;
    bool alreadyShowedDaily = false;
    int dayInRow = 1;
    int svotaZaDodavanje = 0;
    bool pokupioVrednostiZaCene = false;
    bool proverioDaNemaNet = false, proverioDaNeRadiServer = false;

  protected:
    // Coins of the credit routines still waiting to show; their kept credits are theirs to pay.
    std::vector<long long> creditsOnTheWay;
};

}  // namespace game
