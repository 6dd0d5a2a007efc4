// The SDL_mixer output on the dummy driver: clips convert and play, volume and mute reach the
// mixer, channels are the caller's alone, and a missing device leaves the game silent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/Errors.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "platform/SdlAudio.h"

namespace fl {
namespace {

// Long enough never to end while a test looks at it.
SoundClip Tone(int channels = 1, int rate = SoundClip::kSampleRate, double seconds = 20.0) {
    SoundClip c;
    c.name = "tone";
    c.channels = channels;
    c.sampleRate = rate;
    // The length is frames times channels, since a stereo frame holds two samples: 0.1 s at 44100
    // Hz takes 4410 samples in mono and 8820 in stereo.
    c.samples.assign(static_cast<size_t>(seconds * rate) * static_cast<size_t>(channels), 1000);
    return c;
}

// Every test here runs on SDL's dummy driver, never a real device, whatever the machine has.
void UseAudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its driver from this variable when it opens the audio device, so it must be
        // set before OpenSdlAudio.
        UseAudioDriver("dummy");
        audio = OpenSdlAudio();
        ASSERT_NE(audio, nullptr) << "the dummy audio driver did not open";
    }

    // Declared before the output, so it is already capturing when SetUp opens the device and is
    // destroyed only after the output has closed.
    LogCapture log;
    // Destroyed with the fixture after each test, which frees the device for the next SetUp; a
    // second output cannot open while this one lives.
    std::unique_ptr<AudioOutput> audio;
};

// The name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
struct Format {
    const char* what;
    int channels;
    int rate;
};

class SdlAudioFormats : public SdlAudioTest, public ::testing::WithParamInterface<Format> {};

// Runs once per format, so clips with another rate or channel count than the mixer's must load and
// play without an error as well.
TEST_P(SdlAudioFormats, ClipPlaysAtTheChannelVolume) {
    AudioClip clip(Tone(GetParam().channels, GetParam().rate));
    AudioOutput::ClipId id = audio->load(clip);
    ASSERT_NE(id, AudioOutput::kNoClip);
    AudioOutput::ChannelId ch = audio->openChannel();
    audio->setVolume(ch, 0.5f);
    audio->play(ch, id, false);
    EXPECT_TRUE(audio->isPlaying(ch));
    EXPECT_FLOAT_EQ(audio->mixVolume(ch), 0.5f);
    audio->stop(ch);
    EXPECT_FALSE(audio->isPlaying(ch));
    EXPECT_TRUE(log.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Formats, SdlAudioFormats,
                         ::testing::Values(Format{"mono", 1, 44100}, Format{"stereo", 2, 44100},
                                           Format{"mono22k", 1, 22050}, Format{"stereo48k", 2, 48000}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SdlAudioTest, MuteSilencesWithoutStoppingAndKeepsTheVolume) {
    AudioClip clip(Tone());
    AudioOutput::ClipId id = audio->load(clip);
    AudioOutput::ChannelId ch = audio->openChannel();
    audio->setVolume(ch, 0.75f);
    // Muting before playback must carry over into play(). The volume is kept apart from the mute:
    // 0.25 set while muted reads as 0 in the mix and comes back as 0.25 once unmuted.
    audio->setMuted(ch, true);
    audio->play(ch, id, true);
    EXPECT_TRUE(audio->isPlaying(ch));
    EXPECT_EQ(audio->mixVolume(ch), 0.0f);

    audio->setVolume(ch, 0.25f);  // still muted
    EXPECT_EQ(audio->mixVolume(ch), 0.0f);
    audio->setMuted(ch, false);
    EXPECT_FLOAT_EQ(audio->mixVolume(ch), 0.25f);
    EXPECT_TRUE(audio->isPlaying(ch));
}

TEST_F(SdlAudioTest, AClipConvertsOnceForAllItsCopies) {
    AudioClip clip(Tone(1, 44100, 0.1));
    AudioClip copy = clip;
    AudioOutput::ClipId id = audio->load(clip);
    EXPECT_EQ(audio->load(copy), id);
    // Equal samples are not enough to share an id; only copies of the same clip do. The first clip
    // is still held here, so its id cannot be handed out again.
    EXPECT_NE(audio->load(AudioClip(Tone(1, 44100, 0.1))), id);
}

TEST_F(SdlAudioTest, ClipsNobodyHoldsLeaveTheMixer) {
    AudioOutput::ClipId first = audio->load(AudioClip(Tone(1, 44100, 0.1)));
    // The first clip's last handle went with the temporary: a scene reload does this to every
    // clip, and the mixer must not keep them all.
    EXPECT_EQ(audio->load(AudioClip(Tone(1, 44100, 0.1))), first);
}

TEST_F(SdlAudioTest, ChannelsAreSeparateGrowPastTheMixerDefaultAndAreReused) {
    AudioClip clip(Tone());
    AudioOutput::ClipId id = audio->load(clip);
    std::vector<AudioOutput::ChannelId> channels;
    // SDL_mixer starts with 8 channels, so 20 force it to grow. Ids are handed out in order from
    // 0, and all channels start playing before any is checked, so one taking another's place would
    // show.
    for (int i = 0; i < 20; ++i) channels.push_back(audio->openChannel());
    for (auto ch : channels) audio->play(ch, id, true);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(channels[i], i);
        EXPECT_TRUE(audio->isPlaying(channels[i])) << "channel " << i;
    }

    // Channel 3 is still looping when it is released, so its old sound must be stopped before the
    // number goes to a new owner. The reopened channel also has to report full volume.
    audio->releaseChannel(channels[3]);
    EXPECT_EQ(audio->openChannel(), channels[3]);
    EXPECT_FALSE(audio->isPlaying(channels[3])) << "a reopened channel starts silent";
    EXPECT_FLOAT_EQ(audio->mixVolume(channels[3]), 1.0f);
}

TEST_F(SdlAudioTest, UnplayableClipsAreReportedOnce) {
    struct Case {
        const char* what;
        std::function<void(SoundClip&)> spoil;
    };
    const Case cases[] = {
        {"no channels", [](SoundClip& c) { c.channels = 0; }},
        {"three channels", [](SoundClip& c) { c.channels = 3; }},
        {"no sample rate", [](SoundClip& c) { c.sampleRate = 0; }},
        {"no samples", [](SoundClip& c) { c.samples.clear(); }},
        {"half a stereo frame", [](SoundClip& c) { c.channels = 2; c.samples.resize(101); }},
    };
    // Each case spoils a fresh copy of a good clip in one way. The clip is named after its fault,
    // so the error line can be matched to the case.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        SoundClip sound = Tone(1, 44100, 0.1);
        sound.name = k.what;
        k.spoil(sound);
        AudioClip clip(sound);
        // Cleared per case so the count below covers this clip only: the two loads must both fail
        // but log one error between them.
        log.clear();
        EXPECT_EQ(audio->load(clip), AudioOutput::kNoClip);
        EXPECT_EQ(audio->load(clip), AudioOutput::kNoClip);
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find(k.what), std::string::npos) << log.errors()[0];
    }
}

TEST_F(SdlAudioTest, ChannelsThatAreNotOpenRaise) {
    AudioClip clip(Tone());
    AudioOutput::ClipId id = audio->load(clip);
    // This first channel gets id 0, so the three bad ids are one below the range, one that was
    // open before, and one never opened.
    AudioOutput::ChannelId released = audio->openChannel();
    audio->releaseChannel(released);
    const std::pair<const char*, std::function<void(AudioOutput::ChannelId)>> ops[] = {
        {"play", [&](int ch) { audio->play(ch, id, false); }},
        {"stop", [&](int ch) { audio->stop(ch); }},
        {"isPlaying", [&](int ch) { (void)audio->isPlaying(ch); }},
        {"setVolume", [&](int ch) { audio->setVolume(ch, 1.0f); }},
        {"setMuted", [&](int ch) { audio->setMuted(ch, true); }},
        {"mixVolume", [&](int ch) { (void)audio->mixVolume(ch); }},
        {"releaseChannel", [&](int ch) { audio->releaseChannel(ch); }},
    };
    for (const auto& [name, op] : ops)
        for (AudioOutput::ChannelId ch : {-1, released, 7})
            EXPECT_THROW(op(ch), IndexError) << name << " on channel " << ch;

    // Opened only after the loop, because it takes over the released id and would make that id
    // valid again. With a good channel, the clip id alone can raise the error.
    AudioOutput::ChannelId ch = audio->openChannel();
    for (AudioOutput::ClipId bad : {AudioOutput::kNoClip, id + 1})
        EXPECT_THROW(audio->play(ch, bad, false), IndexError) << "clip " << bad;
}

TEST_F(SdlAudioTest, OnlyOneOutputAtATime) {
    EXPECT_EQ(OpenSdlAudio(), nullptr);
    EXPECT_EQ(log.errors().size(), 1u);
    // Closing the first output must free the device, or the open on the next line would fail like
    // the one above.
    audio.reset();
    EXPECT_NE(OpenSdlAudio(), nullptr);
}

TEST(SdlAudioNoDevice, LogsOneLineAndLeavesNothingOpen) {
    LogCapture log;
    UseAudioDriver("frostlark-no-such-driver");
    EXPECT_EQ(OpenSdlAudio(), nullptr);
    // The working driver is restored before the checks, since the last one opens an output again.
    UseAudioDriver("dummy");
    // Counts lines of every level, so a failed open may not add a warning or note beside its one
    // message.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("no sound device"), std::string::npos) << log.lines()[0].text;
    EXPECT_NE(OpenSdlAudio(), nullptr) << "a failed open must not block a later one";
}

}  // namespace
}  // namespace fl
