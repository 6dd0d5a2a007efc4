#pragma once
// A small deterministic synthesiser: a patch is a list of voices (one oscillator each,
// with its own envelope, pitch glide, vibrato and filters) mixed into one clip, with an
// optional echo, then normalised to a fixed peak. Same patch, same samples, every time.
#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"

namespace fl {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Times in seconds, sustain as a level 0..1. The release starts `release` seconds (at
// most half the voice) before the voice ends, so a voice always fades out to silence
// by its own end.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.6f;
    float release = 0.05f;
};

struct Voice {
    Wave wave = Wave::Sine;
    float start = 0.0f;     // seconds into the clip
    float duration = 0.1f;  // seconds, release included
    float freq = 440.0f;    // Hz at the start; for noise, how often a new random value is drawn
    float freqEnd = 0.0f;   // Hz at the end, reached by an exponential glide; 0 holds freq
    float duty = 0.5f;      // square only: the share of each period spent high
    Envelope env{};
    float volume = 1.0f;
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // semitones either side
    float lowPass = 0.0f;       // one-pole cutoff in Hz; 0 leaves the top open
    float highPass = 0.0f;      // one-pole cutoff in Hz; 0 keeps the bottom
    float pan = 0.0f;           // -1 left .. 1 right, stereo patches only
};

// Repeats of the whole mix, each `level` times quieter than the one before.
struct Echo {
    float delay = 0.0f;  // seconds; 0 means no echo
    float level = 0.3f;
    int repeats = 2;
};

struct SynthPatch {
    std::string name{};
    std::vector<Voice> voices{};
    Echo echo{};
    float peakDb = -3.0f;  // the loudest sample lands here (dB below full scale)
    float drive = 0.0f;    // soft saturation of the mix before normalising; 0 is clean
    bool stereo = false;
    // Above 0 the clip is a seamless loop of exactly this length: whatever rings past
    // the end (release tails, echoes) wraps around onto the start.
    float loopLength = 0.0f;
};

class Synth {
public:
    static SoundClip Render(const SynthPatch& patch);
    // Seconds a one-shot patch renders to: the latest voice end plus the echo tail.
    static float Length(const SynthPatch& patch);
};

}  // namespace fl
