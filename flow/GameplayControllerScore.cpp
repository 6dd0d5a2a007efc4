// The run's score with its pulse, and switching the magnet and the shield on and off.
#include <string>

#include "core/TheGlobals.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "flow/GameplayController.h"
#include "flow/Timer.h"

namespace fl {

namespace {
constexpr float kScoreRestSize = 75;
constexpr float kScorePeakSize = 105;
}  // namespace

void GameplayController::DisplayScore() {
    playScore += scoreFactor;
    Write(PlayScoreText, std::to_string(playScore), "PlayScoreText");
    // One pulse at a time: a piece collected mid-pulse takes the pulse over from the size the
    // text has now (swelling again unless already at the peak), so the size stays within
    // 75..105 and always settles back at rest.
    _scorePulse.stop();
    Text* text = PlayScoreText.getOrNull();
    bool atPeak = text && text->fontSize >= kScorePeakSize;
    _scorePulse = StartCoroutine(atPeak ? ScaleInScore() : ScaleOutScore());
}

Routine GameplayController::ScaleOutScore() {
    co_await WaitForSeconds(0.0001f);
    Text* text = PlayScoreText.getOrNull();
    if (!text) co_return;
    text->fontSize += 1;
    _scorePulse = StartCoroutine(text->fontSize < kScorePeakSize ? ScaleOutScore() : ScaleInScore());
}

Routine GameplayController::ScaleInScore() {
    co_await WaitForSeconds(0.0001f);
    Text* text = PlayScoreText.getOrNull();
    if (!text) co_return;
    text->fontSize -= 1;
    if (text->fontSize > kScoreRestSize) _scorePulse = StartCoroutine(ScaleInScore());
}

void GameplayController::TurnOnMegneticEffect() {
    Timer* timer = Ref(_effectTimerMegnet, "_effectTimerMegnet");
    if (!timer) return;
    timer->gameObject().SetActive(true);
    timer->DeactivateEffect([self = Handle<GameplayController>(this)] {
        if (auto* controller = self.getOrNull()) controller->TurnOffMegnaticEffect();
    });
}

void GameplayController::TurnOnShieldEffect(float shieldTimer) {
    Timer* timer = Ref(_effectTimerShield, "_effectTimerShield");
    if (!timer) return;
    // Enabling saves the rest value before it is replaced below.
    timer->gameObject().SetActive(true);
    timer->DeactivateEffect([self = Handle<GameplayController>(this)] {
        if (auto* controller = self.getOrNull()) controller->TurnOffShieldEffect();
    });
    timer->timeRemaining = shieldTimer;
}

void GameplayController::TurnOffMegnaticEffect() {
    if (Timer* timer = Ref(_effectTimerMegnet, "_effectTimerMegnet")) {
        timer->timeRemaining = timer->tempTimeRemaining;
        timer->gameObject().SetActive(false);
    }
    TheGlobals::MegnetEffectFlag = false;
    TheGlobals::powerupFlag = false;
}

void GameplayController::TurnOffShieldEffect() {
    if (Timer* timer = Ref(_effectTimerShield, "_effectTimerShield")) {
        timer->timeRemaining = timer->tempTimeRemaining;
        timer->gameObject().SetActive(false);
    }
    TheGlobals::shieldEffectFlag = false;
    TheGlobals::powerupFlag = false;
    if (GameObject* player = Ref(TheGlobals::player, "TheGlobals.player")) {
        if (player->childCount() > 0)
            player->child(0).SetActive(false);
        else
            Log::Error("GameplayController: the character has no shield child to hide");
    }
}

}  // namespace fl
