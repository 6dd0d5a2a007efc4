#pragma once
// The contact finder of one scene, on Box2D. Each frame, before the per-frame steps, bodies
// are placed from their objects' current world transforms, overlaps are found, and enter
// events go to the scripts on both colliders' objects: trigger-enter when either side is a
// trigger, collision-enter when both are solid. A disabled collider or an inactive object
// takes part in nothing; the layer matrix decides which layers meet.
#include <memory>

namespace fl {

class Scene;
class LayerMatrix;

class Physics2D {
public:
    Physics2D(Scene& scene, const LayerMatrix& layers);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // Syncs bodies with the scene, finds new contacts and delivers their enter events.
    void step();
    // Number of live bodies (for tests and benchmarks).
    int bodyCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace fl
