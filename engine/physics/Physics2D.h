#pragma once
// The contacts of one scene. Each frame, before the per-frame steps, bodies are placed from
// their objects' current world transforms, overlaps are found (Box2D shapes and overlap test,
// see ContactFinder), and enter events go to every script on both colliders' objects, disabled
// scripts too: trigger-enter when either side is a trigger, collision-enter when both are
// solid. Contacts found in one step go out in the creation order of their colliders. A
// disabled collider or an inactive object takes part in nothing, and its contacts end with
// that, so it enters again when it comes back (pooled objects rely on this). The layer matrix
// decides which layers meet, judged for a pair whenever either side changes (moves, is
// resized, changes layer).
// Colliders of one object never meet each other. Nothing is ever pushed apart.
#include <memory>

namespace fl {

class Scene;
class LayerMatrix;
class Collider2D;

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

    // The scene hands over every collider attached to one of its objects, as it is attached.
    void add(Collider2D& collider);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace fl
