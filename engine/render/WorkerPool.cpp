#include "engine/render/WorkerPool.h"

#include <chrono>
#include <system_error>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// Threads that finished a run keep looking for the next a moment before they sleep, since waking
// a sleeping thread takes longer than many small jobs. Not longer: on a busy machine they would
// take the cores the frame's own recording needs.
constexpr auto kAwake = std::chrono::microseconds(50);
// How long woken threads look for a run that is being prepared, yielding to whatever else wants
// the core, before they sleep again: about the longest a frame takes to record.
constexpr auto kWarm = std::chrono::milliseconds(2);

// Waits a moment for something that another thread is about to do.
void Pause(Clock::time_point since) {
    if (Clock::now() - since > kAwake)
        std::this_thread::yield();
}

}  // namespace

WorkerPool::~WorkerPool() {
    Resize(0);
}

void WorkerPool::Resize(int helpers) {
    if (helpers == wanted_)
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : helpers_)
        t.join();
    helpers_.clear();
    stopping_ = false;
    wanted_ = helpers;
    for (int i = 0; i < helpers; ++i) {
        try {
            helpers_.emplace_back([this, i] { Help(i + 1); });
        } catch (const std::system_error&) {
            // Fewer threads: the jobs still all get done.
            break;
        }
    }
}

void WorkerPool::Help(int thread) {
    std::uint64_t seen = 0;
    for (;;) {
        // Wait for a run other than the last one seen.
        const Clock::time_point since = Clock::now();
        while (run_.load(std::memory_order_acquire) == seen && !stopping_.load()) {
            if (Clock::now() - since < kAwake) {
                Pause(since);
                continue;
            }
            if (Warm()) {
                std::this_thread::yield();
                continue;
            }
            std::unique_lock<std::mutex> lock(mutex_);
            ++sleepers_;
            wake_.wait(lock, [&] { return stopping_ || run_ != seen || Warm(); });
            --sleepers_;
        }
        if (stopping_)
            return;
        const std::function<void(int, int)>* job;
        int count;
        {
            // Joining under the lock: either before the run closes, and counted, or not at all.
            std::lock_guard<std::mutex> lock(mutex_);
            seen = run_;
            if (!job_)
                continue;
            job = job_;
            count = count_;
            ++active_;
        }
        Work(*job, count, thread);
        active_.fetch_sub(1, std::memory_order_release);
    }
}

void WorkerPool::Work(const std::function<void(int, int)>& job, int count, int thread) {
    for (int i; (i = next_.fetch_add(1)) < count;)
        job(i, thread);
}

bool WorkerPool::Warm() const {
    return Clock::now().time_since_epoch().count() < warmUntil_.load(std::memory_order_relaxed);
}

void WorkerPool::Wake(int threads) {
    if (threads <= 1)
        return;
    Resize(threads - 1);
    bool sleeping;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        warmUntil_ = (Clock::now() + kWarm).time_since_epoch().count();
        sleeping = sleepers_ > 0;
    }
    if (sleeping)
        wake_.notify_all();
}

void WorkerPool::Run(int threads, int count, const std::function<void(int job, int thread)>& job) {
    if (threads <= 1 || count <= 1) {
        for (int i = 0; i < count; ++i)
            job(i, 0);
        return;
    }
    Resize(threads - 1);
    bool sleeping = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = &job;
        count_ = count;
        next_ = 0;
        ++run_;
        // The run a wake-up was for has come.
        warmUntil_ = 0;
        sleeping = sleepers_ > 0;
    }
    if (sleeping)
        wake_.notify_all();
    Work(job, count, 0);
    // Every job is taken; those still running belong to helpers inside the run. Helpers that
    // come later find the run closed.
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = nullptr;
    }
    const Clock::time_point since = Clock::now();
    while (active_.load(std::memory_order_acquire) != 0)
        Pause(since);
}

}  // namespace engine
