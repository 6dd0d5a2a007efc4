#pragma once
// The two scenes of the game, built in code.
namespace fl {
class Engine;
}
namespace fl::app {
inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kGameplayScene = "Gameplay";
void RegisterScenes(Engine& engine);
}  // namespace fl::app
