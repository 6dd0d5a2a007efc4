// Placeholder bodies until the run flow lands; each is replaced by its real step.
#include "flow/GameplayController.h"
#include "flow/Timer.h"

namespace fl {
// The one body here with an effect: `instance` is still registered, so scripts that reach the
// controller through it find one. A program may hold only one definition of each of these members,
// so this set and the full bodies cannot be linked together.
void GameplayController::Start() { MakeSingleton(); }
void GameplayController::Update() {}
void GameplayController::OnApplicationPause(bool) {}
void GameplayController::InitializeGameplay() {}
void GameplayController::SetUpPlayer() {}
void GameplayController::StartGame() {}
void GameplayController::PauseGame() {}
void GameplayController::OnClickResume() {}
void GameplayController::ResumeGame() {}
void GameplayController::OnBackClick() {}
void GameplayController::PlayClickAudio(int) {}
void GameplayController::ResetGlobals() {}
// The co_return is needed: it makes the body a coroutine, so the caller receives a valid Routine
// that finishes without waiting. With empty braces the function would end without returning a
// value, which is undefined behaviour.
Routine GameplayController::StartCountDown(float) { co_return; }
Routine GameplayController::DisableTutorial() { co_return; }
Routine GameplayController::FadeoutTutorialMessage() { co_return; }
void GameplayController::GameOver() {}
void GameplayController::SaveThePlayer() {}
void GameplayController::NoThanks() {}
void GameplayController::OnClickRestart_Gameover() {}
void GameplayController::OnClickHome_Gameover() {}
void GameplayController::OnClickRestart_Pause() {}
void GameplayController::OnClickHome_Pause() {}
void GameplayController::RestartGame(Animator&) {}
void GameplayController::ExitGame(Animator&) {}
Routine GameplayController::OpenThePanel() { co_return; }
Routine GameplayController::GameContinueTimer() { co_return; }
Routine GameplayController::ActivateNoThanks() { co_return; }
Routine GameplayController::GameIsOver() { co_return; }
void GameplayController::DisplayScore() {}
Routine GameplayController::ScaleOutScore() { co_return; }
Routine GameplayController::ScaleInScore() { co_return; }
void GameplayController::TurnOnMegneticEffect() {}
void GameplayController::TurnOnShieldEffect(float) {}
void GameplayController::TurnOffMegnaticEffect() {}
void GameplayController::TurnOffShieldEffect() {}
void Timer::OnEnable() {}
void Timer::Update() {}
void Timer::DisplayTime(float) {}
// The callback is dropped without being called, so no effect is switched off through it.
void Timer::DeactivateEffect(std::function<void()>) {}
// Returns an empty string for every time value.
std::string Timer::Format(float) { return {}; }
}  // namespace fl
