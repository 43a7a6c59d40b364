#include "engine/render/FrameFill.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

// Rows a band takes: enough bands for every thread to take several, few enough that a
// triangle's set-up is not walked again in many.
constexpr int kBandRows = 16;
// Triangles (or other steps) a run of set-up takes.
constexpr std::size_t kRunItems = 256;
constexpr std::uint32_t kClearItem = 0x80000000u;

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
    if (top >= bottom || b.x0 >= b.x1)
        return true;
    return a.x0 <= b.x0 && a.x1 >= b.x1 && std::max(a.y0, y0) <= top &&
           std::min(a.y1, y1) >= bottom;
}

}  // namespace

void FrameFill::Fill(const RecordedFrame& frame, RenderTargets& targets, WorkerPool& pool,
                     int threads, std::vector<std::uint64_t>& drawn, int preparations,
                     const std::function<void(int)>& prepare) {
    using Kind = FrameStep::Kind;
    const int width = targets.color.width, height = targets.color.height;
    const int bands = (height + kBandRows - 1) / kBandRows;
    // Paints in the order of the shading steps, after one for triangles before any.
    paints_.assign(1, MakePaint(Shading{}, 0, true));
    std::uint32_t objects = 0;
    std::size_t runCount = 0, items = 0;
    PixelBox viewport{0, 0, width, height};
    for (std::size_t i = 0; i < frame.steps.size(); ++i) {
        const FrameStep& s = frame.steps[i];
        // A triangle or another step is an item; runs start every kRunItems.
        const std::size_t count = s.kind == Kind::Triangles ? s.b : 1;
        for (std::size_t offset = 0; offset < count;) {
            if (items % kRunItems == 0) {
                if (runs_.size() <= runCount)
                    runs_.emplace_back();
                Run& run = runs_[runCount++];
                run.step = i;
                run.offset = offset;
                run.viewport = viewport;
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
            objects = std::max(objects, s.b);
        }
    }
    for (std::size_t r = 0; r < runCount; ++r) {
        const bool last = r + 1 == runCount;
        runs_[r].endStep = last ? frame.steps.size() : runs_[r + 1].step;
        runs_[r].endOffset = last ? 0 : runs_[r + 1].offset;
    }
    threads = std::clamp(threads, 1, std::max(bands, 1));
    runs_.resize(runCount);
    if (setUpSize_ < runCount) {
        setUp_ = std::make_unique<std::atomic<bool>[]>(runCount);
        setUpSize_ = runCount;
    }
    for (std::size_t r = 0; r < runCount; ++r)
        setUp_[r].store(false, std::memory_order_relaxed);
    prepared_.store(0, std::memory_order_relaxed);
    threadDrawn_.resize(static_cast<std::size_t>(threads));
    for (auto& counts : threadDrawn_)
        counts.assign(objects + 1, 0);
    const int runJobs = static_cast<int>(runCount);
    pool.Run(threads, preparations + runJobs + bands, [&](int job, int thread) {
        if (job < preparations) {
            prepare(job);
            if (prepared_.fetch_add(1, std::memory_order_release) + 1 == preparations)
                prepared_.notify_all();
        } else if (job < preparations + runJobs) {
            // Threads waiting for another's part sleep: on a busy machine the one awaited may be
            // waiting for a core, and an idle window's frame should cost only its work.
            for (int done; (done = prepared_.load(std::memory_order_acquire)) != preparations;)
                prepared_.wait(done, std::memory_order_acquire);
            const auto r = static_cast<std::size_t>(job - preparations);
            SetUp(frame, runs_[r], bands);
            setUp_[r].store(true, std::memory_order_release);
            setUp_[r].notify_all();
        } else {
            FillBand(targets, job - preparations - runJobs,
                     threadDrawn_[static_cast<std::size_t>(thread)]);
        }
    });
    drawn.assign(objects + 1, 0);
    for (const auto& counts : threadDrawn_)
        for (std::size_t i = 0; i < counts.size(); ++i)
            drawn[i] += counts[i];
}

void FrameFill::SetUp(const RecordedFrame& frame, Run& run, int bands) {
    using Kind = FrameStep::Kind;
    run.triangles.clear();
    run.clears.clear();
    run.items.clear();
    PixelBox viewport = run.viewport;
    std::uint32_t paint = run.paint;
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
                for (int k = 0; k < 4; ++k)
                    c.rgba[k] = static_cast<std::uint8_t>(s.a >> (8 * k));
                run.items.push_back(static_cast<std::uint32_t>(run.clears.size()) | kClearItem);
                run.clears.push_back(c);
                break;
            }
            case Kind::Shade:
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
                    SetUpTriangle(v[corners[0]], v[corners[1]], v[corners[2]], s.faces, viewport,
                                  paint, run.triangles);
                    for (; before < run.triangles.size(); ++before)
                        run.items.push_back(static_cast<std::uint32_t>(before));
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
        if (last < first)
            first = kBandRows, last = 0;
        first /= kBandRows;
        last /= kBandRows;
    };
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
    std::vector<std::uint32_t> next(run.bandStart.begin(), run.bandStart.end() - 1);
    for (std::uint32_t item : run.items) {
        int first, last;
        rows(item, first, last);
        for (int b = first; b <= last; ++b)
            run.order[next[static_cast<std::size_t>(b)]++] = item;
    }
}

void FrameFill::FillBand(RenderTargets& targets, int band,
                         std::vector<std::uint64_t>& drawn) const {
    const int y0 = band * kBandRows, y1 = std::min(y0 + kBandRows, targets.color.height);
    Rasterizer raster(targets, y0, y1, drawn);
    const auto b = static_cast<std::size_t>(band);
    // Clears wait for the next triangle: one that a later clear of the same buffer covers (in
    // this band) before any triangle is never done.
    Clear pending[8];
    int waiting = 0;
    auto flush = [&] {
        for (int k = 0; k < waiting; ++k) {
            if (pending[k].color)
                raster.ClearColor(pending[k].box, pending[k].rgba);
            else
                raster.ClearDepth(pending[k].box);
        }
        waiting = 0;
    };
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        setUp_[r].wait(false, std::memory_order_acquire);
        const Run& run = runs_[r];
        for (std::uint32_t i = run.bandStart[b]; i < run.bandStart[b + 1]; ++i) {
            const std::uint32_t item = run.order[i];
            if (!(item & kClearItem)) {
                flush();
                const ScreenTriangle& t = run.triangles[item];
                raster.Fill(t, paints_[t.paint]);
                continue;
            }
            const Clear& c = run.clears[item & ~kClearItem];
            int kept = 0;
            for (int k = 0; k < waiting; ++k)
                if (pending[k].color != c.color || !Covers(c.box, pending[k].box, y0, y1))
                    pending[kept++] = pending[k];
            waiting = kept;
            if (waiting == static_cast<int>(std::size(pending)))
                flush();
            pending[waiting++] = c;
        }
    }
    flush();
}

}  // namespace engine
