#pragma once
// Delayed actions in real time, so they also fire while the game is frozen (time scale 0).
// A pending action belongs to its script's object: deactivating or destroying the object
// first means the action never runs.
#include <functional>

#include "engine/Routine.h"

namespace fl {

class Script;

struct ExtendedBehavior {
    ExtendedBehavior() = delete;

    // Starts Callback on i_behaviour and returns at once.
    static RoutineHandle Wait(Script& i_behaviour, float seconds, std::function<void()> action);
    // Waits _waitTime seconds of real time, then calls action once.
    static Routine Callback(float _waitTime, std::function<void()> action);
};

}  // namespace fl
