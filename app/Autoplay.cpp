#include "app/Autoplay.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/AutoplaySight.h"
#include "core/TheGlobals.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/UiLayout.h"
#include "flow/GameplayController.h"
#include "run/ObstacleSpawner.h"

namespace fl::app {

namespace {
// A person takes about half a second to see a panel has opened and reach for its button.
constexpr int kReactionFrames = 30;
// A button counts as still while its centre moves less than this, in pixels a frame (the
// play button breathes about its centre, a panel pops open about its own).
constexpr float kStillPixels = 1.5f;
// One continue offer in this many is declined.
constexpr unsigned kDeclineOneIn = 4;
// Now and then a person's eye leaves the slope for a moment and the finger stays as it is:
// about once in ten seconds, for a fifteenth to a fifth of a second.
constexpr unsigned kLapseOneFrameIn = 600;
constexpr int kShortestLapse = 4;
constexpr int kLongestLapse = 12;
// Frame times outside this are stalls or start-up, not the pace of play.
constexpr float kShortestFrame = 1.0f / 240.0f;
constexpr float kLongestFrame = 1.0f / 20.0f;

// Where the steering finger rests, in fractions of the screen, best first: the lower middle,
// where the character rides and no button of the run's display sits.
constexpr Vec2 kRestingSpots[] = {{0.5f, 0.62f}, {0.3f, 0.62f}, {0.7f, 0.62f}, {0.5f, 0.85f}};

bool shown(const ObjectHandle& panel) {
    const GameObject* p = panel.getOrNull();
    return p && p->activeInHierarchy();
}

// The first active button inside `panel` for which `pick` answers true.
template <class Pick>
Button* buttonIn(const ObjectHandle& panel, Pick pick) {
    const GameObject* p = panel.getOrNull();
    if (!p) return nullptr;
    for (Button* b : p->GetComponentsInChildren<Button>())
        if (b->enabled() && pick(*b)) return b;
    return nullptr;
}

bool named(const Button& b, const char* part) { return b.gameObject().name().find(part) != std::string::npos; }

// A spot for the steering finger that no button would take for itself.
Vec2 restingSpot(const Scene& scene, const Screen& screen) {
    std::vector<UiNode> nodes = LayoutInterface(scene, screen);
    auto free = [&](Vec2 p) {
        for (const UiNode& n : nodes) {
            const auto* b = n.object->GetComponent<Button>();
            if (b && b->enabled() && n.rect.contains(p)) return false;
        }
        return true;
    };
    auto at = [&](Vec2 f) { return Vec2{f.x * static_cast<float>(screen.width), f.y * static_cast<float>(screen.height)}; };
    for (Vec2 f : kRestingSpots)
        if (free(at(f))) return at(f);
    return at(kRestingSpots[0]);
}

template <class T>
T* inScene(const Handle<T>& h, const Scene& scene) {
    T* t = h.getOrNull();
    return t && &t->scene() == &scene ? t : nullptr;
}
}  // namespace

Autoplay::Autoplay(Options options) : options_(std::move(options)), random_(options_.seed) {}

FingerMove Autoplay::lift() {
    if (!down_) return {};
    down_ = false;
    return {FingerMove::Up, at_};
}

FingerMove Autoplay::look(Scene* scene, const Screen& screen, const Time& time, Platform& device) {
    // A tap is a press and, the next frame, a lift at the same spot.
    if (tapping_) {
        tapping_ = false;
        return lift();
    }
    if (!scene) return lift();
    uint64_t frame = time.frameCount;

    GameplayController* run = inScene(GameplayController::instance, *scene);
    bool dead = TheGlobals::playerDead;
    if (dead && !wasDead_) {
        const ObstacleSpawner* spawner = inScene(TheGlobals::_spawner, *scene);
        Log::Info("autoplay: crash at frame " + std::to_string(frame) + ", score " +
                  std::to_string(run ? run->playScore : 0) + ", " +
                  std::to_string(spawner ? spawner->obstacleSpawned : 0) + " obstacles placed");
        picture("crash", device, frame);
    }
    wasDead_ = dead;

    if (run) {
        bool offer = shown(run->GameContinuePanel);
        if (offer && !offerOpen_) decline_ = random_() % kDeclineOneIn == 0;
        offerOpen_ = offer;
        if (shown(run->GameOverPanel)) {
            if (Button* b = buttonIn(run->GameOverPanel, [](const Button& b) { return named(b, "Restart"); }))
                return tapWhenSettled(*scene, screen, *b, "game-over", device, frame);
        } else if (offer) {
            const GameObject* no = run->NoThanksButton.getOrNull();
            auto onNoThanks = [no](const Button& b) {
                return no && (&b.gameObject() == no || b.gameObject().isDescendantOf(*no));
            };
            Button* b = decline_ ? buttonIn(run->GameContinuePanel, onNoThanks)
                                 : buttonIn(run->GameContinuePanel, [&](const Button& b) { return !onNoThanks(b); });
            // "No thanks" shows up late: until it does the finger waits.
            if (!b) return lift();
            return tapWhenSettled(*scene, screen, *b, "offer", device, frame);
        } else if (shown(run->StartPanel) && !TheGlobals::playingMode) {
            if (Button* b = buttonIn(run->StartPanel, [](const Button&) { return true; }))
                return tapWhenSettled(*scene, screen, *b, "menu", device, frame);
        }
    }
    aim_.reset();
    return steer(*scene, screen, time);
}

FingerMove Autoplay::tapWhenSettled(Scene& scene, const Screen& screen, Button& button, const char* event,
                                    Platform& device, uint64_t frame) {
    if (down_) return lift();
    const UiNode* node = nullptr;
    std::vector<UiNode> nodes = LayoutInterface(scene, screen);
    for (const UiNode& n : nodes)
        if (n.object == &button.gameObject()) node = &n;
    if (!node || !button.interactable) {
        aim_.reset();
        return {};
    }
    Vec2 centre = node->rect.center();
    Vec2 moved = centre - aimCentre_;
    if (!aim_.refersTo(&button) || moved.length() > kStillPixels) {
        aim_ = &button;
        aimFrames_ = 0;
    }
    aimCentre_ = centre;
    ++aimFrames_;
    // The picture is of the panel as it stands, the frame before the finger comes down on it.
    if (aimFrames_ == kReactionFrames - 1) picture(event, device, frame);
    if (aimFrames_ < kReactionFrames) return {};
    aim_.reset();
    down_ = tapping_ = true;
    at_ = centre;
    return {FingerMove::Down, centre};
}

FingerMove Autoplay::steer(Scene& scene, const Screen& screen, const Time& time) {
    if (!TheGlobals::playingMode || TheGlobals::playerDead || time.timeScale <= 0) return lift();
    if (!inScene(camera_, scene)) camera_ = scene.mainCamera();
    const Camera* camera = camera_.getOrNull();
    GameObject* character = inScene(TheGlobals::player, scene);
    if (!camera || !character || !character->activeInHierarchy()) return lift();
    if (lapse_ > 0) {
        --lapse_;
        return {};
    }
    if (random_() % kLapseOneFrameIn == 0) {
        lapse_ = std::uniform_int_distribution<int>(kShortestLapse, kLongestLapse)(random_);
        return {};
    }
    auto sight = AutoplaySight::Look(*camera, inScene(TheGlobals::_spawner, scene), character, screen);
    if (!sight) return lift();
    float frameTime = std::clamp(time.unscaledDeltaTime, kShortestFrame, kLongestFrame);
    bool hold = pilot_.steer(*sight, frameTime);
    if (hold == down_) return {};
    if (!hold) return lift();
    down_ = true;
    at_ = restingSpot(scene, screen);
    return {FingerMove::Down, at_};
}

void Autoplay::picture(const char* event, Platform& device, uint64_t frame) {
    if (options_.eventShots.empty()) return;
    if (!folderReady_) {
        std::error_code ec;
        std::filesystem::create_directories(options_.eventShots, ec);
        if (ec) {
            Log::Error("autoplay: cannot make the picture folder " + options_.eventShots + ": " + ec.message());
            options_.eventShots.clear();
            return;
        }
        folderReady_ = true;
    }
    char name[64];
    std::snprintf(name, sizeof name, "/%s-%06llu.png", event, static_cast<unsigned long long>(frame));
    device.captureScreenshot(options_.eventShots + name, 1);
}

}  // namespace fl::app
