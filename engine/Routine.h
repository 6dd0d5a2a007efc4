#pragma once
// Routines: C++20 coroutines that a script runs across frames. Every wait names its clock:
//
//   Routine Fade() {
//       co_await WaitForSeconds(0.01f);          // scaled game time
//       co_await WaitForSecondsRealtime(0.7f);   // real time, runs while the game is frozen
//       co_await NextFrame();
//       co_await EndOfFrame();                   // after the frame has been drawn
//   }
//
// A routine belongs to the script that started it and stops when that script's object is
// deactivated or destroyed.
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace fl {

enum class WaitKind { None, Scaled, Realtime, NextFrame, EndOfFrame };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
};

class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

private:
    Handle h_;
};

namespace detail {
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = request; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits in game time: stands still while the time scale is 0.
inline detail::WaitAwaiter WaitForSeconds(float seconds) { return {{WaitKind::Scaled, seconds}}; }
// Waits in real time, unaffected by the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {{WaitKind::Realtime, seconds}};
}
// Resumes in the next frame's routine pass.
inline detail::WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0}}; }
// Resumes after this frame has been drawn.
inline detail::WaitAwaiter EndOfFrame() { return {{WaitKind::EndOfFrame, 0}}; }

// Lets the starter of a routine ask whether it still runs, and stop it.
struct RoutineControl {
    bool finished = false;
    bool stopRequested = false;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineControl> c) : control_(std::move(c)) {}
    bool running() const { return control_ && !control_->finished && !control_->stopRequested; }
    explicit operator bool() const { return running(); }
    void stop() {
        if (control_) control_->stopRequested = true;
    }

private:
    std::shared_ptr<RoutineControl> control_;
};

}  // namespace fl
