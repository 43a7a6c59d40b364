#pragma once

// Fills a recorded frame on several threads: the steps are cut into runs that threads set up
// side by side (clipping, projecting, edge and attribute set-up, each triangle once), each run
// sorting what it made by band of rows; then each band is filled by one thread, taking every
// run's share of it in drawing order. Which thread does what never changes a pixel.
//
// It all goes as one batch of the pool's jobs, handed out in order: the preparations, the runs,
// then the bands. A run waits for the last preparations still going, a band for each run it
// reaches still being set up; the threads never all stop at once.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Rasterizer.h"
#include "engine/render/RecordedFrame.h"
#include "engine/render/WorkerPool.h"

namespace engine {

class FrameFill {
  public:
    // Fills the frame into the targets (already its size) on up to `threads` of the pool's
    // threads; drawn gets, by object number, the pixels each object's counted triangles covered.
    // First prepare(0) to prepare(preparations - 1) run, on the same threads: they may still
    // write the frame's vertices and empty triangle steps (b to 0), nothing else.
    void Fill(const RecordedFrame& frame, RenderTargets& targets, WorkerPool& pool, int threads,
              std::vector<std::uint64_t>& drawn, int preparations,
              const std::function<void(int)>& prepare);

  private:
    struct Clear {
        PixelBox box;
        bool color;
        std::uint8_t rgba[4];
    };
    // A run of steps and what setting it up made: from triangle `offset` of step `step` (or the
    // step itself when not triangles) to just before triangle endOffset of step endStep.
    struct Run {
        std::size_t step = 0, offset = 0, endStep = 0, endOffset = 0;
        // The state at its first step.
        PixelBox viewport;
        std::uint32_t paint = 0;
        std::vector<ScreenTriangle> triangles;
        std::vector<Clear> clears;
        // Its triangles and clears in drawing order (clears marked by the top bit), then the
        // same sorted by band: band b's are order[bandStart[b]] to order[bandStart[b + 1]].
        std::vector<std::uint32_t> items, order, bandStart;
    };
    void SetUp(const RecordedFrame& frame, Run& run, int bands);
    void FillBand(RenderTargets& targets, int band, std::vector<std::uint64_t>& drawn) const;

    std::vector<Paint> paints_;
    std::vector<Run> runs_;
    // Preparations done, and which runs are set up (runs_.size() of them).
    std::atomic<int> prepared_{0};
    std::unique_ptr<std::atomic<bool>[]> setUp_;
    std::size_t setUpSize_ = 0;
    std::vector<std::vector<std::uint64_t>> threadDrawn_;
};

}  // namespace engine
