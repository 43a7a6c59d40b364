// The busiest logic frames of the real wardrobe, through the driver as a player's finger gives
// them: the tap on the largest dress that opens its colour panel, the idle frame, and the
// scene build. A tap here is the press frame, the release frame (the panel is built) and the
// frame after it (the previews are put on). Goal: a tap within 1% of a 33 ms frame.
#include <benchmark/benchmark.h>

#include "bench/support/Game.h"
#include "engine/runner/Driver.h"

namespace {

using bench::GameRun;
using bench::PartTimer;

// The tap at a point found beforehand (finding it casts many rays).
void Tap(GameRun& run, const engine::Vector3& at) {
    run.driver().press(at.x, at.y);
    run.driver().release();
    run.driver().frames(1);
}

bool PanelOpen(GameRun& run) {
    game::Scrolling& s = run.controller();
    return s.panels.colorPickerBound->gameObject().activeInHierarchy() &&
           s.panels.colorHolderDress->transform().childCount() > 60;
}

// A new game each time: nothing loaded, nothing cached before the tap.
void BM_TapOpensLargestDressPanel_first(benchmark::State& state) {
    PartTimer timer(state);
    for (auto _ : state) {
        GameRun run(1080, 1920);
        run.OpenDressList();
        const engine::Vector3 at = run.driver().tapPoint(GameRun::kLargestDress);
        timer.Time([&] { Tap(run, at); });
        if (!PanelOpen(run))
            state.SkipWithError("the tap did not open the dress panel");
    }
}
BENCHMARK(BM_TapOpensLargestDressPanel_first)
    ->Name("BM_TapOpensLargestDressPanel/first")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same game: the panel closed by a second tap (the camera settles), then opened again.
void BM_TapOpensLargestDressPanel_repeat(benchmark::State& state) {
    GameRun run(1080, 1920);
    run.OpenDressList();
    const engine::Vector3 at = run.driver().tapPoint(GameRun::kLargestDress);
    Tap(run, at);
    PartTimer timer(state);
    for (auto _ : state) {
        Tap(run, at);
        run.driver().frames(30);
        if (PanelOpen(run))
            state.SkipWithError("the second tap did not close the dress panel");
        timer.Time([&] { Tap(run, at); });
        if (!PanelOpen(run))
            state.SkipWithError("the tap did not open the dress panel");
    }
}
BENCHMARK(BM_TapOpensLargestDressPanel_repeat)
    ->Name("BM_TapOpensLargestDressPanel/repeat")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A frame in which nothing is touched, with the dress panel open.
void BM_IdleFrameWithLargestDressPanel(benchmark::State& state) {
    GameRun run(1080, 1920);
    run.OpenLargestDressPanel();
    for (auto _ : state)
        run.driver().frames(1);
}
BENCHMARK(BM_IdleFrameWithLargestDressPanel)->Unit(benchmark::kMicrosecond);

// A new game: the engine made, the wardrobe built, and its first frame run.
void BM_WardrobeSceneBuild_cold(benchmark::State& state) {
    PartTimer timer(state);
    for (auto _ : state) {
        std::unique_ptr<GameRun> run;
        timer.Time([&] {
            run = std::make_unique<GameRun>(1080, 1920);
            run->driver().frames(1);
        });
    }
}
BENCHMARK(BM_WardrobeSceneBuild_cold)
    ->Name("BM_WardrobeSceneBuild/cold")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
