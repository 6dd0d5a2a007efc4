/*
 * Builds the score, pause button, power-up timers and countdown under the canvas and returns
 * pointers to the parts that change during play. Places, art and resting texts come from the
 * layout constants, and the shared widget builders make the objects. Everything is left inactive,
 * so the holder of the returned struct has to activate a part before it shows.
 */
#include "app/scenes/RunHud.h"

#include "app/scenes/RunHudLayout.h"
#include "app/scenes/RunHudWidgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "flow/Timer.h"

namespace fl::app {

namespace {
using namespace layout;

Timer& buildTimer(Scene& scene, GameObject& canvas, const char* name, const char* icon, const Place& place) {
    GameObject& display = Element(scene, name, canvas, place);
    // The icon takes the top 92 of the 150-high box and the time the bottom 48, which leaves 10
    // between them.
    Picture(scene, std::string(name) + " icon", display, icon, hud::kTimerIcon);
    Text& time = Label(scene, std::string(name) + " time", display, hud::kTimerAtRest,
                       OnSlope(hud::kTimerFontSize, hud::kTimerOutline), hud::kTimerText);
    auto& timer = display.AddComponent<Timer>();
    timer.timeText = &time;
    // The icon and the time are children of the object carrying the Timer, so this one switch
    // hides all of it.
    display.SetActive(false);
    return timer;
}
}  // namespace

RunHud BuildRunHud(Scene& scene, GameObject& canvas) {
    RunHud h;
    GameObject& holder = Fill(scene, "ScoreHolder", canvas);
    h.score = &Label(scene, "PlayScore", holder, hud::kScoreAtStart, OnSlope(hud::kScoreRestSize, hud::kScoreOutline),
                     hud::kScore);
    h.pause = &PictureButton(scene, "PauseButton", holder, sprite::kPause, hud::kPauseButton);
    holder.SetActive(false);
    h.scoreHolder = &holder;

    // Beside the score holder, not in it: a timer must run its when-enabled step the moment
    // the controller shows it, even while the score is hidden.
    h.magnetTimer = &buildTimer(scene, canvas, "MagnetTimer", sprite::kMagnetTimer, hud::kMagnetTimer);
    h.shieldTimer = &buildTimer(scene, canvas, "ShieldTimer", sprite::kShieldTimer, hud::kShieldTimer);

    h.countdown = &Label(scene, "Countdown", canvas, hud::kCountdownAtStart,
                         OnSlope(hud::kCountdownFontSize, hud::kCountdownOutline), hud::kCountdown);
    h.countdown->gameObject().SetActive(false);
    return h;
}

}  // namespace fl::app
