// The desktop window's whole frame on the real wardrobe, its largest dress panel open: the
// game's step, the drawing and the present, through SDL's offscreen video driver. Goal: at most
// 1.3 times BM_RenderWardrobeLargestPanel at the same size.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <stdexcept>

#include "bench/support/Game.h"
#include "engine/desktop/DesktopWindow.h"

namespace {

void BM_WindowFrame(benchmark::State& state, int width, int height) {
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
        for (auto _ : state)
            if (!window.Frame())
                state.SkipWithError("the window closed");
    } catch (const std::runtime_error& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK_CAPTURE(BM_WindowFrame, 540x960, 540, 960)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
