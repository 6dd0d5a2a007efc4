#pragma once
// The two scenes of the game, built in code.
namespace fl {
class Engine;
class Scene;
}  // namespace fl
namespace fl::app {
inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kGameplayScene = "Gameplay";
void RegisterScenes(Engine& engine);
// The run world, its interface, effects and sounds, and the run controller wired to them.
void BuildGameplayScene(Scene& scene);
}  // namespace fl::app
