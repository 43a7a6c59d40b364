// Fitting the game's fixed portrait screen into a window the player may resize.
#include "engine/desktop/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(int frameWidth, int frameHeight, int windowWidth, int windowHeight) {
    Letterbox b;
    b.frameWidth = std::max(frameWidth, 1);
    b.frameHeight = std::max(frameHeight, 1);
    const long long fw = b.frameWidth, fh = b.frameHeight;
    b.windowWidth = std::max(windowWidth, 1);
    b.windowHeight = std::max(windowHeight, 1);
    const long long ww = b.windowWidth, wh = b.windowHeight;
    if (ww * fh > wh * fw) {
        // Wider than the picture: bars left and right.
        b.height = static_cast<int>(wh);
        b.width = static_cast<int>(std::max((wh * fw + fh / 2) / fh, 1LL));
    } else {
        b.width = static_cast<int>(ww);
        b.height = static_cast<int>(std::max((ww * fh + fw / 2) / fw, 1LL));
    }
    b.x = static_cast<int>((ww - b.width) / 2);
    b.y = static_cast<int>((wh - b.height) / 2);
    return b;
}

Vector2 Letterbox::ToFrame(int windowX, int windowY) const {
    // Pixel centres, so a window as big as the picture maps each pixel onto itself.
    auto scale = [](int at, int start, int shown, int size) {
        const double t = (at - start + 0.5) * size / shown;
        return std::clamp(static_cast<int>(std::floor(t)), 0, size - 1);
    };
    const int fx = scale(windowX, x, width, frameWidth);
    const int fy = scale(windowY, y, height, frameHeight);
    return {static_cast<float>(fx), static_cast<float>(frameHeight - 1 - fy)};
}

}  // namespace engine
