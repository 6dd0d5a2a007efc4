// The run's states and the transitions between them, driven the way the game drives them:
// buttons, the back key, the app going to the background, crashes and the passing of time.
#include <gtest/gtest.h>

#include <ostream>

#include "core/GarbageCollectionManager.h"
#include "tests/flow/RunFixture.h"

namespace fl::test {
namespace {

// Drives the run from state to state and checks what the scene shows at each stop. Most cases are
// rows of kTransitions: reach() replays the steps leading to a row's start state, fire() triggers
// its event, and expectLook() compares the scene with LookOf() before and after the change. The
// single tests below the table cover side effects and mixed states that no row describes. All of
// them work on the fixture's scene and the global flags in TheGlobals, so a test has to bring the
// scene to a known state before it reads anything.
enum class RunState { Menu, Playing, Paused, Crashed, Offer, Reviving, CountingDown, GameOver, Leaving };

const char* Name(RunState s) {
    switch (s) {
        case RunState::Menu: return "Menu";
        case RunState::Playing: return "Playing";
        case RunState::Paused: return "Paused";
        case RunState::Crashed: return "Crashed";
        case RunState::Offer: return "Offer";
        case RunState::Reviving: return "Reviving";
        case RunState::CountingDown: return "CountingDown";
        case RunState::GameOver: return "GameOver";
        case RunState::Leaving: return "Leaving";
    }
    return "?";
}

// What each state shows: time scale, playingMode and the panels that are up.
struct Look {
    // Only 0 and 1 occur in LookOf(), so comparing the float exactly is sound.
    float timeScale;
    bool playing;
    // LookOf() fills these by position, so reordering them silently changes what every state
    // expects.
    bool start, hud, pause, offer, gameOver;
};

Look LookOf(RunState s) {
    switch (s) {
        case RunState::Menu: return {1, false, true, false, false, false, false};
        case RunState::Playing: return {1, true, false, true, false, false, false};
        // playing stays true here: playingMode says that a run is on, not that time is moving. The
        // time scale of 0 is what marks the pause.
        case RunState::Paused: return {0, true, false, false, true, false, false};
        // Time keeps running after a crash with no panel up, until the offer or the game-over
        // panel opens.
        case RunState::Crashed: return {1, true, false, false, false, false, false};
        case RunState::Offer: return {0, true, false, false, false, true, false};
        case RunState::Reviving: return {0, false, false, true, false, false, false};
        // Same values as Reviving, just as Leaving repeats GameOver. expectLook() needs its extra
        // checks to tell each pair apart.
        case RunState::CountingDown: return {0, false, false, true, false, false, false};
        case RunState::GameOver: return {0, true, false, false, false, false, true};
        case RunState::Leaving: return {0, true, false, false, false, false, true};
    }
    // Reached only by a value that is not one of the enumerators.
    return {};
}

class RunStates : public RunFixture {
protected:
    // Drives a fresh scene into `s` through the transitions that lead there.
    void reach(RunState s, int gems) {
        // Each level of the recursion sets the balance before it goes deeper, so the deepest call
        // has the last word. reach(Reviving, 0) passes through Offer, which asks for 11, and the
        // crash therefore happens with 11 gems, not 0.
        GamePreferences::SetGems(gems);
        switch (s) {
            case RunState::Menu: step(); break;
            case RunState::Playing:
                reach(RunState::Menu, gems);
                controller->StartGame();
                step();
                break;
            case RunState::Paused:
                reach(RunState::Playing, gems);
                controller->PauseGame();
                step();
                break;
            case RunState::Crashed:
                reach(RunState::Playing, gems);
                crash(obstacle);
                step();
                break;
            case RunState::Offer:
            case RunState::GameOver: {
                // The balance decides which panel follows a crash: 11 gems bring the offer, 10 are
                // not enough. The caller's gems are ignored here because any other choice could
                // end in the wrong state.
                reach(RunState::Crashed, s == RunState::Offer ? 11 : 10);
                // Exactly the frame the panel opens, so later timings count from it.
                GameObject* panel = s == RunState::Offer ? continuePanel : gameOverPanel;
                // The panel is due after 1.3 s. The limit of 1.5 s ends the loop if it never
                // opens, and the caller's next check then fails instead of the test hanging.
                for (int i = 0; i < Frames(1.5) && !panel->activeSelf(); ++i) step();
                break;
            }
            case RunState::Reviving:
                reach(RunState::Offer, gems);
                controller->SaveThePlayer();
                // Closing the offer takes 0.6 s, and 2 more frames make sure the new state has
                // begun. A row starting from Reviving counts its own frames from this slightly
                // later point.
                step(Frames(0.6) + 2);
                break;
            case RunState::CountingDown:
                reach(RunState::Reviving, gems);
                step(Frames(1.0) + 2);
                break;
            case RunState::Leaving:
                reach(RunState::GameOver, gems);
                controller->OnClickRestart_Gameover();
                // Stops between the click and the reload: the panel is popping out after 0.2 s,
                // and the scene is replaced about 0.6 s after that.
                step(Frames(0.2) + 2);
                break;
        }
    }

    void expectLook(RunState s, const std::string& context) {
        // Tests call this several times, so each failure carries the moment and the expected state
        // with it.
        SCOPED_TRACE(context + ": expected " + Name(s));
        Look want = LookOf(s);
        EXPECT_EQ(engine.time().timeScale, want.timeScale);
        EXPECT_EQ(TheGlobals::playingMode, want.playing);
        EXPECT_EQ(startPanel->activeSelf(), want.start) << "start panel";
        EXPECT_EQ(hud->activeSelf(), want.hud) << "score display";
        EXPECT_EQ(pausePanel->activeSelf(), want.pause) << "pause panel";
        EXPECT_EQ(continuePanel->activeSelf(), want.offer) << "continue panel";
        EXPECT_EQ(gameOverPanel->activeSelf(), want.gameOver) << "game-over panel";
        // The look alone is ambiguous for some states; these checks cover the character, the
        // effects and the animation.
        switch (s) {
            case RunState::Crashed:
            case RunState::Reviving:
                EXPECT_FALSE(player().activeSelf()) << "character hidden";
                // Both states hide the character. The effect must be on while reviving and off
                // right after the crash.
                EXPECT_EQ(reviveEffect->activeSelf(), s == RunState::Reviving);
                break;
            case RunState::CountingDown:
                EXPECT_TRUE(player().activeSelf());
                EXPECT_TRUE(countdown->gameObject().activeSelf());
                // A revived character comes back with its shield already up, before play resumes.
                EXPECT_TRUE(shieldOf(player()).activeSelf());
                EXPECT_TRUE(shieldTimer->gameObject().activeSelf());
                break;
            case RunState::Playing:
                EXPECT_TRUE(player().activeSelf());
                EXPECT_FALSE(countdown->gameObject().activeSelf());
                break;
            case RunState::Leaving:
                // The game-over panel is still active while it closes, so only the animation shows
                // that the run is being left.
                EXPECT_EQ(gameOverAnimator->currentState(), "PanelPopOut");
                break;
            default: break;
        }
    }
};

// None stands for time passing alone; fire() then does nothing and the state has to change by
// itself.
enum class Event {
    None, Play, Back, Background, PauseButton, Resume, Crash, Continue, Decline,
    RestartGameOver, HomeGameOver, RestartPause, HomePause
};

struct Transition {
    // Also serves as the test's name suffix, which GoogleTest requires to be unique and made of
    // letters, digits or underscores. That is why 1.3 is written as 1Point3.
    const char* name;
    RunState from;
    Event event;
    int frames;  // until the new state holds; the old one must still hold 2 frames earlier
    RunState to;
    // True demands exactly one scene build after the event, false demands none.
    bool reloads;
    // Matters only to rows that start before the panel opens; reach() picks its own balance for
    // Offer, GameOver and the states after them.
    int gems = 0;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name rather than its raw
// bytes.
void PrintTo(const Transition& t, std::ostream* os) { *os << t.name; }

// A key or an app event is handled at the start of the next frame.
constexpr int kEventFrame = 1;

const Transition kTransitions[] = {
    {"PlayButton", RunState::Menu, Event::Play, 1, RunState::Playing, false},
    {"BackKeyPauses", RunState::Playing, Event::Back, kEventFrame, RunState::Paused, false},
    {"BackgroundPauses", RunState::Playing, Event::Background, kEventFrame, RunState::Paused, false},
    {"PauseButton", RunState::Playing, Event::PauseButton, 1, RunState::Paused, false},
    {"ResumeButtonAfterPoint2AndPoint7", RunState::Paused, Event::Resume, Frames(0.9),
     RunState::Playing, false},
    {"BackKeyResumesAfterPoint7", RunState::Paused, Event::Back, kEventFrame + Frames(0.7),
     RunState::Playing, false},
    {"BackgroundWhilePausedKeepsPaused", RunState::Paused, Event::Background, kEventFrame, RunState::Paused,
     false},
    {"Crash", RunState::Playing, Event::Crash, 1, RunState::Crashed, false},
    {"OfferAfter1Point3WithBalanceOverPrice", RunState::Crashed, Event::None, Frames(1.3), RunState::Offer,
     false, 11},
    {"GameOverAfter1Point3WithBalanceEqualToPrice", RunState::Crashed, Event::None, Frames(1.3),
     RunState::GameOver, false, 10},
    {"BackKeyOnOfferDoesNothing", RunState::Offer, Event::Back, kEventFrame, RunState::Offer, false},
    {"ContinueRevives", RunState::Offer, Event::Continue, Frames(0.6), RunState::Reviving, false},
    {"DeclineEndsTheRun", RunState::Offer, Event::Decline, Frames(0.7), RunState::GameOver, false},
    {"TimeBarRunsOut", RunState::Offer, Event::None, 334 + Frames(0.7), RunState::GameOver, false},
    {"RevivedCharacterShownAfter1", RunState::Reviving, Event::None, Frames(1.0),
     RunState::CountingDown, false},
    {"CountdownEndsAfter2", RunState::CountingDown, Event::None, Frames(2.0), RunState::Playing,
     false},
    {"BackKeyOnGameOverDoesNothing", RunState::GameOver, Event::Back, kEventFrame, RunState::GameOver, false},
    {"RestartFromGameOverCloses", RunState::GameOver, Event::RestartGameOver, Frames(0.2),
     RunState::Leaving, false},
    {"RestartReloadsIntoARun", RunState::Leaving, Event::None, Frames(0.6), RunState::Playing, true},
    {"HomeFromGameOverReloadsIntoTheMenu", RunState::GameOver, Event::HomeGameOver, Frames(0.8),
     RunState::Menu, true},
    {"RestartFromPause", RunState::Paused, Event::RestartPause, Frames(0.8), RunState::Playing,
     true},
    {"HomeFromPause", RunState::Paused, Event::HomePause, Frames(0.8), RunState::Menu, true},
};

class RunTransitions : public RunStates, public ::testing::WithParamInterface<Transition> {
protected:
    // Back and Background only post an input that the next frame handles, so nothing has changed
    // when this returns. The other events call the controller directly, as a button would.
    void fire(Event e) {
        switch (e) {
            case Event::None: break;
            case Event::Play: controller->StartGame(); break;
            case Event::Back: press(Key::Back); break;
            case Event::Background: platform.sendPause(true); break;
            case Event::PauseButton: controller->PauseGame(); break;
            case Event::Resume: controller->OnClickResume(); break;
            case Event::Crash: crash(obstacle); break;
            case Event::Continue: controller->SaveThePlayer(); break;
            case Event::Decline: controller->NoThanks(); break;
            case Event::RestartGameOver: controller->OnClickRestart_Gameover(); break;
            case Event::HomeGameOver: controller->OnClickHome_Gameover(); break;
            case Event::RestartPause: controller->OnClickRestart_Pause(); break;
            case Event::HomePause: controller->OnClickHome_Pause(); break;
        }
    }
};

TEST_P(RunTransitions, LeadsToItsState) {
    const Transition& t = GetParam();
    reach(t.from, t.gems);
    expectLook(t.from, "start");
    // Read after reach(), so that the builds needed to set up the scene are not counted.
    int before = builds;
    fire(t.event);
    // Both branches end 4 frames past the due time: (frames - 2) + 6 equals frames + 4. A row of 1
    // or 2 frames has no room for the early check and goes straight there.
    if (t.frames > 2) {
        step(t.frames - 2);
        if (t.from != t.to) expectLook(t.from, "2 frames early");
        step(6);
    } else {
        step(t.frames + 4);
    }
    expectLook(t.to, "after");
    EXPECT_EQ(builds - before, t.reloads ? 1 : 0) << "scene reloads";
}

INSTANTIATE_TEST_SUITE_P(Run, RunTransitions, ::testing::ValuesIn(kTransitions),
                         [](const ::testing::TestParamInfo<Transition>& info) { return info.param.name; });

TEST_F(RunStates, SceneLoadShowsTheMenuOrStartsARunAfterARestart) {
    step();
    expectLook(RunState::Menu, "plain load");
    // The flag lives outside the scene, so it outlasts the reload and tells the new scene to skip
    // the menu. Loading must clear it again, or every later load would start a run too.
    TheGlobals::isGameRestarted = true;
    engine.scenes().ReloadActive();
    step(2);
    expectLook(RunState::Playing, "load after a restart");
    EXPECT_FALSE(TheGlobals::isGameRestarted);
}

// Two panels are up at once here, which no RunState describes, so the parts are checked one by one
// instead of through expectLook().
TEST_F(RunStates, BackgroundDuringTheOfferPausesOverItAndResumingUnfreezesIt) {
    reach(RunState::Offer, 0);
    platform.sendPause(true);
    step();
    EXPECT_TRUE(pausePanel->activeSelf());
    EXPECT_TRUE(continuePanel->activeSelf());
    controller->ResumeGame();
    step(Frames(0.7) + 2);
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_TRUE(continuePanel->activeSelf()) << "the offer is still open";
}

TEST_F(RunStates, PauseForcesACollectionAndLeavesCollectionOff) {
    reach(RunState::Playing, 0);
    // The counter is cumulative, so only the difference counts. No frame is stepped after
    // PauseGame(), which means the collection has to happen inside the call.
    int collections = GarbageCollectionManager::CollectionsForced();
    controller->PauseGame();
    EXPECT_EQ(GarbageCollectionManager::CollectionsForced(), collections + 1);
    EXPECT_FALSE(GarbageCollectionManager::AutomaticCollection());
}

TEST_F(RunStates, RunStartTurnsTheMusicDownAndHidesThePreRunScreen) {
    step();
    controller->StartGame();
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    for (GameObject* o : {snowFall, snowFall2, flare}) EXPECT_FALSE(o->activeSelf()) << o->name();
}

TEST_F(RunStates, CountdownShowsThreeTwoOneOnRealTime) {
    reach(RunState::CountingDown, 0);
    // The digits appeared 2 frames ago: 3 for 1 s, then 2 and 1 for half a second each.
    EXPECT_EQ(countdown->text, "3");
    // The countdown is already 2 frames old, so this stops 2 frames before the first change and
    // the next step(4) lands 2 frames after it. The half-second step below keeps that offset.
    step(Frames(1.0) - 4);
    EXPECT_EQ(countdown->text, "3");
    step(4);
    EXPECT_EQ(countdown->text, "2");
    step(Frames(0.5));
    EXPECT_EQ(countdown->text, "1");
    // Game time has stood still throughout, so the digits can only have advanced on real time.
    EXPECT_EQ(engine.time().timeScale, 0);
}

TEST_F(RunStates, CountdownShowsTheHiddenTrailAgain) {
    reach(RunState::Playing, 0);
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 3; ++i) {
        pieces.push_back(&scene().CreateObject("piece" + std::to_string(i)));
        // The pieces must be in the list before the crash, since the crash hides what the list
        // holds.
        controller->segments.emplace_back(pieces.back());
    }
    // reach() left the balance at 0, which would bring the game-over panel instead of the offer.
    GamePreferences::SetGems(11);
    crash(obstacle);
    for (auto* p : pieces) EXPECT_FALSE(p->activeSelf());
    step(Frames(1.3) + 2);
    controller->SaveThePlayer();
    // 0.6 s to close the offer, 1.0 s to revive and 2.0 s of countdown make 3.6 s, with 2 spare
    // frames for each stage.
    step(Frames(3.6) + 6);
    EXPECT_TRUE(TheGlobals::playingMode);
    for (auto* p : pieces) EXPECT_TRUE(p->activeSelf());
    // The pieces were hidden and shown again, never taken out of the list.
    EXPECT_EQ(controller->segments.size(), 3u);
}

TEST_F(RunStates, ClickSoundPlaysTheEffectAtItsIndexAndABadIndexIsLogged) {
    step();
    controller->PlayClickAudio(0);
    controller->PlayClickAudio(5);
    EXPECT_EQ(effects[0]->playCount(), 1);
    EXPECT_EQ(effects[5]->playCount(), 1);
    EXPECT_THROW(controller->PlayClickAudio(8), IndexError);
}

TEST_F(RunStates, ResetGlobalsClearsTheSevenRunFlagsOnly) {
    // Every flag starts as true, so one that ResetGlobals() leaves alone can be told from one it
    // clears. Seven must turn false; the three checked further down must stay true.
    for (bool* f : {&TheGlobals::playingMode, &TheGlobals::changingDirection, &TheGlobals::MegnetEffectFlag,
                    &TheGlobals::shieldEffectFlag, &TheGlobals::powerupFlag, &TheGlobals::megnetInstantiated,
                    &TheGlobals::shieldInstantiated, &TheGlobals::isGameRestarted, &TheGlobals::playerDead,
                    &TheGlobals::isHighScore})
        *f = true;
    TheGlobals::collidedEdgeName = "leftEdge";
    TheGlobals::collidedObstacle = obstacle;
    controller->ResetGlobals();
    EXPECT_FALSE(TheGlobals::changingDirection || TheGlobals::MegnetEffectFlag || TheGlobals::shieldEffectFlag ||
                 TheGlobals::powerupFlag || TheGlobals::megnetInstantiated || TheGlobals::shieldInstantiated ||
                 TheGlobals::playerDead);
    EXPECT_TRUE(TheGlobals::playingMode && TheGlobals::isGameRestarted && TheGlobals::isHighScore);
    EXPECT_EQ(TheGlobals::collidedEdgeName, "leftEdge");
    EXPECT_TRUE(TheGlobals::collidedObstacle.refersTo(obstacle));
}

// A controller whose scene sets none of its references.
class BareController : public GameFixture {
protected:
    GameplayController* controller = nullptr;
    void SetUp() override {
        // The controller is the scene's only object, so each panel it looks for is missing.
        load([this](Scene& s) { controller = &s.CreateObject("GameplayController").AddComponent<GameplayController>(); });
        GamePreferences::SetGameplayCount(5);
        step();
    }
};

TEST_F(BareController, MissingPanelsAreLoggedByNameAndTheStateStillChanges) {
    controller->StartGame();
    EXPECT_TRUE(TheGlobals::playingMode);
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_TRUE(log.contains("StartPanel is not set"));
    controller->PauseGame();
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_TRUE(log.contains("PausePanel is not set"));
    // The 0.7 s wait before play resumes must also finish without a pause panel to close.
    controller->ResumeGame();
    step(Frames(0.7) + 2);
    EXPECT_EQ(engine.time().timeScale, 1);
}

TEST_F(BareController, CrashWithoutPanelsStillEndsTheRunOnTime) {
    controller->StartGame();
    // There is no obstacle to hit in this scene, so the flag is set by hand.
    TheGlobals::playerDead = true;
    controller->GameOver();
    step(Frames(1.3) + 2);
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_TRUE(log.contains("GameOverPanel is not set"));
    // Time is frozen by now, yet the sequence has to go on and clear playerDead.
    step(Frames(1.3) + 2);
    EXPECT_FALSE(TheGlobals::playerDead) << "the game-over sequence ran to its end";
}

}  // namespace
}  // namespace fl::test
