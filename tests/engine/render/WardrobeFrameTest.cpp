// The real wardrobe with its largest dress panel open, drawn with several thread counts: every
// count makes the same pixels and the same probe, and they are the pixels stored when the frame
// was first drawn, so work on the renderer's speed moves none. A change to the wardrobe's art or
// layout moves them as well: then they are written again, with the picture in the working folder
// to look at, by running the test with DRESSUP_WRITE_REFERENCES=1 on a renderer known to draw
// as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Rasterizer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Visibility.h"
#include "engine/resources/ImageCodec.h"
#include "tests/support/GameRun.h"
#include "tests/support/SourcePaths.h"

namespace {

const std::string kReference = testing_support::kRenderReferences + "/wardrobe-largest-panel.txt";

// FNV-1a over bytes, carried on from an earlier hash.
std::uint64_t Hash(const void* data, size_t size, std::uint64_t h = 14695981039346656037ull) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    for (size_t i = 0; i < size; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// The frame's pixels and its probe (which object each pixel shows, what each object drew).
std::string Fingerprint(const engine::SoftwareRenderer& renderer) {
    const engine::Texture& frame = renderer.framebuffer();
    const engine::Visibility probe = renderer.Probe();
    const std::string objects = probe.ToJson().dump();
    std::uint64_t shown = Hash(objects.data(), objects.size());
    for (int y = 0; y < probe.height(); ++y)
        for (int x = 0; x < probe.width(); ++x) {
            const engine::ObjectPixels* o = probe.At(x, y);
            const std::int64_t index = o ? o - probe.objects().data() : -1;
            shown = Hash(&index, sizeof index, shown);
        }
    char text[80];
    std::snprintf(text, sizeof text, "pixels %016llx\nprobe %016llx\n",
                  static_cast<unsigned long long>(Hash(frame.pixels.data(), frame.pixels.size())),
                  static_cast<unsigned long long>(shown));
    return text;
}

class WardrobeFrame : public testing_support::GameRun {};

TEST_F(WardrobeFrame, SamePixelsWithAnyThreadsAsStored) {
    Begin();
    Tap("Button_Dress", 30);
    Tap("haljina13_fin_sk", 30);
    engine::SoftwareRenderer renderer(driver->engine());
    std::string first;
    // The wide fill loops, where the processor has them, and the plain ones.
    for (bool wide : {true, false}) {
        engine::Rasterizer::UseWideFills(wide);
        for (int threads : {1, 2, 7, 15}) {
            SCOPED_TRACE(std::to_string(threads) + (wide ? " threads, wide fills" : " threads"));
            renderer.threads = threads;
            // The same frame again would keep every tile.
            renderer.RedrawAll();
            renderer.Render();
            const std::string print = Fingerprint(renderer);
            if (first.empty())
                first = print;
            else
                EXPECT_EQ(print, first);
        }
    }
    engine::Rasterizer::UseWideFills(true);
    if (std::getenv("DRESSUP_WRITE_REFERENCES")) {
        std::ofstream(kReference) << first;
        const std::vector<std::uint8_t> png = engine::EncodePng(renderer.framebuffer());
        std::ofstream("wardrobe-largest-panel.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        GTEST_SKIP() << "stored " << kReference << ", the picture in wardrobe-largest-panel.png";
    }
    std::ifstream in(kReference);
    ASSERT_TRUE(in) << kReference;
    std::stringstream stored;
    stored << in.rdbuf();
    EXPECT_EQ(first, stored.str());
}

// Whether a pixel of the frame is inside one of the boxes.
bool Inside(const std::vector<engine::PixelBox>& boxes, int x, int y) {
    for (const engine::PixelBox& b : boxes)
        if (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1)
            return true;
    return false;
}

// A renderer kept from frame to frame refills only what changed: over the doll's idle motion,
// a panel opening, a dress chosen and a list pushed, each of its frames is the frame drawn
// whole (pixels and probe), every pixel that moved lies in what it says changed, and an idle
// frame leaves most of the screen alone.
TEST_F(WardrobeFrame, AKeptFrameRefillsOnlyWhatChanged) {
    Begin();
    engine::SoftwareRenderer kept(driver->engine()), whole(driver->engine());
    kept.Render();
    std::vector<std::uint8_t> before = kept.framebuffer().pixels;
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"idle", [&] { driver->frames(1); }},
        {"idle again", [&] { driver->frames(1); }},
        {"idle a while", [&] { driver->frames(7); }},
        {"dress panel", [&] { Tap("Button_Dress", 3); }},
        {"panel settled", [&] { driver->frames(30); }},
        {"dress chosen", [&] { Tap("haljina13_fin_sk", 2); }},
        {"list pushed", [&] { driver->drag("haljina13_fin_sk", 0, -40, 4); }},
        {"list settling", [&] { driver->frames(3); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        kept.Render();
        whole.RedrawAll();
        whole.Render();
        EXPECT_EQ(Fingerprint(kept), Fingerprint(whole));
        const engine::Texture& frame = kept.framebuffer();
        long moved = 0, outside = 0, claimed = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const size_t at = (static_cast<size_t>(y) * frame.width + x) * 4;
                const bool in = Inside(kept.changed(), x, y);
                claimed += in;
                if (std::equal(&before[at], &before[at] + 4, &frame.pixels[at]))
                    continue;
                ++moved;
                outside += !in;
            }
        EXPECT_EQ(outside, 0) << moved << " pixels moved";
        if (name.starts_with("idle")) {
            EXPECT_LT(claimed, frame.width * frame.height / 2) << "an idle frame refilled most";
        }
        before = frame.pixels;
    }
    EXPECT_FALSE(Errors());
}

}  // namespace
