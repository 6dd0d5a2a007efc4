/*
 * Checks the clips returned by MakeEffectClips and MakeMusicClip: their order, length, level,
 * quiet ends and, for the music, the join where it loops. The clips are made once for the suite
 * and shared through static pointers, so the tests must only read them. Level checks go through
 * Peak, which lets the music be compared with an effect.
 */
#include "audio/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace fl {
namespace {

class SoundBankTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        effects_ = new std::vector<SoundClip>(MakeEffectClips());
        music_ = new SoundClip(MakeMusicClip());
    }
    static void TearDownTestSuite() {
        delete effects_;
        delete music_;
    }
    static std::vector<SoundClip>* effects_;
    static SoundClip* music_;
};
std::vector<SoundClip>* SoundBankTest::effects_ = nullptr;
SoundClip* SoundBankTest::music_ = nullptr;

// Returns the largest absolute sample over all channels, or 0 for a clip without samples. The
// absolute value is taken as int, so -32768 counts as 32768 and also fails the full-scale checks.
int Peak(const SoundClip& c) {
    int p = 0;
    for (int16_t s : c.samples) p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
}

TEST_F(SoundBankTest, EffectsComeInSourceOrder) {
    // The music test depends on this order: it takes index 1, "gem", as its reference for
    // loudness.
    const std::vector<std::string> names = {"click",      "gem",    "segment", "crash",
                                            "shield_hit", "unlock", "refused", "powerup"};
    ASSERT_EQ(effects_->size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ((*effects_)[i].name, names[i]) << i;
}

TEST_F(SoundBankTest, EffectsAreShortCleanOneShots) {
    for (const SoundClip& c : *effects_) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.loops);
        EXPECT_EQ(c.channels, 1);
        EXPECT_EQ(c.sampleRate, SoundClip::kSampleRate);
        EXPECT_GE(c.seconds(), 0.05);
        EXPECT_LE(c.seconds(), c.name == "unlock" ? 1.2 : 0.8);
        const int peak = Peak(c);
        EXPECT_GT(peak, 32767 / 4);  // audible: no effect a whisper next to the others
        EXPECT_LT(peak, 32767);      // and none at full scale
        // A clip that starts or ends far from zero is heard as a click. With a peak of 16000 the
        // first and last sample may reach 320.
        EXPECT_LE(std::abs(c.samples.front()), peak / 50);
        EXPECT_LE(std::abs(c.samples.back()), peak / 50);
    }
}

TEST_F(SoundBankTest, MusicLoopsSeamlesslyAndSitsBelowTheEffects) {
    const SoundClip& m = *music_;
    EXPECT_EQ(m.name, "music");
    EXPECT_TRUE(m.loops);
    EXPECT_GE(m.seconds(), 16.0);
    EXPECT_LE(m.seconds(), 24.0);
    EXPECT_LT(Peak(m), 32767);
    EXPECT_LE(Peak(m), Peak((*effects_)[1]));

    // The jump across the join is no bigger than the steps just around it.
    const size_t ch = static_cast<size_t>(m.channels), frames = m.frames(), near = 441;
    for (size_t c = 0; c < ch; ++c) {
        // Samples are interleaved, so frame f of channel c sits at f * ch + c.
        auto at = [&](size_t f) { return static_cast<int>(m.samples[f * ch + c]); };
        int step = 0;
        for (size_t f = 1; f < near; ++f) step = std::max(step, std::abs(at(f) - at(f - 1)));
        // The subtraction is unsigned, so the clip must have more than 441 frames.
        for (size_t f = frames - near; f < frames; ++f) step = std::max(step, std::abs(at(f) - at(f - 1)));
        EXPECT_LE(std::abs(at(0) - at(frames - 1)), step) << "channel " << c;
    }
}

}  // namespace
}  // namespace fl
