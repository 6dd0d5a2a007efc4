#pragma once
// The engine fixture plus what the game's scripts share across scenes: an in-memory save
// store bound for GamePreferences and the run globals back at their process-start state.
#include "core/GamePreferences.h"
#include "core/TheGlobals.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "flow/GameplayController.h"
#include "tests/support/EngineFixture.h"

namespace fl::test {

class GameFixture : public EngineFixture {
protected:
    MemoryPrefStore prefs;
    GameFixture() {
        GamePreferences::UseStore(&prefs);
        TheGlobals::ResetAllForTests();
        GameplayController::instance.reset();
    }
    ~GameFixture() override {
        TheGlobals::ResetAllForTests();
        GameplayController::instance.reset();
        GamePreferences::UseStore(nullptr);
    }
};

}  // namespace fl::test
