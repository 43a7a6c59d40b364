/*
 * Plays a points service in memory: requests take effect at once, but their outcome is raised as
 * an event that reaches subscribers only through Poll.
 */
#include "engine/platform/standin/PointsLedger.h"

#include <algorithm>

namespace engine {

int PointsLedger::Subscribe(Event event, Handler handler) {
    subscribers_.push_back({nextToken_, event, std::move(handler)});
    return nextToken_++;
}

void PointsLedger::Unsubscribe(int token) {
    std::erase_if(subscribers_, [token](const Subscriber& s) { return s.token == token; });
}

void PointsLedger::Connect(const std::string& appId, const std::string& secretKey,
                           const std::map<std::string, std::string>& options) {
    // A failed call also ends an earlier connection; the points stay.
    connected_ = !appId.empty() && !secretKey.empty();
    appId_ = connected_ ? appId : "";
    options_ = options;
    Raise(connected_ ? Event::ConnectSucceeded : Event::ConnectFailed);
}

void PointsLedger::RequestPointsTotal() {
    if (connected_)
        Raise(Event::PointsTotal, points_);
    else
        Raise(Event::PointsTotalFailed);
}

void PointsLedger::SpendPoints(int points) {
    // With 10 points, spending 10 leaves 0 and spending 11 fails; a negative amount would add
    // points.
    if (!connected_ || points < 0 || points > points_) {
        Raise(Event::SpendFailed);
        return;
    }
    points_ -= points;
    Raise(Event::PointsSpent, points_);
}

void PointsLedger::Earn(int points) {
    points_ += points;
    // Carries the amount earned, whereas PointsSpent carries the balance left.
    Raise(Event::PointsEarned, points);
}

void PointsLedger::Poll() {
    // Events raised by the handlers wait for the next poll, as an SDK's answers would.
    auto events = std::move(raised_);
    raised_.clear();
    for (const auto& [event, value] : events) {
        // Handlers may subscribe or unsubscribe, so the loop walks a copy. The lookup in the live
        // list skips those removed meanwhile; new ones start with the next event.
        auto listeners = subscribers_;
        for (const Subscriber& s : listeners)
            if (s.event == event &&
                std::any_of(subscribers_.begin(), subscribers_.end(),
                            [&](const Subscriber& live) { return live.token == s.token; }))
                s.handler(value);
    }
}

}  // namespace engine
