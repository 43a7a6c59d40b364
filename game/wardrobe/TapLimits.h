#pragma once

// What counts as a tap rather than a drag or a hold.
namespace game::TapLimits {

// A release this soon after the press, this near it in pixels on each axis, is a tap.
inline constexpr float kSeconds = 0.6f;
inline constexpr float kPixels = 80;
// The zoom toggle wants a quicker, shorter tap.
inline constexpr float kZoomSeconds = 0.2f;
inline constexpr float kZoomPixels = 50;

}  // namespace game::TapLimits
