#pragma once
// A headless engine for tests: build a scene in code, step frames, touch, press keys, send
// pause and focus changes, read the captured log.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Script.h"
#include "platform/HeadlessPlatform.h"

namespace fl::test {

class EngineFixture : public ::testing::Test {
protected:
    HeadlessPlatform platform;
    Engine engine{platform, 12345};
    LogCapture log;

    // Registers a scene named `name`, loads it now and returns it (its scripts have had their
    // creation and when-enabled steps; the first frame is still to come).
    Scene& load(std::function<void(Scene&)> build, const std::string& name = "Test") {
        engine.scenes().Register(name, std::move(build));
        engine.scenes().LoadScene(name);
        engine.scenes().applyPending();
        return *engine.activeScene();
    }
    Scene& scene() { return *engine.activeScene(); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step();
    }
    void hold() { platform.touchDown(); }
    void release() { platform.touchUp(); }
    void press(Key k) { platform.pressKey(k); }
    std::vector<std::string> errors() const { return log.errors(); }
};

}  // namespace fl::test
