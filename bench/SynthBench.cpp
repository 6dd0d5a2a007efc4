// The game renders every sound at start-up, so this is start-up time.
#include <benchmark/benchmark.h>

#include "audio/SoundBank.h"

static void BM_RenderAllClips(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<fl::SoundClip> clips = fl::MakeEffectClips();
        clips.push_back(fl::MakeMusicClip());
        benchmark::DoNotOptimize(clips.data());
    }
}
BENCHMARK(BM_RenderAllClips)->Unit(benchmark::kMillisecond);
