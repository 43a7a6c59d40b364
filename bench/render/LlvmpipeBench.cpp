// The frame of BM_RenderWardrobeLargestPanel (the real wardrobe, its largest dress panel open)
// as the software renderer recorded it, drawn by Mesa's llvmpipe on all cores: the peer the
// renderer's time is compared with. Built only where OSMesa's development files are found.
// "differing_pct" is the share of pixels where llvmpipe's picture differs from ours in any
// byte; DRESSUP_LLVMPIPE_PICTURES=DIR writes both pictures there to look at.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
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

void BM_LlvmpipeWardrobeLargestPanel(benchmark::State& state, int width, int height) {
    bench::GameRun run(width, height);
    run.OpenLargestDressPanel();
    engine::SoftwareRenderer renderer(run.engine());
    renderer.Render();
    const engine::RecordedFrame frame = renderer.recorded();
    bench::LlvmpipeFrame peer(width, height,
                              static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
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
        WritePicture(std::string(folder) + "/llvmpipe-" + size + ".png", theirs);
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
BENCHMARK_CAPTURE(BM_LlvmpipeWardrobeLargestPanel, 540x960, 540, 960)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_LlvmpipeWardrobeLargestPanel, 1080x1920, 1080, 1920)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
