/*
 * Renders small patches through Synth and checks measurable properties of the samples instead of
 * comparing them with stored audio. Tone supplies a voice with a short envelope, and each test
 * varies the fields it is about. MaxAbs over sample ranges shows level and silence, while
 * ZeroCrossings stands in for pitch. Rendered clips are scaled to a target peak, so tests compare
 * levels within one clip or between clips with the same target.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace fl {
namespace {

constexpr int kRate = SoundClip::kSampleRate;

// The end is cut to the clip's size, so passing size - 20 as the start alone covers the last
// twenty samples. Widening to int lets -32768 count as 32768.
int MaxAbs(const std::vector<int16_t>& s, size_t from = 0, size_t to = SIZE_MAX) {
    int peak = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}

// Zero counts as positive, so a wave touching zero from above adds nothing. A plain tone crosses
// twice per cycle, about 2 * f times a second. The range is not clamped: to must not exceed the
// size.
int ZeroCrossings(const std::vector<int16_t>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

Voice Tone(Wave wave, float duration = 0.2f) {
    return {.wave = wave, .duration = duration, .freq = 330, .env = {0.01f, 0.02f, 0.8f, 0.05f}};
}

TEST(SynthTest, LengthIsLatestVoiceEndPlusEchoTail) {
    struct Case {
        const char* what;
        SynthPatch patch;
        float seconds;
    } cases[] = {
        {"one voice", {.voices = {Tone(Wave::Sine, 0.25f)}}, 0.25f},
        {"late short voice sets the end",
         {.voices = {Tone(Wave::Sine, 0.2f), {.start = 0.3f, .duration = 0.1f}}},
         0.4f},
        {"echo adds its repeats",
         {.voices = {Tone(Wave::Sine, 0.2f)}, .echo = {.delay = 0.05f, .level = 0.3f, .repeats = 3}},
         0.35f},
    };
    // The end is the latest start + duration, not the sum of durations: 0.3 + 0.1 = 0.4 s beats
    // the first voice's 0.2 s. Echo then adds delay * repeats, so 0.2 + 3 * 0.05 = 0.35 s.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundClip clip = Synth::Render(c.patch);
        EXPECT_FLOAT_EQ(Synth::Length(c.patch), c.seconds);
        EXPECT_EQ(clip.frames(), static_cast<size_t>(std::lround(c.seconds * kRate)));
        EXPECT_EQ(clip.sampleRate, kRate);
        EXPECT_EQ(clip.channels, 1);
        EXPECT_FALSE(clip.loops);
    }
}

TEST(SynthTest, EveryWaveStartsAndEndsInSilence) {
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw, Wave::Noise}) {
        SCOPED_TRACE(static_cast<int>(wave));
        for (Voice v : {Tone(wave), Tone(wave, 0.015f)}) {  // the short one releases mid-attack
            v.lowPass = 4000;
            v.highPass = 100;
            if (wave == Wave::Noise) v.freq = 8000;
            SoundClip clip = Synth::Render({.voices = {v}});
            const int peak = MaxAbs(clip.samples);
            // The bounds below are fractions of the peak, so they mean something only if the clip
            // is clearly audible.
            ASSERT_GT(peak, 10000);
            EXPECT_LE(std::abs(clip.samples.front()), peak / 100);
            EXPECT_LE(std::abs(clip.samples.back()), peak / 100);
            // Half a millisecond in from either end the envelope is still barely open: no click.
            EXPECT_LE(MaxAbs(clip.samples, 0, 20), peak / 10);
            EXPECT_LE(MaxAbs(clip.samples, clip.samples.size() - 20), peak / 10);
        }
    }
}

TEST(SynthTest, PeakLandsOnTargetAndNeverReachesFullScale) {
    struct Case {
        float peakDb;
        float drive;
    } cases[] = {{-3, 0}, {-12, 0}, {-3, 2.5f}, {0, 0}, {0, 8}, {6, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.peakDb << " dB, drive " << c.drive);
        // Loud overlapping voices, so the raw mix is far above full scale.
        SynthPatch patch{.voices = {Tone(Wave::Square), Tone(Wave::Saw), Tone(Wave::Noise)}, .peakDb = c.peakDb,
                         .drive = c.drive};
        for (Voice& v : patch.voices) v.volume = 4;
        SoundClip clip = Synth::Render(patch);
        // Targets above 0 dB count as 0 dB, so the +6 row expects 32767. For -3 dB the value is
        // 10^(-0.15) * 32767, about 23197.
        const int expected = static_cast<int>(std::lround(std::pow(10.0, std::min(c.peakDb, 0.0f) / 20.0) * 32767));
        const int peak = MaxAbs(clip.samples);
        EXPECT_NEAR(peak, std::min(expected, 32767), 1);
        // A sample of -32768 would give a peak of 32768, which the tolerance of 1 above lets
        // through at full scale, so it is ruled out separately.
        for (int16_t s : clip.samples) ASSERT_GT(s, -32768);
    }
}

TEST(SynthTest, DriveRaisesLoudnessAtTheSamePeak) {
    SynthPatch clean{.voices = {Tone(Wave::Sine, 0.3f)}};
    SynthPatch driven = clean;
    driven.drive = 2.5f;
    auto rms = [](const SoundClip& c) {
        double sum = 0;
        for (int16_t s : c.samples) sum += static_cast<double>(s) * s;
        return std::sqrt(sum / static_cast<double>(c.samples.size()));
    };
    SoundClip a = Synth::Render(clean), b = Synth::Render(driven);
    // Equal peaks come first: without them a higher RMS could simply mean a louder clip and say
    // nothing about the flattening that drive does to the wave.
    EXPECT_NEAR(MaxAbs(a.samples), MaxAbs(b.samples), 1);
    EXPECT_GT(rms(b), rms(a) * 1.1);
}

TEST(SynthTest, SamePatchRendersTheSameSamples) {
    SynthPatch patch{.voices = {Tone(Wave::Noise), Tone(Wave::Square)},
                     .echo = {.delay = 0.03f, .level = 0.4f, .repeats = 2},
                     .drive = 1.0f};
    patch.voices[0].freq = 3000;
    patch.voices[0].freqEnd = 200;
    patch.voices[1].vibratoRate = 6;
    patch.voices[1].vibratoDepth = 0.5f;
    // Exact equality, with noise, glide, vibrato, echo and drive all in play. A random source that
    // is not restarted for each render, or any state carried over from the first call, would show
    // up here.
    EXPECT_EQ(Synth::Render(patch).samples, Synth::Render(patch).samples);
}

TEST(SynthTest, EachNoiseVoiceHasItsOwnSequence) {
    // Two identical noise voices sharing one seed would add up to the same noise twice as
    // loud, which normalises back to exactly the one-voice samples.
    Voice noise = Tone(Wave::Noise);
    SoundClip one = Synth::Render({.voices = {noise}, .peakDb = -20});
    SoundClip two = Synth::Render({.voices = {noise, noise}, .peakDb = -20});
    // Vectors of different lengths are unequal anyway, so the lengths must match before the
    // inequality below says anything about the noise.
    ASSERT_EQ(one.samples.size(), two.samples.size());
    EXPECT_NE(one.samples, two.samples);
}

TEST(SynthTest, PitchGlidesTheWayItIsSet) {
    struct Case {
        Wave wave;
        float from, to;
    } cases[] = {{Wave::Sine, 200, 2000}, {Wave::Sine, 2000, 200}, {Wave::Square, 150, 1200},
                 {Wave::Triangle, 1500, 300}, {Wave::Saw, 300, 900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        Voice v{.wave = c.wave, .duration = 0.5f, .freq = c.from, .freqEnd = c.to, .env = {0.005f, 0.0f, 1.0f, 0.005f}};
        SoundClip clip = Synth::Render({.voices = {v}});
        const size_t window = kRate / 10;
        const int head = ZeroCrossings(clip.samples, 0, window);
        const int tail = ZeroCrossings(clip.samples, clip.samples.size() - window, clip.samples.size());
        // Over the first and last tenth of a second the pitch is near its start and end.
        EXPECT_GT(c.to > c.from ? tail : head, 2 * (c.to > c.from ? head : tail));
    }
}

TEST(SynthTest, LoopIsExactlyItsLengthAndTailsWrapToTheStart) {
    // A note that starts 50 ms before the loop's end and rings for 150 ms.
    Voice v = Tone(Wave::Sine, 0.15f);
    v.start = 0.45f;
    SoundClip loop = Synth::Render({.voices = {v}, .loopLength = 0.5f});
    EXPECT_TRUE(loop.loops);
    ASSERT_EQ(loop.frames(), static_cast<size_t>(kRate / 2));
    // The part past the end sounds over the loop's first 100 ms, then silence until the start.
    EXPECT_GT(MaxAbs(loop.samples, 0, kRate / 20), 10000);
    // The note ends at 0.45 + 0.15 = 0.6 s, which wraps to 0.1 s. Ten samples of margin absorb
    // rounding there, and the window closes where the note starts.
    EXPECT_EQ(MaxAbs(loop.samples, kRate / 10 + 10, kRate * 45 / 100), 0);
    // And the join is as smooth as any step of the tone.
    int step = 0;
    for (size_t i = 1; i < loop.samples.size(); ++i)
        step = std::max(step, std::abs(loop.samples[i] - loop.samples[i - 1]));
    EXPECT_LE(std::abs(loop.samples.front() - loop.samples.back()), step);
}

TEST(SynthTest, EchoRepeatsQuieterAfterEachDelay) {
    // A 20 ms blip, then silence: each repeat shows up on its own.
    Voice blip{.duration = 0.02f, .freq = 1000, .env = {0.002f, 0.0f, 1.0f, 0.005f}};
    SoundClip clip = Synth::Render({.voices = {blip}, .echo = {.delay = 0.1f, .level = 0.5f, .repeats = 2}});
    // The delay is five times the blip's length, so the dry sound and the two repeats occupy
    // separate windows and can be measured without overlap.
    const size_t d = kRate / 10, blipEnd = kRate / 50;
    const int dry = MaxAbs(clip.samples, 0, blipEnd);
    const int first = MaxAbs(clip.samples, d, d + blipEnd);
    const int second = MaxAbs(clip.samples, 2 * d, 2 * d + blipEnd);
    // Level applies again to each repeat, so the second is 0.5 * 0.5 = a quarter of the dry sound,
    // not a fixed step below the first. The tolerance is 2% of the dry peak.
    EXPECT_NEAR(first, dry / 2, dry / 50);
    EXPECT_NEAR(second, dry / 4, dry / 50);
    EXPECT_EQ(MaxAbs(clip.samples, blipEnd + 10, d), 0);
}

TEST(SynthTest, StereoPanPlacesVoices) {
    Voice left = Tone(Wave::Sine), right = Tone(Wave::Triangle);
    left.pan = -1;
    right.pan = 1;
    right.start = 0.3f;
    SoundClip clip = Synth::Render({.voices = {left, right}, .stereo = true});
    ASSERT_EQ(clip.channels, 2);
    int leftDuringRight = 0, rightDuringLeft = 0, leftPeak = 0;
    // Frames are interleaved left, right. The left voice plays from 0 to 0.2 s and the right one
    // from 0.3 s, so in either stretch the opposite channel should hold nothing beyond two units
    // of rounding.
    for (size_t f = 0; f < clip.frames(); ++f) {
        const int l = std::abs(clip.samples[2 * f]), r = std::abs(clip.samples[2 * f + 1]);
        if (f < static_cast<size_t>(kRate / 5)) {
            rightDuringLeft = std::max(rightDuringLeft, r);
            leftPeak = std::max(leftPeak, l);
        } else if (f > static_cast<size_t>(kRate * 3 / 10)) {
            leftDuringRight = std::max(leftDuringRight, l);
        }
    }
    EXPECT_GT(leftPeak, 10000);
    EXPECT_LE(rightDuringLeft, 2);
    EXPECT_LE(leftDuringRight, 2);
}

TEST(SynthTest, NothingToPlayGivesAnEmptyClip) {
    EXPECT_TRUE(Synth::Render({.name = "none"}).samples.empty());
    // A silent voice still gives a clip of its length, and a zero peak is left alone.
    SoundClip silent = Synth::Render({.voices = {{.duration = 0.1f, .volume = 0}}});
    EXPECT_EQ(silent.frames(), static_cast<size_t>(kRate / 10));
    // With a zero peak there is no finite gain that reaches the target level, so the samples have
    // to stay zero.
    EXPECT_EQ(MaxAbs(silent.samples), 0);
}

}  // namespace
}  // namespace fl
