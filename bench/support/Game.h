#pragma once

// The game as the headless runner plays it: the real wardrobe scene in an engine made by the
// game's own factory, driven by engine::Driver, with the photo folders in a fresh temporary
// folder. Benchmarks of the real path start here.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/lib/GameFactory.h"
#include "engine/core/Engine.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/runner/Driver.h"
#include "game/scenes/WardrobeScene.h"
#include "game/wardrobe/Scrolling.h"

namespace bench {

class GameRun {
  public:
    // Makes the engine (scene built, no frame run yet).
    GameRun(int width, int height) : folder_(MakeFolder()) {
        dressup::AppOptions options;
        options.headless = true;
        options.screenWidth = width;
        options.screenHeight = height;
        options.scene = game::kWardrobeBuildIndex;
        engine::Services services;
        services.persistentDataPath = (folder_ / "data").string();
        services.temporaryCachePath = (folder_ / "cache").string();
        driver_ = std::make_unique<engine::Driver>(dressup::GameFactory(options, {}),
                                                   std::move(services));
    }
    ~GameRun() {
        driver_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    engine::Driver& driver() { return *driver_; }
    engine::Engine& engine() { return driver_->engine(); }
    game::Scrolling& controller() {
        return *engine::Find("Main Camera")->GetComponent<game::Scrolling>();
    }
    std::string photos() const { return (folder_ / "data").string(); }

    // The dress with the largest colour panel.
    static constexpr const char* kLargestDress = "haljina13_fin_sk";
    // The dress list open and settled.
    void OpenDressList() {
        driver().frames(2);
        driver().tap("Button_Dress");
        driver().frames(30);
    }
    // Then the largest dress tapped: its colour panel open, with its previews, and settled.
    void OpenLargestDressPanel() {
        OpenDressList();
        driver().tap(kLargestDress);
        driver().frames(30);
    }
    std::string file(const std::string& name) const { return (folder_ / name).string(); }

    // Draws the screen once with the public renderer; from then on the game reads that frame
    // back, as in the window, but nothing draws again.
    void DrawOnce() {
        renderer_ = std::make_unique<engine::SoftwareRenderer>(engine());
        renderer_->Render();
        engine::SoftwareRenderer* r = renderer_.get();
        engine().readPixels = [r](int x, int y, int w, int h) {
            return engine::ReadPixels(*r, x, y, w, h);
        };
    }

  private:
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dressup-bench-XXXXXX");
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        return pattern;
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Driver> driver_;
    std::unique_ptr<engine::SoftwareRenderer> renderer_;
};

// Times the part of each iteration that counts: its wall time becomes the iteration's time,
// and the thread's processor time the counter "cpu_ms" (a per-iteration mean), which a busy
// machine disturbs less.
class PartTimer {
  public:
    explicit PartTimer(benchmark::State& state) : state_(state) {}
    ~PartTimer() {
        state_.counters["cpu_ms"] =
            benchmark::Counter(cpu_ * 1e3, benchmark::Counter::kAvgIterations);
    }
    template <class Fn>
    void Time(Fn&& fn) {
        const double cpu0 = ThreadCpu();
        const auto start = std::chrono::steady_clock::now();
        fn();
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu_ += ThreadCpu() - cpu0;
        state_.SetIterationTime(wall);
    }

  private:
    static double ThreadCpu() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    benchmark::State& state_;
    double cpu_ = 0;
};

}  // namespace bench
