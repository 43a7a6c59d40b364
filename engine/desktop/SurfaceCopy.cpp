#include "engine/desktop/SurfaceCopy.h"

#include <SDL.h>

#include <bit>
#include <cstdint>
#include <cstring>

namespace engine {

void CopyToSurface(const Texture& picture, const PixelBox& box, SDL_Surface& to, int x, int y,
                   bool opaque) {
    const int width = box.x1 - box.x0, height = box.y1 - box.y0;
    if (width <= 0 || height <= 0)
        return;
    const auto pictureRow = static_cast<size_t>(picture.width) * 4;
    // The box's rows from its top.
    auto from = [&](int row) {
        return picture.pixels.data() + static_cast<size_t>(box.y1 - 1 - row) * pictureRow +
               static_cast<size_t>(box.x0) * 4;
    };
    auto into = [&](int row) {
        return static_cast<std::uint8_t*>(to.pixels) + static_cast<size_t>(y + row) * to.pitch +
               static_cast<size_t>(x) * to.format->BytesPerPixel;
    };
    const Uint32 format = to.format->format;
    if (std::endian::native == std::endian::little &&
        (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888)) {
        // Most windows' own format: red and blue change places, a whole frame in well under a
        // millisecond.
        const std::uint32_t keep = opaque ? 0x0000ff00 : 0xff00ff00;
        const std::uint32_t add = opaque ? 0xff000000 : 0;
        for (int row = 0; row < height; ++row) {
            const std::uint8_t* in = from(row);
            std::uint8_t* out = into(row);
            for (int i = 0; i < width; ++i) {
                std::uint32_t p;
                std::memcpy(&p, in + 4 * i, 4);
                p = (p & keep) | (p & 0xff) << 16 | (p >> 16 & 0xff) | add;
                std::memcpy(out + 4 * i, &p, 4);
            }
        }
        return;
    }
    // Any other format through SDL, a row at a time so that the rows turn. A format without
    // alpha reads as opaque.
    const Uint32 source = !opaque                                      ? SDL_PIXELFORMAT_RGBA32
                          : std::endian::native == std::endian::little ? SDL_PIXELFORMAT_XBGR8888
                                                                       : SDL_PIXELFORMAT_RGBX8888;
    for (int row = 0; row < height; ++row)
        SDL_ConvertPixels(width, 1, source, from(row), width * 4, format, into(row), to.pitch);
}

}  // namespace engine
