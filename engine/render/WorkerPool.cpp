#include "engine/render/WorkerPool.h"

#include <chrono>
#include <system_error>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// The caller waits for the helpers' last jobs spinning a moment, then yielding the core.
constexpr auto kAwake = std::chrono::microseconds(50);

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
        const std::function<void(int, int)>* job;
        int count;
        {
            // Asleep until a run other than the last one seen: between frames the threads
            // take no time at all. Joining under the lock: either before the run closes, and
            // counted, or not at all.
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || run_ != seen; });
            if (stopping_)
                return;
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

void WorkerPool::Run(int threads, int count, const std::function<void(int job, int thread)>& job) {
    if (threads <= 1 || count <= 1) {
        for (int i = 0; i < count; ++i)
            job(i, 0);
        return;
    }
    Resize(threads - 1);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = &job;
        count_ = count;
        next_ = 0;
        ++run_;
    }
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
