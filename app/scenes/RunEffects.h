#pragma once
// The run's particle effects, all in the world: the one-shot bursts shown where something
// happened (each hidden until shown, each hiding itself when done) and the pre-run screen's
// decorations (two snowfalls and the glow behind the logo), which ride with the camera.
namespace fl {
class GameObject;
class Scene;
}  // namespace fl

namespace fl::app {

struct RunEffects {
    GameObject* gemCollected = nullptr;
    GameObject* magnetCollected = nullptr;
    GameObject* shieldCollected = nullptr;
    GameObject* playerHit = nullptr;
    GameObject* shieldHit = nullptr;
    GameObject* revive = nullptr;

    GameObject* snowFall = nullptr;
    GameObject* snowFall2 = nullptr;
    GameObject* flare = nullptr;
};

RunEffects BuildRunEffects(Scene& scene, GameObject& camera);

}  // namespace fl::app
