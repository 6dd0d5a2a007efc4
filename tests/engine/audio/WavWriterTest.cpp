/*
 * Checks the bytes WavWriter produces for 16-bit PCM, both in memory and on disk. Clip builds a
 * sound with awkward sample values, ToBuffer encodes it, and U16, U32 and Tag read fields back at
 * their fixed offsets in the 44-byte header. The file tests then need only compare the disk
 * contents with the buffer and check how a failed write is reported.
 */
#include "engine/audio/WavWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "engine/Log.h"

namespace fl {
namespace {

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    // The bytes promote to int, and a top byte of 128 or more shifted by 24 would not fit in one,
    // so that byte is widened to unsigned first.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
std::string Tag(const std::vector<uint8_t>& b, size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

SoundClip Clip(int channels, int rate) {
    SoundClip c;
    c.name = "probe";
    c.channels = channels;
    c.sampleRate = rate;
    // Extremes and sign changes, where a byte-order or sign slip would show.
    c.samples = {0, 1, -1, 32767, -32767, -32768, 256, -256, 0x1234, -0x1234};
    return c;
}

TEST(WavWriterTest, HeaderDescribesPcmData) {
    struct Case {
        int channels, rate;
    } cases[] = {{1, 44100}, {2, 44100}, {2, 22050}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " ch " << c.rate << " Hz");
        SoundClip clip = Clip(c.channels, c.rate);
        const std::vector<uint8_t> b = WavWriter::ToBuffer(clip);
        const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
        ASSERT_EQ(b.size(), 44 + dataBytes);
        EXPECT_EQ(Tag(b, 0), "RIFF");
        // The RIFF size leaves out its own tag and size field, 8 bytes in all, so it is 44 - 8 =
        // 36 plus the data. Ten samples make 20 data bytes, a size of 56 and a file of 64.
        EXPECT_EQ(U32(b, 4), 36 + dataBytes);
        EXPECT_EQ(Tag(b, 8), "WAVE");
        EXPECT_EQ(Tag(b, 12), "fmt ");
        EXPECT_EQ(U32(b, 16), 16u);
        EXPECT_EQ(U16(b, 20), 1);  // PCM
        EXPECT_EQ(U16(b, 22), c.channels);
        EXPECT_EQ(U32(b, 24), static_cast<uint32_t>(c.rate));
        EXPECT_EQ(U32(b, 28), static_cast<uint32_t>(c.rate * c.channels * 2));  // bytes per second
        EXPECT_EQ(U16(b, 32), c.channels * 2);                                    // bytes per frame
        EXPECT_EQ(U16(b, 34), 16);
        EXPECT_EQ(Tag(b, 36), "data");
        EXPECT_EQ(U32(b, 40), dataBytes);
    }
}

TEST(WavWriterTest, SamplesRoundTripLittleEndian) {
    SoundClip clip = Clip(1, 44100);
    const std::vector<uint8_t> b = WavWriter::ToBuffer(clip);
    for (size_t i = 0; i < clip.samples.size(); ++i)
        EXPECT_EQ(static_cast<int16_t>(U16(b, 44 + 2 * i)), clip.samples[i]) << i;
}

TEST(WavWriterTest, EmptyClipIsAValidEmptyFile) {
    SoundClip clip = Clip(1, 44100);
    clip.samples.clear();
    const std::vector<uint8_t> b = WavWriter::ToBuffer(clip);
    ASSERT_EQ(b.size(), 44u);
    EXPECT_EQ(U32(b, 4), 36u);
    EXPECT_EQ(U32(b, 40), 0u);
}

TEST(WavWriterTest, FileHoldsTheBufferBytes) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("frostlark_wav_" + std::to_string(::getpid()) + ".wav");
    SoundClip clip = Clip(2, 44100);
    ASSERT_TRUE(WavWriter::WriteFile(clip, path.string()));
    std::ifstream in(path, std::ios::binary);
    // Braces matter here: with parentheses this line could be parsed as a function declaration.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes, WavWriter::ToBuffer(clip));
    std::filesystem::remove(path);
}

TEST(WavWriterTest, UnwritablePathIsLoggedAndReported) {
    LogCapture log;
    EXPECT_FALSE(WavWriter::WriteFile(Clip(1, 44100), "/nonexistent-dir/for/sure/probe.wav"));
    ASSERT_EQ(log.errors().size(), 1u);
    // Both the clip's name and the file's name contain "probe", so a message carrying either one
    // passes.
    EXPECT_NE(log.errors()[0].find("probe"), std::string::npos);
}

}  // namespace
}  // namespace fl
