// The two saved audio settings applied to the sources and the menu's toggle icons.
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "core/FirstRun.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "menu/MenuController.h"
#include "tests/support/GameFixture.h"

namespace fl::test {
namespace {

// The clip only gives a source something to play; its 441 samples share one value.
AudioClip Blip() {
    SoundClip c;
    c.name = "blip";
    c.samples.assign(441, 1000);
    return AudioClip(std::move(c));
}

// The scene is loaded after the stored values are in place: the settings apply at its first
// frame. Sources start in a mixed state (the first effect and the music muted), so a setting
// that changes nothing shows.
class SoundSettings : public GameFixture {
protected:
    // These pointers refer to objects of the scene built by the latest start(). The icons stay
    // null in a test that never builds the menu.
    SoundManager* sound = nullptr;
    Image* soundIcon = nullptr;
    Image* musicIcon = nullptr;
    std::vector<AudioSource*> effects;
    AudioSource* music = nullptr;

    // Builds the scene and runs one frame, so a caller finds the settings applied on return.
    // Settings meant for the start must be stored before the call.
    void start(bool withMenu = true) {
        // A test may call start() several times. Without this, pointers from the previous scene
        // would stay at the front of the list and the checks would read them.
        effects.clear();
        // Not a first launch: the menu's creation must leave the stored settings alone.
        if (!prefs.HasKey(GamePreferences::FIRST_RUN_MARKER)) prefs.SetInt(GamePreferences::FIRST_RUN_MARKER, 1);
        load([&](Scene& s) {
            if (withMenu) {
                auto& menu = s.CreateObject("Menu").AddComponent<MenuController>();
                soundIcon = &s.CreateObject("SoundIcon").AddComponent<Image>("untouched");
                musicIcon = &s.CreateObject("MusicIcon").AddComponent<Image>("untouched");
                menu.Sound = soundIcon;
                menu.Music = musicIcon;
            }
            sound = &s.CreateObject("SoundManager").AddComponent<SoundManager>();
            sound->SoundSprite = {"sound_off", "sound_on"};
            sound->MusicSprite = {"music_off", "music_on"};
            // One more than the indexed effects: the toggle answers for every member.
            for (int i = 0; i < 9; ++i) {
                auto& source = s.CreateObject("effect" + std::to_string(i)).AddComponent<AudioSource>();
                source.clip = Blip();
                source.setMute(i == 0);
                effects.push_back(&source);
                sound->allAudio.emplace_back(&source);
            }
            music = &s.CreateObject("music").AddComponent<AudioSource>();
            music->clip = Blip();
            music->setMute(true);
            sound->bgMusic = music;
        });
        step();
    }
    void expectEffectsMuted(bool muted) {
        for (size_t i = 0; i < effects.size(); ++i) EXPECT_EQ(effects[i]->mute(), muted) << "effect " << i;
    }
};

TEST_F(SoundSettings, FirstLaunchTurnsEverythingOnAndShowsTheOnIcons) {
    // This writes the marker itself, along with 1 for Sound and Music, so start() finds the key
    // present and adds nothing.
    ASSERT_TRUE(InitializeGameForFirstPlay(6, 4));
    start();
    expectEffectsMuted(false);
    EXPECT_FALSE(music->mute());
    EXPECT_EQ(soundIcon->sprite, "sound_on");
    EXPECT_EQ(musicIcon->sprite, "music_on");
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(SoundSettings, StartAppliesTheStoredValues) {
    // The last row holds values that are neither 0 nor 1. They change nothing: the first effect
    // and the music keep the mute they were built with, the icons keep "untouched", and each
    // setting logs one line, which makes two.
    struct Case {
        int32_t sound, music;
        const char *soundIcon, *musicIcon;
        int errorLines;
    } cases[] = {
        {0, 0, "sound_off", "music_off", 0},
        {1, 0, "sound_on", "music_off", 0},
        {0, 1, "sound_off", "music_on", 0},
        {2, -1, "untouched", "untouched", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Sound " << c.sound << " Music " << c.music);
        // Error lines are counted per row, so those of the previous row have to go first.
        log.clear();
        GamePreferences::SetSound(c.sound);
        GamePreferences::SetMusic(c.music);
        start();
        // For sound 0 the expected mute is true at every index, for 1 at none, and for 2 only at
        // index 0, which was built muted.
        for (size_t i = 0; i < effects.size(); ++i)
            EXPECT_EQ(effects[i]->mute(), c.sound == 0 || (c.sound != 1 && i == 0)) << "effect " << i;
        // The music is muted at 0 because the setting is applied, and at -1 because the source
        // began muted and was left alone.
        EXPECT_EQ(music->mute(), c.music != 1);
        EXPECT_EQ(soundIcon->sprite, c.soundIcon);
        EXPECT_EQ(musicIcon->sprite, c.musicIcon);
        EXPECT_EQ(static_cast<int>(errors().size()), c.errorLines);
    }
}

TEST_F(SoundSettings, SoundToggleTwiceReturnsEverythingAndLeavesTheMusicAlone) {
    GamePreferences::SetSound(1);
    GamePreferences::SetMusic(1);
    start();
    // The source is muted by hand while the stored Music value stays 1. If the sound toggle
    // applied the music setting again, it would unmute the source and the check at the end would
    // fail.
    music->setMute(true);
    music->setVolume(0.5f);

    sound->ChangeSoundPreference();
    EXPECT_EQ(GamePreferences::Sound(), 0);
    EXPECT_EQ(soundIcon->sprite, "sound_off");
    expectEffectsMuted(true);

    sound->ChangeSoundPreference();
    EXPECT_EQ(GamePreferences::Sound(), 1);
    EXPECT_EQ(soundIcon->sprite, "sound_on");
    expectEffectsMuted(false);

    EXPECT_TRUE(music->mute());
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    EXPECT_EQ(GamePreferences::Music(), 1);
    EXPECT_EQ(musicIcon->sprite, "music_on");
}

TEST_F(SoundSettings, MusicToggleChangesOnlyTheMusicMute) {
    GamePreferences::SetSound(1);
    GamePreferences::SetMusic(1);
    start();
    // A volume other than full shows whether the toggle mutes through the mute flag alone. Muting
    // by setting the volume to 0, or restoring it to 1, would be caught.
    music->setVolume(0.4f);

    sound->ChangeMusicPreference();
    EXPECT_EQ(GamePreferences::Music(), 0);
    EXPECT_EQ(musicIcon->sprite, "music_off");
    EXPECT_TRUE(music->mute());
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    expectEffectsMuted(false);
    EXPECT_EQ(GamePreferences::Sound(), 1);
    EXPECT_EQ(soundIcon->sprite, "sound_on");

    sound->ChangeMusicPreference();
    EXPECT_FALSE(music->mute());
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    EXPECT_EQ(musicIcon->sprite, "music_on");
}

TEST_F(SoundSettings, ToggleTurnsOnOnlyFromOff) {
    // The scene is started once and the loop then stores values behind the manager's back. The
    // toggles must therefore read the stored value at each call instead of remembering the last
    // one.
    start();
    struct Case {
        // Only a stored 0 turns the setting on. Values such as 2 and -3 count as on, so the toggle
        // writes 0 for them just as it does for 1.
        int32_t stored, written;
    } cases[] = {{0, 1}, {1, 0}, {2, 0}, {-3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        GamePreferences::SetSound(c.stored);
        GamePreferences::SetMusic(c.stored);
        sound->ChangeSoundPreference();
        sound->ChangeMusicPreference();
        EXPECT_EQ(GamePreferences::Sound(), c.written);
        EXPECT_EQ(GamePreferences::Music(), c.written);
        expectEffectsMuted(c.written == 0);
        EXPECT_EQ(music->mute(), c.written == 0);
    }
}

TEST_F(SoundSettings, MutedEffectIsStillStartedAndSoundOnUnmutesEveryEffect) {
    GamePreferences::SetSound(0);
    GamePreferences::SetMusic(1);
    start();
    expectEffectsMuted(true);
    // Play starts the source without looking at the setting: the play count rises to 1 while the
    // mute stays on. Silence comes from the mute alone.
    sound->Play(SoundManager::kGem);
    EXPECT_EQ(effects[SoundManager::kGem]->playCount(), 1);
    EXPECT_TRUE(effects[SoundManager::kGem]->mute());

    sound->ChangeSoundPreference();
    expectEffectsMuted(false);
    EXPECT_EQ(effects[SoundManager::kGem]->playCount(), 1) << "unmuting restarts nothing";
}

TEST_F(SoundSettings, PlayOfAMissingSourceIsLoggedAndLeavesTheOthersPlaying) {
    GamePreferences::SetSound(1);
    start();
    // Destruction takes effect at the end of a frame, so the step below is needed before entry 3
    // of the list refers to a missing source.
    scene().Destroy(effects[3]->gameObject());
    step();
    // The list has nine entries, 0 to 8. So -1 lies before it, 9 just past it, and 3 is in range
    // but its source is gone. Each call logs one line and returns normally.
    for (int bad : {-1, 3, 9}) {
        SCOPED_TRACE(bad);
        log.clear();
        sound->Play(bad);
        EXPECT_EQ(errors().size(), 1u);
    }
    sound->Play(SoundManager::kPowerUp);
    EXPECT_EQ(effects[SoundManager::kPowerUp]->playCount(), 1);
}

TEST_F(SoundSettings, WithoutTheMenuTheSettingsStillApply) {
    GamePreferences::SetSound(0);
    GamePreferences::SetMusic(0);
    // No menu is built, so there is no icon to show either setting on. The mutes must still be
    // applied although both icon updates end in an error line.
    start(false);
    expectEffectsMuted(true);
    EXPECT_TRUE(music->mute());
    EXPECT_EQ(errors().size(), 2u) << "one line per icon that could not be shown";
}

}  // namespace
}  // namespace fl::test
