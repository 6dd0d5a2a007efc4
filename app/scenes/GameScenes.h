#pragma once
// The game's scenes, built in code. The app opens on "Gameplay", which holds the menu and the run.
namespace fl {
class Engine;
class Scene;
}  // namespace fl
namespace fl::app {
inline constexpr const char* kGameplayScene = "Gameplay";
void RegisterScenes(Engine& engine);
// The run world, its interface, effects and sounds, and the run controller wired to them.
void BuildGameplayScene(Scene& scene);
}  // namespace fl::app
