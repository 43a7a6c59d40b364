// The frame of BM_RenderWardrobeLargestPanel (the real wardrobe, its largest dress panel open)
// as the software renderer recorded it, drawn by Mesa's llvmpipe: the peer the renderer's time
// is compared with, on all cores with shaders rounding as ours do and with plain shaders, and on
// one thread (BM_RenderWardrobeOneThread's twin) with plain shaders. Built only where OSMesa's
// development files are found. A process keeps the thread count of its first llvmpipe context,
// so the one-thread peer runs in a process of its own:
//     dressup_bench --benchmark_filter=OneThread
// "differing_pct" is the share of pixels where llvmpipe's picture differs from ours in any
// byte; DRESSUP_LLVMPIPE_PICTURES=DIR writes both pictures there to look at.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "bench/render/LlvmpipeFrame.h"
#include "bench/support/Game.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/resources/ImageCodec.h"

namespace {

void WritePicture(const std::string& path, const engine::Texture& picture) {
    const std::vector<std::uint8_t> png = engine::EncodePng(picture);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

using Shaders = bench::LlvmpipeFrame::Shaders;

// threads 0: one a core, as the renderer takes them.
void DrawPeer(benchmark::State& state, int width, int height, int threads, Shaders shaders) {
    bench::GameRun run(width, height);
    run.OpenLargestDressPanel();
    engine::SoftwareRenderer renderer(run.engine());
    renderer.Render();
    const engine::RecordedFrame frame = renderer.recorded();
    if (threads == 0)
        threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::unique_ptr<bench::LlvmpipeFrame> made;
    try {
        made = std::make_unique<bench::LlvmpipeFrame>(width, height, threads, shaders);
    } catch (const std::runtime_error& e) {
        state.SkipWithError(e.what());
        return;
    }
    bench::LlvmpipeFrame& peer = *made;
    // The first draw compiles the shaders and sends the textures.
    peer.Draw(frame);
    const std::vector<std::uint8_t>& ours = renderer.framebuffer().pixels;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < ours.size(); i += 4)
        differing += !std::equal(&ours[i], &ours[i] + 4, &peer.pixels()[i]);
    if (const char* folder = std::getenv("DRESSUP_LLVMPIPE_PICTURES")) {
        engine::Texture theirs(width, height);
        theirs.pixels = peer.pixels();
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const char* kind = shaders == Shaders::Plain ? "/llvmpipe-plain-" : "/llvmpipe-";
        WritePicture(std::string(folder) + kind + size + ".png", theirs);
        WritePicture(std::string(folder) + "/ours-" + size + ".png", renderer.framebuffer());
    }
    for (auto _ : state) {
        peer.Draw(frame);
        benchmark::DoNotOptimize(peer.pixels().data());
    }
    state.counters["differing_pct"] =
        100.0 * static_cast<double>(differing) / static_cast<double>(ours.size() / 4);
    state.SetLabel(peer.renderer());
}

void BM_LlvmpipeWardrobeLargestPanel(benchmark::State& state, int width, int height) {
    DrawPeer(state, width, height, 0, Shaders::Matching);
}
BENCHMARK_CAPTURE(BM_LlvmpipeWardrobeLargestPanel, 540x960, 540, 960)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_LlvmpipeWardrobeLargestPanel, 1080x1920, 1080, 1920)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LlvmpipePlainWardrobeLargestPanel(benchmark::State& state, int width, int height) {
    DrawPeer(state, width, height, 0, Shaders::Plain);
}
BENCHMARK_CAPTURE(BM_LlvmpipePlainWardrobeLargestPanel, 540x960, 540, 960)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_LlvmpipePlainWardrobeLargestPanel, 1080x1920, 1080, 1920)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LlvmpipePlainOneThread(benchmark::State& state, int width, int height) {
    DrawPeer(state, width, height, 1, Shaders::Plain);
}
BENCHMARK_CAPTURE(BM_LlvmpipePlainOneThread, 1080x1920, 1080, 1920)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
