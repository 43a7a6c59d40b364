#pragma once

#include <vector>

#include "engine/platform/OfferWall.h"
#include "engine/scene/Behaviour.h"

namespace game {

// Turns offer-wall points into coins: fetches the player's total, spends it at the offer
// wall and, once the spending is confirmed, sends the amount as "AnimInApp" to the wardrobe.
// Also shows the adverts the offer wall reports as fetched.
class OfferWallCoins : public engine::BehaviourBase<OfferWallCoins> {
  public:
    // Settings holding the two connection pairs; ids and keys have no value in code.
    static constexpr const char* kAndroidId = "offerWallAndroidId";
    static constexpr const char* kAndroidKey = "offerWallAndroidKey";
    static constexpr const char* kIosId = "offerWallIosId";
    static constexpr const char* kIosKey = "offerWallIosKey";

    // Points fetched or confirmed, credited when the next spending is confirmed.
    int coinsToTake = 0;
    // An offer-wall view is open; a fetched display advert waits.
    bool openingFullScreenAd = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;

  private:
    using Event = engine::OfferWall::Event;
    struct HandlerRow;
    static const HandlerRow kHandlers[];
    engine::OfferWall& sdk() const;
    void Connect();
    void OnPointsTotal(int points);
    void OnPointsSpent(int points);
    void OnPointsEarned(int points);
    void OnFullScreenAdFetched(int);
    void OnDisplayAdFetched(int);
    void OnViewOpened(int type);
    void OnViewClosed(int type);

    std::vector<int> subscriptions_;
};

}  // namespace game
