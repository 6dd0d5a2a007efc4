// Who takes part in contacts and when: disabled colliders, inactive objects, pooled objects
// coming back, frozen time, parents' transforms, destruction, and handlers that change the
// scene while the frame's contacts are still going out.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/ContactJournal.h"
#include "tests/support/EngineFixture.h"

namespace fl::test {
namespace {

// Runs an action on every enter its object hears of.
class OnEnter : public Script {
public:
    // The action receives the other side's collider for triggers and collisions alike, so a test
    // can use one handler for either kind.
    explicit OnEnter(std::function<void(Collider2D&)> action) : action_(std::move(action)) {}
    void OnTriggerEnter2D(Collider2D& other) override { action_(other); }
    void OnCollisionEnter2D(Collision2D& c) override { action_(c.collider); }

private:
    std::function<void(Collider2D&)> action_;
};

// Objects made here are unit trigger boxes, at the origin unless told otherwise, so two of them
// overlap by default. The journal belongs to the fixture and survives loading another scene: tests
// that loop over cases clear it, while others let it gather lines across loads.
class PhysicsContacts : public EngineFixture {
protected:
    Journal journal;

    // The journal script is attached here, so a script the test adds afterwards hears each contact
    // after the line has been written. Tests that need the opposite order build the object by
    // hand.
    GameObject& make(Scene& s, const std::string& name, Vec3 at = {}, GameObject* parent = nullptr) {
        return contactObject(s, name, journal, Shape::Box, true, at, parent);
    }
    // Both lines of one trigger pair, the first-created side first, `times` over.
    static Journal entered(const std::string& first, const std::string& second, int times = 1) {
        Journal out;
        for (int i = 0; i < times; ++i) {
            out.push_back(first + ":trigger:" + second);
            out.push_back(second + ":trigger:" + first);
        }
        return out;
    }
};

TEST_F(PhysicsContacts, DisabledColliderTakesNoPartUntilEnabled) {
    Collider2D* bc = nullptr;
    load([&](Scene& s) {
        make(s, "a");
        // GetComponent finds the box through its Collider2D base, and the pointer is kept so the
        // collider can be switched after loading.
        bc = make(s, "b").GetComponent<Collider2D>();
        bc->setEnabled(false);
    });
    // Two frames, so a contact that is merely late by one frame would be caught as well.
    step(2);
    EXPECT_TRUE(journal.empty());
    bc->setEnabled(true);
    step();
    EXPECT_EQ(journal, entered("a", "b"));
}

TEST_F(PhysicsContacts, InactiveObjectHearsAndCausesNothing) {
    struct Case {
        const char* name;
        bool parentInactive;
    } cases[] = {{"object inactive", false}, {"parent inactive", true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        GameObject* off = nullptr;
        load([&](Scene& s) {
            make(s, "a");
            auto& parent = s.CreateObject("parent");
            auto& b = make(s, "b", {}, &parent);
            // Either b itself or only its parent is switched off. In the second case b's own flag
            // stays on, so the physics has to look at the whole chain of parents.
            off = c.parentInactive ? &parent : &b;
            off->SetActive(false);
        });
        step(2);
        EXPECT_TRUE(journal.empty());
        off->SetActive(true);
        step();
        EXPECT_EQ(journal, entered("a", "b"));
    }
}

TEST_F(PhysicsContacts, DisabledScriptStillHearsContacts) {
    load([&](Scene& s) {
        make(s, "a");
        // Only the script is disabled, not the object or its collider, so both lines are still
        // expected.
        make(s, "b").GetComponent<ContactJournal>()->setEnabled(false);
    });
    step();
    EXPECT_EQ(journal, entered("a", "b"));
}

// A pooled object is switched off and on again at another place; when it comes back its
// contacts begin again, even with the very objects it overlapped before.
TEST_F(PhysicsContacts, ComingBackEntersAgain) {
    struct Case {
        const char* name;
        std::function<void(GameObject&, bool)> set;
    } cases[] = {
        {"object deactivated", [](GameObject& o, bool on) { o.SetActive(on); }},
        {"collider disabled", [](GameObject& o, bool on) { o.GetComponent<Collider2D>()->setEnabled(on); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        GameObject* b = nullptr;
        load([&](Scene& s) {
            make(s, "a");
            b = &make(s, "b");
        });
        step();
        c.set(*b, false);
        step();
        c.set(*b, true);
        // The second frame shows that the return enters once and does not repeat while the overlap
        // lasts. Together with the first meeting that makes two rounds of lines.
        step(2);
        EXPECT_EQ(journal, entered("a", "b", 2));
    }
}

// One pooled object goes and another takes its place between two frames: the newcomer's
// overlap is new, whatever was there before.
TEST_F(PhysicsContacts, ReplacementInTheSameFrameEnters) {
    GameObject *b = nullptr, *c = nullptr;
    load([&](Scene& s) {
        make(s, "a");
        b = &make(s, "b");
        c = &make(s, "c");
        c->SetActive(false);
    });
    step();
    // Both switches happen with no step in between, so the physics never sees a frame in which a
    // stands alone. A contact remembered by place and not by collider would miss c's entry.
    b->SetActive(false);
    c->SetActive(true);
    step();
    Journal expected = entered("a", "b");
    for (auto& line : entered("a", "c")) expected.push_back(line);
    EXPECT_EQ(journal, expected);
}

TEST_F(PhysicsContacts, MovedDuringAFrameEntersTheNextFrame) {
    struct Mover : Script {
        // A unit box at 0.5 overlaps the one at the origin by half a unit, so the contact is due
        // as soon as the new position is seen.
        void Update() override { gameObject().setPosition({0.5f, 0, 0}); }
    };
    load([&](Scene& s) {
        make(s, "a");
        make(s, "b", {5, 0, 0}).AddComponent<Mover>();
    });
    step();  // contacts come before the move
    EXPECT_TRUE(journal.empty());
    step();
    EXPECT_EQ(journal, entered("a", "b"));
}

TEST_F(PhysicsContacts, FrozenTimeHoldsContactsUntilItRunsAgain) {
    GameObject* b = nullptr;
    load([&](Scene& s) {
        make(s, "a");
        b = &make(s, "b", {5, 0, 0});
    });
    step();
    engine.time().timeScale = 0;
    b->setPosition({0.5f, 0, 0});
    // The move happens while time stands still. It must neither enter during these frames nor be
    // lost, so a single entry is due once time runs.
    step(3);
    EXPECT_TRUE(journal.empty());
    engine.time().timeScale = 1;
    step(2);
    EXPECT_EQ(journal, entered("a", "b"));
}

// Three colliders overlap at once. "killer" was created first, so its contacts go out first;
// its first script switches "victim" off on hearing of it, and from then on victim hears and
// causes nothing in this frame, not even on killer's next script.
TEST_F(PhysicsContacts, HandlerSwitchingTheOtherSideOffStopsItsLaterEvents) {
    load([&](Scene& s) {
        auto& killer = s.CreateObject("killer");
        addCollider(killer, Shape::Box, true);
        auto& victim = make(s, "victim");
        make(s, "bystander");
        // Added before the journal, so victim is already off when killer's journal would hear of
        // it. That drops both lines of the pair, and victim's pair with bystander as well; killer
        // and bystander still exchange theirs.
        killer.AddComponent<OnEnter>([&victim](Collider2D&) { victim.SetActive(false); });
        killer.AddComponent<ContactJournal>(&journal);
    });
    step();
    EXPECT_EQ(journal, (Journal{"killer:trigger:bystander", "bystander:trigger:killer"}));
}

TEST_F(PhysicsContacts, ErrorInOneHandlerDoesNotStopTheOthers) {
    load([&](Scene& s) {
        auto& a = s.CreateObject("a");
        addCollider(a, Shape::Box, true);
        a.AddComponent<OnEnter>([](Collider2D&) { throw std::runtime_error("boom"); });
        a.AddComponent<ContactJournal>(&journal);
        make(s, "b");
        make(s, "c");
    });
    step();
    EXPECT_EQ(journal, (Journal{"a:trigger:b", "b:trigger:a", "a:trigger:c", "c:trigger:a", "b:trigger:c",
                                "c:trigger:b"}));
    // Twice, because the handler throws anew for b and for c. A script that has thrown once is
    // still called for the next contact.
    EXPECT_EQ(log.countContaining("OnEnter.OnTriggerEnter2D on 'a': boom"), 2);
}

TEST_F(PhysicsContacts, SteppingFromAHandlerIsAnError) {
    load([&](Scene& s) {
        // The nested step is refused with a logged error, and delivery goes on: b's line, due
        // after this handler, still arrives. Only a carries the handler, so one contact gives one
        // message.
        make(s, "a").AddComponent<OnEnter>([&s](Collider2D&) { s.physics().step(); });
        make(s, "b");
    });
    step();
    EXPECT_EQ(journal, entered("a", "b"));
    EXPECT_EQ(log.countContaining("contacts cannot be stepped from a contact handler"), 1);
}

TEST_F(PhysicsContacts, SimultaneousContactsGoOutInCreationOrder) {
    // Created in one order, placed so that Box2D meets them in another.
    load([&](Scene& s) {
        // o0 stands at 0.4 and o4 at 0, the reverse of creation order along x. All five boxes
        // overlap, giving 10 pairs and 20 lines.
        for (int i = 0; i < 5; ++i) make(s, "o" + std::to_string(i), {(4 - i) * 0.1f, 0, 0});
    });
    step();
    Journal expected;
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j) {
            auto pair = entered("o" + std::to_string(i), "o" + std::to_string(j));
            expected.insert(expected.end(), pair.begin(), pair.end());
        }
    EXPECT_EQ(journal, expected);
}

TEST_F(PhysicsContacts, SameSceneAndStepsGiveTheSameEvents) {
    // Objects wander on fixed paths, overlapping and parting many times over.
    struct Wander : Script {
        explicit Wander(int i) : i(i) {}
        void Update() override {
            // Time comes from a count of updates and not from a clock, so each run places the
            // objects on exactly the same path.
            float t = static_cast<float>(++frames) * 0.07f + i;
            gameObject().setPosition({2 * std::sin(t * (1 + i % 3)), 2 * std::cos(t * 0.5f + i), 0});
        }
        int i;
        int frames = 0;
    };
    auto run = [&] {
        journal.clear();
        load([&](Scene& s) {
            for (int i = 0; i < 12; ++i) {
                auto& o = contactObject(s, "o" + std::to_string(i), journal,
                                        static_cast<Shape>(i % 4), i % 2 == 0, {0, 0, 0});
                o.AddComponent<Wander>(i);
            }
        });
        step(120);
        return journal;
    };
    Journal first = run();
    // Two empty journals would also be equal, so the first run must have produced plenty of
    // events.
    EXPECT_GT(first.size(), 50u);
    EXPECT_EQ(run(), first);
}

TEST_F(PhysicsContacts, CollidersOfOneObjectNeverMeetEachOther) {
    load([&](Scene& s) {
        auto& a = make(s, "a");
        addCollider(a, Shape::Circle, false);
        make(s, "b", {0.2f, 0, 0});
    });
    step(2);
    // b meets each of a's two colliders once; a's own two never meet.
    EXPECT_EQ(countOf(journal, "a:trigger:b"), 2);
    EXPECT_EQ(countOf(journal, "b:trigger:a"), 2);
    // The two counts above make four lines, so the total rules out a line in which a meets itself.
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(PhysicsContacts, LayerChangeIsJudgedAgain) {
    // Objects on layers 3 and 4 ignore each other from here on. Layer 5 is left alone, which is
    // what lets b meet a below without moving.
    engine.layers().setCollision(3, 4, false);
    GameObject* b = nullptr;
    load([&](Scene& s) {
        make(s, "a").setLayer(3);
        b = &make(s, "b");
        b->setLayer(4);
    });
    step(2);
    EXPECT_TRUE(journal.empty());
    b->setLayer(5);
    step();
    EXPECT_EQ(journal, entered("a", "b"));
    b->setLayer(4);
    // This frame ends the contact, since the layers no longer meet. Without it the return to layer
    // 5 would follow directly and the second entry would not be tested.
    step();
    b->setLayer(5);
    step();
    EXPECT_EQ(journal, entered("a", "b", 2));
}

// A child's collider sits where its parent's world transform puts it: it meets the target
// there, and not the decoy standing where the child's local placement alone would put it.
TEST_F(PhysicsContacts, ParentedCollidersUseWorldTransforms) {
    struct Case {
        const char* name;
        Vec3 parentAt;
        float parentDeg;
        Vec3 parentScale;
        Vec2 childBox;
        Vec3 childLocal;
        Vec3 target;
        Vec3 decoy;
    } cases[] = {
        {"moved", {5, 5, 0}, 0, {1, 1, 1}, {0.2f, 0.2f}, {2, 0, 0}, {7, 5, 0}, {2, 0, 0}},
        {"rotated", {0, 0, 0}, 90, {1, 1, 1}, {0.2f, 0.2f}, {2, 0, 0}, {0, 2, 0}, {2, 0, 0}},
        {"scaled", {0, 0, 0}, 0, {3, 3, 1}, {0.2f, 0.2f}, {2, 0, 0}, {6.35f, 0, 0}, {2, 0, 0}},
        {"shape turned", {0, 0, 0}, 90, {1, 1, 1}, {2, 0.2f}, {0, 0, 0}, {0, 0.8f, 0}, {0.8f, 0, 0}},
        {"shape stretched", {0, 0, 0}, 0, {1, 4, 1}, {0.2f, 0.2f}, {0, 0, 0}, {0, 0.45f, 0}, {0.3f, 0, 0}},
    };
    // The numbers leave room for one right answer. In "scaled", the child's centre goes to 2 * 3 =
    // 6 and its box grows to 0.6, reaching 6.3; the target begins at 6.25, so scaling the position
    // but not the size would stop at 6.1 and miss. In "shape stretched", 0.2 * 4 gives a half
    // height of 0.4 against a target starting at 0.35, while the decoy starts at x = 0.2, outside
    // the child's 0.1.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        GameObject* parent = nullptr;
        load([&](Scene& s) {
            parent = &s.CreateObject("parent");
            // Far from target and decoy, so the first step is quiet and the later entry must come
            // from moving the parent.
            parent->setPosition({100, 100, 0});
            auto& child = s.CreateObject("child", parent);
            child.setLocalPosition(c.childLocal);
            child.AddComponent<BoxCollider2D>(c.childBox).isTrigger = true;
            child.AddComponent<ContactJournal>(&journal);
            // The helper makes a unit box. It is shrunk before the first step, so the wider shape
            // never meets anything.
            contactObject(s, "target", journal, Shape::Box, true, c.target).GetComponent<BoxCollider2D>()->setSize({0.2f, 0.2f});
            contactObject(s, "decoy", journal, Shape::Box, true, c.decoy).GetComponent<BoxCollider2D>()->setSize({0.2f, 0.2f});
        });
        step();
        EXPECT_TRUE(journal.empty());
        // Only the parent changes; the child's own transform stays as it was.
        parent->setPosition(c.parentAt);
        parent->setRotation(c.parentDeg);
        parent->setLocalScale(c.parentScale);
        step();
        EXPECT_EQ(journal, entered("child", "target"));
    }
}

TEST_F(PhysicsContacts, ShapeChangesMeetOnlyNewOverlaps) {
    struct Case {
        const char* name;
        Vec3 bAt;
        std::function<void(GameObject&)> change;
        bool enters;
    } cases[] = {
        {"grown while overlapping", {0.5f, 0, 0}, [](GameObject& b) { b.GetComponent<BoxCollider2D>()->setSize({3, 3}); }, false},
        {"scaled while overlapping", {0.5f, 0, 0}, [](GameObject& b) { b.setLocalScale({2, 2, 1}); }, false},
        {"offset while overlapping", {0.5f, 0, 0}, [](GameObject& b) { b.GetComponent<BoxCollider2D>()->offset = {0.2f, 0}; }, false},
        {"grown into overlap", {3, 0, 0}, [](GameObject& b) { b.GetComponent<BoxCollider2D>()->setSize({6, 1}); }, true},
        {"scaled into overlap", {3, 0, 0}, [](GameObject& b) { b.setLocalScale({6, 1, 1}); }, true},
        {"offset into overlap", {3, 0, 0}, [](GameObject& b) { b.GetComponent<BoxCollider2D>()->offset = {-2.5f, 0}; }, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        GameObject* b = nullptr;
        load([&](Scene& s) {
            make(s, "a");
            b = &make(s, "b", c.bAt);
        });
        step();
        // Holds one round of entries when b began at 0.5 and nothing when it began at 3. A change
        // during an overlap must add no lines to it.
        Journal before = journal;
        c.change(*b);
        step(2);
        Journal expected = before;
        // From x = 3 a width of 6 reaches back to 0, inside a's right edge at 0.5, and an offset
        // of -2.5 puts the box's centre at 0.5.
        if (c.enters) expected = entered("a", "b");
        EXPECT_EQ(journal, expected);
    }
}

TEST_F(PhysicsContacts, BadShapeIsReportedOnceAndTakesNoPartUntilFixed) {
    PolygonCollider2D* bad = nullptr;
    load([&](Scene& s) {
        make(s, "a");
        auto& b = s.CreateObject("b");
        // Two points make no polygon, so no shape can be built from this collider.
        bad = &b.AddComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {1, 0}});
        bad->isTrigger = true;
        b.AddComponent<ContactJournal>(&journal);
    });
    step(3);
    EXPECT_TRUE(journal.empty());
    // One message after three frames: the same bad points are not reported again each step. The
    // body count of one is a's, so b has no empty body standing in the world.
    EXPECT_EQ(log.countContaining("PolygonCollider2D on 'b'"), 1);
    EXPECT_EQ(scene().physics().bodyCount(), 1);
    bad->setPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}});
    step();
    EXPECT_EQ(journal, entered("a", "b"));
}

TEST_F(PhysicsContacts, ShrunkToNothingByScaleIsNoError) {
    GameObject* b = nullptr;
    load([&](Scene& s) {
        make(s, "a");
        b = &make(s, "b");
        // Unlike the bad polygon above, the box itself is sound and only the scale flattens it. It
        // drops out without a message and comes back once the scale does.
        b->setLocalScale({0, 0, 1});
    });
    step(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(errors().empty());
    b->setLocalScale({1, 1, 1});
    step();
    EXPECT_EQ(journal, entered("a", "b"));
}

TEST_F(PhysicsContacts, DestroyedObjectsLeaveNoBodies) {
    load([&](Scene& s) {
        make(s, "a");
        // b destroys itself on its first contact; its child goes with it.
        auto& b = make(s, "b");
        make(s, "b-child", {}, &b);
        b.AddComponent<OnEnter>([&s, &b](Collider2D&) { s.Destroy(b); });
    });
    step();
    // b was destroyed during this frame's contacts, yet all three bodies are still counted
    // afterwards. They are gone by the end of the next two frames.
    EXPECT_EQ(scene().physics().bodyCount(), 3);
    step(2);
    EXPECT_EQ(scene().physics().bodyCount(), 1);
    EXPECT_TRUE(errors().empty());

    // Created after the removals, to show that the world still works: c meets a alone and adds the
    // second body.
    make(scene(), "c");
    step();
    EXPECT_EQ(countOf(journal, "c:trigger:a"), 1);
    EXPECT_EQ(scene().physics().bodyCount(), 2);
}

// A handler destroys the other side: from then on it hears and causes nothing, though the
// object itself only goes at the end of the frame.
TEST_F(PhysicsContacts, DestroyedInAHandlerHearsNothingMore) {
    load([&](Scene& s) {
        auto& a = make(s, "a");
        make(s, "b");
        make(s, "c");
        // Runs after a's journal, so a:trigger:b is written before b is destroyed, and b's
        // answering line is dropped. The same happens with c, and the pair of b and c never
        // reports at all.
        a.AddComponent<OnEnter>([&s](Collider2D& other) { s.Destroy(other.gameObject()); });
    });
    step(3);
    EXPECT_EQ(journal, (Journal{"a:trigger:b", "a:trigger:c"}));
    EXPECT_EQ(scene().physics().bodyCount(), 1);
    EXPECT_TRUE(errors().empty());
}

TEST_F(PhysicsContacts, SceneReloadDropsTheOldWorld) {
    auto build = [&](Scene& s) {
        make(s, "a");
        make(s, "b");
    };
    load(build);
    step();
    load(build);
    step();
    EXPECT_EQ(journal, entered("a", "b", 2));
    // Four bodies here would mean the first scene's world had been carried over. The second round
    // of entries shows that contacts are not remembered from it either.
    EXPECT_EQ(scene().physics().bodyCount(), 2);
}

}  // namespace
}  // namespace fl::test
