#include "app/scenes/GameScenes.h"

#include "app/scenes/Catalog.h"
#include "core/FirstRun.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Script.h"

namespace fl::app {

namespace {
// Runs the first-run set-up of the saves when the scene is created, so the settings start on.
class FirstRunSetup : public Script {
public:
    void Awake() override { InitializeGameForFirstPlay(kCharacterCount, kThemeCount); }
};
}  // namespace

void RegisterScenes(Engine& engine) {
    engine.scenes().Register(kLoadingScene, [](Scene&) {});
    engine.scenes().Register(kGameplayScene, [](Scene& s) { s.CreateObject("FirstRun").AddComponent<FirstRunSetup>(); });
}

}  // namespace fl::app
