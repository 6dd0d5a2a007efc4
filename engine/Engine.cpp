/*
 * Drives the game one frame at a time: the clock advances first, then events, scene work and
 * drawing all see the same time values. Scene work is skipped when no scene is active, but time,
 * events and pending loads still proceed.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/PointerRouter.h"

namespace fl {

namespace {
constexpr double kFirstFrameTime = 1.0 / 60.0;
}

Engine::Engine(Platform& platform, uint32_t seed)
    : platform_(platform), random_(seed), scenes_(*this), layers_(std::make_unique<LayerMatrix>()) {}

// Defined here because destroying layers_ needs the complete LayerMatrix type, which the header
// only declares.
Engine::~Engine() = default;

void Engine::advanceTime() {
    double now = platform_.now();
    if (!started_) {
        started_ = true;
        // Backdating the start gives the first frame a raw delta of 1/60 s instead of 0.
        startNow_ = now - kFirstFrameTime;
        lastNow_ = startNow_;
    }
    double raw = std::max(0.0, now - lastNow_);
    lastNow_ = now;
    // A clock that steps back counts as 0, and a long stall is capped. With a maximum of 0.1, a 2
    // s stall moves game time by 0.1 times the scale, while realtimeSinceStartup gains the full 2
    // s.
    time_.unscaledDeltaTime = static_cast<float>(std::min<double>(raw, time_.maximumDeltaTime));
    time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.realtimeSinceStartup = now - startNow_;
    ++time_.frameCount;
}

void Engine::step() {
    advanceTime();

    // 1. Events.
    input_.beginFrame();
    PlatformEvents events;
    platform_.pollEvents(input_, events);
    if (events.quit) quit();
    Scene* scene = scenes_.active();
    if (scene) {
        RoutePointer(*scene, input_);
        for (int i = 0; i < events.pauseChanges; ++i) scene->dispatchPause(events.paused[i]);
        for (int i = 0; i < events.focusChanges; ++i) scene->dispatchFocus(events.focused[i]);
    }

    scene = scenes_.active();
    if (scene) {
        // 2. Contacts: none while the game is frozen.
        if (time_.timeScale > 0) scene->physics().step();
        // 3. First-frame steps, per-frame steps, routines.
        scene->runStarts();
        scene->runUpdates();
        scene->routines().resumeDue();
        // 4. After-update steps.
        scene->runLateUpdates();
        // 5. Interface repaint and drawing.
        scene->runRepaints();
        platform_.present(*scene);
        // 6. End of frame.
        scene->routines().resumeEndOfFrame();
        scene->flushDestroyed();
    }
    // Runs even without an active scene, so a first load can take effect. The local scene pointer
    // must not be used after this.
    scenes_.applyPending();
    platform_.endFrame();
}

void Engine::run(int64_t maxFrames) {
    int64_t frames = 0;
    // Checked between frames only, so a quit raised inside step() still finishes that frame.
    while (!quitRequested_ && (maxFrames < 0 || frames < maxFrames)) {
        step();
        ++frames;
    }
}

}  // namespace fl
