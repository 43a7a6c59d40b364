/*
 * Times a scene load, an untouched frame and a pointer frame of the wardrobe by stepping the
 * engine directly, each benchmark with an engine started before its timed loop.
 */
#include <benchmark/benchmark.h>

#include "bench/support/Wardrobe.h"
#include "engine/core/Engine.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/WardrobeScene.h"
#include "game/wardrobe/Input.h"
#include "game/wardrobe/Scrolling.h"

namespace {

using bench::Controller;
using bench::kFrame;
using bench::StartWardrobe;

// Building the scene and running its creation and start-up.
void BM_WardrobeSceneStart(benchmark::State& state) {
    auto e = StartWardrobe();
    for (auto _ : state) {
        // Loads again into the same engine, so the engine's own start stays out of the time.
        e->LoadScene(game::kWardrobeBuildIndex);
        e->Step(kFrame);
    }
}
BENCHMARK(BM_WardrobeSceneStart)->Unit(benchmark::kMillisecond);

void BM_WardrobeIdleFrame(benchmark::State& state) {
    auto e = StartWardrobe();
    for (auto _ : state)
        e->Step(kFrame);
}
BENCHMARK(BM_WardrobeIdleFrame)->Unit(benchmark::kMicrosecond);

// A frame with a press: the interface camera's ray is cast against the whole scene.
void BM_WardrobeTapFrame(benchmark::State& state) {
    auto e = StartWardrobe();
    auto& s = Controller();
    const engine::Vector3 p =
        s.stages.thisCamera->WorldToScreenPoint(engine::Find("Button_Top")->transform().position());
    // Flips every iteration, so press and release frames alternate (down, up, down) and the
    // reported time is the mean of both kinds.
    bool down = true;
    for (auto _ : state) {
        e->input.FeedPointer(p.x, p.y);
        e->input.FeedButton(0, down);
        down = !down;
        e->Step(kFrame);
    }
}
BENCHMARK(BM_WardrobeTapFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
