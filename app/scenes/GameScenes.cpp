#include "app/scenes/GameScenes.h"

#include "app/scenes/Catalog.h"
#include "app/scenes/RunStandIn.h"
#include "app/scenes/RunWorld.h"
#include "core/FirstRun.h"
#include "core/TheGlobals.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Script.h"
#include "flow/GameplayController.h"
#include "run/ObstacleSpawner.h"

namespace fl::app {

namespace {
// Runs the first-run set-up of the saves when the scene is created, so the settings start on.
class FirstRunSetup : public Script {
public:
    void Awake() override { InitializeGameForFirstPlay(kCharacterCount, kThemeCount); }
};

void BuildGameplay(Scene& s) {
    s.CreateObject("FirstRun").AddComponent<FirstRunSetup>();
    RunWorld world = BuildRunWorld(s);
    TheGlobals::_spawner = world.spawner;
    s.CreateObject("GameplayController").AddComponent<GameplayController>();
    auto& standIn = s.CreateObject("RunStandIn").AddComponent<RunStandIn>();
    for (auto* p : world.players) standIn.players.emplace_back(p);
    standIn.camera = world.camera;
}
}  // namespace

void RegisterScenes(Engine& engine) {
    engine.scenes().Register(kLoadingScene, [](Scene&) {});
    engine.scenes().Register(kGameplayScene, BuildGameplay);
}

}  // namespace fl::app
