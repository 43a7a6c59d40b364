// The game's icon: a white dress on a rounded pink tile, drawn from shapes and smoothed by
// sampling each pixel sixteen times.
#include "tools/AppIcon.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/ImageCodec.h"
#include "tools/ToolFiles.h"

namespace tools {

namespace {

using engine::Color;

constexpr int kSize = 128;

// Inside a square of half-width 1 with corners rounded by r.
bool InRoundedSquare(float x, float y, float r) {
    float dx = std::max(std::fabs(x) - (1 - r), 0.0f), dy = std::max(std::fabs(y) - (1 - r), 0.0f);
    return dx * dx + dy * dy <= r * r;
}

// A dress, y up: a flared skirt, a bodice narrowing to the waist, two straps.
bool InDress(float x, float y) {
    float ax = std::fabs(x);
    if (y >= -0.75f && y < -0.05f)
        return ax < 0.18f + (-0.05f - y) * 0.62f && y > -0.75f + 0.06f * std::cos(ax * 9);
    if (y >= -0.05f && y < 0.4f)
        return ax < 0.18f + (y + 0.05f) * 0.28f;
    if (y >= 0.4f && y < 0.72f)
        return ax > 0.12f && ax < 0.2f;
    return false;
}

Color IconPixel(float x, float y) {
    if (!InRoundedSquare(x, y, 0.3f))
        return Color::clear();
    if (InDress(x, y))
        return Color::white();
    // Pink, lighter towards the top.
    return Color(0.93f, 0.38f + 0.12f * y, 0.62f + 0.08f * y, 1);
}

}  // namespace

void WriteAppIcon(const std::filesystem::path& root) {
    constexpr int kSamples = 4;
    engine::Texture icon(kSize, kSize);
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) {
            Color sum;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    auto at = [&](int p, int s) {
                        return ((static_cast<float>(p) +
                                 (static_cast<float>(s) + 0.5f) / kSamples) /
                                kSize) *
                                   2 -
                               1;
                    };
                    Color c = IconPixel(at(px, sx), at(py, sy));
                    // Colours weighted by their cover, so edges do not darken.
                    sum = sum + Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
                }
            sum = sum * (1.0f / (kSamples * kSamples));
            icon.SetPixel(px, py,
                          sum.a > 0 ? Color(sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a)
                                    : Color::clear());
        }
    WriteBytes(root / "AppIcon.png", engine::EncodePng(icon));
}

}  // namespace tools
