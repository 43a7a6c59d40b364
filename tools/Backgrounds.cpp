// Scenes for the background list, painted from a few shapes each.
#include "tools/Backgrounds.h"

#include <cmath>

namespace tools {

namespace {

using Scene = Color (*)(float x, float y);

float Sq(float v) {
    return v * v;
}

// Strict ellipse test with separate radii, because x and y both run 0 to 1 over a 90 x 160
// picture: radii 0.09 and 0.05 are about 8 pixels each way, a round disc.
bool Near(float x, float y, float cx, float cy, float rx, float ry) {
    return Sq((x - cx) / rx) + Sq((y - cy) / ry) < 1;
}

// Same noise for the same point, for stars and sand.
float Grain(float x, float y) {
    float n = std::sin(x * 127.1f + y * 311.7f) * 43758.5453f;
    // Subtracting the floor, not truncating, keeps the result from going negative when the sine
    // is.
    return n - std::floor(n);
}

Color Room(float x, float y) {
    // Odd rows shift by half a board: at x = 0.1 row 0 gives 0.6, a dark board, and row 1 gives
    // 1.1, a light one.
    if (y < 0.3f)  // floor boards
        return static_cast<int>(x * 6 + (static_cast<int>(y * 20) % 2) * 0.5f) % 2
                   ? Color(0.72f, 0.52f, 0.36f, 1)
                   : Color(0.66f, 0.47f, 0.32f, 1);
    if (x > 0.12f && x < 0.55f && y > 0.5f && y < 0.85f) {  // window
        // The bars cross at the middle of the opening, 0.335 and 0.675; move them along with the
        // window's bounds.
        if (std::fabs(x - 0.335f) < 0.012f || std::fabs(y - 0.675f) < 0.008f || x < 0.135f ||
            x > 0.535f || y < 0.515f || y > 0.835f)
            return Color(0.96f, 0.96f, 0.94f, 1);
        return Mix(Color(0.6f, 0.82f, 0.98f, 1), Color(0.85f, 0.93f, 1, 1), (0.85f - y) * 3);
    }
    return static_cast<int>(x * 16) % 2 ? Color(0.98f, 0.84f, 0.88f, 1)
                                        : Color(0.96f, 0.8f, 0.85f, 1);
}

Color Studio(float x, float y) {
    Color back = Mix(Color(0.72f, 0.62f, 0.9f, 1), Color(0.98f, 0.8f, 0.9f, 1), y);
    if (y < 0.28f)
        back = Mix(Color(0.55f, 0.45f, 0.7f, 1), Color(0.7f, 0.6f, 0.85f, 1), y / 0.28f);
    // The pool of light tops out at 0.27, just short of the floor's edge at 0.28.
    if (Near(x, y, 0.5f, 0.2f, 0.42f, 0.07f))
        back = Mix(back, Color(1, 0.97f, 0.9f, 1), 0.6f);
    if (Grain(x, y) > 0.993f && y > 0.3f)
        return Color(1, 1, 1, 1);
    return back;
}

Color City(float x, float y) {
    // Buildings of their own heights against a dusk sky, with lit windows.
    int col = static_cast<int>(x * 9);
    // The fixed second argument gives a whole column one height, between 0.25 and 0.55.
    float height = 0.25f + 0.3f * Grain(static_cast<float>(col), 1.0f);
    if (y < height) {
        float wx = x * 9 - static_cast<float>(col), wy = y * 40;
        // Of the three thirds of a building the middle one stays wall, leaving two windows a
        // floor, each in the floor's lower half.
        bool window = wx > 0.2f && wx < 0.8f && wy - std::floor(wy) < 0.5f &&
                      static_cast<int>(wx * 3) % 2 == 0;
        // x * 27 is three cells a building, matching the thirds above, so a window is lit or dark
        // as a whole.
        if (window && Grain(std::floor(x * 27), std::floor(wy)) > 0.4f)
            return Color(1, 0.85f, 0.45f, 1);
        return Color(0.22f, 0.18f, 0.32f, 1);
    }
    // No building is lower than 0.25, so the blend never starts below 0.
    return Mix(Color(0.98f, 0.6f, 0.4f, 1), Color(0.45f, 0.3f, 0.65f, 1), (y - 0.25f) / 0.75f);
}

Color Park(float x, float y) {
    Color sky = Mix(Color(0.75f, 0.9f, 1, 1), Color(0.45f, 0.7f, 0.98f, 1), y);
    // The crest depends on x, so trunks and crowns measured from it follow the slope.
    float hill = 0.32f + 0.05f * std::sin(x * 6.3f);
    for (float tx : {0.15f, 0.82f}) {
        if (std::fabs(x - tx) < 0.025f && y < hill + 0.12f)
            return Color(0.45f, 0.3f, 0.18f, 1);
        if (Near(x, y, tx, hill + 0.2f, 0.13f, 0.1f))
            return Color(0.25f, 0.6f, 0.25f, 1);
    }
    if (y < hill) {
        // The path narrows to nothing at the crest; 0.1 below it, its half-width is 0.09.
        if (std::fabs(x - 0.5f) < (hill - y) * 0.9f)  // the path
            return Color(0.9f, 0.82f, 0.65f, 1);
        return Color(0.45f, 0.78f, 0.35f, 1);
    }
    if (Near(x, y, 0.75f, 0.86f, 0.1f, 0.04f) || Near(x, y, 0.3f, 0.8f, 0.12f, 0.035f))
        return Color(1, 1, 1, 1);
    return sky;
}

Color Stage(float x, float y) {
    if (x < 0.14f || x > 0.86f) {  // curtains in folds
        // Measuring from the nearer edge mirrors the folds; 0.14 * 90 is about two waves a
        // curtain.
        float fold = std::sin((x < 0.5f ? x : 1 - x) * 90);
        return Color(0.7f + 0.12f * fold, 0.08f, 0.12f, 1);
    }
    if (y > 0.92f)
        return Color(0.55f, 0.05f, 0.1f, 1);
    if (y < 0.25f)  // the runway
        return std::fabs(x - 0.5f) < 0.3f * (1 - y) ? Color(0.85f, 0.85f, 0.88f, 1)
                                                    : Color(0.15f, 0.12f, 0.2f, 1);
    // The beam spreads from a point at the top centre to a half-width of about 0.26 at the floor.
    float beam = std::fabs(x - 0.5f) - (1 - y) * 0.35f;
    return beam < 0 ? Color(0.42f, 0.36f, 0.55f, 1) : Color(0.16f, 0.13f, 0.24f, 1);
}

Color Beach(float x, float y) {
    if (y < 0.3f)
        return Mix(Color(0.95f, 0.85f, 0.6f, 1), Color(0.98f, 0.9f, 0.7f, 1), Grain(x, y));
    if (y < 0.45f) {
        // Sand has already taken all below 0.3, so the foam's visible depth swings between 0.002
        // and 0.022.
        bool foam = std::fabs(y - 0.3f - 0.01f * std::sin(x * 40)) < 0.012f;
        return foam ? Color(1, 1, 1, 1)
                    : Mix(Color(0.1f, 0.55f, 0.75f, 1), Color(0.25f, 0.7f, 0.85f, 1),
                          (y - 0.3f) * 6);
    }
    if (Near(x, y, 0.72f, 0.75f, 0.09f, 0.05f))
        return Color(1, 0.9f, 0.45f, 1);
    // A palm on the left.
    if (std::fabs(x - (0.16f + (y - 0.3f) * 0.15f)) < 0.018f && y < 0.78f)
        return Color(0.5f, 0.35f, 0.2f, 1);
    // Each leaf's centre line drops away from x = 0.24, near the trunk's top, so the leaves droop.
    for (float dir : {-1.0f, 1.0f})
        if (Near(x, y, 0.24f + dir * 0.1f, 0.78f - std::fabs(x - 0.24f) * 0.2f, 0.12f, 0.02f))
            return Color(0.2f, 0.55f, 0.25f, 1);
    return Mix(Color(0.6f, 0.85f, 0.98f, 1), Color(0.35f, 0.65f, 0.95f, 1), (y - 0.45f) * 1.8f);
}

Color Night(float x, float y) {
    if (y < 0.18f)  // lights of a town far off
        return Grain(std::floor(x * 60), std::floor(y * 40)) > 0.85f
                   ? Color(1, 0.85f, 0.5f, 1)
                   : Color(0.06f, 0.06f, 0.14f, 1);
    // A second ellipse, shifted up and right, bites the disc into a crescent; the bitten part
    // falls through to stars and sky.
    if (Near(x, y, 0.7f, 0.8f, 0.09f, 0.05f) && !Near(x, y, 0.74f, 0.82f, 0.08f, 0.045f))
        return Color(1, 0.97f, 0.8f, 1);
    if (Grain(x * 3, y * 3) > 0.985f)
        return Color(1, 1, 1, 1);
    return Mix(Color(0.12f, 0.1f, 0.3f, 1), Color(0.02f, 0.03f, 0.12f, 1), y);
}

struct Background {
    const char* name;
    Scene scene;
};
constexpr Background kBackgrounds[] = {
    {"Bg01", Room},  {"Bg1-1", Studio},    {"Bg2-1", City},  {"Bg3-1", Park},
    {"Bg06", Stage}, {"BgBeach04", Beach}, {"Bg03_", Night},
};

}  // namespace

void BackgroundPictures(Writer& w) {
    for (const Background& b : kBackgrounds) {
        Scene scene = b.scene;
        // The painters work upright with y up; the picture's (0, 0) takes the scene's (1, 1). The
        // lambda holds its own copy of the function pointer.
        w.Picture(
            b.name, [scene](float u, float v) { return scene(1 - u, 1 - v); }, 90, 160);
    }
}

}  // namespace tools
