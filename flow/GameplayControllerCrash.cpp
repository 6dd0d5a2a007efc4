// The crash, the continue offer with its time bar, the revival, game over, restart and home.
#include <cstdint>
#include <limits>
#include <string>

#include "core/ExtendedBehavior.h"
#include "core/GamePreferences.h"
#include "core/GarbageCollectionManager.h"
#include "core/TheGlobals.h"
#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameplayController.h"
#include "run/ContactLayers.h"
#include "run/ObstacleSpawner.h"
#include "run/PlayerManager.h"

namespace fl {

namespace {
constexpr const char* kCoins = "COINS : ";
// Share of the bar lost per frame: a full bar is empty after about 334 frames, some 5.6 seconds at
// 60 frames a second and longer at a lower rate.
constexpr float kTimeBarStep = 0.003f;
constexpr float kNoThanksGrowth = 0.08f;
constexpr float kReviveNudge = 0.5f;
constexpr float kRevivedShield = 10;
}  // namespace

// The pieces are only hidden and stay in the list, so StartCountDown can show the same trail again
// after a revival.
void GameplayController::GameOver() {
    for (auto& piece : segments)
        if (auto* o = piece.getOrNull()) o->SetActive(false);
    StartCoroutine(OpenThePanel());
}

// Decides between the continue offer and game over. The balance must exceed the price: at a price
// of 10, 11 gems open the offer while exactly 10 lead straight to GameIsOver.
Routine GameplayController::OpenThePanel() {
    Show(scoreHolder, false, "scoreHolder");
    co_await WaitForSecondsRealtime(1.3f);
    int32_t gems = GamePreferences::Gems();
    if (gems > requiredCoinToContinue) {
        if (Image* bar = Ref(continueTimer, "continueTimer")) bar->setFillAmount(1);
        Write(requiredCoin, kCoins + std::to_string(requiredCoinToContinue), "requiredCoin");
        Write(totalCoin, kCoins + std::to_string(gems), "totalCoin");
        // A missing picture is logged; the offer still opens.
        if (Image* picture = Ref(_playerInPanel, "_playerInPanel"))
            Guarded("GameplayController: the continue offer's picture", [&] {
                picture->sprite = At(_panelPlayerSprites, GamePreferences::PlayerIndex(), "_panelPlayerSprites");
            });
        Show(GameContinuePanel, true, "GameContinuePanel");
        // An earlier offer in the same scene may have left the button active, so each one hides it
        // again until ActivateNoThanks brings it in.
        Show(NoThanksButton, false, "NoThanksButton");
        _offerAwaitingAnswer = true;
        // The handle is kept so that SaveThePlayer and NoThanks can stop the time-out.
        _gameContinue = StartCoroutine(GameContinueTimer());
        StartCoroutine(ActivateNoThanks());
    } else {
        StartCoroutine(GameIsOver());
    }
    // Freezes the game on both branches. The routines started above therefore wait in real time or
    // by frames.
    mutableTime().timeScale = 0;
}

// Drains the bar and then ends the run. Without a bar the routine stops at once, and the offer
// stays open until a button answers it.
Routine GameplayController::GameContinueTimer() {
    // Counted in frames, so the bar drains while the game is frozen.
    for (;;) {
        // Looked up again each frame, since the image may have been destroyed while the routine
        // waited.
        Image* bar = Ref(continueTimer, "continueTimer");
        if (!bar) co_return;
        if (bar->fillAmount() <= 0) break;
        bar->setFillAmount(bar->fillAmount() - kTimeBarStep);
        co_await NextFrame();
    }
    PopOut(GameContinuePanelAnimator, "GameContinuePanelAnimator");
    // A continue tapped during this closing still counts: it stops this routine here.
    co_await WaitForSecondsRealtime(0.7f);
    // From here a late tap on either button returns early, so game over cannot be followed by a
    // revival or started twice.
    _offerAwaitingAnswer = false;
    Show(GameContinuePanel, false, "GameContinuePanel");
    StartCoroutine(GameIsOver());
}

Routine GameplayController::ActivateNoThanks() {
    co_await WaitForSecondsRealtime(2.0f);
    GameObject* button = Ref(NoThanksButton, "NoThanksButton");
    if (!button) co_return;
    button->SetActive(true);
    // Starts from nothing so that the growth below is seen from its first frame; 13 steps of 0.08
    // complete it.
    button->setLocalScale({0, 0, 0});
    // Ends at 1.04: the last step passes 1.
    while (button->localScale().x < 1) {
        button->setLocalScale(button->localScale() + Vec3{kNoThanksGrowth, kNoThanksGrowth, kNoThanksGrowth});
        co_await NextFrame();
        button = NoThanksButton.getOrNull();
        if (!button) co_return;
    }
}

// Takes payment and revives in stages: 0.6 seconds for the panel to close, 1 second before the
// character shows, then the countdown of 2 seconds, so play resumes about 3.6 seconds after the
// tap.
void GameplayController::SaveThePlayer() {
    // Only the first answer to an offer counts: a second tap during the closing, or a tap
    // once the offer has run out, pays nothing.
    if (!_offerAwaitingAnswer) return;
    _offerAwaitingAnswer = false;
    // Stopped before anything else happens, or the time-out would still reach GameIsOver during a
    // paid revival.
    _gameContinue.stop();
    // Charged before the price is doubled, so the player pays the amount shown in the offer.
    GamePreferences::SetGems(GamePreferences::Gems() - requiredCoinToContinue);
    // Held at the largest price: no balance is greater, so no further offer opens.
    constexpr int32_t kMaxPrice = std::numeric_limits<int32_t>::max();
    // Prices run 10, 20, 40 and so on. Comparing with half the maximum avoids overflow: 671088640
    // still doubles to 1342177280, and the next step is held at the maximum.
    requiredCoinToContinue = requiredCoinToContinue > kMaxPrice / 2 ? kMaxPrice : requiredCoinToContinue * 2;
    PopOut(GameContinuePanelAnimator, "GameContinuePanelAnimator");
    ExtendedBehavior::Wait(*this, 0.6f, [this] {
        ReviveOnTheSpot();
        ExtendedBehavior::Wait(*this, 1.0f, [this] { ShowRevived(); });
    });
}

void GameplayController::ReviveOnTheSpot() {
    // Neither the back key nor leaving the app can open the pause panel until StartCountDown sets
    // this again.
    TheGlobals::playingMode = false;
    Show(GameContinuePanel, false, "GameContinuePanel");

    // Gone already after a reload, or never set: nothing to clear away.
    if (GameObject* obstacle = TheGlobals::collidedObstacle.getOrNull()) {
        obstacle->SetActive(false);
        // The scene may leave the field unset; the set-up has found the scene's spawner.
        ObstacleSpawner* spawner = _spawner.getOrNull();
        if (!spawner) spawner = TheGlobals::_spawner.getOrNull();
        if (spawner)
            spawner->ResetUsedCollection(spawner->ObstaclesUnused, spawner->ObstaclesUsed, *obstacle);
        else
            Log::Error("GameplayController: no ObstacleSpawner to take back the obstacle that was hit");
    }

    Show(scoreHolder, true, "scoreHolder");

    GameObject* player = Ref(TheGlobals::player, "TheGlobals.player");
    if (player) {
        const std::string& wall = TheGlobals::collidedEdgeName;
        // Pushes the character away from the wall it hit: -0.5 along x at the right edge, +0.5 at
        // the left edge, and no shift for any other name.
        float nudge = wall == contact::kRightEdge ? -kReviveNudge : wall == contact::kLeftEdge ? kReviveNudge : 0.0f;
        player->setPosition(player->position() + Vec3{nudge, 0, 0});
        player->setRotation(0);
    }
    // Cleared even when the character is missing, because OnBackClick opens no pause while it is
    // set.
    TheGlobals::playerDead = false;
    if (player) {
        if (GameObject* effect = Ref(PlayerreviveEffect, "PlayerreviveEffect")) {
            effect->setPosition(player->position());
            effect->SetActive(true);
        }
        if (auto* steering = player->GetComponent<PlayerManager>()) steering->detectingHold = false;
    }
}

void GameplayController::ShowRevived() {
    Show(TheGlobals::playerObject, true, "TheGlobals.playerObject");
    // TurnOnShieldEffect only starts the timer, so both flags are raised here; TurnOffShieldEffect
    // clears them and hides the shield child again.
    TheGlobals::shieldEffectFlag = true;
    TheGlobals::powerupFlag = true;
    TurnOnShieldEffect(kRevivedShield);
    if (GameObject* player = Ref(TheGlobals::player, "TheGlobals.player")) {
        if (player->childCount() > 0)
            player->child(0).SetActive(true);
        else
            Log::Error("GameplayController: the character has no shield child to show");
    }
    // The previous countdown left this at 0, so every revival has to set it again.
    timerAmount = 3;
    if (Text* digits = Ref(_countDownTimerText, "_countDownTimerText")) {
        digits->gameObject().SetActive(true);
        digits->text = std::to_string(timerAmount);
    }
    StartCoroutine(StartCountDown(1.0f));
}

// Shares its gate with SaveThePlayer: whichever button is tapped first closes the offer to the
// other.
void GameplayController::NoThanks() {
    if (!_offerAwaitingAnswer) return;
    _offerAwaitingAnswer = false;
    _gameContinue.stop();
    PopOut(GameContinuePanelAnimator, "GameContinuePanelAnimator");
    ExtendedBehavior::Wait(*this, 0.7f, [this] {
        Show(GameContinuePanel, false, "GameContinuePanel");
        StartCoroutine(GameIsOver());
    });
}

Routine GameplayController::GameIsOver() {
    Show(GameOverPanel, true, "GameOverPanel");
    GamePreferences::SetLastScore(playScore);
    Write(GameoverScoreText, "Score : " + std::to_string(playScore), "GameoverScoreText");
    // Only a strictly greater score is a record; an equal one leaves isHighScore false. The new
    // record is stored before the text below reads it back.
    if (playScore > GamePreferences::HighScore()) {
        TheGlobals::isHighScore = true;
        GamePreferences::SetHighScore(playScore);
    } else {
        TheGlobals::isHighScore = false;
    }
    Write(HighScoreText, "HighScore : " + std::to_string(GamePreferences::HighScore()), "HighScoreText");
    co_await WaitForSecondsRealtime(1.3f);
    ResetGlobals();
}

// The animator is looked up when the wait ends, not at the tap. If it is missing, Leave still runs
// without the closing animation.
void GameplayController::OnClickRestart_Gameover() {
    ExtendedBehavior::Wait(*this, 0.2f,
                           [this] { Leave(Ref(GameoverPanelAnimator, "GameoverPanelAnimator"), true); });
}

void GameplayController::OnClickHome_Gameover() {
    ExtendedBehavior::Wait(*this, 0.2f,
                           [this] { Leave(Ref(GameoverPanelAnimator, "GameoverPanelAnimator"), false); });
}

void GameplayController::OnClickRestart_Pause() {
    ExtendedBehavior::Wait(*this, 0.2f, [this] { Leave(Ref(PausePanelAnimator, "PausePanelAnimator"), true); });
}

void GameplayController::OnClickHome_Pause() {
    ExtendedBehavior::Wait(*this, 0.2f, [this] { Leave(Ref(PausePanelAnimator, "PausePanelAnimator"), false); });
}

void GameplayController::RestartGame(Animator& panelToClose) { Leave(&panelToClose, true); }

void GameplayController::ExitGame(Animator& panelToClose) { Leave(&panelToClose, false); }

// Accepts a null panel and then skips just the animation. The 0.6 seconds let the panel close
// before the scene goes.
void GameplayController::Leave(Animator* panelToClose, bool restart) {
    if (panelToClose) panelToClose->Play(kPanelPopOut);
    ExtendedBehavior::Wait(*this, 0.6f, [this, restart] {
        GarbageCollectionManager::CollectGarbage();
        // Repeated here because a quick tap can reload the scene before GameIsOver has finished
        // its 1.3 seconds and reset the flags itself.
        ResetGlobals();
        // Must be set before the reload: the new scene's InitializeGameplay reads it and starts a
        // run at once instead of staying in the menu.
        if (restart) TheGlobals::isGameRestarted = true;
        engine().scenes().ReloadActive();
    });
}

}  // namespace fl
