#pragma once
// The sound script's object: one effect source per effect index (none looping) and the
// looping background music, which starts with the scene.
namespace fl {
class Scene;
class SoundManager;
}  // namespace fl

namespace fl::app {

SoundManager& BuildRunSounds(Scene& scene);

}  // namespace fl::app
