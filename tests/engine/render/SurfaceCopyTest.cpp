#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/desktop/SurfaceCopy.h"

using namespace engine;

namespace {

// A 3 x 2 picture whose pixels all differ, one of them see-through.
Texture Picture() {
    Texture t(3, 2);
    for (int i = 0; i < 6; ++i) {
        std::uint8_t* p = &t.pixels[static_cast<size_t>(i) * 4];
        p[0] = static_cast<std::uint8_t>(40 * i);
        p[1] = static_cast<std::uint8_t>(200 - 30 * i);
        p[2] = static_cast<std::uint8_t>(17 + 45 * i);
        p[3] = i == 4 ? 128 : 255;
    }
    return t;
}

// The pixel's bits that hold colour or alpha.
Uint32 At(const SDL_Surface& s, int x, int y) {
    Uint32 v = 0;
    const std::uint8_t* p = static_cast<const std::uint8_t*>(s.pixels) +
                            static_cast<size_t>(y) * s.pitch + x * s.format->BytesPerPixel;
    std::memcpy(&v, p, s.format->BytesPerPixel);
    const SDL_PixelFormat& f = *s.format;
    return v & (f.Rmask | f.Gmask | f.Bmask | f.Amask);
}

}  // namespace

// The right two columns of the picture land turned upright at 1, 1 of a cleared 4 x 4 surface,
// in its own format (the usual window formats and any other), alpha kept or made full; nothing
// else of the surface is touched.
TEST(SurfaceCopy, CopiesABoxTurnedIntoTheSurfacesFormat) {
    struct Case {
        Uint32 format;
        bool opaque;
    };
    for (Case c : {Case{SDL_PIXELFORMAT_XRGB8888, true},
                   {SDL_PIXELFORMAT_ARGB8888, true},
                   {SDL_PIXELFORMAT_ARGB8888, false},
                   {SDL_PIXELFORMAT_RGBA32, false},
                   {SDL_PIXELFORMAT_RGBA32, true},
                   {SDL_PIXELFORMAT_RGB565, true},
                   {SDL_PIXELFORMAT_BGR24, true}}) {
        SCOPED_TRACE(std::string(SDL_GetPixelFormatName(c.format)) +
                     (c.opaque ? " opaque" : " with alpha"));
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
            SDL_CreateRGBSurfaceWithFormat(0, 4, 4, SDL_BITSPERPIXEL(c.format), c.format),
            SDL_FreeSurface);
        ASSERT_TRUE(surface);
        SDL_FillRect(surface.get(), nullptr, 0);
        const Texture picture = Picture();
        CopyToSurface(picture, {1, 0, 3, 2}, *surface, 1, 1, c.opaque);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                Uint32 expected = 0;
                if (x >= 1 && x < 3 && y >= 1 && y < 3) {
                    // The surface's top row is the picture's top one, row 1.
                    const std::uint8_t* p =
                        &picture.pixels[(static_cast<size_t>(2 - y) * 3 + x) * 4];
                    expected =
                        SDL_MapRGBA(surface->format, p[0], p[1], p[2], c.opaque ? 255 : p[3]);
                }
                EXPECT_EQ(At(*surface, x, y), expected) << "at " << x << ", " << y;
            }
    }
}
