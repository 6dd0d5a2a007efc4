/*
 * Gives scripts their access to the engine and scene: routines go to the scene's scheduler, and
 * the clocks, input, random source and screen are fetched from the engine on each call. Changes of
 * the enabled flag are passed to the scene, which runs the matching steps.
 */
#include "engine/Script.h"

#include <typeinfo>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace fl {

Script::~Script() = default;

std::string Script::typeName() const { return Demangle(typeid(*this).name()); }

RoutineHandle Script::StartCoroutine(Routine routine) {
    if (!routine.valid()) return {};
    if (!gameObject().activeInHierarchy() || gameObject().pendingDestroy()) {
        Log::Error("routine of " + typeName() + " not started: '" + gameObject().name() +
                   "' is inactive");
        return {};
    }
    return scene().routines().start(*this, std::move(routine));
}

void Script::StopAllCoroutines() { scene().routines().stopAllOf(*this); }

namespace {
// Both parameters are taken by value so that they live in the coroutine's frame; a reference could
// dangle by the time the wait ends.
Routine DelayedCall(float seconds, std::function<void()> action) {
    co_await WaitForSeconds(seconds);
    action();
}
}  // namespace

RoutineHandle Script::Invoke(std::function<void()> action, float seconds) {
    return StartCoroutine(DelayedCall(seconds, std::move(action)));
}

const Time& Script::time() const { return engine().time(); }
Time& Script::mutableTime() const { return engine().time(); }
Input& Script::input() const { return engine().input(); }
Random& Script::random() const { return engine().random(); }
Screen Script::screen() const { return engine().screen(); }

void Script::enabledChanged() {
    // Before the scene is live no enable or disable step may run.
    if (!scene().live() || !gameObject().activeInHierarchy() || gameObject().pendingDestroy()) return;
    if (enabled())
        scene().enableScript(*this);
    else
        scene().disableScript(*this);
}

}  // namespace fl
