// Frames of a busy run in the real gameplay scene, headless: the full trail of 13 pieces, the
// magnet pulling, a shield on, the 20 obstacles of the column and whatever pickups lie among
// them, the autoplay bot steering. BM_BusyRunFrame times one engine step (contacts, updates,
// routines, camera, interface repaint; no drawing); BM_DrawBusyRunFrame1080x1920 times the
// software drawing of such a frame on a 1080 x 1920 screen. Between timed frames the run is
// kept busy the way play would: a trail piece, magnet or shield that has run out is picked
// up again through the character's own contact handlers.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "app/Autoplay.h"
#include "app/scenes/GameScenes.h"
#include "core/GamePreferences.h"
#include "core/TheGlobals.h"
#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/render/RenderList.h"
#include "flow/GameplayController.h"
#include "platform/HeadlessPlatform.h"
#include "platform/SoftwareCanvas.h"
#include "run/ObstacleSpawner.h"
#include "run/PlayerManager.h"

namespace {

using namespace fl;

class BusyRun {
public:
    explicit BusyRun(Screen screen) : platform(screen), engine(platform, 5), bot({5, ""}) {
        Log::SetEcho(false);
        GamePreferences::UseStore(&prefs);
        TheGlobals::ResetAllForTests();
        GameplayController::instance.reset();
        app::RegisterScenes(engine);
        engine.scenes().LoadScene(app::kGameplayScene);
        engine.scenes().applyPending();
        // The bot taps play; two seconds later the column has started to turn over.
        for (int i = 0; i < 240; ++i) frame();
    }
    ~BusyRun() {
        TheGlobals::ResetAllForTests();
        GameplayController::instance.reset();
        GamePreferences::UseStore(nullptr);
    }

    // Everything between two timed frames: the bot's finger and the busy state kept up.
    void between() {
        keepBusy();
        app::FingerMove move = bot.look(engine.activeScene(), platform.screen(), engine.time(), platform);
        if (move.kind == app::FingerMove::Down) platform.touchDown(move.at);
        if (move.kind == app::FingerMove::Up) platform.touchUp(move.at);
    }
    void frame() {
        between();
        engine.step();
    }
    bool broken() const { return !character() || TheGlobals::playerDead || !TheGlobals::playingMode; }

    Scene& scene() { return *engine.activeScene(); }
    size_t trail() const { return GameplayController::instance->segments.size(); }
    size_t obstacles() const { return TheGlobals::_spawner->ObstaclesUsed.size(); }

    void step() { engine.step(); }

private:
    PlayerManager* character() const {
        GameObject* p = TheGlobals::player.getOrNull();
        return p && p->activeInHierarchy() ? p->GetComponent<PlayerManager>() : nullptr;
    }

    // The pool's one magnet or shield, waiting or lying on the track.
    static Collider2D* pickup(const ObjectList& unused, const ObjectList& used) {
        for (const ObjectList* list : {&unused, &used})
            for (const ObjectHandle& h : *list)
                if (GameObject* o = h.getOrNull()) return o->GetComponent<Collider2D>();
        return nullptr;
    }

    void keepBusy() {
        PlayerManager* pm = character();
        GameplayController* run = GameplayController::instance.getOrNull();
        ObstacleSpawner* sp = TheGlobals::_spawner.getOrNull();
        if (!pm || !run || !sp || !TheGlobals::playingMode) return;
        if (!TheGlobals::MegnetEffectFlag)
            if (Collider2D* magnet = pickup(sp->MegnetsUnused, sp->MegnetsUsed)) pm->TriggeringMegnets(*magnet);
        if (!TheGlobals::shieldEffectFlag)
            if (Collider2D* shield = pickup(sp->ShieldsUnused, sp->ShieldsUsed)) pm->TriggeringShield(*shield);
        while (run->segments.size() < GameplayController::kMaxSegments) {
            const Template& kind = At(sp->segmentPrefab, GamePreferences::PlayerIndex(), "trail templates");
            GameObject& piece = scene().Instantiate(kind, pm->gameObject().position());
            pm->TriggeringSegments(*piece.GetComponent<Collider2D>());
        }
    }

    MemoryPrefStore prefs;
    HeadlessPlatform platform;
    Engine engine;
    app::Autoplay bot;
};

double secondsOf(const std::function<void()>& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_BusyRunFrame(benchmark::State& state) {
    BusyRun run({540, 960});
    for (auto _ : state) {
        run.between();
        state.SetIterationTime(secondsOf([&] { run.step(); }));
        if (run.broken()) {
            state.SkipWithError("the run stopped");
            break;
        }
    }
    state.counters["trail"] = static_cast<double>(run.trail());
    state.counters["obstacles"] = static_cast<double>(run.obstacles());
    state.counters["objects"] = static_cast<double>(run.scene().objectCount());
}
BENCHMARK(BM_BusyRunFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DrawBusyRunFrame1080x1920(benchmark::State& state) {
    BusyRun run({1080, 1920});
    SoftwareCanvas canvas(1080, 1920);
    // Two seconds of drawn frames first, so every picture and text of the run is in the caches.
    for (int i = 0; i < 120; ++i) {
        run.frame();
        canvas.draw(run.scene());
    }
    for (auto _ : state) {
        run.frame();
        state.SetIterationTime(secondsOf([&] { canvas.draw(run.scene()); }));
        if (run.broken()) {
            state.SkipWithError("the run stopped");
            break;
        }
    }
    state.counters["draw_commands"] =
        static_cast<double>(BuildRenderList(run.scene(), {1080, 1920}).commands.size());
    state.counters["trail"] = static_cast<double>(run.trail());
}
BENCHMARK(BM_DrawBusyRunFrame1080x1920)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
