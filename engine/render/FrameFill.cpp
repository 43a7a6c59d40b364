/*
 * Draws a recorded frame into colour and depth targets on several threads, redoing only the tiles
 * whose inputs changed since the last fill. Fill walks the steps once to list paints and cut the
 * work into runs, then gives the pool three groups of jobs in order: preparations, run set-ups and
 * bands of rows. SetUp turns a run into screen triangles and clears sorted by band, each with a
 * digest of what it reads. FillBand chains those digests for each tile, keeps the tiles whose
 * chain is unchanged and has Refill draw the others. FindChanged then gathers the redrawn tiles
 * into boxes.
 */
#include "engine/render/FrameFill.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

namespace engine {

namespace {

// Rows a band takes: enough bands for every thread to take several, few enough that a
// triangle's set-up is not walked again in many.
constexpr int kBandRows = 16;
// Triangles (or other steps) a run of set-up takes.
constexpr std::size_t kRunItems = 256;
// Set in an item that is a clear. The other 31 bits index the run's clears, or its triangles when
// the bit is unset.
constexpr std::uint32_t kClearItem = 0x80000000u;
// Tiles are 2^kTileShift columns wide.
constexpr int kTileShift = 6;

// Digests of what a fill reads: a round of xxHash64 a word.
constexpr std::uint64_t kSeed = 0x27D4EB2F165667C5ULL;
constexpr std::uint64_t Mix(std::uint64_t h, std::uint64_t word) {
    h += word * 0xC2B2AE3D27D4EB4FULL;
    h = (h << 31) | (h >> 33);
    return h * 0x9E3779B185EBCA87ULL;
}
// A tile's inputs in order: the digests are mixed already, so one multiply and add a step
// keeps their order.
constexpr std::uint64_t Then(std::uint64_t h, std::uint64_t digest) {
    return h * 0x9E3779B97F4A7C15ULL + digest;
}
std::uint64_t Pair(std::uint32_t low, std::uint32_t high) {
    return low | std::uint64_t{high} << 32;
}
// Floats go in by bit pattern, so 0 and -0 count as different inputs; that costs a refill at
// worst, while a NaN still matches itself.
std::uint64_t Pair(float low, float high) {
    return Pair(std::bit_cast<std::uint32_t>(low), std::bit_cast<std::uint32_t>(high));
}
std::uint64_t Pair(int low, int high) {
    return Pair(static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(high));
}

// Everything in a paint that can change a pixel or a count has to be mixed in here, or a tile
// would be kept when it should be redrawn. The object is part of it because the counts kept for a
// band are stored by object.
std::uint64_t Inputs(const Paint& p) {
    std::uint64_t h =
        Mix(kSeed, static_cast<std::uint64_t>(p.kind) | std::uint64_t{p.lit} << 8 |
                       std::uint64_t{p.plainTexture} << 9 | std::uint64_t{p.counted} << 10 |
                       std::uint64_t{p.opaque} << 11 | std::uint64_t{p.object} << 32);
    // A texture's revision stands for its size and pixels.
    h = Mix(h, p.mainTexture ? p.mainTexture->revision : 0);
    h = Mix(h, p.decal ? p.decal->revision : 0);
    for (int i = 0; i < 4; ++i)
        h = Mix(h, Pair(p.colorScale[i], p.tintScale[i]));
    std::uint32_t bytes;
    std::memcpy(&bytes, p.colorBytes, 4);
    return Mix(h, Pair(static_cast<std::uint32_t>(p.opacityScale), bytes));
}

// A triangle's set-up depends on its corners, windings, viewport and paint alone. Each word
// goes through one multiply in one of four lanes side by side: a lane's step is one to one for a
// given word, so two inputs differing in one word never meet.
std::uint64_t Inputs(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, Faces faces,
                     const PixelBox& viewport, std::uint64_t paint) {
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ULL;
    const std::uint64_t words[16] = {Pair(a.x, a.y),
                                     Pair(a.z, a.w),
                                     Pair(a.u, a.v),
                                     Pair(a.r, a.g),
                                     Pair(b.x, b.y),
                                     Pair(b.z, b.w),
                                     Pair(b.u, b.v),
                                     Pair(b.r, b.g),
                                     Pair(c.x, c.y),
                                     Pair(c.z, c.w),
                                     Pair(c.u, c.v),
                                     Pair(c.r, c.g),
                                     Pair(a.b, b.b),
                                     Pair(c.b, static_cast<float>(faces)),
                                     Pair(viewport.x0, viewport.y0),
                                     Pair(viewport.x1, viewport.y1)};
    // The paint's digest starts lane 0, so the same triangle under another paint gets another
    // digest.
    std::uint64_t lanes[4] = {paint, kSeed + 1, kSeed + 2, kSeed + 3};
    for (int k = 0; k < 16; k += 4)
        for (int l = 0; l < 4; ++l)
            lanes[l] = (lanes[l] ^ words[k + l]) * kOdd;
    return Mix(Mix(Mix(Mix(kSeed, lanes[0]), lanes[1]), lanes[2]), lanes[3]);
}

// Each corner is packed as x in the low 16 bits and y in the high 16: a = 0x00100020 starts the
// box at x = 32, y = 16. The far corner is clamped to no less than the near one, so a box may be
// empty but is never inverted.
PixelBox Viewport(const FrameStep& s, int width, int height) {
    PixelBox box;
    box.x0 = std::clamp(static_cast<int>(s.a & 0xFFFF), 0, width);
    box.y0 = std::clamp(static_cast<int>(s.a >> 16), 0, height);
    box.x1 = std::clamp(static_cast<int>(s.b & 0xFFFF), box.x0, width);
    box.y1 = std::clamp(static_cast<int>(s.b >> 16), box.y0, height);
    return box;
}

// Whether box a holds all of box b's pixels in rows y0 to y1 - 1.
bool Covers(const PixelBox& a, const PixelBox& b, int y0, int y1) {
    const int top = std::max(b.y0, y0), bottom = std::min(b.y1, y1);
    // Nothing of b lies in these rows, so there is nothing to cover.
    if (top >= bottom || b.x0 >= b.x1)
        return true;
    // Both boxes are cut to the rows asked about: in rows 16 to 31 a box of rows 10 to 39 covers
    // one of rows 0 to 99 if its columns do, though it would not over the whole height.
    return a.x0 <= b.x0 && a.x1 >= b.x1 && std::max(a.y0, y0) <= top &&
           std::min(a.y1, y1) >= bottom;
}

}  // namespace

void FrameFill::Fill(const RecordedFrame& frame, RenderTargets& targets, WorkerPool& pool,
                     int threads, std::vector<std::uint64_t>& drawn, int preparations,
                     const std::function<void(int)>& prepare) {
    using Kind = FrameStep::Kind;
    const int width = targets.color.width, height = targets.color.height;
    // Rounded up, so the last band may be short: a height of 100 gives 7 bands, the last with rows
    // 96 to 99.
    const int bands = (height + kBandRows - 1) / kBandRows;
    // Paints in the order of the shading steps, after one for triangles before any.
    paints_.assign(1, MakePaint(Shading{}, 0, true));
    paintInputs_.assign(1, Inputs(paints_[0]));
    std::uint32_t objects = 0;
    std::size_t runCount = 0, items = 0;
    PixelBox viewport{0, 0, width, height};
    // This walk is serial because a run needs the viewport and paint in force where it starts;
    // with those noted, the runs can be set up in any order. The triangle counts read here are the
    // ones before the preparations run.
    for (std::size_t i = 0; i < frame.steps.size(); ++i) {
        const FrameStep& s = frame.steps[i];
        // A triangle or another step is an item; runs start every kRunItems.
        const std::size_t count = s.kind == Kind::Triangles ? s.b : 1;
        for (std::size_t offset = 0; offset < count;) {
            // A long step is split over runs and short ones share a run: 600 triangles from item 0
            // start runs at offsets 0, 256 and 512, and the next steps go on in the third run
            // until item 768.
            if (items % kRunItems == 0) {
                if (runs_.size() <= runCount)
                    runs_.emplace_back();
                Run& run = runs_[runCount++];
                run.step = i;
                run.offset = offset;
                run.viewport = viewport;
                // The run notes the state before its first step takes effect, since SetUp walks
                // that step again and applies it itself.
                run.paint = static_cast<std::uint32_t>(paints_.size() - 1);
            }
            const std::size_t take = std::min(count - offset, kRunItems - items % kRunItems);
            offset += take;
            items += take;
        }
        if (s.kind == Kind::Viewport) {
            viewport = Viewport(s, width, height);
        } else if (s.kind == Kind::Shade) {
            paints_.push_back(MakePaint(frame.shadings[s.a], s.b, s.c != 0));
            paintInputs_.push_back(Inputs(paints_.back()));
            objects = std::max(objects, s.b);
        }
    }
    for (std::size_t r = 0; r < runCount; ++r) {
        const bool last = r + 1 == runCount;
        // A run ends where the next one starts, which may be in the middle of a triangle step. The
        // last one ends just past the final step, at offset 0.
        runs_[r].endStep = last ? frame.steps.size() : runs_[r + 1].step;
        runs_[r].endOffset = last ? 0 : runs_[r + 1].offset;
    }
    threads = std::clamp(threads, 1, std::max(bands, 1));
    // Bands walk the whole of runs_, so runs left over from a longer frame must go.
    runs_.resize(runCount);
    // The flags are atomics, which cannot be moved, so a larger array replaces the old one instead
    // of growing it.
    if (setUpSize_ < runCount) {
        setUp_ = std::make_unique<std::atomic<bool>[]>(runCount);
        setUpSize_ = runCount;
    }
    // All flags are lowered before the pool starts; one left raised from the last frame would let
    // a band read a run that is still being set up.
    for (std::size_t r = 0; r < runCount; ++r)
        setUp_[r].store(false, std::memory_order_relaxed);
    prepared_.store(0, std::memory_order_relaxed);
    // Rounded up as well: a width of 200 gives 4 columns, the last 8 pixels wide.
    tileColumns_ = (width + (1 << kTileShift) - 1) >> kTileShift;
    // Tiles remember what the targets held at the old size, so a new size drops them all and each
    // band is filled in full.
    if (tilesWidth_ != width || tilesHeight_ != height) {
        tiles_.assign(static_cast<std::size_t>(bands) * static_cast<std::size_t>(tileColumns_),
                      Tile{});
        bandCounts_.resize(static_cast<std::size_t>(bands));
        tilesWidth_ = width;
        tilesHeight_ = height;
    }
    refilled_.assign(tiles_.size(), 0);
    scratch_.resize(static_cast<std::size_t>(threads));
    // Each thread counts pixels and chains digests in its own scratch, so bands need no locks.
    // Slot i of drawn is for object i, hence one more slot than the highest number.
    for (Scratch& scratch : scratch_) {
        scratch.drawn.assign(objects + 1, 0);
        scratch.inputs.resize(static_cast<std::size_t>(tileColumns_));
    }
    const int runJobs = static_cast<int>(runCount);
    // The order of the job numbers matters: set-ups wait for all preparations and bands wait for
    // set-ups, so jobs must be started in rising order. With a single thread, a band started
    // before the runs it waits for would never finish.
    pool.Run(threads, preparations + runJobs + bands, [&](int job, int thread) {
        if (job < preparations) {
            prepare(job);
            // fetch_add gives the count before this job, so only the last preparation sees the
            // full number and wakes the waiters. The release pairs with the acquire in the set-up
            // jobs, which then see what the preparations wrote.
            if (prepared_.fetch_add(1, std::memory_order_release) + 1 == preparations)
                prepared_.notify_all();
        } else if (job < preparations + runJobs) {
            // Threads waiting for another's part sleep: on a busy machine the one awaited may be
            // waiting for a core, and an idle window's frame should cost only its work.
            for (int done; (done = prepared_.load(std::memory_order_acquire)) != preparations;)
                prepared_.wait(done, std::memory_order_acquire);
            const auto r = static_cast<std::size_t>(job - preparations);
            SetUp(frame, runs_[r], bands);
            // Raised only after the run is complete: a band that sees the flag by its acquire wait
            // may read the run without a lock, and nothing changes the run again in this frame.
            setUp_[r].store(true, std::memory_order_release);
            setUp_[r].notify_all();
        } else {
            FillBand(targets, job - preparations - runJobs,
                     scratch_[static_cast<std::size_t>(thread)]);
        }
    });
    drawn.assign(objects + 1, 0);
    for (const Scratch& scratch : scratch_)
        for (std::size_t i = 0; i < scratch.drawn.size(); ++i)
            drawn[i] += scratch.drawn[i];
    FindChanged(width, height);
}

// Makes the next fill at a real size find a mismatch and redraw every tile. It is needed when the
// targets no longer hold what the last fill left, since kept tiles are not written.
void FrameFill::Forget() {
    tilesWidth_ = tilesHeight_ = 0;
}

// Makes at most one box a band, from its first refilled tile to its last, so kept tiles between
// them are inside it. With a width of 200 and tiles 1 and 3 refilled, the box runs from x = 64 to
// 200.
void FrameFill::FindChanged(int width, int height) {
    changed_.clear();
    const auto columns = static_cast<std::size_t>(tileColumns_);
    // The check on columns also ends the loop at a width of zero, where b * columns would stay 0.
    for (std::size_t b = 0; columns > 0 && b * columns < refilled_.size(); ++b) {
        const auto first = refilled_.begin() + static_cast<std::ptrdiff_t>(b * columns);
        const auto end = first + static_cast<std::ptrdiff_t>(columns);
        const auto from = std::find(first, end, 1);
        if (from == end)
            continue;
        // Searching backwards always finds a tile, at the latest the one at from. The base of the
        // reverse iterator is one past it, which gives the open right edge.
        const auto to =
            std::find(std::make_reverse_iterator(end), std::make_reverse_iterator(from), 1);
        const PixelBox box{static_cast<int>(from - first) << kTileShift,
                           static_cast<int>(b) * kBandRows,
                           std::min(static_cast<int>(to.base() - first) << kTileShift, width),
                           std::min(static_cast<int>(b + 1) * kBandRows, height)};
        // Bands changed over the same columns make one box.
        if (!changed_.empty() && changed_.back().x0 == box.x0 && changed_.back().x1 == box.x1 &&
            changed_.back().y1 == box.y0)
            changed_.back().y1 = box.y1;
        else
            changed_.push_back(box);
    }
}

// Repeats the walk of Fill over the run's own steps, so viewport and paint must advance here by
// the same steps as there. The buffers are cleared but not freed, so a later frame can reuse their
// room. It runs on a pool thread and writes to this run alone.
void FrameFill::SetUp(const RecordedFrame& frame, Run& run, int bands) {
    using Kind = FrameStep::Kind;
    run.triangles.clear();
    run.clears.clear();
    run.keys.clear();
    run.clearInputs.clear();
    run.items.clear();
    PixelBox viewport = run.viewport;
    std::uint32_t paint = run.paint;
    // The offset applies to the first step only. When the run ends inside a step, that step is
    // entered with its end cut to endOffset and the loop is left at the bottom.
    for (std::size_t i = run.step, offset = run.offset; i != run.endStep || offset != run.endOffset;
         ++i, offset = 0) {
        const FrameStep& s = frame.steps[i];
        switch (s.kind) {
            case Kind::Viewport:
                viewport = Viewport(s, frame.width, frame.height);
                break;
            case Kind::ClearColor:
            case Kind::ClearDepth: {
                Clear c{viewport, s.kind == Kind::ClearColor, {}};
                // Lowest byte first: 0xFF804020 gives 0x20, 0x40, 0x80, 0xFF.
                for (int k = 0; k < 4; ++k)
                    c.rgba[k] = static_cast<std::uint8_t>(s.a >> (8 * k));
                // The index is taken before the push, so it points at the clear added next. The
                // items list keeps clears and triangles in the one order they are drawn in.
                run.items.push_back(static_cast<std::uint32_t>(run.clears.size()) | kClearItem);
                run.clears.push_back(c);
                run.clearInputs.push_back(Mix(Mix(Mix(kSeed, Pair(std::uint32_t{c.color}, s.a)),
                                                  Pair(viewport.x0, viewport.x1)),
                                              Pair(viewport.y0, viewport.y1)));
                break;
            }
            case Kind::Shade:
                // Shading steps and paints were listed in the same order, so counting the steps
                // finds the paint.
                ++paint;
                break;
            case Kind::Triangles: {
                // A preparation may have emptied the step.
                const std::size_t end =
                    std::min<std::size_t>(i == run.endStep ? run.endOffset : s.b, s.b);
                const ClipVertex* v = frame.vertices.data() + s.a;
                for (std::size_t t = offset; t < end; ++t) {
                    const FrameStep::Triangle& corners = s.triangles[t];
                    std::size_t before = run.triangles.size();
                    const ClipVertex &a = v[corners[0]], &b = v[corners[1]], &c = v[corners[2]];
                    SetUpTriangle(a, b, c, s.faces, viewport, paint, run.triangles);
                    // A triangle that yields nothing on screen needs no digest and leaves no trace
                    // in any tile.
                    if (before == run.triangles.size())
                        continue;
                    // The pieces a clipped triangle makes are told apart by their order.
                    const std::uint64_t inputs =
                        Inputs(a, b, c, s.faces, viewport, paintInputs_[paint]);
                    for (std::uint64_t piece = 0; before < run.triangles.size(); ++before) {
                        const ScreenTriangle& t = run.triangles[before];
                        run.items.push_back(static_cast<std::uint32_t>(before));
                        // One key is pushed for each triangle, so keys and triangles share an
                        // index. The tile range comes from the bounds: minX 70 and maxX 130 reach
                        // tiles 1 and 2.
                        run.keys.push_back({Mix(inputs, piece++),
                                            static_cast<std::uint16_t>(t.minX >> kTileShift),
                                            static_cast<std::uint16_t>(t.maxX >> kTileShift)});
                    }
                }
                break;
            }
        }
        if (i == run.endStep)
            break;
    }
    // The bands each item touches, counted, then the items placed band by band.
    auto rows = [&](std::uint32_t item, int& first, int& last) {
        if (item & kClearItem) {
            const PixelBox& box = run.clears[item & ~kClearItem].box;
            first = box.y0;
            last = box.y1 - 1;
        } else {
            first = run.triangles[item].minY;
            last = run.triangles[item].maxY;
        }
        // Without this an empty box could still land in a band: y0 = y1 = 20 gives rows 20 to 19,
        // and both divide to band 1. Set to 16 and 0 they become bands 1 to 0, which the loops
        // below skip.
        if (last < first)
            first = kBandRows, last = 0;
        first /= kBandRows;
        last /= kBandRows;
    };
    // A counting sort. Each count goes one slot past its band, so the running sum turns slot b
    // into the start of band b and slot b + 1 into its end. With 3 bands, item A in bands 0 and 1
    // and item B in band 1, the counts 0, 1, 2, 0 become 0, 1, 3, 3 and the order is A, A, B.
    run.bandStart.assign(static_cast<std::size_t>(bands) + 1, 0);
    for (std::uint32_t item : run.items) {
        int first, last;
        rows(item, first, last);
        for (int b = first; b <= last; ++b)
            ++run.bandStart[static_cast<std::size_t>(b) + 1];
    }
    for (int b = 0; b < bands; ++b)
        run.bandStart[static_cast<std::size_t>(b) + 1] +=
            run.bandStart[static_cast<std::size_t>(b)];
    run.order.resize(run.bandStart.back());
    // A copy serves as the write positions, because bandStart must keep the starts for the bands
    // to read. Items are placed in drawing order, so each band's part keeps that order.
    std::vector<std::uint32_t> next(run.bandStart.begin(), run.bandStart.end() - 1);
    for (std::uint32_t item : run.items) {
        int first, last;
        rows(item, first, last);
        for (int b = first; b <= last; ++b)
            run.order[next[static_cast<std::size_t>(b)]++] = item;
    }
}

// Chains the digests of one run's items onto the tiles of a band. Runs must be added in order, as
// the chain depends on it. A triangle counts for every tile its bounds reach, so a tile may be
// redrawn for one that misses it, but not kept when one that touches it changes.
void FrameFill::AddInputs(const Run& run, std::size_t band, std::uint64_t* inputs) const {
    for (std::uint32_t i = run.bandStart[band]; i < run.bandStart[band + 1]; ++i) {
        const std::uint32_t item = run.order[i];
        if (item & kClearItem) {
            const PixelBox& box = run.clears[item & ~kClearItem].box;
            const std::uint64_t digest = run.clearInputs[item & ~kClearItem];
            // The test for an empty width is needed: x0 = x1 = 70 would otherwise add the clear to
            // tile 1.
            for (int c = box.x0 >> kTileShift; box.x0 < box.x1 && c <= (box.x1 - 1) >> kTileShift;
                 ++c)
                inputs[c] = Then(inputs[c], digest);
        } else {
            const Key& key = run.keys[item];
            for (int c = key.firstTile; c <= key.lastTile; ++c)
                inputs[c] = Then(inputs[c], key.inputs);
        }
    }
}

// Decides which tiles of one band to draw. Bands share no rows, tiles or counts, so they can run
// at the same time in any order.
void FrameFill::FillBand(RenderTargets& targets, int band, Scratch& scratch) {
    const int y0 = band * kBandRows, y1 = std::min(y0 + kBandRows, targets.color.height);
    const auto b = static_cast<std::size_t>(band);
    const auto columns = static_cast<std::size_t>(tileColumns_);
    Tile* tiles = tiles_.data() + b * columns;
    // Each tile's inputs in drawing order.
    std::uint64_t* inputs = scratch.inputs.data();
    std::fill_n(inputs, columns, kSeed);
    scratch.fills.clear();
    scratch.kept.clear();
    // A band never filled keeps nothing: it is filled run by run as the runs are set up, its
    // inputs taken on the way.
    if (std::none_of(tiles, tiles + columns, [](const Tile& t) { return t.filled; })) {
        scratch.fills.push_back({0, y0, targets.color.width, y1});
        Refill(targets, band, scratch, true);
        for (std::size_t c = 0; c < columns; ++c)
            tiles[c] = {inputs[c], true};
        // Marked for FindChanged, which reads the marks after the pool is done.
        std::fill_n(refilled_.begin() + static_cast<std::ptrdiff_t>(b * columns), columns, 1);
        return;
    }
    // Whether a tile can be kept is known only once its whole chain is, so this path waits for
    // every run before it draws.
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        setUp_[r].wait(false, std::memory_order_acquire);
        AddInputs(runs_[r], b, inputs);
    }
    for (std::size_t c = 0; c < columns; ++c) {
        Tile& tile = tiles[c];
        // An equal chain means the same items in the same order with the same inputs, so the
        // pixels left in the targets by an earlier fill still stand.
        const bool keep = tile.filled && tile.inputs == inputs[c];
        if (!keep) {
            tile.inputs = inputs[c];
            tile.filled = true;
            refilled_[b * columns + c] = 1;
        }
        const int x0 = static_cast<int>(c) << kTileShift;
        const int x1 = std::min(x0 + (1 << kTileShift), targets.color.width);
        std::vector<PixelBox>& boxes = keep ? scratch.kept : scratch.fills;
        // Neighbouring tiles of the same kind merge into one box: kept, changed, changed gives a
        // kept box of columns 0 to 63 and a fill box of 64 to 191.
        if (!boxes.empty() && boxes.back().x1 == x0)
            boxes.back().x1 = x1;
        else
            boxes.push_back({x0, y0, x1, y1});
    }
    if (!scratch.fills.empty()) {
        Refill(targets, band, scratch, false);
        return;
    }
    // Nothing in the band changed, so the counts stored when it was last drawn are added again;
    // without them the objects would seem to have drawn nothing here.
    for (const auto& [object, pixels] : bandCounts_[b])
        scratch.drawn[object] += pixels;
}

// Draws the band's items in order, limited to the columns in scratch.fills, and rebuilds the
// band's stored counts. With takeInputs it also waits for each run and chains its digests on the
// way; without it the caller must have waited for all runs already.
void FrameFill::Refill(RenderTargets& targets, int band, Scratch& scratch, bool takeInputs) {
    const int y0 = band * kBandRows, y1 = std::min(y0 + kBandRows, targets.color.height);
    const auto b = static_cast<std::size_t>(band);
    Rasterizer raster(targets, y0, y1, scratch.drawn);
    auto& counted = bandCounts_[b];
    counted.clear();
    const std::vector<PixelBox>& fills = scratch.fills;
    // Clears wait for the next triangle: one that a later clear of the same buffer covers (in
    // this band) before any triangle is never done.
    Clear pending[8];
    int waiting = 0;
    // The clears are done in the order they came, once for each fill box because the raster works
    // on one range of columns at a time.
    auto flush = [&] {
        for (int k = 0; k < waiting; ++k) {
            for (const PixelBox& fill : fills) {
                raster.Columns(fill.x0, fill.x1);
                if (pending[k].color)
                    raster.ClearColor(pending[k].box, pending[k].rgba);
                else
                    raster.ClearDepth(pending[k].box);
            }
        }
        waiting = 0;
    };
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        const Run& run = runs_[r];
        if (takeInputs) {
            setUp_[r].wait(false, std::memory_order_acquire);
            AddInputs(run, b, scratch.inputs.data());
        }
        for (std::uint32_t i = run.bandStart[b]; i < run.bandStart[b + 1]; ++i) {
            const std::uint32_t item = run.order[i];
            if (!(item & kClearItem)) {
                // Waiting clears have to land before the triangle, or they would wipe it out
                // afterwards.
                flush();
                const ScreenTriangle& t = run.triangles[item];
                const Paint& paint = paints_[t.paint];
                // Sums what the step gives over the boxes' columns the triangle reaches.
                auto over = [&](const std::vector<PixelBox>& boxes, auto step) {
                    std::uint64_t sum = 0;
                    for (const PixelBox& box : boxes) {
                        // A box's x1 is one past its last column while maxX is itself a column,
                        // hence the two different comparisons.
                        if (box.x1 <= t.minX || box.x0 > t.maxX)
                            continue;
                        raster.Columns(box.x0, box.x1);
                        sum += step();
                    }
                    return sum;
                };
                std::uint64_t pixels = over(fills, [&] { return raster.Fill(t, paint); });
                // Without a count to keep, the work of measuring the kept tiles is skipped.
                if (!paint.counted)
                    continue;
                // What it covers in the tiles kept counts as well.
                const std::uint64_t kept = over(scratch.kept, [&] { return raster.Cover(t); });
                scratch.drawn[paint.object] += kept;
                pixels += kept;
                if (pixels == 0)
                    continue;
                // Only neighbours are merged, so an object drawn again after another has a second
                // entry; FillBand adds them all up.
                if (!counted.empty() && counted.back().first == paint.object)
                    counted.back().second += pixels;
                else
                    counted.emplace_back(paint.object, pixels);
                continue;
            }
            const Clear& c = run.clears[item & ~kClearItem];
            int kept = 0;
            // Drops the waiting clears that the new one makes pointless and closes the gaps in
            // place; kept never passes k, so nothing unread is overwritten. A colour, a depth and
            // again a colour clear of the full band leave only the depth clear and the second
            // colour clear.
            for (int k = 0; k < waiting; ++k)
                if (pending[k].color != c.color || !Covers(c.box, pending[k].box, y0, y1))
                    pending[kept++] = pending[k];
            waiting = kept;
            // Eight clears may wait. When all slots are taken they are carried out first, so the
            // write below stays inside the array.
            if (waiting == static_cast<int>(std::size(pending)))
                flush();
            pending[waiting++] = c;
        }
    }
    // Clears with no triangle after them are still waiting here and must reach the targets.
    flush();
}

}  // namespace engine
