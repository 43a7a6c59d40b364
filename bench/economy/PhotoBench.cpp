// Saving pictures of a full 1080 x 1920 screen of the real wardrobe, the frame already drawn:
// the photo's encode step (PNG of the screen above the menu, numbered file, gallery request)
// and the runner's screenshot (read-back, PNG, file). Goal: each within one 33 ms frame. And a
// screenshot as the runner takes it after a frame of play, drawing the screen first. Goal: 20 ms,
// 0.6 of a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/lib/Headless.h"
#include "bench/support/Game.h"
#include "game/economy/PhotoFiles.h"

namespace {

using bench::GameRun;
using bench::PartTimer;

// The pose stage with the shutter pressed: the photo stage, drawn once.
void OpenPhotoStage(GameRun& run) {
    run.driver().frames(2);
    run.driver().tap("Button__Next");
    run.driver().frames(30);
    run.driver().tap("Button_Camera_On");
    run.driver().frames(30);
    run.DrawOnce();
}

// The download taps at a point found beforehand; the screen is read at the end of the release
// frame and the next frame encodes and writes the photo: that frame is timed.
void BM_PhotoEncode1080(benchmark::State& state) {
    GameRun run(1080, 1920);
    OpenPhotoStage(run);
    game::Scrolling& s = run.controller();
    const engine::Vector3 at = run.driver().tapPoint("Button_Download");
    PartTimer timer(state);
    for (auto _ : state) {
        s.photos.sacuvanaSlika = false;
        run.driver().press(at.x, at.y);
        run.driver().release();
        timer.Time([&] { run.driver().frames(1); });
        const std::string photo = game::PhotoPath(run.photos(), s.photos.countScreenshot);
        if (!s.photos.sacuvanaSlika || !std::filesystem::exists(photo))
            state.SkipWithError("the photo was not saved");
        // The next save finds the same number free, as the first one did.
        std::filesystem::remove(photo);
    }
}
BENCHMARK(BM_PhotoEncode1080)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ScreenshotEncode1080(benchmark::State& state) {
    GameRun run(1080, 1920);
    run.OpenLargestDressPanel();
    run.DrawOnce();
    run.driver().capture = [](const engine::Engine& e) {
        return e.ReadScreen(0, 0, e.screenWidth, e.screenHeight);
    };
    const std::string file = run.file("screen.png");
    PartTimer timer(state);
    for (auto _ : state)
        timer.Time([&] { run.driver().screenshot(file); });
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_ScreenshotEncode1080)->UseManualTime()->Unit(benchmark::kMillisecond);

// The runner's own capture over the game's own way of reading the screen without a window.
void BM_RunnerScreenshot1080(benchmark::State& state) {
    GameRun run(1080, 1920);
    run.OpenLargestDressPanel();
    run.driver().capture = dressup::RunnerCapture();
    const std::string file = run.file("screen.png");
    PartTimer timer(state);
    for (auto _ : state) {
        // The doll moves on, so the screenshot draws what changed.
        run.driver().frames(1);
        timer.Time([&] { run.driver().screenshot(file); });
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_RunnerScreenshot1080)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
