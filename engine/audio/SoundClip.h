#pragma once
// A rendered sound held in memory: interleaved 16-bit samples, ready for the mixer.
#include <cstdint>
#include <string>
#include <vector>

namespace fl {

struct SoundClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    int sampleRate = kSampleRate;
    int channels = 1;  // 1 mono, 2 stereo (left, right interleaved)
    bool loops = false;
    std::vector<int16_t> samples;

    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

}  // namespace fl
