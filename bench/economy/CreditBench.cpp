// A burst of reported credits in one frame on the real wardrobe, from the messages' arrival to
// the last one in the stored balance. Goal: 20,000 of them well within 1.5 s, so the cost per
// credit must not grow with the credits still kept.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/Game.h"

namespace {

using bench::GameRun;
using bench::PartTimer;

void BM_CreditsInOneFrame(benchmark::State& state) {
    const int credits = static_cast<int>(state.range(0));
    PartTimer timer(state);
    for (auto _ : state) {
        state.PauseTiming();
        GameRun run(540, 960);
        run.driver().frames(2);
        state.ResumeTiming();
        timer.Time([&] {
            for (int i = 0; i < credits; ++i)
                run.driver().message("Main Camera", "AnimInApp", "1");
            // Each credit is paid 0.75 s after it came.
            run.driver().seconds(1);
        });
        const float stored = run.engine().services.store->GetFloat("money", 0);
        if (stored != 500.0f + static_cast<float>(credits))
            state.SkipWithError("not every credit reached the stored balance");
    }
}
BENCHMARK(BM_CreditsInOneFrame)
    ->Arg(1000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
