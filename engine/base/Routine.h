#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// When a suspended routine may go on.
struct RoutineWait {
    enum class Phase { AfterUpdate, EndOfFrame };
    Phase phase = Phase::AfterUpdate;
    std::function<bool()> ready;  // null: as soon as its phase comes round
    long long frame = -1;         // frame of suspension: after-update waits go on in a later frame
    long long pass = -1;          // resume pass of suspension: never resumed by the same pass
};

// A resumable routine written as a C++20 coroutine: co_await NextFrame{}, WaitSeconds{s},
// EndOfFrame{}, WaitUntil{pred}, a web request or an async load.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    explicit operator bool() const { return static_cast<bool>(h_); }
    Handle release() { return std::exchange(h_, {}); }

  private:
    void reset() {
        if (h_)
            h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// Frame number and game time as the scheduler sees them; set by the engine.
long long RoutineClockFrame();
long long RoutineClockPass();
float RoutineClockTime();

// Base of the waits: records the condition in the routine's promise.
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        wait.frame = RoutineClockFrame();
        wait.pass = RoutineClockPass();
        h.promise().wait = std::move(wait);
    }
    void await_resume() const noexcept {}
};

// Goes on in the next frame, after the updates.
struct NextFrame : RoutineAwaiter {};

// Goes on in the first frame whose time is at least the given seconds later.
struct WaitSeconds : RoutineAwaiter {
    explicit WaitSeconds(float seconds) {
        float until = RoutineClockTime() + seconds;
        wait.ready = [until] { return RoutineClockTime() >= until; };
    }
};

// Goes on at the end of the frame, after rendering.
struct EndOfFrame : RoutineAwaiter {
    EndOfFrame() { wait.phase = RoutineWait::Phase::EndOfFrame; }
};

// Goes on in the first later frame in which the predicate holds.
struct WaitUntil : RoutineAwaiter {
    explicit WaitUntil(std::function<bool()> pred) { wait.ready = std::move(pred); }
};

}  // namespace engine
