// Pinch and pan with a mouse: the desktop's way to reach the two-finger gestures of the game.
#include "engine/desktop/MouseFingers.h"

#include <algorithm>

#include "engine/input/PlatformInput.h"

namespace engine {

namespace {

// Half the gap a pinch starts with: narrow to open, wide to close.
constexpr float kOpeningHalf = 40, kClosingHalf = 200, kNarrowestHalf = 20;
// Room an opening pinch keeps on each side, so it lands away from the edge.
constexpr float kOpeningRoom = 100;
// Notches the wheel may run ahead of the pinch.
constexpr int kMostNotches = 10;

}  // namespace

bool MouseFingers::Move(const Vector2& p) {
    switch (hold_) {
        case Hold::Left:
            input_.FeedTouch(0, p.x, p.y);
            return true;
        case Hold::Pan:
            input_.FeedTouch(0, p.x, p.y);
            input_.FeedTouch(1, std::clamp(p.x + panOffset_, 0.0f, static_cast<float>(width_ - 1)),
                             p.y);
            return true;
        case Hold::Pinch:
            // The pinch stays where it began; finger 0 is the pointer meanwhile.
            return true;
        case Hold::None:
            return false;
    }
    return false;
}

bool MouseFingers::Button(int button, bool down, const Vector2& p, bool touchesDown) {
    if (button == 0) {
        if (down && hold_ == Hold::None && !touchesDown) {
            Grab(Hold::Left);
            input_.FeedTouch(0, p.x, p.y);
            return true;
        }
        if (!down && hold_ == Hold::Left) {
            input_.FeedTouch(0, p.x, p.y);
            Release();
            return true;
        }
        // Two fingers are down: a phone has no button to press meanwhile.
        return hold_ == Hold::Pan || hold_ == Hold::Pinch;
    }
    if (button != 1)
        return false;
    if (down && hold_ == Hold::None && !touchesDown && input_.multiTouchEnabled) {
        Grab(Hold::Pan);
        panOffset_ = p.x + kPanGap <= static_cast<float>(width_ - 1) ? kPanGap : -kPanGap;
        Move(p);
        return true;
    }
    if (!down && hold_ == Hold::Pan) {
        Move(p);
        Release();
        return true;
    }
    return false;
}

bool MouseFingers::Wheel(int notches, const Vector2& p, bool touchesDown) {
    if (!input_.multiTouchEnabled)
        return false;
    if (notches == 0 || touchesDown)
        return true;
    if (hold_ == Hold::None)
        StartPinch(p, notches);
    if (hold_ != Hold::Pinch)
        return true;
    notches_ = std::clamp(notches_ + notches, -kMostNotches, kMostNotches);
    restingFrames_ = 0;
    return true;
}

void MouseFingers::Grab(Hold hold) {
    hold_ = hold;
    framesHeld_ = 0;
    releasing_ = false;
}

void MouseFingers::Release() {
    // A click quicker than a frame still holds its fingers down for one, as a touch does.
    if (framesHeld_ == 0)
        releasing_ = true;
    else
        Lift();
}

void MouseFingers::Lift() {
    if (hold_ == Hold::None)
        return;
    input_.FeedTouchUp(0);
    if (hold_ == Hold::Pan || (hold_ == Hold::Pinch && phase_ != Phase::LandSecond))
        input_.FeedTouchUp(1);
    hold_ = Hold::None;
}

void MouseFingers::StartPinch(const Vector2& p, int direction) {
    const float right = static_cast<float>(width_ - 1);
    half_ = std::min(direction > 0 ? kOpeningHalf : kClosingHalf, std::max(right / 2, 0.0f));
    startHalf_ = half_;
    // Both fingers on the screen, as near the pointer as they fit with room to open.
    const float margin = half_ + (direction > 0 ? kOpeningRoom : 0);
    centre_ = {margin <= right - margin ? std::clamp(p.x, margin, right - margin) : right / 2, p.y};
    Grab(Hold::Pinch);
    phase_ = Phase::LandFirst;
    framesIntoNotch_ = 0;
    restingFrames_ = 0;
}

void MouseFingers::FeedPinch() {
    input_.FeedTouch(0, centre_.x - half_, centre_.y);
    input_.FeedTouch(1, centre_.x + half_, centre_.y);
}

void MouseFingers::Frame() {
    if (releasing_ && framesHeld_ > 0) {
        releasing_ = false;
        Lift();
    }
    ++framesHeld_;
    if (hold_ != Hold::Pinch)
        return;
    switch (phase_) {
        case Phase::LandFirst:
            input_.FeedTouch(0, centre_.x - half_, centre_.y);
            phase_ = Phase::LandSecond;
            return;
        case Phase::LandSecond:
            FeedPinch();
            phase_ = Phase::Spread;
            return;
        case Phase::Spread:
            break;
    }
    if (notches_ == 0) {
        if (++restingFrames_ >= kPinchHold)
            Lift();
        return;
    }
    const int direction = notches_ > 0 ? 1 : -1;
    const float half = half_ + static_cast<float>(direction) * kPinchStep;
    if (half < kNarrowestHalf || centre_.x - half < 0 ||
        centre_.x + half > static_cast<float>(width_ - 1)) {
        if (half_ == startHalf_) {
            // No room even to begin: the rest of the notches are lost.
            notches_ = 0;
            return;
        }
        // Out of room: lift, and land again for the notches still to come.
        const Vector2 at = centre_;
        const int left = notches_;
        Lift();
        StartPinch(at, direction);
        notches_ = left;
        return;
    }
    half_ = half;
    FeedPinch();
    if (++framesIntoNotch_ == kFramesPerNotch) {
        framesIntoNotch_ = 0;
        notches_ -= direction;
    }
}

}  // namespace engine
