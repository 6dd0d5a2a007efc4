#include "app/scenes/RunSounds.h"

#include <vector>

#include "audio/SoundBank.h"
#include "audio/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"

namespace fl::app {

namespace {
// The menu sets the music to this each time it shows, the run lowers it; start where the
// menu will put it so the first bars do not jump.
constexpr float kMusicVolume = 0.5f;
constexpr const char* kSoundIcons[2] = {"ui/icon_sound_off", "ui/icon_sound_on"};
constexpr const char* kMusicIcons[2] = {"ui/icon_music_off", "ui/icon_music_on"};

// Rendered once per process: every restart reloads the scene, and the sounds never change.
const std::vector<AudioClip>& EffectClips() {
    static const std::vector<AudioClip> clips = [] {
        std::vector<AudioClip> out;
        for (SoundClip& c : MakeEffectClips()) out.emplace_back(std::move(c));
        return out;
    }();
    return clips;
}

const AudioClip& MusicClip() {
    static const AudioClip clip{MakeMusicClip()};
    return clip;
}
}  // namespace

SoundManager& BuildRunSounds(Scene& scene) {
    GameObject& root = scene.CreateObject("SoundManager");
    std::vector<Handle<AudioSource>> effects;
    for (const AudioClip& clip : EffectClips()) {
        auto& source = scene.CreateObject("Sound " + clip.sound().name, &root).AddComponent<AudioSource>();
        source.clip = clip;
        effects.emplace_back(&source);
    }
    auto& music = scene.CreateObject("Music", &root).AddComponent<AudioSource>();
    music.clip = MusicClip();
    music.loop = true;
    music.playOnAwake = true;
    music.setVolume(kMusicVolume);

    auto& sounds = root.AddComponent<SoundManager>();
    sounds.SoundSprite = {kSoundIcons[0], kSoundIcons[1]};
    sounds.MusicSprite = {kMusicIcons[0], kMusicIcons[1]};
    sounds.allAudio = std::move(effects);
    sounds.bgMusic = &music;
    return sounds;
}

}  // namespace fl::app
