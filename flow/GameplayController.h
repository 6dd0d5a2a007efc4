#pragma once
// The run controller of the gameplay scene. Every other script reaches it through
// `instance`; it keeps the trail pieces the character has collected in this run.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Script.h"

namespace fl {

class GameplayController : public Script {
public:
    static inline Handle<GameplayController> instance;

    // The trail, oldest first: index 0 follows the character most closely. At most 13.
    std::vector<ObjectHandle> segments;
    static constexpr size_t kMaxSegments = 13;

    void Start() override;

    void MakeSingleton();
    // Keeps the first 13 pieces; any beyond are destroyed and dropped.
    void ManageSegments();
};

}  // namespace fl
