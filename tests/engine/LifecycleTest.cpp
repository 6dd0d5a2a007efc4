/*
 * Checks when, and in which order, the engine calls the steps of a script, from creation to
 * destruction. Recorder scripts add entries such as "a:Update" to one shared journal, and the
 * tests compare positions and counts in it. load() builds a scene and runs the creation steps;
 * each frame of step() then runs the first-frame and update steps. Where a count or a flag is
 * enough, small scripts local to a test are used instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace fl::test {
namespace {

// Records every step it gets into a shared journal.
class Recorder : public Script {
public:
    // The script keeps only a pointer to the journal, which must therefore outlive it. The tag
    // tells the entries of several recorders apart.
    explicit Recorder(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
    void OnApplicationPause(bool p) override { note(p ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool f) override { note(f ? "Focus" : "Blur"); }

private:
    void note(const char* step) { journal_->push_back(tag_ + ":" + step); }
    std::vector<std::string>* journal_;
    std::string tag_;
};

// Returns the position of the first match, or -1 if there is none. Only the first match counts, so
// a test that compares positions within one frame clears the journal before that frame.
int indexOf(const std::vector<std::string>& j, const std::string& entry) {
    for (size_t i = 0; i < j.size(); ++i)
        if (j[i] == entry) return static_cast<int>(i);
    return -1;
}
int countOf(const std::vector<std::string>& j, const std::string& entry) {
    int n = 0;
    for (auto& e : j) n += e == entry;
    return n;
}

// Outlives the fixture: the engine's teardown still writes when-disabled steps into it.
std::vector<std::string> gJournal;

class Lifecycle : public EngineFixture {
protected:
    // Clearing belongs here and not at the end of a test, because the teardown of the previous
    // test adds entries after its body has finished.
    void SetUp() override { gJournal.clear(); }
    std::vector<std::string>& journal = gJournal;
};

TEST_F(Lifecycle, EveryCreationAndEnableComesBeforeAnyFirstFrameStep) {
    load([&](Scene& s) {
        for (int i = 0; i < 4; ++i) {
            auto& o = s.CreateObject("o" + std::to_string(i));
            o.AddComponent<Recorder>(&journal, "s" + std::to_string(i));
            // A child added to the hierarchy too, so nesting does not change the rule.
            auto& c = s.CreateObject("c" + std::to_string(i), &o);
            c.AddComponent<Recorder>(&journal, "c" + std::to_string(i));
        }
    });
    step();
    // Begins one past the last entry and drops to the lowest position of a Start entry. The two
    // counts at the end make sure that there were Start entries to find.
    int firstStart = static_cast<int>(journal.size());
    for (size_t i = 0; i < journal.size(); ++i)
        if (journal[i].find(":Start") != std::string::npos) firstStart = std::min(firstStart, static_cast<int>(i));
    for (size_t i = 0; i < journal.size(); ++i) {
        bool early = journal[i].find(":Awake") != std::string::npos || journal[i].find(":OnEnable") != std::string::npos;
        if (early) EXPECT_LT(static_cast<int>(i), firstStart) << journal[i];
    }
    EXPECT_EQ(countOf(journal, "s0:Start"), 1);
    EXPECT_EQ(countOf(journal, "c3:Start"), 1);
}

TEST_F(Lifecycle, BuilderFieldsAreSetBeforeAwake) {
    struct Needy : Script {
        int value = 0;
        int seenAtAwake = -1;
        void Awake() override { seenAtAwake = value; }
    };
    Needy* n = nullptr;
    load([&](Scene& s) {
        n = &s.CreateObject("n").AddComponent<Needy>();
        n->value = 7;  // a scene value, set after the component is added
    });
    // No step() is needed: Awake has already run when load() returns, but only after the builder
    // had finished. Had it run inside AddComponent, it would have seen 0.
    EXPECT_EQ(n->seenAtAwake, 7);
}

TEST_F(Lifecycle, InactiveObjectGetsNoStepsUntilActivated) {
    GameObject* o = nullptr;
    load([&](Scene& s) {
        o = &s.CreateObject("sleeper");
        o->AddComponent<Recorder>(&journal, "z");
        // The object is switched off while the builder still runs, so its script has not had Awake
        // yet and gets none in the three frames that follow.
        o->SetActive(false);
    });
    step(3);
    EXPECT_TRUE(journal.empty());
    o->SetActive(true);
    // Activation runs creation and when-enabled at once, inside the call.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0], "z:Awake");
    EXPECT_EQ(journal[1], "z:OnEnable");
    step();
    // Start is held back until the first frame after activation and comes directly before the
    // first Update.
    EXPECT_EQ(journal[2], "z:Start");
    EXPECT_EQ(journal[3], "z:Update");
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildrenAndReactivatingDoesNotRecreate) {
    GameObject* parent = nullptr;
    load([&](Scene& s) {
        parent = &s.CreateObject("p");
        s.CreateObject("kid", parent).AddComponent<Recorder>(&journal, "k");
    });
    step();
    parent->SetActive(false);
    EXPECT_EQ(journal.back(), "k:OnDisable");
    // The journal now holds only what follows the deactivation, so the counts below cover the
    // reactivation alone.
    journal.clear();
    step(2);
    EXPECT_TRUE(journal.empty()) << "a script under an inactive parent got a step";
    parent->SetActive(true);
    step();
    // Awake and Start run once in the life of a script. Only OnEnable is repeated when the parent
    // comes back.
    EXPECT_EQ(countOf(journal, "k:Awake"), 0);
    EXPECT_EQ(countOf(journal, "k:Start"), 0);
    EXPECT_EQ(countOf(journal, "k:OnEnable"), 1);
    EXPECT_EQ(countOf(journal, "k:Update"), 1);
}

TEST_F(Lifecycle, DisabledScriptGetsNoSteps) {
    Recorder* r = nullptr;
    load([&](Scene& s) {
        r = &s.CreateObject("o").AddComponent<Recorder>(&journal, "r");
        r->setEnabled(false);
    });
    step(2);
    // A disabled script on an active object still gets Awake, unlike a script on an inactive
    // object. OnEnable, Start and the updates wait until it is enabled.
    EXPECT_EQ(journal, std::vector<std::string>{"r:Awake"});
    r->setEnabled(true);
    step();
    EXPECT_EQ(countOf(journal, "r:OnEnable"), 1);
    EXPECT_EQ(countOf(journal, "r:Start"), 1);
    EXPECT_EQ(countOf(journal, "r:Update"), 1);
}

TEST_F(Lifecycle, UpdateComesBeforeLateUpdateInEveryFrame) {
    load([&](Scene& s) {
        s.CreateObject("a").AddComponent<Recorder>(&journal, "a");
        s.CreateObject("b").AddComponent<Recorder>(&journal, "b");
    });
    step(2);
    // Entries of the first two frames would hide the order, since indexOf finds the first match.
    // After this the journal holds a single frame.
    journal.clear();
    step();
    // The last script's Update is compared with the first script's LateUpdate. An engine that ran
    // both steps of one script before going on to the next would fail here.
    EXPECT_LT(indexOf(journal, "b:Update"), indexOf(journal, "a:LateUpdate"));
}

TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrame) {
    struct Killer : Script {
        GameObject* victim = nullptr;
        bool victimAliveAfterDestroy = false;
        void Update() override {
            if (!victim) return;
            ObjectHandle h(victim);
            scene().Destroy(*victim);
            // The handle is read straight after Destroy, still inside the frame, when the object
            // must not be gone yet.
            victimAliveAfterDestroy = h.alive();
            // Makes the script act only once; the next Update would otherwise use a pointer to a
            // destroyed object.
            victim = nullptr;
        }
    };
    Killer* k = nullptr;
    GameObject* victim = nullptr;
    load([&](Scene& s) {
        k = &s.CreateObject("killer").AddComponent<Killer>();
        victim = &s.CreateObject("victim");
        victim->AddComponent<Recorder>(&journal, "v");
        s.CreateObject("victim-child", victim).AddComponent<Recorder>(&journal, "vc");
    });
    step();
    // The handle is made while the victim still exists, because the raw pointer must not be used
    // once the next frame has ended.
    ObjectHandle h(victim);
    k->victim = victim;
    step();
    EXPECT_TRUE(k->victimAliveAfterDestroy);
    EXPECT_FALSE(h.alive());
    EXPECT_EQ(countOf(journal, "v:OnDisable"), 1);
    EXPECT_EQ(countOf(journal, "v:OnDestroy"), 1);
    // The child was never passed to Destroy; it goes with its parent and gets its own OnDestroy.
    EXPECT_EQ(countOf(journal, "vc:OnDestroy"), 1);
    EXPECT_EQ(scene().Find("victim-child"), nullptr);
}

TEST_F(Lifecycle, AnErrorInOneScriptsUpdateDoesNotStopTheOthers) {
    struct Thrower : Script {
        void Update() override { throw std::runtime_error("boom in update"); }
    };
    struct Counter : Script {
        int updates = 0;
        void Update() override { ++updates; }
    };
    Counter* before = nullptr;
    Counter* after = nullptr;
    load([&](Scene& s) {
        before = &s.CreateObject("before").AddComponent<Counter>();
        // Created between the two counters, so whichever way the scripts are walked, one counter
        // comes after the error.
        s.CreateObject("thrower").AddComponent<Thrower>();
        after = &s.CreateObject("after").AddComponent<Counter>();
    });
    step(3);
    EXPECT_EQ(before->updates, 3);
    EXPECT_EQ(after->updates, 3);
    auto errs = errors();
    // Three frames give three lines: a script that throws stays enabled and is called again in the
    // next frame.
    ASSERT_EQ(errs.size(), 3u);
    EXPECT_NE(errs[0].find("boom in update"), std::string::npos);
    EXPECT_NE(errs[0].find("'thrower'"), std::string::npos);
}

TEST_F(Lifecycle, PauseAndFocusReachActiveScripts) {
    load([&](Scene& s) {
        s.CreateObject("a").AddComponent<Recorder>(&journal, "a");
        auto& off = s.CreateObject("off");
        off.AddComponent<Recorder>(&journal, "off");
        off.SetActive(false);
    });
    step();
    journal.clear();
    platform.sendPause(true);
    platform.sendFocus(false);
    step();
    EXPECT_EQ(countOf(journal, "a:Pause"), 1);
    EXPECT_EQ(countOf(journal, "a:Blur"), 1);
    // Pause must be delivered before the Update of the same step, so that a script knows of it
    // when it updates.
    EXPECT_LT(indexOf(journal, "a:Pause"), indexOf(journal, "a:Update"));
    EXPECT_EQ(countOf(journal, "off:Pause"), 0);
}

TEST_F(Lifecycle, FindFirstSkipsInactiveObjectsUnlessAsked) {
    struct Marker : Script {};
    Marker* hidden = nullptr;
    Marker* shown = nullptr;
    load([&](Scene& s) {
        auto& h = s.CreateObject("hidden");
        hidden = &h.AddComponent<Marker>();
        h.SetActive(false);
        shown = &s.CreateObject("shown").AddComponent<Marker>();
    });
    EXPECT_EQ(scene().FindFirst<Marker>(), shown);
    // The hidden object was created first, so it is found ahead of the shown one as soon as
    // inactive objects count.
    EXPECT_EQ(scene().FindFirst<Marker>(true), hidden);
}

TEST_F(Lifecycle, InstantiatedTemplateIsCreatedAfterItIsBuilt) {
    struct Piece : Script {
        float speed = 0;
        float speedAtAwake = -1;
        void Awake() override { speedAtAwake = speed; }
    };
    load([](Scene&) {});
    Template tmpl = [](Scene& s) -> GameObject& {
        auto& o = s.CreateObject("piece");
        // The speed is set after AddComponent has returned. Instantiate must hold Awake back until
        // the template is finished, or Awake would see 0 here.
        o.AddComponent<Piece>().speed = 3;
        return o;
    };
    GameObject& copy = scene().Instantiate(tmpl, {1, 2, 0});
    // Awake has run by the time Instantiate returns, without a frame in between.
    EXPECT_EQ(copy.GetComponent<Piece>()->speedAtAwake, 3);
    EXPECT_EQ(copy.position(), (Vec3{1, 2, 0}));
}

}  // namespace
}  // namespace fl::test
