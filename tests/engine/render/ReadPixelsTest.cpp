/*
 * Draws a screen split into two colours and checks that a rectangle copied from it keeps its
 * bottom-up row order, reads clear outside the frame, and survives a round trip through PNG.
 */
#include <gtest/gtest.h>

#include "engine/render/SoftwareRenderer.h"
#include "engine/resources/ImageCodec.h"
#include "tests/engine/render/RenderStage.h"
#include "tests/support/Colors.h"

using namespace engine;
using engine_test::Bytes;
using engine_test::RenderStage;
using engine_test::Rgba;

namespace {

using testing_support::kGreen;
using testing_support::kRed;

// Four bytes a pixel, row 0 at the bottom; x and y must lie inside the texture, as nothing checks
// them.
Rgba At(const Texture& t, int x, int y) {
    const std::uint8_t* p = &t.pixels[(static_cast<size_t>(y) * t.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Red below screen row 100, green above, on a 40 x 200 screen.
struct SplitScreen : RenderStage {
    // The 20 units of height fill 200 rows, so the quads meet at row 100. Drawing here means a
    // test can read pixels at once.
    SplitScreen() : RenderStage(40, 200) {
        OrthoCamera(10);
        Shape("Bottom", kRed, {0, -5, 0}, {4, 10, 1});
        Shape("Top", kGreen, {0, 5, 0}, {4, 10, 1});
        Frame();
    }
};

}  // namespace

TEST(ReadPixels, RectangleRowsCountFromTheBottom) {
    SplitScreen s;
    Texture part = ReadPixels(s.renderer, 10, 95, 4, 10);
    ASSERT_EQ(part.width, 4);
    ASSERT_EQ(part.height, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(At(part, x, y), Bytes(y < 5 ? kRed : kGreen)) << x << ", " << y;
    // What hangs over the frame's edge reads clear.
    Texture edge = ReadPixels(s.renderer, 38, -1, 4, 2);
    EXPECT_EQ(At(edge, 0, 0), Rgba{});
    EXPECT_EQ(At(edge, 1, 1), Bytes(kRed));
    EXPECT_EQ(At(edge, 2, 1), Rgba{});
}

TEST(ReadPixels, PngDecodesBackToTheSamePixels) {
    SplitScreen s;
    Texture shot = ReadPixels(s.renderer, 0, 0, 40, 200);
    std::optional<Texture> back = DecodeImage(EncodePng(shot));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 40);
    EXPECT_EQ(back->height, 200);
    EXPECT_EQ(back->pixels, shot.pixels);
    EXPECT_EQ(At(*back, 0, 0), Bytes(kRed));
}
