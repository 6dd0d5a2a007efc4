#include "audio/SoundBank.h"

#include "engine/audio/Synth.h"
#include "engine/audio/SynthMusic.h"

namespace fl {
namespace {

float Note(const char* name) { return SynthMusic::Frequency(name); }

// A soft, short tick: a falling sine blip over a breath of filtered noise.
SynthPatch Click() {
    return {.name = "click",
            .voices = {
                {.duration = 0.05f, .freq = 1500, .freqEnd = 700, .env = {0.001f, 0.04f, 0.0f, 0.01f}},
                {.wave = Wave::Noise, .duration = 0.02f, .freq = 44100, .env = {0.001f, 0.012f, 0.0f, 0.006f},
                 .volume = 0.25f, .lowPass = 6000, .highPass = 1500},
            }};
}

// Four quick bell notes up an E major chord, each with a faint partial two octaves up.
SynthPatch Gem() {
    SynthPatch p{.name = "gem", .echo = {.delay = 0.08f, .level = 0.25f, .repeats = 2}};
    const char* notes[] = {"B5", "E6", "G#6", "B6"};
    for (int i = 0; i < 4; ++i) {
        float start = 0.055f * static_cast<float>(i);
        float f = Note(notes[i]);
        p.voices.push_back({.start = start, .duration = 0.3f, .freq = f, .env = {0.002f, 0.2f, 0.15f, 0.08f}});
        p.voices.push_back({.start = start, .duration = 0.12f, .freq = 4 * f, .env = {0.002f, 0.08f, 0.0f, 0.03f},
                            .volume = 0.15f});
    }
    return p;
}

// Heard dozens of times a run, so it stays mellow: a triangle blip gliding up a fourth.
SynthPatch Segment() {
    return {.name = "segment",
            .voices = {
                {.wave = Wave::Triangle, .duration = 0.09f, .freq = Note("G5"), .freqEnd = Note("C6"),
                 .env = {0.003f, 0.05f, 0.3f, 0.03f}, .lowPass = 5000},
                {.duration = 0.06f, .freq = 2 * Note("G5"), .freqEnd = 2 * Note("C6"),
                 .env = {0.003f, 0.03f, 0.2f, 0.02f}, .volume = 0.2f},
            }};
}

// A falling thud, a crunch of noise that grinds down in pitch, and a buzzy body.
SynthPatch Crash() {
    return {.name = "crash",
            .voices = {
                {.duration = 0.4f, .freq = 140, .freqEnd = 40, .env = {0.002f, 0.25f, 0.0f, 0.1f}},
                {.wave = Wave::Noise, .duration = 0.55f, .freq = 9000, .freqEnd = 300,
                 .env = {0.001f, 0.15f, 0.25f, 0.3f}, .volume = 0.8f, .lowPass = 7000},
                {.wave = Wave::Square, .duration = 0.3f, .freq = 200, .freqEnd = 50, .duty = 0.4f,
                 .env = {0.002f, 0.15f, 0.0f, 0.1f}, .volume = 0.35f, .lowPass = 1200},
            },
            .drive = 1.5f};
}

// A dull knock, then a glassy ping whose two slightly detuned sines beat like shimmer.
SynthPatch ShieldHit() {
    const float ping = Note("A6");
    return {.name = "shield_hit",
            .voices = {
                {.duration = 0.09f, .freq = 520, .freqEnd = 260, .env = {0.001f, 0.06f, 0.0f, 0.02f}, .volume = 0.7f},
                {.duration = 0.55f, .freq = ping, .env = {0.002f, 0.4f, 0.0f, 0.15f}, .vibratoRate = 6,
                 .vibratoDepth = 0.08f},
                {.duration = 0.55f, .freq = ping + 12, .env = {0.002f, 0.4f, 0.0f, 0.15f}, .volume = 0.5f},
                {.duration = 0.25f, .freq = ping * 2.76f, .env = {0.002f, 0.15f, 0.0f, 0.08f}, .volume = 0.2f},
            },
            .echo = {.delay = 0.06f, .level = 0.3f, .repeats = 2}};
}

// A C major arpeggio up to a held top note with a soft triad under it.
SynthPatch Unlock() {
    SynthPatch p{.name = "unlock", .echo = {.delay = 0.1f, .level = 0.22f, .repeats = 2}};
    const Voice lead{.wave = Wave::Square, .duty = 0.25f, .env = {0.004f, 0.06f, 0.55f, 0.06f}, .volume = 0.6f,
                     .lowPass = 4500};
    const char* run[] = {"C5", "E5", "G5"};
    for (int i = 0; i < 3; ++i) {
        Voice v = lead;
        v.start = 0.085f * static_cast<float>(i);
        v.duration = 0.11f;
        v.freq = Note(run[i]);
        p.voices.push_back(v);
    }
    Voice top = lead;
    top.start = 0.255f;
    top.duration = 0.62f;
    top.freq = Note("C6");
    top.vibratoRate = 6;
    top.vibratoDepth = 0.2f;
    p.voices.push_back(top);
    for (const char* n : {"E5", "G5"})
        p.voices.push_back({.wave = Wave::Triangle, .start = 0.255f, .duration = 0.62f, .freq = Note(n),
                            .env = {0.01f, 0.1f, 0.6f, 0.2f}, .volume = 0.35f});
    return p;
}

// Two low, slightly sagging buzzes: "nuh-uh".
SynthPatch Refused() {
    // A steady buzz carries more energy than a ping, so it peaks lower to sound as loud.
    SynthPatch p{.name = "refused", .peakDb = -7.0f};
    for (float start : {0.0f, 0.15f}) {
        p.voices.push_back({.wave = Wave::Square, .start = start, .duration = 0.12f, .freq = 110, .freqEnd = 98,
                            .env = {0.004f, 0.03f, 0.7f, 0.03f}, .volume = 0.7f, .lowPass = 900});
        p.voices.push_back({.wave = Wave::Saw, .start = start, .duration = 0.12f, .freq = 111.5f, .freqEnd = 99.5f,
                            .env = {0.004f, 0.03f, 0.7f, 0.03f}, .volume = 0.5f, .lowPass = 900});
    }
    return p;
}

// A wobbling tone sweeping up more than two octaves inside a rising rush of noise; it
// stays loud all through, so it peaks lower than the pings.
SynthPatch PowerUp() {
    const Envelope swell{0.02f, 0.1f, 0.7f, 0.12f};
    return {.name = "powerup",
            .voices = {
                {.wave = Wave::Square, .duration = 0.45f, .freq = 220, .freqEnd = 1320, .duty = 0.3f, .env = swell,
                 .volume = 0.5f, .vibratoRate = 14, .vibratoDepth = 0.4f, .lowPass = 3500},
                {.duration = 0.45f, .freq = 440, .freqEnd = 2640, .env = swell, .volume = 0.4f, .vibratoRate = 14,
                 .vibratoDepth = 0.4f},
                {.wave = Wave::Noise, .duration = 0.45f, .freq = 800, .freqEnd = 14000,
                 .env = {0.15f, 0.1f, 0.6f, 0.15f}, .volume = 0.35f, .highPass = 800},
            },
            .peakDb = -6.0f};
}

// Sixteen bars in G at a sleigh-ride trot: oom-pah bass and chords, bells on every
// eighth, and a bouncy lead that turns back to the start on D7.
Song Music() {
    Song s;
    s.name = "music";
    s.bpm = 180;
    s.bars = 16;
    s.lead =
        "G4 - B4 - D5 - B4 D5  G5 - - - D5 - . .   E5 - E5 G5 E5 - C5 -   D5 - - - B4 - . . "
        "B4 - G4 - E4 - G4 B4  C5 - A4 - E5 - C5 -  D5 - F#5 - A5 - F#5 D5  C5 - - - A4 - F#4 - "
        "G4 - B4 - D5 - G5 -   F#5 G5 A5 G5 D5 - B4 -  C5 - E5 - G5 - E5 C5  Eb5 - - - G5 - Eb5 - "
        "D5 - B4 - G4 - B4 D5  E5 - - - G5 - E5 -   C5 - A4 - C5 E5 D5 C5  B4 - A4 - F#4 - A4 -";
    s.bass =
        "G2 - . . D2 - . .  G2 - . . D2 - . .  C3 - . . G2 - . .  G2 - . . D2 - . . "
        "E2 - . . B2 - . .  A2 - . . E2 - . .  D2 - . . A2 - . .  D2 - . . F#2 - A2 - "
        "G2 - . . D2 - . .  G2 - . . B2 - . .  C3 - . . G2 - . .  C3 - . . G2 - . . "
        "G2 - . . D2 - . .  E2 - . . B2 - . .  A2 - . . E2 - . .  D2 - . . A2 - F#2 -";
    s.chords = {"G", "G", "C", "G", "Em", "Am", "D7", "D7", "G", "G", "C", "Cm", "G", "Em", "Am", "D7"};
    s.chordRhythm = "..x-..x-";
    s.kick = "X...x...";
    s.snare = "..x...x.";
    s.hat = "xXxXxXxX";

    s.leadVoice = {.wave = Wave::Square, .duty = 0.25f, .env = {0.006f, 0.08f, 0.6f, 0.08f}, .volume = 0.42f,
                   .vibratoRate = 5.5f, .vibratoDepth = 0.12f, .lowPass = 3200};
    s.bassVoice = {.wave = Wave::Triangle, .env = {0.004f, 0.15f, 0.6f, 0.06f}, .volume = 0.6f, .lowPass = 900};
    s.chordVoice = {.wave = Wave::Saw, .env = {0.006f, 0.12f, 0.35f, 0.05f}, .volume = 0.11f, .lowPass = 1600,
                    .pan = -0.35f};
    s.kickVoices = {{.duration = 0.18f, .freq = 150, .freqEnd = 50, .env = {0.002f, 0.12f, 0.0f, 0.05f},
                     .volume = 0.8f}};
    s.snareVoices = {
        {.wave = Wave::Noise, .duration = 0.14f, .freq = 44100, .env = {0.001f, 0.1f, 0.0f, 0.04f}, .volume = 0.3f,
         .lowPass = 8000, .highPass = 1200, .pan = 0.1f},
        {.duration = 0.08f, .freq = 190, .freqEnd = 160, .env = {0.001f, 0.05f, 0.0f, 0.03f}, .volume = 0.25f},
    };
    // Sleigh bells: a hiss of high noise with two fast-wobbling high partials jingling in it.
    s.hatVoices = {
        {.wave = Wave::Noise, .duration = 0.07f, .freq = 44100, .env = {0.002f, 0.05f, 0.0f, 0.02f},
         .volume = 0.14f, .highPass = 6000, .pan = 0.4f},
        {.duration = 0.09f, .freq = 5200, .env = {0.002f, 0.06f, 0.0f, 0.03f}, .volume = 0.05f, .vibratoRate = 30,
         .vibratoDepth = 0.5f, .pan = 0.4f},
        {.duration = 0.09f, .freq = 6900, .env = {0.002f, 0.06f, 0.0f, 0.03f}, .volume = 0.04f, .vibratoRate = 37,
         .vibratoDepth = 0.5f, .pan = 0.4f},
    };
    s.echo = {.delay = 60.0f / 180.0f * 0.75f, .level = 0.18f, .repeats = 2};
    s.peakDb = -4.0f;
    s.drive = 1.2f;
    return s;
}

}  // namespace

std::vector<SoundClip> MakeEffectClips() {
    std::vector<SoundClip> clips;
    for (const SynthPatch& p : {Click(), Gem(), Segment(), Crash(), ShieldHit(), Unlock(), Refused(), PowerUp()})
        clips.push_back(Synth::Render(p));
    return clips;
}

SoundClip MakeMusicClip() { return SynthMusic::Render(Music()); }

}  // namespace fl
