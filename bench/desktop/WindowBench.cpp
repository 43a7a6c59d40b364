// The desktop window's whole frame on the real wardrobe, its largest dress panel open: the
// game's step, the drawing and the present, through SDL's offscreen video driver; the full-redraw
// run draws and sends every pixel each frame. Goal: at most 1.3 times
// BM_RenderWardrobeLargestPanel at the same size.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <stdexcept>

#include "bench/support/Game.h"
#include "engine/desktop/DesktopWindow.h"

namespace {

void WindowFrames(benchmark::State& state, int width, int height, bool redrawAll) {
    // A driver asked for by name may draw nowhere.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    bench::GameRun run(width, height);
    run.OpenLargestDressPanel();
    engine::WindowOptions options;
    options.title = "bench";
    options.width = width;
    options.height = height;
    try {
        engine::DesktopWindow window(run.engine(), options);
        for (auto _ : state) {
            if (redrawAll)
                window.renderer().RedrawAll();
            if (!window.Frame())
                state.SkipWithError("the window closed");
        }
    } catch (const std::runtime_error& e) {
        state.SkipWithError(e.what());
    }
}
void BM_WindowFrame(benchmark::State& state, int width, int height) {
    WindowFrames(state, width, height, false);
}
void BM_WindowFrameFullRedraw(benchmark::State& state, int width, int height) {
    WindowFrames(state, width, height, true);
}
BENCHMARK_CAPTURE(BM_WindowFrame, 540x960, 540, 960)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrameFullRedraw, 540x960, 540, 960)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
