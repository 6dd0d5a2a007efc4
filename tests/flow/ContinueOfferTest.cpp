// The continue offer: its price, its time bar and decline button, one payment per offer,
// and where the revived character comes back.
#include <gtest/gtest.h>

#include <vector>

#include "tests/flow/RunFixture.h"

namespace fl::test {
namespace {

class ContinueOffer : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        step();
    }
};

// Each balance is one coin above the price, so exactly 1 is left after paying 10 and then 20. Two
// continues bring the price to 40, and a balance of 40 then leads straight to the game-over panel.
TEST_F(ContinueOffer, PriceDoublesWithEachContinueAndStartsAgainAfterAReload) {
    openOffer(11);
    EXPECT_EQ(price->text, "COINS : 10");
    EXPECT_EQ(balance->text, "COINS : 11");
    controller->SaveThePlayer();
    EXPECT_EQ(GamePreferences::Gems(), 1);
    playOnAfterContinue();

    openOffer(21);
    EXPECT_EQ(price->text, "COINS : 20");
    controller->SaveThePlayer();
    EXPECT_EQ(GamePreferences::Gems(), 1);
    playOnAfterContinue();

    // A balance equal to the price is not enough.
    GamePreferences::SetGems(40);
    // This crash goes without openOffer, which would fail the test because no offer is meant to
    // open.
    crash(obstacle);
    stepSeconds(1.3);
    step(2);
    EXPECT_FALSE(continuePanel->activeSelf());
    EXPECT_TRUE(gameOverPanel->activeSelf());
    EXPECT_EQ(controller->requiredCoinToContinue, 40);

    controller->OnClickRestart_Gameover();
    // The restart first plays the panel's closing animation and then reloads, so the new
    // controller can be read only after this wait.
    stepSeconds(0.8);
    step(2);
    EXPECT_EQ(controller->requiredCoinToContinue, 10) << "the reloaded scene starts at 10";
    openOffer(11);
    EXPECT_EQ(price->text, "COINS : 10");
}

// The reload builds the scene again and the fixture's pointers move to the new objects, so
// `picture` has to be read after the steps that follow it.
TEST_F(ContinueOffer, ShowsThePictureOfTheChosenCharacter) {
    GamePreferences::SetPlayerIndex(1);
    engine.scenes().ReloadActive();
    step(2);
    openOffer();
    EXPECT_EQ(picture->sprite, "portrait1");
}

TEST_F(ContinueOffer, MissingPictureIsLoggedAndTheOfferStillOpens) {
    GamePreferences::SetPlayerIndex(1);
    engine.scenes().ReloadActive();
    step(2);
    // With one entry left, the chosen index 1 is past the end of the list. The lookup must leave
    // the picture empty and log the problem instead of stopping the offer.
    controller->_panelPlayerSprites = {"portrait0"};
    openOffer();
    EXPECT_EQ(picture->sprite, "");
    EXPECT_TRUE(log.contains("_panelPlayerSprites: index 1"));
}

TEST_F(ContinueOffer, TimeBarLasts334FramesWhileFrozenWhateverTheFramesLast) {
    openOffer();
    EXPECT_EQ(engine.time().timeScale, 0);
    // The opening frame already drains 0.003, so the bar empties on its 334th drain, since 333 ×
    // 0.003 is 0.999.
    EXPECT_NEAR(timeBar->fillAmount(), 0.997f, 1e-6);
    step(100);
    // A frame that takes 3 s of real time still drains one step only.
    platform.stall(3.0);
    step();
    // 100 + 1 + 231 steps after the opening frame make 333 drains in all, which leaves 0.001. The
    // next step empties the bar, and the one after that starts the closing animation.
    step(231);
    EXPECT_GT(timeBar->fillAmount(), 0);
    step();
    EXPECT_EQ(timeBar->fillAmount(), 0);
    EXPECT_NE(continueAnimator->currentState(), "PanelPopOut");
    step();
    EXPECT_EQ(continueAnimator->currentState(), "PanelPopOut") << "closes on frame 334";
    EXPECT_TRUE(continuePanel->activeSelf());
    // The panel stays active until the closing wait is over, and the game-over panel takes its
    // place afterwards.
    stepSeconds(0.7);
    step(2);
    EXPECT_FALSE(continuePanel->activeSelf());
    EXPECT_TRUE(gameOverPanel->activeSelf());
}

TEST_F(ContinueOffer, DeclineButtonAppearsAfterTwoSecondsAndGrowsTo1Point04) {
    openOffer();
    EXPECT_FALSE(noThanks->activeSelf());
    // 118 frames, two short of the 2 s; three more take it just past the mark.
    step(Frames(2.0) - 2);
    EXPECT_FALSE(noThanks->activeSelf()) << "shown too early";
    step(3);
    ASSERT_TRUE(noThanks->activeSelf());
    EXPECT_LT(noThanks->localScale().x, 0.3f) << "it starts small";
    step(20);
    EXPECT_NEAR(noThanks->localScale().x, 1.04f, 1e-5);
    EXPECT_NEAR(noThanks->localScale().y, 1.04f, 1e-5);
}

// Answers to one offer, by frames after it opened.
enum class Answer { Continue, Decline };
struct Tap {
    // Counted from the frame the offer opened. Taps in a row must not go backwards, because the
    // test steps by the difference between one and the next.
    int frame;
    Answer answer;
};
struct Taps {
    const char* name;
    std::vector<Tap> taps;
    bool revived;
};

// The first answer settles the offer, and later taps change nothing. An emptied bar is no answer
// yet: a continue 20 frames into the closing still counts, while one 10 frames after the 0.7 s
// closing comes too late.
TEST_F(ContinueOffer, OneOfferIsAnsweredOnceHoweverItIsTapped) {
    const int emptied = 334;
    const Taps table[] = {
        {"two continue taps in one frame", {{10, Answer::Continue}, {10, Answer::Continue}}, true},
        {"continue tapped again while closing", {{10, Answer::Continue}, {30, Answer::Continue}}, true},
        {"decline tapped while continue closes", {{10, Answer::Continue}, {30, Answer::Decline}}, true},
        {"continue tapped while decline closes", {{130, Answer::Decline}, {140, Answer::Continue}}, false},
        {"decline tapped twice", {{130, Answer::Decline}, {131, Answer::Decline}}, false},
        {"continue while the emptied bar closes the panel", {{emptied + 20, Answer::Continue}}, true},
        {"continue once the offer has run out", {{emptied + Frames(0.7) + 10, Answer::Continue}}, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // The globals outlive a scene reload, so they are reset by hand. The reload then gives a
        // new controller whose price is back at 10.
        TheGlobals::ResetAllForTests();
        engine.scenes().ReloadActive();
        step(2);
        openOffer(11);
        int at = 0;
        for (const Tap& tap : row.taps) {
            step(tap.frame - at);
            at = tap.frame;
            if (tap.answer == Answer::Continue)
                controller->SaveThePlayer();
            else
                controller->NoThanks();
        }
        // Long enough for either ending: revival and countdown back into play, or the closing that
        // leads to the game-over panel.
        stepSeconds(4.0);
        // One payment takes 11 down to 1 and doubles the price once to 20; a second accepted tap
        // would show up in one of these two numbers.
        EXPECT_EQ(GamePreferences::Gems(), row.revived ? 1 : 11);
        EXPECT_EQ(controller->requiredCoinToContinue, row.revived ? 20 : 10);
        EXPECT_EQ(gameOverPanel->activeSelf(), !row.revived);
        EXPECT_EQ(TheGlobals::playingMode && engine.time().timeScale == 1, row.revived) << "back in play";
        EXPECT_FALSE(continuePanel->activeSelf());
    }
}

TEST_F(ContinueOffer, AnswersWithoutAnOfferDoNothing) {
    // 50 coins are well above the price of 10, so it is the lack of an offer, and not of money,
    // that makes the continue do nothing.
    GamePreferences::SetGems(50);
    controller->StartGame();
    step();
    controller->SaveThePlayer();
    controller->NoThanks();
    stepSeconds(2.0);
    EXPECT_EQ(GamePreferences::Gems(), 50);
    EXPECT_FALSE(gameOverPanel->activeSelf());
    EXPECT_TRUE(TheGlobals::playingMode);
    EXPECT_EQ(engine.time().timeScale, 1);
}

struct Nudge {
    const char* name;
    const char* earlierWall;  // left in the globals by an earlier crash
    const char* wallHit;      // empty: this crash hit an obstacle
    float dx;
};

// The nudge of half a unit follows the last wall stored in the globals, even when this crash hit
// an obstacle: an earlier "rightEdge" still moves the character left. A new wall hit replaces the
// stored one, and an unknown name moves nothing.
TEST_F(ContinueOffer, RevivedCharacterComesBackUprightAwayFromTheLastWallHit) {
    const Nudge table[] = {
        {"right wall", "", "rightEdge", -0.5f},
        {"left wall", "", "leftEdge", 0.5f},
        {"obstacle, no wall ever", "", "", 0},
        {"obstacle after an earlier right-wall crash", "rightEdge", "", -0.5f},
        {"obstacle after an earlier left-wall crash", "leftEdge", "", 0.5f},
        {"right wall after an earlier left-wall crash", "leftEdge", "rightEdge", -0.5f},
        {"a wall of another name", "", "topEdge", 0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        TheGlobals::ResetAllForTests();
        engine.scenes().ReloadActive();
        step(2);
        // Set after the reset above, which would otherwise wipe it.
        TheGlobals::collidedEdgeName = row.earlierWall;
        GamePreferences::SetGems(11);
        controller->StartGame();
        step(30);
        hold();
        step(10);
        // Tilted and held on purpose, so that coming back upright and with the hold dropped is a
        // real change.
        player().setRotation(25);
        // Taken before the crash, as the point from which the nudge is measured.
        Vec3 at = player().position();
        crash(obstacle, row.wallHit);
        for (int i = 0; i < Frames(1.5) && !continuePanel->activeSelf(); ++i) step();
        controller->SaveThePlayer();
        stepSeconds(0.6);
        step(2);
        EXPECT_NEAR(player().position().x, at.x + row.dx, 1e-5);
        EXPECT_NEAR(player().position().y, at.y, 1e-5);
        EXPECT_EQ(player().rotation(), 0);
        EXPECT_FALSE(player().GetComponent<PlayerManager>()->detectingHold);
        EXPECT_TRUE(reviveEffect->activeSelf());
        EXPECT_EQ(reviveEffect->position(), player().position());
        EXPECT_FALSE(obstacle->activeSelf()) << "the obstacle hit is cleared away";
        // The obstacle moves from the used list to the unused one, so that the spawner's two lists
        // stay consistent.
        EXPECT_TRUE(spawner->ObstaclesUnused.size() == 1 && spawner->ObstaclesUnused[0].refersTo(obstacle));
        EXPECT_TRUE(spawner->ObstaclesUsed.empty());
    }
}

TEST_F(ContinueOffer, ObstacleDestroyedBeforeTheReviveIsPassedOver) {
    openOffer();
    scene().Destroy(*obstacle);
    step();
    controller->SaveThePlayer();
    playOnAfterContinue();
    EXPECT_TRUE(player().activeSelf());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(flowErrors().empty()) << flowErrors().front();
}

TEST_F(ContinueOffer, ObstacleOfAnEarlierSceneIsPassedOver) {
    // Points the global at an obstacle that the reload then takes away. The crash below names no
    // obstacle, so this old reference is still in place when the character is revived.
    TheGlobals::collidedObstacle = obstacle;
    engine.scenes().ReloadActive();
    step(2);
    GamePreferences::SetGems(11);
    controller->StartGame();
    step();
    crash();
    for (int i = 0; i < Frames(1.5) && !continuePanel->activeSelf(); ++i) step();
    controller->SaveThePlayer();
    playOnAfterContinue();
    EXPECT_TRUE(flowErrors().empty()) << flowErrors().front();
}

// Revival comes in two stages: after about 0.6 s the dead flag is cleared, and a second later the
// shield and its flags are on. Play has not resumed in between, which is why playingMode is still
// false.
TEST_F(ContinueOffer, RevivalGivesAShieldAndRestoresTheFlags) {
    openOffer();
    controller->SaveThePlayer();
    stepSeconds(0.6);
    step(2);
    EXPECT_FALSE(TheGlobals::playingMode);
    EXPECT_FALSE(TheGlobals::playerDead);
    EXPECT_FALSE(TheGlobals::shieldEffectFlag) << "the shield comes a second later";
    stepSeconds(1.0);
    step(2);
    EXPECT_TRUE(player().activeSelf());
    EXPECT_TRUE(TheGlobals::shieldEffectFlag);
    EXPECT_TRUE(TheGlobals::powerupFlag);
    EXPECT_TRUE(shieldOf(player()).activeSelf());
    EXPECT_EQ(shieldText->text, "00:11") << "frozen at 10 units until play resumes";
}

}  // namespace
}  // namespace fl::test
