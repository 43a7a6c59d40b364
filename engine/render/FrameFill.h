#pragma once

// Fills a recorded frame on several threads: the steps are cut into runs that threads set up
// side by side (clipping, projecting, edge and attribute set-up, each triangle once), each run
// sorting what it made by band of rows; then each band is filled by one thread, taking every
// run's share of it in drawing order. Which thread does what never changes a pixel.
//
// It all goes as one batch of the pool's jobs, handed out in order: the preparations, the runs,
// then the bands. A run waits for the last preparations still going, a band for the runs still
// being set up; the threads never all stop at once.
//
// A band is cut into tiles of 64 columns. A tile whose inputs (its clears and triangles in
// order, with their paints and the revisions of their textures) are those of the last fill keeps
// its pixels, depths, objects and counts as they are: most of an idle screen never changes.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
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
    // Where the last fill may have changed the targets; the whole of them after their size
    // changed or after Forget.
    const std::vector<PixelBox>& changed() const { return changed_; }
    // The next fill fills every tile.
    void Forget();

  private:
    struct Clear {
        PixelBox box;
        bool color;
        std::uint8_t rgba[4];
    };
    // What a set-up triangle's pixels depend on, and the columns of tiles it spans.
    struct Key {
        std::uint64_t inputs;
        std::uint16_t firstTile, lastTile;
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
        // Digests of each triangle's inputs with the tiles it spans, and of each clear's.
        std::vector<Key> keys;
        std::vector<std::uint64_t> clearInputs;
        // Its triangles and clears in drawing order (clears marked by the top bit), then the
        // same sorted by band: band b's are order[bandStart[b]] to order[bandStart[b + 1]].
        std::vector<std::uint32_t> items, order, bandStart;
    };
    // What a tile held after the last fill that filled it.
    struct Tile {
        std::uint64_t inputs = 0;
        bool filled = false;
    };
    // A thread's scratch.
    struct Scratch {
        std::vector<std::uint64_t> drawn, inputs;
        // Runs of tiles to fill, and of tiles kept, as columns.
        std::vector<PixelBox> fills, kept;
    };
    void SetUp(const RecordedFrame& frame, Run& run, int bands);
    // Adds the inputs of the run's items in the band to their tiles'.
    void AddInputs(const Run& run, std::size_t band, std::uint64_t* inputs) const;
    void FillBand(RenderTargets& targets, int band, Scratch& scratch);
    // Fills scratch.fills, counting scratch.kept too; with takeInputs, each run once set up, its
    // inputs added to scratch.inputs first.
    void Refill(RenderTargets& targets, int band, Scratch& scratch, bool takeInputs);
    // Where the tiles filled this time lie.
    void FindChanged(int width, int height);

    std::vector<Paint> paints_;
    // Digests of the paints' inputs.
    std::vector<std::uint64_t> paintInputs_;
    // Band by band.
    std::vector<Tile> tiles_;
    // Each band's pixels covered by object number, in drawing order, as the last fill counted.
    std::vector<std::vector<std::pair<std::uint32_t, std::uint64_t>>> bandCounts_;
    int tileColumns_ = 0, tilesWidth_ = 0, tilesHeight_ = 0;
    // Filled in this fill, band by band.
    std::vector<std::uint8_t> refilled_;
    std::vector<PixelBox> changed_;
    std::vector<Run> runs_;
    // Preparations done, and which runs are set up (runs_.size() of them).
    std::atomic<int> prepared_{0};
    std::unique_ptr<std::atomic<bool>[]> setUp_;
    std::size_t setUpSize_ = 0;
    std::vector<Scratch> scratch_;
};

}  // namespace engine
