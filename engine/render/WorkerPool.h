#pragma once

// Threads kept from frame to frame for filling frames: starting threads every frame costs more
// than a small frame takes to fill.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
  public:
    WorkerPool() = default;
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs job(i, thread) for every i from 0 to count - 1 on up to `threads` threads, the calling
    // one among them, and returns when all are done. Jobs go to whichever thread is free, in
    // order of i: a job may wait for one before it; thread (0 to threads - 1) tells a job which
    // thread's scratch it may use.
    void Run(int threads, int count, const std::function<void(int job, int thread)>& job);

    // Wakes the threads for a Run on `threads` that is being prepared: waking takes a while, the
    // longer the busier the machine, so it is better done while the caller prepares.
    void Wake(int threads);

  private:
    // Woken for a run not yet come.
    bool Warm() const;
    void Resize(int helpers);
    void Help(int thread);
    void Work(const std::function<void(int, int)>& job, int count, int thread);

    std::vector<std::thread> helpers_;
    // Guards the run's job, count and open state, and sleeping.
    std::mutex mutex_;
    std::condition_variable wake_;
    const std::function<void(int, int)>* job_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};
    // Counts the runs, so helpers see a new one without the lock.
    std::atomic<std::uint64_t> run_{0};
    std::atomic<bool> stopping_{false};
    // Helpers asked for (some may have failed to start).
    int wanted_ = 0;
    // Helpers inside the current run, and helpers asleep.
    std::atomic<int> active_{0};
    int sleepers_ = 0;
    // Until when (the steady clock's count) woken threads wait awake for a run.
    std::atomic<std::int64_t> warmUntil_{0};
};

}  // namespace engine
