// Drawing the real wardrobe with its largest dress panel open, through the public renderer,
// on all cores (the renderer's own thread count). Goal: a quarter of a 33 ms frame at
// 1080 x 1920.
#include <benchmark/benchmark.h>

#include "bench/support/Game.h"
#include "engine/render/SoftwareRenderer.h"

namespace {

void BM_RenderWardrobeLargestPanel(benchmark::State& state, int width, int height) {
    bench::GameRun run(width, height);
    run.OpenLargestDressPanel();
    engine::SoftwareRenderer renderer(run.engine());
    for (auto _ : state) {
        renderer.Render();
        benchmark::DoNotOptimize(renderer.framebuffer().pixels.data());
    }
}
BENCHMARK_CAPTURE(BM_RenderWardrobeLargestPanel, 540x960, 540, 960)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_RenderWardrobeLargestPanel, 1080x1920, 1080, 1920)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
