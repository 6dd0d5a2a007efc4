#pragma once
// Runs the routines of one scene: resumes those whose wait is over, once per frame at most,
// logs the error that ends a routine, and stops routines with their owner.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace fl {

class Script;
struct Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait, then keeps it.
    RoutineHandle start(Script& owner, Routine routine);
    // Resumes every routine due in the update pass (scaled, real time, next frame).
    void resumeDue();
    // Resumes every routine waiting for the end of the frame.
    void resumeEndOfFrame();
    void stopAllOf(const Script& owner);
    void stopAll();
    size_t count() const;

private:
    struct Entry {
        Routine::Handle handle;
        Script* owner;
        std::shared_ptr<RoutineControl> control;
        WaitKind kind = WaitKind::None;
        double until = 0;
        uint64_t suspendedFrame = 0;
        bool running = false;
        bool dead = false;
    };
    void resume(Entry& e);
    void afterResume(Entry& e);
    void sweep();
    void kill(Entry& e);

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    int depth_ = 0;
};

}  // namespace fl
