// The game-over panel's scores, what is stored, and leaving a run from the pause panel.
#include <gtest/gtest.h>

#include "core/GarbageCollectionManager.h"
#include "tests/flow/RunFixture.h"

namespace fl::test {
namespace {

class GameOver : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        step();
    }
    // A run that scores `score` and ends without a continue.
    void endRun(int score) {
        // No coins means the price of 10 cannot be met, so the crash leads to the game-over panel
        // without an offer.
        GamePreferences::SetGems(0);
        controller->StartGame();
        step();
        controller->playScore = score;
        crash(obstacle);
        // Stops on the frame the panel opens, so that tests can count their timings from there.
        for (int i = 0; i < Frames(1.5) && !gameOverPanel->activeSelf(); ++i) step();
        ASSERT_TRUE(gameOverPanel->activeSelf());
    }
};

// Only a score above the stored one is a record: 11 beats 10, but 10 does not, and neither does 0
// against 0. The last score is stored in every case.
TEST_F(GameOver, StoresTheScoreAndABeatenHighScoreOnly) {
    struct Case {
        int stored;
        int score;
        bool record;
        int highAfter;
    } cases[] = {{10, 11, true, 11}, {10, 10, false, 10}, {10, 9, false, 10}, {0, 0, false, 0}, {0, 1, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", score " << c.score);
        TheGlobals::ResetAllForTests();
        prefs.DeleteAll();
        engine.scenes().ReloadActive();
        step(2);
        GamePreferences::SetHighScore(c.stored);
        // Starts as the opposite of the expected result, so the check fails unless the game writes
        // the flag in both directions.
        TheGlobals::isHighScore = !c.record;
        endRun(c.score);
        ASSERT_TRUE(prefs.HasKey("Last Score")) << "written for every score, 0 too";
        EXPECT_EQ(GamePreferences::LastScore(), c.score);
        EXPECT_EQ(GamePreferences::HighScore(), c.highAfter);
        EXPECT_EQ(TheGlobals::isHighScore, c.record);
        EXPECT_EQ(gameOverScore->text, "Score : " + std::to_string(c.score));
        EXPECT_EQ(highScore->text, "HighScore : " + std::to_string(c.highAfter));
    }
}

TEST_F(GameOver, RunFlagsAreClearedOnePointThreeSecondsAfterThePanelOpens) {
    endRun(3);
    // Set by hand after the run has ended, so the test can see them cleared along with the dead
    // flag.
    TheGlobals::MegnetEffectFlag = TheGlobals::shieldInstantiated = true;
    // 1.3 s is 78 frames: after 76 the flags still stand, and after 80 they are gone.
    step(Frames(1.3) - 2);
    EXPECT_TRUE(TheGlobals::playerDead && TheGlobals::MegnetEffectFlag);
    step(4);
    EXPECT_FALSE(TheGlobals::playerDead || TheGlobals::MegnetEffectFlag || TheGlobals::shieldInstantiated);
    EXPECT_TRUE(TheGlobals::playingMode) << "left to the menu";
}

// A score of 12 would beat the stored 5, so an unchanged high score shows that leaving from the
// pause skips the storing. Both ways out reload the scene, but only a restart goes straight back
// into play; home stays in the menu.
TEST_F(GameOver, LeavingFromThePauseStoresNoScore) {
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restart" : "home");
        prefs.DeleteAll();
        GamePreferences::SetHighScore(5);
        controller->StartGame();
        step();
        controller->playScore = 12;
        controller->PauseGame();
        restart ? controller->OnClickRestart_Pause() : controller->OnClickHome_Pause();
        stepSeconds(0.8);
        step(4);
        // The pointer now leads to the controller of the rebuilt scene, whose score starts at 0.
        EXPECT_EQ(controller->playScore, 0) << "the scene was reloaded";
        EXPECT_FALSE(prefs.HasKey("Last Score"));
        EXPECT_EQ(GamePreferences::HighScore(), 5);
        EXPECT_EQ(TheGlobals::playingMode, restart);
    }
}

TEST_F(GameOver, LeavingClearsTheRunFlagsAndForcesACollectionBeforeTheReload) {
    endRun(4);
    TheGlobals::shieldEffectFlag = true;
    TheGlobals::isHighScore = true;
    // Compared as a difference, because the counter is not tied to the scene and may already have
    // counted earlier collections.
    int collections = GarbageCollectionManager::CollectionsForced();
    controller->OnClickHome_Gameover();
    stepSeconds(0.2);
    step(2);
    EXPECT_EQ(gameOverAnimator->currentState(), "PanelPopOut");
    // The closing animation is still playing here; the reload has to wait for it, so the build
    // count is taken now and checked after the further 0.6 s.
    int builtBefore = builds;
    stepSeconds(0.6);
    step(2);
    EXPECT_EQ(builds, builtBefore + 1);
    EXPECT_EQ(GarbageCollectionManager::CollectionsForced(), collections + 1);
    EXPECT_FALSE(TheGlobals::shieldEffectFlag || TheGlobals::playerDead);
    EXPECT_TRUE(TheGlobals::isHighScore) << "kept for the menu's blink";
    EXPECT_FALSE(TheGlobals::isGameRestarted);
}

}  // namespace
}  // namespace fl::test
