/*
 * Reads and writes single texels of an RGBA byte picture as float colours, and hands out the
 * revision numbers that mark its changes. Sample wraps its coordinates and leaves the lookup to
 * GetPixel, which clamps to the edges, while SetPixel ignores positions outside.
 */
#include "engine/resources/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Color Texture::GetPixel(int x, int y) const {
    if (width <= 0 || height <= 0)
        return Color::clear();
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
    // The flag can only fall here: painting over the last see-through pixel does not raise it
    // again.
    opaque = opaque && p[3] == 255;
    Changed();
}

std::uint64_t Texture::NewRevision() {
    // Textures may be made on several threads; the atomic add keeps numbers distinct, and no other
    // memory depends on its order.
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

Color Texture::Sample(float u, float v) const {
    if (width <= 0 || height <= 0)
        return Color::white();
    // 1.25 and -0.75 both become 0.25. A tiny negative value can round up to exactly 1, and
    // GetPixel's clamp then keeps the index inside.
    u -= std::floor(u);
    v -= std::floor(v);
    return GetPixel(static_cast<int>(u * width), static_cast<int>(v * height));
}

}  // namespace engine
