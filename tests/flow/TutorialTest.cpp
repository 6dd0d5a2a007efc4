// Set-up of the chosen character and the tutorial message of the first five runs.
#include <gtest/gtest.h>

#include "tests/flow/RunFixture.h"

namespace fl::test {
namespace {

using Tutorial = RunFixture;

// Each row sets the stored count and whether the scene starts as a restart, then checks visibility
// and the count afterwards. The limit lies between 4 and 5: a stored 4 still shows the message and
// becomes 5, while 5 hides it and stays 5.
TEST_F(Tutorial, ShownInTheFirstFiveRunsWhichRaiseTheCountToFive) {
    struct Case {
        int count;
        bool restart;
        bool shown;
        int after;
    } cases[] = {{0, false, true, 1}, {1, false, true, 2}, {3, false, true, 4}, {4, false, true, 5},
                 {5, false, false, 5}, {9, false, false, 9}, {2, true, true, 3}, {5, true, false, 5}};
    step();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << (c.restart ? " after a restart" : ""));
        TheGlobals::ResetAllForTests();
        GamePreferences::SetGameplayCount(c.count);
        // The count and the restart flag must be in place before the reload, because the reloaded
        // scene decides from them whether to show the message.
        TheGlobals::isGameRestarted = c.restart;
        engine.scenes().ReloadActive();
        step(2);
        EXPECT_EQ(tutorial->activeSelf(), c.shown);
        EXPECT_EQ(TheGlobals::playingMode, c.restart) << "a restart starts the run at once";
        // A restart has already begun its run by now, so only a fresh scene needs StartGame.
        // Either way the count rises once: 0 becomes 1 through StartGame, 2 becomes 3 through the
        // restart.
        if (!c.restart) controller->StartGame();
        EXPECT_EQ(GamePreferences::GameplayCount(), c.after);
        if (c.shown) {
            ASSERT_EQ(tutorialConstraint->sourceCount(), 1);
            EXPECT_TRUE(tutorialConstraint->GetSource(0).sourceTransform.refersTo(&player()));
            EXPECT_EQ(tutorialConstraint->GetSource(0).weight, 1);
        }
    }
}

TEST_F(Tutorial, FadesOutThreeSecondsAfterTheRunStarts) {
    step();
    controller->StartGame();
    // Stops two frames short of the 3 s mark, where the alpha must still be exactly 1. The next 4
    // + 98 frames cross the mark and use up nearly all of the fade, at roughly 0.01 of alpha per
    // frame, so the object is still active but almost invisible.
    step(Frames(3.0) - 2);
    EXPECT_EQ(tutorialText->color.a, 1) << "untouched for 3 s";
    step(4 + 98);
    EXPECT_TRUE(tutorial->activeSelf()) << "about 100 frames of fading";
    EXPECT_LT(tutorialText->color.a, 0.05f);
    step(6);
    EXPECT_FALSE(tutorial->activeSelf());
    EXPECT_FALSE(tutorialConstraint->enabled());
    EXPECT_LE(tutorialText->color.a, 0);
    EXPECT_EQ(controller->tutorialTextColor, tutorialText->color);
}

TEST_F(Tutorial, PauseHaltsTheFadeButNotTheWaitBeforeIt) {
    step();
    controller->StartGame();
    step(Frames(1.0));
    controller->PauseGame();
    // The 3 s wait began 1 s before the pause, so it ends 2 s into these 4 s. Had the wait stopped
    // too, the 0.7 s and 12 frames after resuming would be too few to start the fade.
    step(Frames(4.0));
    EXPECT_EQ(tutorialText->color.a, 1) << "the fade stands still while frozen";
    controller->ResumeGame();
    step(Frames(0.7) + 12);
    EXPECT_LT(tutorialText->color.a, 1) << "the 3 s ran out during the pause";
    step(100);
    EXPECT_FALSE(tutorial->activeSelf());
}

TEST_F(Tutorial, ChoosingAnotherCharacterMovesCameraGlobalsAndMessageToIt) {
    step();
    GamePreferences::SetPlayerIndex(1);
    // Called directly on a scene that has already been set up, so it has to undo the earlier
    // choice as well as make the new one.
    controller->SetUpPlayer();
    EXPECT_FALSE(players[0]->activeSelf());
    EXPECT_TRUE(players[1]->activeSelf());
    EXPECT_TRUE(follow->playerTrans.refersTo(players[1]));
    EXPECT_TRUE(TheGlobals::player.refersTo(players[1]));
    ASSERT_EQ(tutorialConstraint->sourceCount(), 1) << "the old source is replaced";
    EXPECT_TRUE(tutorialConstraint->GetSource(0).sourceTransform.refersTo(players[1]));
}

TEST_F(Tutorial, CharacterIndexOutsideTheListIsAnErrorAndARestartStillStartsItsRun) {
    step();
    GamePreferences::SetPlayerIndex(6);
    TheGlobals::isGameRestarted = true;
    engine.scenes().ReloadActive();
    step(2);
    // During scene start the index error ends up in the log and the run goes on; the direct call
    // at the end lets the same error reach its caller.
    EXPECT_TRUE(log.contains("GameplayController.Players: index 6"));
    EXPECT_TRUE(TheGlobals::playingMode) << "the restart still starts its run";
    EXPECT_THROW(controller->SetUpPlayer(), IndexError);
}

}  // namespace
}  // namespace fl::test
