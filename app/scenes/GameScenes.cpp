#include "app/scenes/GameScenes.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace fl::app {

void RegisterScenes(Engine& engine) {
    engine.scenes().Register(kLoadingScene, [](Scene&) {});
    engine.scenes().Register(kGameplayScene, [](Scene&) {});
}

}  // namespace fl::app
