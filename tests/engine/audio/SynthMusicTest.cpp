/*
 * Renders short songs through SynthMusic and measures the samples that come back: pitch, loop
 * length, and where sound and exact silence fall. Most tests start from OneBar, set just the lines
 * they are about, render, and then look at the left channel through time windows with MaxAbs or at
 * single frequencies with Power. The windows follow OneBar's grid of a quarter second per step, so
 * a change to its tempo or envelopes moves the sound out from under them.
 */
#include "engine/audio/SynthMusic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace fl {
namespace {

constexpr int kRate = SoundClip::kSampleRate;

// One bar of 4/4 at 120 bpm in eighths: 8 steps of a quarter second, a 2 s loop.
Song OneBar() {
    Song s;
    s.name = "test";
    s.bpm = 120;
    s.bars = 1;
    // Full sustain keeps a held note level, and the short release lets it die early in the
    // following step. The windows that expect exact zero depend on both.
    s.leadVoice = {.env = {0.01f, 0.0f, 1.0f, 0.05f}};
    s.chordVoice = s.leadVoice;
    s.kickVoices = {{.duration = 0.1f, .freq = 100, .env = {0.002f, 0.0f, 1.0f, 0.02f}}};
    return s;
}

std::vector<int> Left(const SoundClip& clip) {
    std::vector<int> out;
    for (size_t f = 0; f < clip.frames(); ++f) out.push_back(clip.samples[f * clip.channels]);
    return out;
}

// The end is cut to the signal's length. A window starting past the end returns 0, which looks the
// same as silence, so callers must keep their windows inside the loop.
int MaxAbs(const std::vector<int>& s, double fromSec, double toSec) {
    int peak = 0;
    const size_t to = std::min(s.size(), static_cast<size_t>(toSec * kRate));
    for (size_t i = static_cast<size_t>(fromSec * kRate); i < to; ++i) peak = std::max(peak, std::abs(s[i]));
    return peak;
}

// Strength of one frequency in the signal (Goertzel).
double Power(const std::vector<int>& s, double freq) {
    // w is the phase the probed frequency advances per sample, and k is the feedback factor of the
    // recurrence below.
    const double w = 2.0 * std::acos(-1.0) * freq / kRate, k = 2.0 * std::cos(w);
    double a = 0, b = 0;
    for (int x : s) {
        double c = x + k * a - b;
        b = a;
        a = c;
    }
    // Dividing by the squared length makes the result independent of clip length: a steady sine of
    // amplitude A gives about A * A / 4.
    return (a * a + b * b - k * a * b) / (static_cast<double>(s.size()) * s.size());
}

TEST(SynthMusicTest, NoteNamesGiveEqualTemperedFrequencies) {
    struct Case {
        const char* note;
        float hz;
    } cases[] = {{"A4", 440.0f},   {"C4", 261.626f}, {"A0", 27.5f},     {"F#3", 184.997f}, {"Gb3", 184.997f},
                 {"Bb2", 116.541f}, {"Cb4", 246.942f}, {"B#3", 261.626f}, {"C9", 8372.02f}};
    // The tolerance is relative, 0.01%, far below the 6% of a semitone. The octave digit belongs
    // to the letter before the accidental is applied, so Cb4 is the pitch of B3 and B#3 that of
    // C4.
    for (const Case& c : cases) EXPECT_NEAR(SynthMusic::Frequency(c.note), c.hz, c.hz * 1e-4f) << c.note;
}

TEST(SynthMusicTest, UnreadableSongsAreRefused) {
    struct Case {
        const char* what;
        std::function<void(Song&)> spoil;
    } cases[] = {
        {"unknown letter", [](Song& s) { s.lead = "C4 H4"; }},
        {"no octave", [](Song& s) { s.lead = "C"; }},
        {"two-digit octave", [](Song& s) { s.lead = "C10"; }},
        {"lower-case letter", [](Song& s) { s.bass = "c3"; }},
        {"accidental without octave", [](Song& s) { s.bass = "C#"; }},
        {"unknown chord quality", [](Song& s) { s.chords = {"C", "Gsus"}; s.chordRhythm = "x"; }},
        {"chord without root", [](Song& s) { s.chords = {"m7"}; s.chordRhythm = "x"; }},
        {"chord floor without octave", [](Song& s) { s.chords = {"C"}; s.chordRhythm = "x"; s.chordFloor = "G"; }},
        {"unknown chord step", [](Song& s) { s.chords = {"C"}; s.chordRhythm = "x.X."; }},
        {"unknown drum step", [](Song& s) { s.kick = "x.o."; }},
        {"no tempo", [](Song& s) { s.bpm = 0; }},
        {"no bars", [](Song& s) { s.bars = 0; }},
    };
    for (const Case& c : cases) {
        // A fresh song for each row, so one row's damage cannot cause the next row's throw.
        Song s = OneBar();
        c.spoil(s);
        EXPECT_THROW(SynthMusic::Render(s), std::invalid_argument) << c.what;
    }
}

TEST(SynthMusicTest, LoopLastsItsBarsAtItsTempo) {
    struct Case {
        float bpm;
        int bars, beatsPerBar;
        double seconds;
    } cases[] = {{120, 1, 4, 2.0}, {180, 4, 4, 16.0 / 3.0}, {90, 2, 3, 4.0}};
    // Length is bars * beatsPerBar * 60 / bpm: two bars of three beats at 90 bpm give 6 * 60 / 90
    // = 4 s.
    for (const Case& c : cases) {
        Song s = OneBar();
        s.bpm = c.bpm;
        s.bars = c.bars;
        s.beatsPerBar = c.beatsPerBar;
        s.kick = "x";
        SoundClip clip = SynthMusic::Render(s);
        EXPECT_NEAR(SynthMusic::LoopSeconds(s), c.seconds, 1e-5);
        EXPECT_EQ(clip.frames(), static_cast<size_t>(std::lround(c.seconds * kRate)));
        EXPECT_TRUE(clip.loops);
        EXPECT_EQ(clip.channels, 2);
        EXPECT_EQ(clip.name, "test");
    }
}

TEST(SynthMusicTest, HoldsSustainRestsSilenceAndLinesRepeat) {
    Song held = OneBar(), rested = OneBar();
    held.lead = "A4 - - .";  // four tokens, repeated over the bar's eight steps
    rested.lead = "A4 . . .";
    const std::vector<int> h = Left(SynthMusic::Render(held)), r = Left(SynthMusic::Render(rested));
    const int peak = MaxAbs(h, 0, 2);
    EXPECT_GT(MaxAbs(h, 0.5, 0.7), peak / 2);  // third step: still held
    // The hold ends at 0.75 s and the 0.05 s release at 0.8 s, so the window opens just as the
    // sound has died.
    EXPECT_EQ(MaxAbs(h, 0.8, 1.0), 0);         // fourth step: silence
    EXPECT_GT(MaxAbs(h, 1.5, 1.7), peak / 2);  // the line came round again
    EXPECT_EQ(MaxAbs(r, 0.35, 1.0), 0);        // released after its one step
}

TEST(SynthMusicTest, NoteRingingPastTheEndSoundsAtTheStart) {
    Song s = OneBar();
    s.lead = ". . . . . . . E4";
    s.leadVoice.env.release = 0.3f;
    const std::vector<int> x = Left(SynthMusic::Render(s));
    // The last step runs from 1.75 to 2 s, so the 0.3 s release falls over the first 0.3 s of the
    // loop. The next check covers the gap between that tail and the note's own start.
    EXPECT_GT(MaxAbs(x, 0, 0.1), MaxAbs(x, 0, 2) / 4);
    EXPECT_EQ(MaxAbs(x, 0.35, 1.7), 0);
    // Playback jumps from the last sample to the first, so that jump may be no larger than the
    // biggest one inside the loop, or the seam would click.
    int step = 0;
    for (size_t i = 1; i < x.size(); ++i) step = std::max(step, std::abs(x[i] - x[i - 1]));
    EXPECT_LE(std::abs(x.front() - x.back()), step);
}

TEST(SynthMusicTest, ChordsStackInsideTheOctaveAboveTheFloor) {
    Song s = OneBar();
    s.chords = {"C"};
    s.chordRhythm = "x-------";
    s.chordFloor = "G3";  // C major from G3 up: G3, C4, E4
    const std::vector<int> x = Left(SynthMusic::Render(s));
    const double inChord = std::min({Power(x, 196.0), Power(x, 261.63), Power(x, 329.63)});
    // These are C3, E3, G4 and C5, the same chord notes in the wrong octaves. A hundredth of the
    // power is a tenth of the amplitude. G4 and C5 are also twice the frequency of G3 and C4, so a
    // chord voice with strong second harmonics would fail here too.
    for (double other : {130.81, 164.81, 392.0, 523.25}) EXPECT_LT(Power(x, other), inChord / 100) << other;
}

TEST(SynthMusicTest, DrumHitsLandOnTheirStepsAtTheirStrength) {
    Song s = OneBar();
    s.kick = "X...x...";
    const std::vector<int> x = Left(SynthMusic::Render(s));
    const int loud = MaxAbs(x, 0, 0.25), soft = MaxAbs(x, 1.0, 1.25);
    // Steps 0 and 4 start at 0 s and 1 s. Comparing two hits of one render cancels the clip's
    // overall level and leaves the ratio of a soft hit to a loud one.
    EXPECT_NEAR(static_cast<double>(soft) / loud, 0.6, 0.02);
    EXPECT_EQ(MaxAbs(x, 0.15, 1.0), 0);
    EXPECT_EQ(MaxAbs(x, 1.15, 2.0), 0);
}

}  // namespace
}  // namespace fl
