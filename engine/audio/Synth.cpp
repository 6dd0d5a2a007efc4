/*
 * Renders a patch of voices to 16-bit samples. Render sizes a float buffer, RenderVoice adds each
 * voice to it, ApplyEcho adds delayed copies, and the sum is then optionally soft-clipped and
 * scaled to the wanted peak. Working in float lets voices pile up beyond full scale, since only
 * the final scaling fixes the level. For a looping patch, voices and echoes that run past the end
 * wrap round to the start, so the seam carries their tails.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace fl {
namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kRate = static_cast<float>(SoundClip::kSampleRate);

int ToFrames(float seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// Table sine: start-up renders millions of samples, and std::sin dominates otherwise.
class SineTable {
public:
    // One entry beyond kSize lets the interpolation read i + 1 at the last index without wrapping.
    SineTable() {
        for (int i = 0; i <= kSize; ++i) table_[i] = std::sin(kTwoPi * static_cast<float>(i) / kSize);
    }
    // phase in turns, 0..1
    float operator()(float phase) const {
        float x = phase * kSize;
        int i = static_cast<int>(x);
        float f = x - static_cast<float>(i);
        // Works as a modulo only while kSize is a power of two.
        i &= kSize - 1;
        return table_[i] + (table_[i + 1] - table_[i]) * f;
    }

private:
    static constexpr int kSize = 4096;
    std::array<float, kSize + 1> table_{};
};

const SineTable& Sine() {
    static const SineTable table;
    return table;
}

// Noise has to be the same on every run and platform, so it has its own generator.
class Lcg {
public:
    explicit Lcg(uint32_t seed) : state_(seed) {}
    float next() {  // -1..1
        // Relies on unsigned arithmetic wrapping at 32 bits.
        state_ = state_ * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, so the result runs from -1 to just under 1.
        return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    uint32_t state_;
};

// Smooths the jump of a naive saw or square edge (polynomial band-limited step).
float Blep(float t, float dt) {
    // t is the phase since the edge and dt the phase step per sample. The correction is nonzero
    // only within one step of the edge, going from 0 up to 1 before it and from -1 back to 0 after
    // it. Subtracted from a saw, it makes both sides of the jump meet at 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Level of a voice at each frame: a linear attack, a squared decay to the sustain level, then a
// squared release. The release lies inside the voice's frames, so a 100-frame voice asking for an
// 80-frame release gets 50 and starts fading at frame 50. Needs at least one frame.
class EnvelopeShape {
public:
    EnvelopeShape(const Envelope& env, int frames)
        : attack_(std::max(0, ToFrames(env.attack))),
          decay_(std::max(0, ToFrames(env.decay))),
          // A voice shorter than its release still rises before it fades.
          release_(std::clamp(ToFrames(env.release), 0, frames / 2)),
          gate_(frames - release_),
          sustain_(std::clamp(env.sustain, 0.0f, 1.0f)),
          invAttack_(attack_ > 0 ? 1.0f / static_cast<float>(attack_) : 0.0f),
          invDecay_(decay_ > 0 ? 1.0f / static_cast<float>(decay_) : 0.0f),
          invRelease_(release_ > 0 ? 1.0f / static_cast<float>(release_) : 0.0f),
          gateLevel_(held(gate_)) {}

    float at(int i) const {
        if (i < gate_) return held(i);
        // The + 1 brings the last frame down to zero. With no release, gate_ equals the frame
        // count and this line is not reached within the voice.
        float u = 1.0f - static_cast<float>(i - gate_ + 1) * invRelease_;
        return gateLevel_ * u * u;  // eases into silence rather than stopping on a corner
    }

private:
    float held(int i) const {
        if (i < attack_) return static_cast<float>(i) * invAttack_;
        i -= attack_;
        if (i < decay_) {
            float u = 1.0f - static_cast<float>(i) * invDecay_;
            return sustain_ + (1.0f - sustain_) * u * u;
        }
        return sustain_;
    }

    int attack_, decay_, release_, gate_;
    // gateLevel_ must stay declared last: members are initialised in declaration order, and held()
    // reads the ones before it. It records the level actually reached, so a release that begins
    // during the attack starts without a jump.
    float sustain_, invAttack_, invDecay_, invRelease_, gateLevel_;
};

void RenderVoice(const Voice& v, uint32_t seed, bool stereo, bool wrap, std::vector<float>& mix) {
    const int channels = stereo ? 2 : 1;
    const int total = static_cast<int>(mix.size()) / channels;
    const int frames = ToFrames(v.duration);
    // The frequency check also protects the division by v.freq in the glide.
    if (frames <= 0 || total <= 0 || v.freq <= 0.0f) return;

    const EnvelopeShape env(v.env, frames);
    const SineTable& sine = Sine();
    Lcg rng(seed);
    double baseStep = v.freq / kRate;  // cycles per sample
    // A constant factor per sample, so pitch moves evenly: 440 to 880 over 100 frames multiplies
    // the step by 2^(1/100) each time.
    const double glide = v.freqEnd > 0.0f ? std::pow(static_cast<double>(v.freqEnd) / v.freq, 1.0 / frames) : 1.0;
    // The depth is in semitones; 12 gives 2 - 1 = 1, so the step swings by up to its own size.
    const float vibratoAmount = std::exp2(v.vibratoDepth / 12.0f) - 1.0f;
    const float vibratoStep = v.vibratoRate / kRate;
    const float lowPassK = v.lowPass > 0.0f ? 1.0f - std::exp(-kTwoPi * v.lowPass / kRate) : 0.0f;
    const float highPassK = v.highPass > 0.0f ? 1.0f - std::exp(-kTwoPi * v.highPass / kRate) : 0.0f;
    const float duty = std::clamp(v.duty, 0.01f, 0.99f);
    // Maps pan -1..1 to a quarter turn for equal-power panning. In the centre cos and sin are both
    // 0.7071, which the factor 1.41421356 brings back to 1, the same gain as in mono.
    const float angle = (std::clamp(v.pan, -1.0f, 1.0f) + 1.0f) * (kTwoPi / 8.0f);
    const float gainL = stereo ? v.volume * std::cos(angle) * 1.41421356f : v.volume;
    const float gainR = v.volume * std::sin(angle) * 1.41421356f;

    float phase = 0.0f, vibratoPhase = 0.0f;
    float noiseFrom = rng.next(), noiseTo = rng.next();
    float lowState = 0.0f, highState = 0.0f;

    int frame = ToFrames(v.start);
    // The second modulo handles a negative start: in a loop of 100 frames, -10 becomes 90.
    if (wrap) frame = ((frame % total) + total) % total;
    for (int i = 0; i < frames; ++i, ++frame) {
        if (frame >= total) {
            if (!wrap) break;
            frame -= total;
        }
        float step = static_cast<float>(baseStep);
        if (vibratoAmount != 0.0f) {
            step *= 1.0f + vibratoAmount * sine(vibratoPhase);
            vibratoPhase += vibratoStep;
            if (vibratoPhase >= 1.0f) vibratoPhase -= 1.0f;
        }
        step = std::min(step, 1.0f);

        float s = 0.0f;
        switch (v.wave) {
            case Wave::Sine: s = sine(phase); break;
            case Wave::Triangle: s = 1.0f - 4.0f * std::fabs(phase - 0.5f); break;
            case Wave::Saw: s = 2.0f * phase - 1.0f - Blep(phase, step); break;
            case Wave::Square: {
                // Phase measured from the falling edge: it passes 0 when phase reaches duty, as
                // Blep expects.
                float fall = phase + 1.0f - duty;
                if (fall >= 1.0f) fall -= 1.0f;
                // Centred so a narrow pulse carries no DC offset into the mix.
                s = (phase < duty ? 1.0f : -1.0f) - (2.0f * duty - 1.0f) + Blep(phase, step) - Blep(fall, step);
                break;
            }
            // Slides between two random values and draws a new one per cycle, so the frequency
            // sets how fast the noise changes.
            case Wave::Noise: s = noiseFrom + (noiseTo - noiseFrom) * phase; break;
        }
        phase += step;  // step is at most 1, so one wrap is enough
        if (phase >= 1.0f) {
            phase -= 1.0f;
            if (v.wave == Wave::Noise) {
                noiseFrom = noiseTo;
                noiseTo = rng.next();
            }
        }
        baseStep *= glide;

        if (highPassK > 0.0f) {
            // highState follows the slow part of the signal; subtracting it leaves the high
            // frequencies.
            highState += highPassK * (s - highState);
            s -= highState;
        }
        if (lowPassK > 0.0f) {
            lowState = (1.0f - lowPassK) * lowState + lowPassK * s;
            s = lowState;
        }
        // Applied after the filters, so their lingering state cannot sound past the fade.
        s *= env.at(i);

        if (stereo) {
            mix[2 * frame] += s * gainL;
            mix[2 * frame + 1] += s * gainR;
        } else {
            mix[frame] += s * gainL;
        }
    }
}

void ApplyEcho(const Echo& echo, int channels, bool wrap, std::vector<float>& mix) {
    // Counted in samples, not frames, so that left stays on left in a stereo mix.
    const int delay = ToFrames(echo.delay) * channels;
    if (delay <= 0 || echo.repeats <= 0) return;
    // Repeats read this copy, otherwise each would echo the earlier ones again. With level 0.5
    // they come in at 0.5, 0.25 and 0.125.
    const std::vector<float> dry = mix;
    const int n = static_cast<int>(mix.size());
    float gain = 1.0f;
    for (int k = 1; k <= echo.repeats; ++k) {
        gain *= echo.level;
        const int shift = k * delay;
        for (int j = 0; j < n; ++j) {
            int from = j - shift;
            if (from < 0) {
                if (!wrap) continue;
                // With n = 10, an index of -13 becomes -3, then 7.
                from = ((from % n) + n) % n;
            }
            mix[j] += gain * dry[from];
        }
    }
}

// tanh's Pade approximant, exact at the +-3 knees where it reaches +-1 and flattens.
float SoftClip(float x) {
    if (x <= -3.0f) return -1.0f;
    if (x >= 3.0f) return 1.0f;
    float x2 = x * x;
    return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

float Peak(const std::vector<float>& mix) {
    float peak = 0.0f;
    for (float x : mix) peak = std::max(peak, std::fabs(x));
    return peak;
}

}  // namespace

float Synth::Length(const SynthPatch& patch) {
    float end = 0.0f;
    // A voice from 0.2 s lasting 0.5 s ends at 0.7 s; three echoes 0.1 s apart make it 1 s.
    for (const Voice& v : patch.voices) end = std::max(end, v.start + v.duration);
    if (patch.echo.delay > 0.0f && patch.echo.repeats > 0) end += patch.echo.delay * patch.echo.repeats;
    return end;
}

SoundClip Synth::Render(const SynthPatch& patch) {
    SoundClip clip;
    clip.name = patch.name;
    clip.channels = patch.stereo ? 2 : 1;
    clip.loops = patch.loopLength > 0.0f;

    const int frames = ToFrames(clip.loops ? patch.loopLength : Length(patch));
    if (frames <= 0) return clip;
    std::vector<float> mix(static_cast<size_t>(frames) * clip.channels, 0.0f);

    uint32_t seed = 0x2545F491u;
    for (const Voice& v : patch.voices) {
        // Stepped for each voice from a fixed start, so noise voices differ from one another yet a
        // patch renders the same each time.
        seed = seed * 747796405u + 2891336453u;
        RenderVoice(v, seed, patch.stereo, clip.loops, mix);
    }
    ApplyEcho(patch.echo, clip.channels, clip.loops, mix);

    float peak = Peak(mix);
    if (peak > 0.0f && patch.drive > 0.0f) {
        // Brings the peak to the drive value first, so the amount of clipping doesn't depend on
        // how loud the voices sum up.
        const float k = patch.drive / peak;
        for (float& x : mix) x = SoftClip(k * x);
        peak = Peak(mix);
    }
    // A peak of -20 dB gives 0.1 of full scale, about 3277. Values above 0 dB count as 0, and a
    // silent mix gets scale 0 instead of a division by zero.
    const float scale = peak > 0.0f ? std::pow(10.0f, std::min(patch.peakDb, 0.0f) / 20.0f) * 32767.0f / peak : 0.0f;
    clip.samples.resize(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        const float s = std::clamp(mix[i] * scale, -32767.0f, 32767.0f);
        // The cast cuts towards zero, so adding half rounds to the nearest; the clamp keeps even
        // 32767.5 within 16 bits after the cut.
        clip.samples[i] = static_cast<int16_t>(s < 0.0f ? s - 0.5f : s + 0.5f);
    }
    return clip;
}

}  // namespace fl
