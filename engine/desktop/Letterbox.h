#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Where a picture of fixed size shows in a window of any size: scaled to fit whole, keeping its
// shape, and centred, with bars on the two sides it leaves free.
struct Letterbox {
    // The picture, in its own pixels.
    int frameWidth = 1, frameHeight = 1;
    // The window, and the picture's place in it, in window pixels from the top-left corner.
    int windowWidth = 1, windowHeight = 1;
    int x = 0, y = 0, width = 1, height = 1;

    static Letterbox Fit(int frameWidth, int frameHeight, int windowWidth, int windowHeight);
    // The picture's pixel under a window pixel, with rows counted from the bottom as the engine
    // counts them; a window pixel in a bar gives the nearest pixel of the picture's edge.
    Vector2 ToFrame(int windowX, int windowY) const;
};

}  // namespace engine
