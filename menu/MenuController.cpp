/*
 * Drives the menu screen from two engine callbacks: creation resets global state and prepares the
 * saves, while each enabling refreshes the screen. InitializeGame() also finds the sound script
 * that the button handlers forward to.
 */
#include "menu/MenuController.h"

#include <string>

#include "audio/SoundManager.h"
#include "core/FirstRun.h"
#include "core/GamePreferences.h"
#include "core/GarbageCollectionManager.h"
#include "core/TheGlobals.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"

namespace fl {

namespace {
constexpr float kMenuMusicVolume = 0.5f;
}

void MenuController::Awake() {
    // Put back to 1 whatever value was in force before.
    mutableTime().timeScale = 1;
    GarbageCollectionManager::DisableGC();
    InitializeGameForFirstPlay();
}

void MenuController::OnEnable() { InitializeGame(); }

// The fl:: prefix reaches the free function; without it the name would resolve to this method,
// which takes no arguments.
void MenuController::InitializeGameForFirstPlay() { fl::InitializeGameForFirstPlay(characterCount, themeCount); }

void MenuController::InitializeGame() {
    TheGlobals::playingMode = false;
    // Replaced only when the search succeeds, so a failed one keeps the earlier handle.
    if (auto* sm = scene().FindFirst<SoundManager>()) sManager = sm;
    if (sManager) sManager->bgMusic->setVolume(kMenuMusicVolume);
    if (LastScoreText) LastScoreText->text = "SCORE : " + std::to_string(GamePreferences::LastScore());
    if (HighScoreText) HighScoreText->text = "HIGH SCORE : " + std::to_string(GamePreferences::HighScore());
}

void MenuController::ChangeSoundPref() { sManager->ChangeSoundPreference(); }
void MenuController::ChangeMusicPref() { sManager->ChangeMusicPreference(); }

void MenuController::PlayClickAudio(int audioIndex) { sManager->Play(audioIndex); }

}  // namespace fl
