#pragma once
// The switch for automatic memory collection and a forced full collection. C++ has no
// collector, so this records what the game asked for; the call sites stay where a
// collection belongs (the pause, right before a scene reload).

namespace fl {

class GarbageCollectionManager {
public:
    GarbageCollectionManager() = delete;

    static void DisableGC();
    // Collection on, one full collection, collection off: afterwards it is off whatever it
    // was before.
    static void CollectGarbage();

    static bool AutomaticCollection();
    static int CollectionsForced();
};

}  // namespace fl
