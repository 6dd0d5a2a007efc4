// Writes every game sound as a WAV file, to listen to or inspect with sox.
//   g++ -std=c++20 -O2 -I. tools/render_sounds.cpp audio/SoundBank.cpp engine/audio/Synth.cpp
//       engine/audio/SynthMusic.cpp engine/audio/WavWriter.cpp engine/Log.cpp -o render_sounds
//   ./render_sounds out/
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "audio/SoundBank.h"
#include "engine/audio/WavWriter.h"

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : "sounds";
    std::filesystem::create_directories(dir);

    const auto begin = std::chrono::steady_clock::now();
    std::vector<fl::SoundClip> clips = fl::MakeEffectClips();
    clips.push_back(fl::MakeMusicClip());
    const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    std::printf("rendered %zu clips in %.1f ms\n", clips.size(), ms);

    int failures = 0;
    for (size_t i = 0; i < clips.size(); ++i) {
        const fl::SoundClip& clip = clips[i];
        const std::filesystem::path file = dir / (std::to_string(i) + "_" + clip.name + ".wav");
        if (!fl::WavWriter::WriteFile(clip, file.string())) ++failures;
        std::printf("%-32s %6.3f s  %d ch%s\n", file.string().c_str(), clip.seconds(), clip.channels,
                    clip.loops ? "  loop" : "");
    }
    return failures == 0 ? 0 : 1;
}
