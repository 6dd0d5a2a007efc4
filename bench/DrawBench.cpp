// Drawing one busy frame of a run at 1080 × 1920 on the software renderer: the ground and
// hills, about 60 sprites (obstacles, character, shield, trail, gems, pickups, a collection
// sparkle) and about 15 interface texts and images (the score, coins, buttons, a dial and
// the continue panel with its bar). The showcase's snowfall is switched off: it falls only
// on the menu, never during a run.
#include <benchmark/benchmark.h>

#include "app/scenes/ShowcaseScene.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/render/RenderList.h"
#include "platform/HeadlessPlatform.h"
#include "platform/SoftwareCanvas.h"

namespace {

void BM_DrawFrame1080x1920(benchmark::State& state) {
    fl::Log::SetEcho(false);
    fl::HeadlessPlatform platform({1080, 1920});
    fl::Engine engine(platform, 1);
    engine.scenes().Register(fl::app::kShowcaseScene, fl::app::BuildShowcaseScene);
    engine.scenes().LoadScene(fl::app::kShowcaseScene);
    engine.scenes().applyPending();
    engine.activeScene()->Find("Snowfall")->SetActive(false);
    fl::SoftwareCanvas canvas(1080, 1920);
    // Two seconds of drawn frames: the panel has opened, and the art and every size of the
    // pulsing score have been drawn once, as in the first seconds of a run.
    for (int i = 0; i < 120; ++i) {
        engine.step();
        canvas.draw(*engine.activeScene());
    }
    for (auto _ : state) {
        // The world moves on between frames (scrolling, snow, pulses); only drawing is timed.
        state.PauseTiming();
        engine.step();
        state.ResumeTiming();
        canvas.draw(*engine.activeScene());
    }
    size_t commands = fl::BuildRenderList(*engine.activeScene(), {1080, 1920}).commands.size();
    state.counters["draw_commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_DrawFrame1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace
