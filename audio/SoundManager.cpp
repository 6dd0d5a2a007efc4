/*
 * Applies the stored Sound and Music settings to the menu icons and to the mute state of the audio
 * sources. The preference store is the shared state: a toggle writes it first, then the icon and
 * mute steps each read it back. Start runs the same steps without toggling, so the scene opens
 * with the saved choice.
 */
#include "audio/SoundManager.h"

#include "core/GamePreferences.h"
#include "engine/Errors.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "menu/MenuController.h"

namespace fl {

namespace {
// The toggle turns a setting on only from off; any other stored value turns it off.
int32_t Toggled(int32_t stored) { return stored == 0 ? 1 : 0; }

// The stored value is the icon's index: 0 off, 1 on.
void ShowIcon(Image* icon, const std::array<std::string, 2>& sprites, int32_t stored, const char* setting) {
    if (!icon) {
        Log::Error(std::string("SoundManager: no menu icon to show the ") + setting + " setting on");
        return;
    }
    // Checked before the cast below, since -1 as size_t would become a huge index into the two
    // sprites.
    if (stored < 0 || stored > 1) {
        Log::Error(std::string("SoundManager: stored ") + setting + " value " + std::to_string(stored) +
                   " has no icon; the icon stays as it was");
        return;
    }
    icon->sprite = sprites[static_cast<size_t>(stored)];
}
}  // namespace

// Both icon setters go through this handle; without a menu they log an error, and muting still
// goes ahead.
void SoundManager::OnEnable() { menuController = scene().FindFirst<MenuController>(); }

void SoundManager::Start() {
    SetSoundSprites();
    ManageAudioVolume();
    SetMusicSprites();
    ManageBGVolume();
}

void SoundManager::ChangeSoundPreference() {
    // Must come before the two calls below, which read the new value: a stored 1 becomes 0, so the
    // effect sources get muted.
    GamePreferences::SetSound(Toggled(GamePreferences::Sound()));
    SetSoundSprites();
    ManageAudioVolume();
}

void SoundManager::ChangeMusicPreference() {
    GamePreferences::SetMusic(Toggled(GamePreferences::Music()));
    SetMusicSprites();
    ManageBGVolume();
}

void SoundManager::SetSoundSprites() {
    int32_t stored = GamePreferences::Sound();
    MenuController* menu = menuController.getOrNull();
    ShowIcon(menu ? menu->Sound.getOrNull() : nullptr, SoundSprite, stored, "Sound");
}

void SoundManager::SetMusicSprites() {
    int32_t stored = GamePreferences::Music();
    MenuController* menu = menuController.getOrNull();
    ShowIcon(menu ? menu->Music.getOrNull() : nullptr, MusicSprite, stored, "Music");
}

void SoundManager::ManageAudioVolume() {
    int32_t sound = GamePreferences::Sound();
    // A stored value such as 2 leaves each source's mute state as it is.
    if (sound != 0 && sound != 1) return;
    for (size_t i = 0; i < allAudio.size(); ++i) {
        // A missing source is logged and passed over, so the ones after it still follow the
        // setting.
        if (AudioSource* source = allAudio[i].getOrNull())
            source->setMute(sound == 0);
        else
            Log::Error("SoundManager: effect source " + std::to_string(i) + " is missing");
    }
}

void SoundManager::ManageBGVolume() {
    int32_t music = GamePreferences::Music();
    if (music != 0 && music != 1) return;
    bgMusic->setMute(music == 0);
}

void SoundManager::Play(int index) {
    // Callers play on whatever happens; a sound that cannot start must not end their step.
    Guarded("SoundManager.Play(" + std::to_string(index) + ")",
            [&] { At(allAudio, index, "effect source")->Play(); });
}

}  // namespace fl
