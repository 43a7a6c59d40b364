/*
 * Gathers pointer, button, key and touch events as they arrive and turns them into one steady
 * picture per frame. The Feed methods for these only queue edges or update pending positions;
 * BeginFrame then replays the edges, publishes the pointer and rebuilds the touch list. Queries
 * therefore give the same answer throughout a frame.
 */
#include "engine/input/PlatformInput.h"

#include "engine/base/Errors.h"

namespace engine {

float PlatformInput::GetAxis(const std::string& axis) const {
    // Looks the name up without inserting it; an axis that was never fed reads 0.
    auto it = axes_.find(axis);
    return it == axes_.end() ? 0.0f : it->second;
}

Touch PlatformInput::GetTouch(int index) const {
    if (index < 0 || index >= touchCount())
        throw MissingReference("touch " + std::to_string(index) + " does not exist");
    return touches_[static_cast<size_t>(index)];
}

void PlatformInput::FeedPointer(float x, float y) {
    pendingMouse_ = {x, y, 0};
}
void PlatformInput::FeedButton(int button, bool down) {
    buttonEdges_.push_back({button, down});
}
void PlatformInput::FeedKey(int code, bool down) {
    keyEdges_.push_back({code, down});
}

void PlatformInput::FeedTouch(int finger, float x, float y) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end() || it->second.lifted) {
        fingers_[finger] = Finger{{x, y}, {x, y}, true, false};
        if (finger == 0)
            FeedButton(0, true);
    } else {
        it->second.position = {x, y};
    }
    if (finger == 0)
        FeedPointer(x, y);
}

void PlatformInput::FeedTouchUp(int finger) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end())
        return;
    // The entry stays until BeginFrame, which reports the finger as Ended once and then removes
    // it.
    it->second.lifted = true;
    if (finger == 0)
        FeedButton(0, false);
}

void PlatformInput::BeginFrame(float deltaTime) {
    mouse_ = pendingMouse_;
    // Presses and releases since the last frame; both in one frame read as down and up.
    auto apply = [](auto& edges, std::set<int>& held, std::set<int>& down, std::set<int>& up) {
        down.clear();
        up.clear();
        for (const auto& e : edges) {
            if (e.down) {
                // Only a change counts: a press fed again while the key is held, as key repeat
                // does, gives no second down, and a release without a press is ignored.
                if (!held.count(e.code))
                    down.insert(e.code);
                held.insert(e.code);
            } else if (held.count(e.code)) {
                up.insert(e.code);
                held.erase(e.code);
            }
        }
        edges.clear();
    };
    apply(buttonEdges_, held_, down_, up_);
    apply(keyEdges_, keysHeld_, keysDown_, keysUp_);

    touches_.clear();
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        Finger& f = it->second;
        Touch t;
        t.fingerId = it->first;
        t.position = f.position;
        // A finger that lands at (10, 10) and slides to (14, 10) before its first frame still
        // reports no movement.
        t.deltaPosition = f.began ? Vector2{} : f.position - f.lastReported;
        t.deltaTime = deltaTime;
        t.tapCount = 1;
        if (f.lifted)
            t.phase = TouchPhase::Ended;
        else if (f.began)
            t.phase = TouchPhase::Began;
        else
            t.phase =
                t.deltaPosition.sqrMagnitude() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
        f.began = false;
        // Has to follow the delta above, which measures from the position of the previous report.
        f.lastReported = f.position;
        touches_.push_back(t);
        it = f.lifted ? fingers_.erase(it) : std::next(it);
    }
}

}  // namespace engine
