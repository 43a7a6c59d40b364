#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/OfferWall.h"

namespace engine {

// The offer wall kept as a points ledger: points are earned by the script or a test and
// spent by the game. Nothing is answered before a connection with an id and a key.
class PointsLedger : public OfferWall {
  public:
    int Subscribe(Event event, Handler handler) override;
    void Unsubscribe(int token) override;
    void Connect(const std::string& appId, const std::string& secretKey,
                 const std::map<std::string, std::string>& options) override;
    void EnableLogging(bool on) override { logging_ = on; }
    void RequestPointsTotal() override;
    int QueryPointsTotal() const override { return points_; }
    void SpendPoints(int points) override;
    void ShowEarnedNotice() override { shown_.push_back("earned notice"); }
    void ShowFullScreenAd() override { shown_.push_back("full-screen advert"); }
    void ShowDisplayAd() override { shown_.push_back("display advert"); }
    void Poll() override;

    // Points from an offer the player completed.
    void Earn(int points);
    // Raises any event, as the SDK would on its own.
    void Raise(Event event, int value = 0) { raised_.emplace_back(event, value); }

    bool connected() const { return connected_; }
    const std::string& appId() const { return appId_; }
    const std::map<std::string, std::string>& options() const { return options_; }
    bool logging() const { return logging_; }
    int subscriberCount() const { return static_cast<int>(subscribers_.size()); }
    // What the SDK put on screen, in order.
    const std::vector<std::string>& shown() const { return shown_; }

  private:
    struct Subscriber {
        int token;
        Event event;
        Handler handler;
    };
    std::vector<Subscriber> subscribers_;
    std::vector<std::pair<Event, int>> raised_;
    std::vector<std::string> shown_;
    std::map<std::string, std::string> options_;
    std::string appId_;  // the key is checked, never kept
    int nextToken_ = 1;
    int points_ = 0;
    bool connected_ = false;
    bool logging_ = false;
};

}  // namespace engine
