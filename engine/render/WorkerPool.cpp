#include "engine/render/WorkerPool.h"

#include <system_error>

namespace engine {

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
    std::unique_lock<std::mutex> lock(mutex_);
    std::uint64_t seen = 0;
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || (job_ && seen != run_); });
        if (stopping_)
            return;
        seen = run_;
        ++active_;
        lock.unlock();
        Work(thread);
        lock.lock();
        if (--active_ == 0)
            finished_.notify_all();
    }
}

void WorkerPool::Work(int thread) {
    for (int i; (i = next_.fetch_add(1)) < count_;)
        (*job_)(i, thread);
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
    Work(0);
    // Every job is taken; those still running belong to helpers inside the run. Helpers that
    // wake later find nothing left.
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [&] { return active_ == 0; });
    job_ = nullptr;
}

}  // namespace engine
