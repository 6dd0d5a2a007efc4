/*
 * Checks how routines started on a script are suspended, resumed and stopped as frames are
 * stepped. The shared fixture loads a scene with one host object and runs one frame, so a test
 * begins in a running scene. It then starts a routine, steps frames and reads a counter that the
 * routine raises through a pointer. Time passes in frames of 1/60 s, so waits are measured as
 * frame counts.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace fl::test {
namespace {

// A script whose routines tests start from outside.
class Host : public Script {};

// Waits once in the given way, then raises the counter. Only the two timed kinds use seconds. The
// counter is held by plain pointer, so it must outlive the routine.
Routine WaitThenMark(WaitKind kind, float seconds, int* fired) {
    switch (kind) {
        case WaitKind::Scaled: co_await WaitForSeconds(seconds); break;
        case WaitKind::Realtime: co_await WaitForSecondsRealtime(seconds); break;
        case WaitKind::NextFrame: co_await NextFrame(); break;
        case WaitKind::EndOfFrame: co_await EndOfFrame(); break;
        default: break;
    }
    ++*fired;
}

class Routines : public EngineFixture {
protected:
    Host* host = nullptr;
    GameObject* obj = nullptr;
    void SetUp() override {
        load([this](Scene& s) {
            obj = &s.CreateObject("host");
            host = &obj->AddComponent<Host>();
        });
        step();
    }
    // Frames until `fired` turns 1, at most `limit`.
    int framesUntil(int& fired, int limit = 1000) {
        // Looks at the counter only after a step, so a routine that ends in the first frame gives
        // 1. A result of -1 means it was still waiting when the limit ran out.
        for (int i = 1; i <= limit; ++i) {
            step();
            if (fired) return i;
        }
        return -1;
    }
};

// One clock and one time scale; fires tells whether a 0.5 s wait is expected to end within 120
// frames, which is 2 s of real time.
struct ClockCase {
    const char* name;
    WaitKind kind;
    float timeScale;
    bool fires;
};

class WaitClocks : public Routines, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(WaitClocks, FireOnTheirOwnClock) {
    const auto& c = GetParam();
    engine.time().timeScale = c.timeScale;
    int fired = 0;
    host->StartCoroutine(WaitThenMark(c.kind, 0.5f, &fired));
    int frames = framesUntil(fired, 120);
    if (c.fires) {
        // 0.5 s at 60 frames a second, looked at once a frame.
        EXPECT_GE(frames, 30);
        EXPECT_LE(frames, 32);
    } else {
        // At scale 0 game time gains nothing per frame, so the scaled wait stays pending however
        // many frames pass.
        EXPECT_EQ(frames, -1);
    }
}

// With the empty prefix a test is called WaitClocks.FireOnTheirOwnClock/ScaledFrozen. The last
// part comes from the lambda, and googletest wants it unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, WaitClocks,
                         ::testing::Values(ClockCase{"ScaledAtScale1", WaitKind::Scaled, 1, true},
                                           ClockCase{"ScaledFrozen", WaitKind::Scaled, 0, false},
                                           ClockCase{"RealtimeAtScale1", WaitKind::Realtime, 1, true},
                                           ClockCase{"RealtimeFrozen", WaitKind::Realtime, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, ScaledWaitRunsSlowerAtHalfScale) {
    engine.time().timeScale = 0.5f;
    int fired = 0;
    host->StartCoroutine(WaitThenMark(WaitKind::Scaled, 0.5f, &fired));
    int frames = framesUntil(fired);
    // Each frame adds 0.5/60 s of game time, so 0.5 s takes 60 frames, twice as many as at full
    // scale.
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 62);
}

TEST_F(Routines, RealtimeWaitOfOnePointThreeSecondsCostsNoWallTime) {
    int fired = 0;
    engine.time().timeScale = 0;
    host->StartCoroutine(WaitThenMark(WaitKind::Realtime, 1.3f, &fired));
    int frames = framesUntil(fired);
    // 1.3 s at 60 frames a second is 78 frames, reached although game time is frozen.
    EXPECT_GE(frames, 78);
    EXPECT_LE(frames, 79);
}

TEST_F(Routines, TinyWaitResumesNextFrameNotTheSameOne) {
    int fired = 0;
    host->StartCoroutine(WaitThenMark(WaitKind::Scaled, 0.0001f, &fired));
    // Starting runs the routine only as far as its wait. Even a wait far shorter than a frame is
    // not over until the next step.
    EXPECT_EQ(fired, 0);
    step();
    EXPECT_EQ(fired, 1);
}

TEST_F(Routines, RoutineRunsAtOnceUpToItsFirstWait) {
    int before = 0;
    // The counter comes in as a parameter because parameters are copied into the coroutine's own
    // state. A capture would stay in the lambda object and be lost if that went away before the
    // routine resumed.
    auto r = [](int* b) -> Routine {
        ++*b;
        co_await NextFrame();
        ++*b;
    };
    host->StartCoroutine(r(&before));
    EXPECT_EQ(before, 1);
    step();
    EXPECT_EQ(before, 2);
}

TEST_F(Routines, EndOfFrameRunsAfterTheFrameIsDrawn) {
    struct Late : Script {
        bool sawUpdateThisFrame = false;
        int updates = 0;
        void Update() override { ++updates; }
    };
    auto& late = obj->AddComponent<Late>();
    step();
    int atResume = -1;
    auto r = [](Late* l, int* at) -> Routine {
        co_await EndOfFrame();
        *at = l->updates;
    };
    host->StartCoroutine(r(&late, &atResume));
    int updatesBefore = late.updates;
    step();
    // The routine must see one update more than before the step: if 1 had been counted, it reads
    // 2. Resuming ahead of Update would still read 1.
    EXPECT_EQ(atResume, updatesBefore + 1);
}

struct StopCase {
    const char* name;
    bool destroy;  // else deactivate
    WaitKind kind;
};
// Covers both ways an owner can go away, under each kind of wait that could otherwise outlive it.
class StoppedWithOwner : public Routines, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StoppedWithOwner, RoutineNeverResumes) {
    const auto& c = GetParam();
    int fired = 0;
    host->StartCoroutine(WaitThenMark(c.kind, 0.2f, &fired));
    // An end-of-frame wait would be over after a single step, so its owner is stopped before any
    // frame runs. The timed waits are caught halfway: 3 frames are 0.05 s of their 0.2 s.
    if (c.kind != WaitKind::EndOfFrame) step(3);
    if (c.destroy)
        scene().Destroy(*obj);
    else
        obj->SetActive(false);
    // 60 frames are 1 s, well past the 0.2 s wait, so a routine still alive would have fired by
    // now.
    step(60);
    EXPECT_EQ(fired, 0);
    // Only a deactivated object can be woken again; after Destroy, obj must not be touched.
    if (!c.destroy) {
        obj->SetActive(true);
        step(60);
        EXPECT_EQ(fired, 0) << "reactivation must not bring a stopped routine back";
    }
    // The scene must have dropped the stopped routine altogether, not just left it asleep in its
    // list.
    EXPECT_EQ(scene().routines().count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(, StoppedWithOwner,
                         ::testing::Values(StopCase{"DeactivatedScaled", false, WaitKind::Scaled},
                                           StopCase{"DeactivatedRealtime", false, WaitKind::Realtime},
                                           StopCase{"DeactivatedEndOfFrame", false, WaitKind::EndOfFrame},
                                           StopCase{"DestroyedScaled", true, WaitKind::Scaled},
                                           StopCase{"DestroyedRealtime", true, WaitKind::Realtime}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, DeactivatingAParentStopsRoutinesOfChildScripts) {
    auto& child = scene().CreateObject("child", obj);
    auto& childHost = child.AddComponent<Host>();
    int fired = 0;
    childHost.StartCoroutine(WaitThenMark(WaitKind::Realtime, 0.1f, &fired));
    // The child's own active flag is not touched; only its parent is switched off, and that has to
    // reach the child's script.
    obj->SetActive(false);
    step(30);
    EXPECT_EQ(fired, 0);
}

TEST_F(Routines, DelayedInvokeStopsWithItsObject) {
    int calls = 0;
    host->Invoke([&] { ++calls; }, 0.1f);
    obj->SetActive(false);
    step(30);
    // The 0.1 s delay is 6 frames. Waiting 30 frames both before and after reactivation would
    // catch a call that had only been paused.
    obj->SetActive(true);
    step(30);
    EXPECT_EQ(calls, 0);
    // The host stays usable: a new call made after reactivation runs, and runs once.
    host->Invoke([&] { ++calls; }, 0.1f);
    step(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(Routines, StartingOnAnInactiveObjectLogsAndStartsNothing) {
    obj->SetActive(false);
    int fired = 0;
    // A refused start still returns a handle, one that is not running, and is reported by a single
    // logged error instead of an exception.
    RoutineHandle h = host->StartCoroutine(WaitThenMark(WaitKind::NextFrame, 0, &fired));
    EXPECT_FALSE(h.running());
    step(2);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(Routines, HandleStopsOneRoutineAndLeavesOthers) {
    int a = 0, b = 0;
    RoutineHandle ha = host->StartCoroutine(WaitThenMark(WaitKind::Realtime, 0.1f, &a));
    // Same host and same wait as the first routine, so only the handle tells the two apart.
    host->StartCoroutine(WaitThenMark(WaitKind::Realtime, 0.1f, &b));
    EXPECT_TRUE(ha.running());
    host->StopCoroutine(ha);
    EXPECT_FALSE(ha.running());
    step(30);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(Routines, AnErrorEndsOnlyThatRoutineAndIsLogged) {
    // Throws after its first wait, so the exception arises while a frame is being stepped and not
    // inside StartCoroutine.
    auto bad = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("routine went wrong");
    };
    int fired = 0;
    host->StartCoroutine(bad());
    // Ends about 6 frames in, well after the other routine has thrown, which shows that later
    // frames still resume routines.
    host->StartCoroutine(WaitThenMark(WaitKind::Realtime, 0.1f, &fired));
    step(30);
    EXPECT_EQ(fired, 1);
    auto errs = errors();
    ASSERT_EQ(errs.size(), 1u);
    EXPECT_NE(errs[0].find("routine went wrong"), std::string::npos);
}

TEST_F(Routines, ARoutineMayDeactivateItsOwnObject) {
    auto selfStop = [](GameObject* o, int* after) -> Routine {
        co_await NextFrame();
        // The routine is still executing when this call stops it. C++ allows a coroutine to be
        // destroyed from outside only while it is suspended, so this one has to run on to its next
        // wait before it can be let go.
        o->SetActive(false);
        co_await NextFrame();
        ++*after;
    };
    int after = 0;
    host->StartCoroutine(selfStop(obj, &after));
    step(5);
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(errors().empty());
}

TEST_F(Routines, ChainOfFreshRoutinesTakesOneFramePerStep) {
    // The fade and pulse chains: each step waits, acts, and starts the next routine.
    struct Chain : Script {
        int steps = 0;
        Routine StepOnce() {
            co_await WaitForSeconds(0.0001f);
            // Starts the next routine from inside a running one, so the set of routines changes
            // while the scene is resuming them.
            if (++steps < 10) StartCoroutine(StepOnce());
        }
    };
    auto& chain = obj->AddComponent<Chain>();
    chain.StartCoroutine(chain.StepOnce());
    for (int f = 1; f <= 10; ++f) {
        step();
        // Frame 1 resumes the first routine, which sets steps to 1 and starts the second; that
        // one's tiny wait ends in frame 2, and so on up to 10. A fresh routine resumed within the
        // frame that started it would push steps ahead of f.
        EXPECT_EQ(chain.steps, f);
    }
}

}  // namespace
}  // namespace fl::test
