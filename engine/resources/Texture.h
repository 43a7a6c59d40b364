#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/resources/Asset.h"

namespace engine {

// An RGBA picture, 8 bits a channel, rows from the bottom as the engine counts them.
class Texture : public Asset {
  public:
    Texture() = default;
    Texture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    // Every pixel's alpha is 255: drawing it needs no blending and hides what lies behind. Set
    // when a picture is decoded; SetPixel clears it when it writes a see-through pixel, and code
    // writing pixels itself must clear it too. False when not known.
    bool opaque = false;
    // Differs from every other texture's and from this one's before any change of its pixels:
    // a drawing that read the texture at one revision needs no redrawing while it holds.
    // SetPixel takes a new one; code writing pixels itself calls Changed.
    std::uint64_t revision = NewRevision();

    void Changed() { revision = NewRevision(); }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    // Sample at uv in 0..1, nearest, wrapping.
    Color Sample(float u, float v) const;

  private:
    static std::uint64_t NewRevision();
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
