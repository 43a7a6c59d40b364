#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class PlatformInput;

// The mouse standing in for a phone's fingers, fed to the input as touches so the game sees what
// it sees on a phone. The left button is finger 0. Where the game takes several fingers
// (PlatformInput::multiTouchEnabled), a right-button drag puts fingers 0 and 1 down together, a
// little apart, and moves them as one (a two-finger pan), and each notch of the wheel is a pinch
// about the pointer: finger 0 lands, finger 1 lands, then both open (wheel turned away from the
// player) or close over a few frames, and they lift once the wheel rests. A click quicker than a
// frame (a touchpad's tap) still holds its finger down for a frame, as a touch always does, so
// the game sees a press and then a release. Positions are pixels of the engine's screen, rows
// from the bottom.
class MouseFingers {
  public:
    explicit MouseFingers(PlatformInput& input) : input_(input) {}
    // The screen's width, which keeps the fingers on it.
    void SetScreenWidth(int width) { width_ = width; }

    // The pointer moved; false when no button is a finger, so it is only the pointer.
    bool Move(const Vector2& p);
    // Button 0 left, 1 right went down or up at p; false when it stays a plain button.
    // touchesDown: real fingers are on the screen, which the mouse then leaves alone.
    bool Button(int button, bool down, const Vector2& p, bool touchesDown);
    // The wheel turned by notches, positive away from the player, with the pointer at p; false
    // where the game takes one finger only, so the wheel stays a wheel.
    bool Wheel(int notches, const Vector2& p, bool touchesDown);
    // Lifts whatever fingers the mouse holds.
    void Lift();
    // Once a frame, before the engine steps: the pinch lands, moves or lifts its fingers.
    void Frame();

    // Pixels between the pan's two fingers.
    static constexpr float kPanGap = 80;
    // Pixels each finger of a pinch moves a frame, and frames a notch lasts: the fingers' gap
    // changes by 10 pixels a frame, beyond the game's dead band of a pinch.
    static constexpr float kPinchStep = 5;
    static constexpr int kFramesPerNotch = 3;
    // Frames the pinch's fingers stay down after the last notch, so a turning wheel keeps one
    // pinch going.
    static constexpr int kPinchHold = 6;

  private:
    enum class Hold { None, Left, Pan, Pinch };
    enum class Phase { LandFirst, LandSecond, Spread };

    void Grab(Hold hold);
    // Lifts now, or at the next frame when the fingers came down in this one.
    void Release();
    void StartPinch(const Vector2& p, int direction);
    void FeedPinch();

    PlatformInput& input_;
    int width_ = 1;
    Hold hold_ = Hold::None;
    // Frames begun since the fingers came down, and a release waiting for the next.
    int framesHeld_ = 0;
    bool releasing_ = false;
    // The pan's second finger, relative to the first.
    float panOffset_ = kPanGap;
    Phase phase_ = Phase::LandFirst;
    Vector2 centre_;
    float half_ = 0, startHalf_ = 0;
    int notches_ = 0, framesIntoNotch_ = 0, restingFrames_ = 0;
};

}  // namespace engine
