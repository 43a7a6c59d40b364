// Drawing the real wardrobe with its largest dress panel open, through the public renderer,
// every pixel anew, on all cores (the renderer's own thread count), and on one thread. Goal: a
// quarter of a 33 ms frame at 1080 x 1920. And the idle wardrobe's frame as a window draws it,
// the game stepped and only what changed filled again.
#include <benchmark/benchmark.h>

#include "bench/support/Game.h"
#include "engine/render/SoftwareRenderer.h"

namespace {

// threads 0: the renderer's own choice.
void RenderLargestPanel(benchmark::State& state, int width, int height, int threads) {
    bench::GameRun run(width, height);
    run.OpenLargestDressPanel();
    engine::SoftwareRenderer renderer(run.engine());
    renderer.threads = threads;
    for (auto _ : state) {
        // The same frame again would keep every tile.
        renderer.RedrawAll();
        renderer.Render();
        benchmark::DoNotOptimize(renderer.framebuffer().pixels.data());
    }
}

void BM_RenderWardrobeLargestPanel(benchmark::State& state, int width, int height) {
    RenderLargestPanel(state, width, height, 0);
}
BENCHMARK_CAPTURE(BM_RenderWardrobeLargestPanel, 540x960, 540, 960)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_RenderWardrobeLargestPanel, 1080x1920, 1080, 1920)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RenderWardrobeOneThread(benchmark::State& state, int width, int height) {
    RenderLargestPanel(state, width, height, 1);
}
BENCHMARK_CAPTURE(BM_RenderWardrobeOneThread, 1080x1920, 1080, 1920)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The wardrobe as it opens, left alone: the doll's idle motion changes a part of each frame.
void BM_RenderWardrobeIdleFrame(benchmark::State& state, int width, int height) {
    bench::GameRun run(width, height);
    run.driver().frames(30);
    engine::SoftwareRenderer renderer(run.engine());
    renderer.Render();
    for (auto _ : state) {
        run.driver().frames(1);
        renderer.Render();
        benchmark::DoNotOptimize(renderer.framebuffer().pixels.data());
    }
}
BENCHMARK_CAPTURE(BM_RenderWardrobeIdleFrame, 540x960, 540, 960)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_RenderWardrobeIdleFrame, 1080x1920, 1080, 1920)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
