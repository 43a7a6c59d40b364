#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;
};

// What the platform reports for the current frame, and the feed that the window or the
// script writes into between frames. Pointer positions are screen pixels, y up.
class PlatformInput {
  public:
    // This frame's answers.
    Vector3 mousePosition() const { return mouse_; }
    bool GetMouseButton(int b) const { return held_.count(b) > 0; }
    bool GetMouseButtonDown(int b) const { return down_.count(b) > 0; }
    bool GetMouseButtonUp(int b) const { return up_.count(b) > 0; }
    bool GetKey(int code) const { return keysHeld_.count(code) > 0; }
    bool GetKeyDown(int code) const { return keysDown_.count(code) > 0; }
    bool GetKeyUp(int code) const { return keysUp_.count(code) > 0; }
    float GetAxis(const std::string& axis) const;
    // The axis the mouse wheel turns: kWheelNotch a notch away from the player, summed over
    // the frame's notches; 0 in a frame without any.
    static constexpr const char* kScrollWheel = "Mouse ScrollWheel";
    static constexpr float kWheelNotch = 0.1f;
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const std::vector<Touch>& touches() const { return touches_; }
    // Throws MissingReference for an index without a touch.
    Touch GetTouch(int index) const;
    bool multiTouchEnabled = true;
    Vector3 acceleration;
    int deviceOrientation = 1;  // portrait

    // The feed, applied at the start of the next frame.
    void FeedPointer(float x, float y);
    void FeedButton(int button, bool down);
    void FeedKey(int code, bool down);
    // Finger 0 also drives the pointer and mouse button 0, as on a phone.
    void FeedTouch(int finger, float x, float y);
    void FeedTouchUp(int finger);
    void FeedAxis(const std::string& axis, float value) { axes_[axis] = value; }

    // Turns what was fed since the last frame into this frame's state.
    void BeginFrame(float deltaTime);

  private:
    struct Finger {
        Vector2 position;
        Vector2 lastReported;
        bool began = true;
        bool lifted = false;
    };
    struct Edge {
        int code;
        bool down;
    };
    Vector3 mouse_, pendingMouse_;
    std::set<int> held_, down_, up_;
    std::set<int> keysHeld_, keysDown_, keysUp_;
    std::vector<Edge> buttonEdges_, keyEdges_;
    std::map<int, Finger> fingers_;
    std::vector<Touch> touches_;
    std::map<std::string, float> axes_;
};

}  // namespace engine
