#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

// An offer-wall SDK: the player earns points through offers, and the game spends them.
// Answers come later as events, delivered on the main thread when the SDK is polled.
class OfferWall {
  public:
    enum class Event {
        ConnectSucceeded,
        ConnectFailed,
        PointsTotal,
        PointsTotalFailed,
        PointsSpent,
        SpendFailed,
        PointsAwarded,
        AwardFailed,
        PointsEarned,
        FullScreenAdFetched,
        FullScreenAdFailed,
        DisplayAdFetched,
        DisplayAdFailed,
        VideoAdStarted,
        VideoAdFailed,
        VideoAdCompleted,
        ViewOpened,
        ViewClosed,
        OfferDisplayFailed,
    };
    // The event's number: points, or the view type; 0 for events that carry none.
    using Handler = std::function<void(int value)>;

    virtual ~OfferWall() = default;
    // A token for Unsubscribe.
    virtual int Subscribe(Event event, Handler handler) = 0;
    virtual void Unsubscribe(int token) = 0;

    virtual void Connect(const std::string& appId, const std::string& secretKey,
                         const std::map<std::string, std::string>& options = {}) = 0;
    virtual void EnableLogging(bool on) = 0;
    // Answered by PointsTotal or PointsTotalFailed.
    virtual void RequestPointsTotal() = 0;
    // The total as the SDK knows it now.
    virtual int QueryPointsTotal() const = 0;
    // Answered by PointsSpent with the total left, or SpendFailed.
    virtual void SpendPoints(int points) = 0;
    virtual void ShowEarnedNotice() = 0;
    virtual void ShowFullScreenAd() = 0;
    virtual void ShowDisplayAd() = 0;
    // Delivers the events raised so far.
    virtual void Poll() = 0;
};

}  // namespace engine
