/*
 * Keeps one live controller registered in `instance`, runs the scene set-up after that, and routes
 * the back key and the app's suspension to the pause steps while a run is on. The small helpers
 * look a scene handle up again on each call, mostly through Ref, which logs a missing target so
 * the caller can carry on without it. Shown asks silently, because an unset panel is an ordinary
 * answer there.
 */
#include "flow/GameplayController.h"

#include "audio/SoundManager.h"
#include "core/TheGlobals.h"
#include "engine/Errors.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"

namespace fl {

void GameplayController::MakeSingleton() {
    if (instance.alive() && instance.peek() != this) {
        scene().Destroy(gameObject());
        return;
    }
    instance = this;
}

// With 15 pieces, indexes 13 and 14 are destroyed and the list is cut to 13. Destroying comes
// first, as the resize drops the handles that lead to those objects.
void GameplayController::ManageSegments() {
    if (segments.size() <= kMaxSegments) return;
    for (size_t i = kMaxSegments; i < segments.size(); ++i)
        if (auto* piece = segments[i].getOrNull()) scene().Destroy(*piece);
    segments.resize(kMaxSegments);
}

void GameplayController::Start() {
    MakeSingleton();
    InitializeGameplay();
}

void GameplayController::Update() {
    // Outside a run the back key belongs to the menu.
    if (input().backPressed() && TheGlobals::playingMode) OnBackClick();
}

void GameplayController::OnApplicationPause(bool paused) {
    // Unlike the back key this does not ask whether the character is dead: leaving the app
    // after a crash or on the continue offer also brings up the pause panel.
    if (paused && TheGlobals::playingMode && !Shown(GameOverPanel) && !Shown(PausePanel)) PauseGame();
}

// Clears the power-up, turning and death flags only; playingMode, isHighScore and isGameRestarted
// keep their values.
void GameplayController::ResetGlobals() {
    TheGlobals::changingDirection = false;
    TheGlobals::MegnetEffectFlag = false;
    TheGlobals::shieldEffectFlag = false;
    TheGlobals::powerupFlag = false;
    TheGlobals::megnetInstantiated = false;
    TheGlobals::shieldInstantiated = false;
    TheGlobals::playerDead = false;
}

void GameplayController::PlayClickAudio(int audioIndex) {
    SoundManager* sounds = Ref(TheGlobals::sManager, "TheGlobals.sManager");
    if (!sounds) return;
    AudioSource* source = Ref(At(sounds->allAudio, audioIndex, "SoundManager.allAudio"), "a click sound");
    if (source) source->Play();
}

// `wasSet` separates a handle whose object has gone from one that was never assigned.
void GameplayController::ReportMissing(const char* field, bool wasSet) {
    Log::Error(std::string("GameplayController: ") + field +
               (wasSet ? " refers to a destroyed object" : " is not set"));
}

bool GameplayController::Shown(const ObjectHandle& panel) {
    const GameObject* o = panel.getOrNull();
    return o && o->activeSelf();
}

void GameplayController::Show(const ObjectHandle& object, bool active, const char* field) {
    if (GameObject* o = Ref(object, field)) o->SetActive(active);
}

void GameplayController::Write(const Handle<Text>& text, const std::string& value, const char* field) {
    if (Text* t = Ref(text, field)) t->text = value;
}

void GameplayController::PopOut(const Handle<Animator>& panel, const char* field) {
    if (Animator* a = Ref(panel, field)) a->Play(kPanelPopOut);
}

}  // namespace fl
