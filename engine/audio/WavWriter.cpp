/*
 * Builds the whole WAV image in memory and writes it to disk in one piece, so the file and the
 * buffer hold the same bytes. The sizes are worked out from the sample count up front, which lets
 * the header be appended in order and never patched.
 */
#include "engine/audio/WavWriter.h"

#include <fstream>

#include "engine/Log.h"

namespace fl {
namespace {

// WAV fields are little-endian whatever the machine is.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFFu);
    Put16(out, v >> 16);
}

// The array type accepts only literals of four letters plus the closing zero, so a tag of another
// length does not compile. The zero is not written.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> WavWriter::ToBuffer(const SoundClip& clip) {
    const uint32_t channels = static_cast<uint32_t>(clip.channels);
    // Bytes per frame, one 16-bit sample for each channel: stereo gives 4, and 44100 Hz then gives
    // a byte rate of 176400.
    const uint32_t blockAlign = channels * 2;
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);

    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, static_cast<uint32_t>(clip.sampleRate));
    Put32(out, static_cast<uint32_t>(clip.sampleRate) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : clip.samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

bool WavWriter::WriteFile(const SoundClip& clip, const std::string& path) {
    const std::vector<uint8_t> bytes = ToBuffer(clip);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open stays failed, so this also catches a path that cannot be
    // opened.
    if (!file) {
        Log::Error("Could not write sound \"" + clip.name + "\" to " + path);
        return false;
    }
    return true;
}

}  // namespace fl
