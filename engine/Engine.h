#pragma once
// The frame loop. Every frame, in this order:
//   1. platform events: touches, keys, the interface's share of the touch, pause and focus;
//   2. contacts (skipped while the time scale is 0);
//   3. first-frame steps, per-frame steps, routines whose wait is over, animators;
//   4. after-update steps (camera follow);
//   5. interface repaint, drawing;
//   6. routines waiting for the end of the frame; deferred destructions; scene loads.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace fl {

class AudioOutput;
class LayerMatrix;
class Scene;

class Engine {
public:
    Engine(Platform& platform, uint32_t seed);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    // The play area in pixels, as the platform reports it now.
    Screen screen() const { return platform_.screen(); }
    SceneManager& scenes() { return scenes_; }
    LayerMatrix& layers() { return *layers_; }
    Platform& platform() { return platform_; }
    Scene* activeScene() const { return scenes_.active(); }
    // Where audio sources play; none means every source stays silent.
    AudioOutput* audio() const { return audio_; }
    void setAudio(AudioOutput* audio) { audio_ = audio; }

    // Runs one whole frame.
    void step();
    // Runs frames until quit() or until maxFrames frames have run (when >= 0).
    void run(int64_t maxFrames = -1);
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    void advanceTime();

    Platform& platform_;
    Time time_;
    Input input_;
    Random random_;
    SceneManager scenes_;
    std::unique_ptr<LayerMatrix> layers_;
    AudioOutput* audio_ = nullptr;
    double lastNow_ = 0;
    double startNow_ = 0;
    bool started_ = false;
    bool quitRequested_ = false;
};

}  // namespace fl
