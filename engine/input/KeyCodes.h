#pragma once

// Key codes the platform reports.
namespace engine::KeyCode {

// The phone's Back key; Escape in the window.
inline constexpr int Back = 27;

}  // namespace engine::KeyCode
