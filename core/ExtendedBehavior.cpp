/*
 * Wait moves the action into a Callback routine run by the given script; an empty action waits and
 * then does nothing.
 */
#include "core/ExtendedBehavior.h"

#include "engine/Script.h"

namespace fl {

RoutineHandle ExtendedBehavior::Wait(Script& i_behaviour, float seconds, std::function<void()> action) {
    return i_behaviour.StartCoroutine(Callback(seconds, std::move(action)));
}

Routine ExtendedBehavior::Callback(float _waitTime, std::function<void()> action) {
    co_await WaitForSecondsRealtime(_waitTime);
    if (action) action();
}

}  // namespace fl
