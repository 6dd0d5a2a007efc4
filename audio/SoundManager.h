#pragma once
// Owns the game's audio sources and applies the two saved settings to them: "Sound" mutes or
// unmutes every effect source, "Music" the background music. Other scripts play an effect
// source directly by its index.
#include <array>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Script.h"

namespace fl {

class AudioSource;
class MenuController;

class SoundManager : public Script {
public:
    // Effect indices.
    static constexpr int kClick = 0, kGem = 1, kSegment = 2, kCrash = 3, kShieldHit = 4, kUnlock = 5,
                         kRefused = 6, kPowerUp = 7;

    // Set on the scene object. Icons: index 0 off, 1 on.
    std::array<std::string, 2> SoundSprite;
    std::array<std::string, 2> MusicSprite;
    std::vector<Handle<AudioSource>> allAudio;
    Handle<AudioSource> bgMusic;

    void OnEnable() override;
    void Start() override;

    void ChangeSoundPreference();
    void ChangeMusicPreference();
    void SetSoundSprites();
    void SetMusicSprites();
    void ManageAudioVolume();
    void ManageBGVolume();

    // Starts effect source `index` (muted sources play silently); a bad index is logged.
    void Play(int index);

private:
    Handle<MenuController> menuController;
};

}  // namespace fl
