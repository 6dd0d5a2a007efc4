#pragma once
// Writes a clip as a 16-bit PCM RIFF/WAVE file, on disk or in memory (the mixer loads
// the in-memory form directly).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"

namespace fl {

class WavWriter {
public:
    static std::vector<uint8_t> ToBuffer(const SoundClip& clip);
    // Logs an error line and returns false when the file cannot be written.
    static bool WriteFile(const SoundClip& clip, const std::string& path);
};

}  // namespace fl
