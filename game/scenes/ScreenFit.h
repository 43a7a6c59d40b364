#pragma once

#include "engine/components/Camera.h"
#include "game/scenes/SceneRows.h"

namespace game::scenes {

// Screen shapes the wardrobe fills, width over height: from 9:21 to 3:4. The stages stand 15
// apart, so a view wider than 15 would show the next stage; a narrower one than 9:21 leaves the
// side menu no room for its icons. Other screens show the nearest of these, with bars.
inline constexpr float kNarrowestShape = 9.0f / 21, kWidestShape = 0.75f;
// The interface is made for a view 11.25 wide and 20 high (9:16): a narrower shape keeps that
// width and grows taller, a wider one keeps that height.
inline constexpr float kInterfaceWidth = 11.25f, kInterfaceHalfHeight = 10;
// The largest view of those shapes, in world units: catch-all areas and backdrops cover it.
inline constexpr float kWidestView = 2 * kInterfaceHalfHeight * kWidestShape;
inline constexpr float kTallestView = kInterfaceWidth / kNarrowestShape;
// The privacy label's box centre from the view's top left corner, in the canvas's units.
inline constexpr engine::Vector2 kPrivacyLabelInset{110, 18};

// Where on the screen the wardrobe shows, and the interface camera's view there.
struct ScreenFit {
    // The part of the screen it draws into, as fractions of the screen.
    engine::Rect rect;
    // Width over height of that part, and the interface camera's half height.
    float aspect = 0;
    float halfHeight = 0;
};
ScreenFit FitScreen(int width, int height);

// The wardrobe's cameras draw into the fitted part of the screen, the interface camera with
// the fitted half height, the lists' camera its share of that; the privacy label stands at the
// view's top left corner.
void FitWardrobeToScreen(const SceneIndex& index, int width, int height);

}  // namespace game::scenes
