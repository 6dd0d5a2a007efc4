// Set-up, run start, pause and resume, the countdown after a revival and the tutorial fade.
#include <string>

#include "audio/SoundManager.h"
#include "core/ExtendedBehavior.h"
#include "core/GamePreferences.h"
#include "core/GarbageCollectionManager.h"
#include "core/TheGlobals.h"
#include "engine/Camera.h"
#include "engine/Errors.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "flow/GameplayController.h"
#include "run/CameraMove.h"
#include "run/ObstacleSpawner.h"
#include "run/PlayerManager.h"

namespace fl {

namespace {
// The tutorial message is shown in the first five runs (counts 0 to 4).
constexpr int32_t kTutorialRuns = 4;
// Set on the background music by StartGame.
constexpr float kRunMusicVolume = 0.4f;
}  // namespace

// Stores the scene's sound manager and spawner where other steps reach them. A failed search
// leaves the earlier handle in place.
void GameplayController::InitializeGameplay() {
    if (auto* sounds = scene().FindFirst<SoundManager>()) TheGlobals::sManager = sounds;
    if (auto* spawner = scene().FindFirst<ObstacleSpawner>()) TheGlobals::_spawner = spawner;
    // A character that cannot be set up is logged; a restart still starts its run.
    Guarded("GameplayController.SetUpPlayer", [this] { SetUpPlayer(); });
    if (TheGlobals::isGameRestarted) {
        // Cleared before the run starts, so a later return home stays in the menu.
        TheGlobals::isGameRestarted = false;
        StartGame();
    }
}

// Hides every entry of Players before showing the chosen one, then points the camera at it. The
// tutorial part comes last because it needs TheGlobals::player from the search above it.
void GameplayController::SetUpPlayer() {
    for (auto& p : Players)
        if (auto* o = p.getOrNull()) o->SetActive(false);
    GameObject* chosen = Ref(At(Players, GamePreferences::PlayerIndex(), "GameplayController.Players"),
                             "the chosen entry of Players");
    if (!chosen) return;
    chosen->SetActive(true);

    Camera* camera = scene().mainCamera();
    CameraMove* follow = camera ? camera->gameObject().GetComponent<CameraMove>() : nullptr;
    if (follow)
        follow->playerTrans = chosen;
    else
        Log::Error("GameplayController: no main camera with a CameraMove to follow the character");

    if (auto* character = scene().FindFirst<PlayerManager>()) TheGlobals::player = &character->gameObject();

    if (GamePreferences::GameplayCount() > kTutorialRuns) return;
    PositionConstraint* message = Ref(TutorialMsg1, "TutorialMsg1");
    if (!message) return;
    TutorialShown = true;
    tutorialText = message->gameObject().GetComponent<TextMesh>();
    if (!tutorialText) Log::Error("GameplayController: the tutorial message has no TextMesh");
    constraintSource = TheGlobals::player;
    // The message's first source gives way to the current character, added with a weight of 1.
    if (message->sourceCount() > 0) message->RemoveSource(0);
    message->AddSource({constraintSource, 1.0f});
    message->gameObject().SetActive(true);
}

void GameplayController::StartGame() {
    int32_t runs = GamePreferences::GameplayCount();
    // The count stops at 5, the first value for which SetUpPlayer no longer shows the tutorial.
    if (runs <= kTutorialRuns) GamePreferences::SetGameplayCount(runs + 1);

    Show(StartPanel, false, "StartPanel");
    Show(snowFallPanel, false, "snowFallPanel");
    Show(snowFallPanel2, false, "snowFallPanel2");
    Show(FlareParticle, false, "FlareParticle");
    Show(scoreHolder, true, "scoreHolder");

    if (SoundManager* sounds = Ref(TheGlobals::sManager, "TheGlobals.sManager"))
        if (AudioSource* music = Ref(sounds->bgMusic, "SoundManager.bgMusic")) music->setVolume(kRunMusicVolume);

    // Leave does not undo the 0 set by PauseGame or OpenThePanel, so a restarted run needs this to
    // move.
    mutableTime().timeScale = 1;
    TheGlobals::playingMode = true;

    if (TutorialShown) {
        StartCoroutine(DisableTutorial());
        TutorialShown = false;
    }
}

// Pauses a live run or closes an open pause panel. With the character dead or the game over panel
// up, and no pause panel shown, the key does nothing.
void GameplayController::OnBackClick() {
    if (!Shown(GameOverPanel) && !Shown(PausePanel) && TheGlobals::playingMode && !TheGlobals::playerDead)
        PauseGame();
    else if (Shown(PausePanel))
        ResumeGame();
}

// Leaves playingMode true, which is why OnBackClick has to look at the panel to tell a paused run
// from a moving one.
void GameplayController::PauseGame() {
    GarbageCollectionManager::CollectGarbage();
    mutableTime().timeScale = 0;
    Show(scoreHolder, false, "scoreHolder");
    Show(PausePanel, true, "PausePanel");
}

void GameplayController::OnClickResume() {
    ExtendedBehavior::Wait(*this, 0.2f, [this] { ResumeGame(); });
}

// Time stays frozen for the 0.7 seconds in which the panel closes. The panel remains active until
// then, so OnApplicationPause does not pause again in between.
void GameplayController::ResumeGame() {
    PopOut(PausePanelAnimator, "PausePanelAnimator");
    ExtendedBehavior::Wait(*this, 0.7f, [this] {
        mutableTime().timeScale = 1;
        Show(scoreHolder, true, "scoreHolder");
        Show(PausePanel, false, "PausePanel");
    });
}

// Each call waits, takes one off and starts the next. From ShowRevived, 3 stays for 1 second, then
// 2 and 1 for half a second each, and play resumes at 0.
Routine GameplayController::StartCountDown(float waitTime) {
    co_await WaitForSecondsRealtime(waitTime);
    --timerAmount;
    if (timerAmount >= 1) {
        Write(_countDownTimerText, std::to_string(timerAmount), "_countDownTimerText");
        StartCoroutine(StartCountDown(0.5f));
        co_return;
    }
    if (Text* digits = Ref(_countDownTimerText, "_countDownTimerText")) digits->gameObject().SetActive(false);
    // Brings back the trail that GameOver hid.
    for (auto& piece : segments)
        if (auto* o = piece.getOrNull()) o->SetActive(true);
    TheGlobals::playingMode = true;
    mutableTime().timeScale = 1;
}

// Leaves the message fully visible for 3 seconds before the fade begins.
Routine GameplayController::DisableTutorial() {
    co_await WaitForSecondsRealtime(3.0f);
    StartCoroutine(FadeoutTutorialMessage());
}

// One fade step, which starts the next while any alpha is left. At 0.01 a step, an opaque message
// needs about 100 steps. The wait follows game time, so a pause holds the fade.
Routine GameplayController::FadeoutTutorialMessage() {
    co_await WaitForSeconds(0.01f);
    TextMesh* text = Ref(tutorialText, "the tutorial message's TextMesh");
    if (!text) co_return;
    Color faded = text->color;
    faded.a -= 0.01f;
    tutorialTextColor = faded;
    text->color = faded;
    if (text->color.a > 0) {
        StartCoroutine(FadeoutTutorialMessage());
        co_return;
    }
    // Once invisible, the message is deactivated and its constraint switched off, so it stops
    // tracking the character.
    if (PositionConstraint* message = Ref(TutorialMsg1, "TutorialMsg1")) {
        message->gameObject().SetActive(false);
        message->setEnabled(false);
    }
}

}  // namespace fl
