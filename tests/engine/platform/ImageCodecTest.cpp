#include <gtest/gtest.h>

#include "engine/resources/ImageCodec.h"

namespace engine {
namespace {

TEST(ImageCodec, PngRoundTripKeepsEveryPixel) {
    Texture t(3, 2);
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x)
            t.SetPixel(x, y, Color(x / 2.0f, y * 1.0f, 0.25f, x == 1 ? 0.0f : 0.5f + y * 0.5f));
    auto decoded = DecodeImage(EncodePng(t));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->pixels, t.pixels);
}

// A screen-sized picture: flat runs, gradients and noise, so every row filter and long matches
// come into play; with and without alpha (photos are saved as 24-bit RGB).
TEST(ImageCodec, LargePicturesDecodeToTheSamePixels) {
    Texture t(1080, 400);
    // A fixed seed gives the same noise, and so the same picture, in each run.
    std::uint32_t noise = 12345;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            std::uint8_t* p = &t.pixels[(static_cast<size_t>(y) * t.width + x) * 4];
            noise = noise * 1664525u + 1013904223u;
            // Rows 0-99 are flat, 100-249 a gradient and 250-399 noise. The gradient wraps at 256:
            // x = 10, y = 100 gives 10, 110, 210 and 54 (310 - 256).
            const bool flat = y < 100, ramp = y < 250;
            for (int ch = 0; ch < 4; ++ch)
                p[ch] = flat   ? static_cast<std::uint8_t>(40 * ch)
                        : ramp ? static_cast<std::uint8_t>(x + y * ch)
                               : static_cast<std::uint8_t>(noise >> (8 * ch));
        }
    for (bool alpha : {true, false}) {
        SCOPED_TRACE(alpha ? "RGBA" : "RGB");
        const std::vector<std::uint8_t> png = EncodePng(t, alpha);
        // The header fields sit at fixed offsets: 8 bytes of signature, 8 of chunk length and
        // type, then 4 each for width and height, which puts the bit depth at 24 and the colour
        // type at 25.
        ASSERT_GT(png.size(), 26u);
        EXPECT_EQ(png[24], 8);              // bits a channel
        EXPECT_EQ(png[25], alpha ? 6 : 2);  // colour type: RGBA or RGB
        auto back = DecodeImage(png);
        ASSERT_TRUE(back);
        ASSERT_EQ(back->width, t.width);
        ASSERT_EQ(back->height, t.height);
        // A picture saved without alpha comes back opaque, so each fourth byte is expected to be
        // 255.
        std::vector<std::uint8_t> expected = t.pixels;
        if (!alpha)
            for (size_t i = 3; i < expected.size(); i += 4)
                expected[i] = 255;
        // Compared as a bool, so a mismatch does not print from two vectors of 1,728,000 bytes.
        EXPECT_TRUE(back->pixels == expected);
    }
}

TEST(ImageCodec, RowsCountFromTheBottom) {
    // A 2x2 PNG made by hand: top row red, green; bottom row blue, half-transparent white.
    const std::vector<std::uint8_t> png = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
        0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06,
        0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x13, 0x49, 0x44,
        0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x0c, 0x81, 0x34,
        0x08, 0x34, 0x00, 0x00, 0x49, 0x49, 0x09, 0x78, 0x28, 0xa0, 0xdb, 0x77, 0x00,
        0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    auto t = DecodeImage(png);
    ASSERT_TRUE(t);
    // PNG stores the top row first, so the decoder has to reverse the rows; y = 0 is then the blue
    // pixel's row and y = 1 the red one's.
    const std::vector<std::uint8_t> bottomUp = {
        0,   0, 255, 255, 255, 255, 255, 128,  // bottom row first
        255, 0, 0,   255, 0,   255, 0,   255,
    };
    EXPECT_EQ(t->pixels, bottomUp);
    EXPECT_EQ(t->GetPixel(0, 0), Color(0, 0, 1, 1));
    EXPECT_EQ(t->GetPixel(0, 1), Color(1, 0, 0, 1));
}

// Drawing skips blending and what lies behind only for pictures known to have no see-through
// pixel: every alpha 255 when decoded, and none written since.
TEST(ImageCodec, APictureIsOpaqueWhenEveryAlphaIsFull) {
    struct Case {
        const char* name;
        float alpha;  // of one pixel, the rest full
        bool savedWithAlpha;
        bool opaque;
    } cases[] = {
        {"all full", 1, true, true},
        {"one almost full", 254 / 255.0f, true, false},
        {"one clear", 0, true, false},
        {"saved without alpha", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture t(4, 3);
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.width; ++x)
                t.SetPixel(x, y, Color(0.5f, 0.25f, 1, x == 2 && y == 1 ? c.alpha : 1));
        auto decoded = DecodeImage(EncodePng(t, c.savedWithAlpha));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->opaque, c.opaque);
    }
    Texture made(2, 2);
    EXPECT_FALSE(made.opaque) << "not known";
    auto decoded = DecodeImage(EncodePng(made, false));
    ASSERT_TRUE(decoded && decoded->opaque);
    decoded->SetPixel(1, 1, Color(1, 0, 0, 1));
    EXPECT_TRUE(decoded->opaque) << "a full pixel keeps it";
    decoded->SetPixel(0, 1, Color(1, 0, 0, 0.5f));
    EXPECT_FALSE(decoded->opaque) << "a see-through pixel ends it";
}

TEST(ImageCodec, WhatIsNotAPictureDecodesToNothing) {
    EXPECT_FALSE(DecodeImage({}));
    EXPECT_FALSE(DecodeImage({'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}));
    auto png = EncodePng(Texture(4, 4));
    // The signature and header survive the cut, so the decoder has to notice that the data ends
    // early.
    png.resize(png.size() / 2);
    EXPECT_FALSE(DecodeImage(png));
    // A default-made texture gives no bytes at all instead of a PNG without pixels.
    EXPECT_TRUE(EncodePng(Texture()).empty());
}

}  // namespace
}  // namespace engine
