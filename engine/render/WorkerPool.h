#pragma once

// Threads kept from frame to frame for filling frames: starting threads every frame costs more
// than a small frame takes to fill. Between runs they sleep on a condition, so a window showing
// 30 frames a second leaves the cores free in between.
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

  private:
    void Resize(int helpers);
    void Help(int thread);
    void Work(const std::function<void(int, int)>& job, int count, int thread);

    std::vector<std::thread> helpers_;
    // Guards the run's job, count and open state.
    std::mutex mutex_;
    std::condition_variable wake_;
    const std::function<void(int, int)>* job_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};
    // Counts the runs, so a helper tells a new one from the last it took part in.
    std::uint64_t run_ = 0;
    bool stopping_ = false;
    // Helpers asked for (some may have failed to start).
    int wanted_ = 0;
    // Helpers inside the current run.
    std::atomic<int> active_{0};
};

}  // namespace engine
