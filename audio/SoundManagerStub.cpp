// Placeholder bodies until the sound settings land.
#include "audio/SoundManager.h"
#include "run/MegneticEffect.h"

namespace fl {
// These empty bodies define the same members as audio/SoundManager.cpp, so a program can link only
// one of the two; with these, toggles store nothing.
void SoundManager::OnEnable() {}
void SoundManager::Start() {}
void SoundManager::ChangeSoundPreference() {}
void SoundManager::ChangeMusicPreference() {}
void SoundManager::SetSoundSprites() {}
void SoundManager::SetMusicSprites() {}
void SoundManager::ManageAudioVolume() {}
void SoundManager::ManageBGVolume() {}
void SoundManager::Play(int) {}
void MegneticEffect::Start() {}
void MegneticEffect::Update() {}
}  // namespace fl
