/*
 * Owns the coroutine frames of started routines and steps them. Each step goes through resume, and
 * afterResume then either ends the entry or notes its wait, which resumeDue and resumeEndOfFrame
 * test on later passes. Stopping only marks an entry dead; sweep frees its frame once no routine
 * is running.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Script.h"
#include "engine/Time.h"

namespace fl {

RoutineScheduler::~RoutineScheduler() { stopAll(); sweep(); }

RoutineHandle RoutineScheduler::start(Script& owner, Routine routine) {
    auto e = std::make_unique<Entry>();
    e->handle = routine.release();
    e->owner = &owner;
    e->control = std::make_shared<RoutineControl>();
    // The entry is on the heap, so this reference holds even if the routine's first step starts
    // others and entries_ grows.
    Entry& ref = *e;
    entries_.push_back(std::move(e));
    RoutineHandle handle(ref.control);
    resume(ref);
    return handle;
}

void RoutineScheduler::resume(Entry& e) {
    e.running = true;
    ++depth_;
    e.handle.resume();
    --depth_;
    e.running = false;
    afterResume(e);
}

void RoutineScheduler::afterResume(Entry& e) {
    auto& promise = e.handle.promise();
    if (e.handle.done()) {
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& ex) {
                Log::Error("routine of " + e.owner->typeName() + " on '" + e.owner->gameObject().name() +
                           "' ended by an error: " + ex.what());
            } catch (...) {
                Log::Error("routine of " + e.owner->typeName() + " ended by an unknown error");
            }
        }
        kill(e);
        return;
    }
    // The step may have stopped its own owner's routines; the wait it then reached no longer
    // matters.
    if (e.dead) return;
    e.kind = promise.wait.kind;
    e.suspendedFrame = time_.frameCount;
    switch (e.kind) {
        case WaitKind::Scaled: e.until = time_.time + promise.wait.seconds; break;
        // A 0.7 second wait begun at 10.0 is due on the first pass at or after 10.7.
        case WaitKind::Realtime: e.until = time_.realtimeSinceStartup + promise.wait.seconds; break;
        default: e.until = 0; break;
    }
}

// Sets finished too, so handles read as not running at once, before the frame is freed.
void RoutineScheduler::kill(Entry& e) {
    e.dead = true;
    if (e.control) e.control->finished = true;
}

void RoutineScheduler::resumeDue() {
    // The count is fixed first: a routine started during the pass is appended and has already run
    // to its first wait.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.dead || e.running) continue;
        if (e.control->stopRequested) { kill(e); continue; }
        // A step never runs twice in one frame: a wait begun this frame is looked at next frame.
        if (e.suspendedFrame >= time_.frameCount) continue;
        bool due = false;
        switch (e.kind) {
            case WaitKind::Scaled: due = time_.time >= e.until; break;
            case WaitKind::Realtime: due = time_.realtimeSinceStartup >= e.until; break;
            case WaitKind::NextFrame: due = true; break;
            default: break;
        }
        if (due) resume(e);
    }
    if (depth_ == 0) sweep();
}

void RoutineScheduler::resumeEndOfFrame() {
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.dead || e.running) continue;
        if (e.control->stopRequested) { kill(e); continue; }
        // No frame check here, so a wait for the end of the frame begun in this frame's update is
        // resumed in the same frame.
        if (e.kind == WaitKind::EndOfFrame) resume(e);
    }
    if (depth_ == 0) sweep();
}

void RoutineScheduler::stopAllOf(const Script& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner) kill(*e);
    if (depth_ == 0) sweep();
}

void RoutineScheduler::stopAll() {
    for (auto& e : entries_) kill(*e);
}

size_t RoutineScheduler::count() const {
    size_t n = 0;
    for (auto& e : entries_)
        if (!e->dead) ++n;
    return n;
}

void RoutineScheduler::sweep() {
    // Frames are destroyed only when none is running, so a routine may stop itself safely.
    auto it = std::remove_if(entries_.begin(), entries_.end(), [](const std::unique_ptr<Entry>& e) {
        if (!e->dead || e->running) return false;
        e->handle.destroy();
        return true;
    });
    entries_.erase(it, entries_.end());
}

}  // namespace fl
