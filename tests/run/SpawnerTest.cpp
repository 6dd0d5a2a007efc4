/*
 * Runs an ObstacleSpawner in a headless scene and checks how it moves objects between its unused
 * pools and used lists. Tests that need a scene call build, which fills the pools and steps one
 * frame so the starting column exists; they then call the spawner directly and compare list sizes,
 * order and object state. Recycling is triggered by handing the spawner an obstacle's collider, so
 * no physics contact is needed. Several checks read the state of TheGlobals, which the fixture
 * resets around each test.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/NodeData.h"
#include "run/ObstacleSpawner.h"
#include "run/SpriteManager.h"
#include "run/TouchingLayers.h"
#include "tests/support/GameFixture.h"

namespace fl::test {
namespace {

// An obstacle as the scene builds one: root with NodeData, its layer-8 collider on a direct
// child, an appearance marker, anchors, and one themed sprite.
GameObject& makeObstacle(Scene& s, const std::string& name, float minX = -1, float maxX = 1) {
    // The order in which children are created matters, because the tests fetch them by index: end
    // is 0, left 1, right 2, the collider 3 and the sprite 4. A new child must go last, or
    // child(3) and child(4) will point at the wrong object.
    auto& root = s.CreateObject(name);
    auto& node = root.AddComponent<NodeData>();
    node.minX = minX;
    node.maxX = maxX;
    node.initialY = 4;
    auto& end = s.CreateObject("end", &root);
    // The column test adds the same 0.5 to an obstacle's y to find where its gap begins, so the
    // two values must change together.
    end.setLocalPosition({0, 0.5f, 0});
    node.EndNode = &end;
    auto& left = s.CreateObject("left", &root);
    left.setLocalPosition({-0.5f, 0, 0});
    node.GemSpawnerPointLeft = &left;
    auto& right = s.CreateObject("right", &root);
    right.setLocalPosition({0.5f, 0, 0});
    node.GemSpawnerPointRight = &right;
    auto& body = s.CreateObject("collider", &root);
    body.setLayer(8);
    body.AddComponent<BoxCollider2D>(Vec2{1, 0.5f});
    auto& sprite = s.CreateObject("sprite", &root);
    sprite.AddComponent<SpriteRenderer>("themes/a/rock", Vec2{1, 1});
    sprite.AddComponent<SpriteManager>()._spriteThemes = {"t0", "t1", "t2", "t3"};
    // Obstacles enter the pool inactive, so an active one in the used list shows that the spawner
    // turned it on.
    root.SetActive(false);
    return root;
}

// Builds an inactive trigger pickup. Only the layer differs between kinds: build passes 11 for
// gems, 13 for the magnet and 14 for the shield.
GameObject& makePickup(Scene& s, const std::string& name, int layer) {
    auto& o = s.CreateObject(name);
    o.setLayer(layer);
    o.AddComponent<CircleCollider2D>(0.2f).isTrigger = true;
    o.AddComponent<TouchingLayers>();
    o.SetActive(false);
    return o;
}

class Spawner : public GameFixture {
protected:
    ObstacleSpawner* spawner = nullptr;
    // The obstacles in creation order, kept apart from the spawner's own lists, which change as it
    // runs. build only appends here, so a test that builds twice must clear them first.
    std::vector<GameObject*> easy, intermediate, hard;

    // beginSize is the number of obstacles the first frame places, so easyCount minus beginSize
    // stay in the pool: build(25, 20) leaves 5.
    void build(int easyCount, float beginSize, int intermediateCount = 0, int hardCount = 0) {
        load([&](Scene& s) {
            auto& area = s.CreateObject("spawner");
            spawner = &area.AddComponent<ObstacleSpawner>();
            spawner->beginSize = beginSize;
            spawner->obstacleMinGap = 1;
            spawner->obstacleMaxGap = 2;
            for (int i = 0; i < easyCount; ++i) easy.push_back(&makeObstacle(s, "easy" + std::to_string(i)));
            for (int i = 0; i < intermediateCount; ++i)
                intermediate.push_back(&makeObstacle(s, "mid" + std::to_string(i)));
            for (int i = 0; i < hardCount; ++i) hard.push_back(&makeObstacle(s, "hard" + std::to_string(i)));
            for (auto* o : easy) spawner->ObstaclesUnused.emplace_back(o);
            for (auto* o : intermediate) spawner->ObstaclesIntermediate.emplace_back(o);
            for (auto* o : hard) spawner->ObstaclesHard.emplace_back(o);
            for (int i = 0; i < 12; ++i) spawner->GemsUnused.emplace_back(&makePickup(s, "gem" + std::to_string(i), 11));
            spawner->MegnetsUnused.emplace_back(&makePickup(s, "magnet", 13));
            spawner->ShieldsUnused.emplace_back(&makePickup(s, "shield", 14));
            // Holds a single factory, for index 0. A test that switches to another trail piece has
            // to append its own.
            spawner->segmentPrefab = {[](Scene& sc) -> GameObject& {
                auto& o = sc.CreateObject("piece-of-0");
                o.setLayer(12);
                return o;
            }};
            TheGlobals::_spawner = spawner;
        });
        // The column is placed during this first frame, after the pools and settings above are
        // filled in. Without it the used lists would still be empty.
        step();
    }
    // What the trigger area does when a passed obstacle's collider touches it.
    void recycleOldest() {
        // New placements join the back of the used list, so the front is the obstacle that was
        // placed longest ago.
        GameObject& oldest = *spawner->ObstaclesUsed.front();
        spawner->OnTriggerEnter2D(*oldest.child(3).GetComponent<Collider2D>());
    }
    // Repeated entries collapse in the set, so a result as large as the list proves that no object
    // is in it twice.
    std::set<GameObject*> distinct(const ObjectList& l) {
        std::set<GameObject*> s;
        for (auto& h : l) s.insert(h.getOrNull());
        return s;
    }
};

TEST_F(Spawner, StartPlacementBuildsAColumnGoingUp) {
    build(25, 20);
    ASSERT_EQ(spawner->ObstaclesUsed.size(), 20u);
    EXPECT_EQ(spawner->ObstaclesUnused.size(), 5u);
    EXPECT_EQ(spawner->obstacleSpawned, 20);
    EXPECT_FLOAT_EQ(spawner->ObstaclesUsed[0]->position().y, 4);
    for (size_t i = 1; i < 20; ++i) {
        GameObject& prev = *spawner->ObstaclesUsed[i - 1];
        GameObject& cur = *spawner->ObstaclesUsed[i];
        // The gap runs from the previous obstacle's end marker to this one's root. With the first
        // at y 4 its end is at 4.5, so the second must lie between 5.5 and 6.5. The small
        // tolerance below absorbs float rounding.
        float gap = cur.position().y - (prev.position().y + 0.5f);
        EXPECT_GE(gap, 1.0f - 1e-4);
        EXPECT_LE(gap, 2.0f + 1e-4);
        EXPECT_TRUE(cur.activeSelf());
        EXPECT_FLOAT_EQ(cur.position().z, -1);
        EXPECT_GE(cur.position().x, -1);
        EXPECT_LE(cur.position().x, 1);
    }
    EXPECT_TRUE(spawner->lastObject.refersTo(spawner->ObstaclesUsed.back().peek()));
    // The start puts one magnet (placement 18 or 19) and one shield (7 or 8) on the track.
    EXPECT_EQ(spawner->MegnetsUsed.size(), 1u);
    EXPECT_EQ(spawner->ShieldsUsed.size(), 1u);
    EXPECT_TRUE(TheGlobals::megnetInstantiated);
    EXPECT_TRUE(TheGlobals::shieldInstantiated);
}

// A placed obstacle is already active, so hiding is done on the sprite itself, through zero alpha
// and zero scale. Indexes 2 and 3 stand for the hidden part of the column.
TEST_F(Spawner, OnlyTheFirstTwoObstaclesAreShownAtOnce) {
    build(25, 20);
    auto spriteOf = [](GameObject& o) { return o.child(4).GetComponent<SpriteRenderer>(); };
    for (size_t i = 0; i < 4; ++i) {
        GameObject& o = *spawner->ObstaclesUsed[i];
        float alpha = spriteOf(o)->color.a;
        float scale = o.child(4).localScale().x;
        if (i < 2) {
            EXPECT_EQ(alpha, 1);
            EXPECT_EQ(scale, 1);
        } else {
            EXPECT_EQ(alpha, 0);
            EXPECT_EQ(scale, 0);
        }
    }
}

TEST_F(Spawner, TheLastPoolEntryIsNeverChosenWhileTwoOrMoreRemain) {
    for (int trial = 0; trial < 20; ++trial) {
        // Drops the pointers into the previous trial's scene, which build would otherwise add to
        // the new pool. The seed is set before build because the draw happens inside it.
        easy.clear();
        engine.random().Seed(100 + trial);
        build(2, 1);
        ASSERT_EQ(spawner->ObstaclesUsed.size(), 1u);
        EXPECT_EQ(spawner->ObstaclesUsed[0].peek(), easy[0]);
    }
}

// With one entry left, excluding the last would leave nothing to choose, so this case has to
// bypass that rule.
TEST_F(Spawner, OneLeftInThePoolIsPlaced) {
    build(1, 1);
    EXPECT_EQ(spawner->ObstaclesUsed.size(), 1u);
    EXPECT_TRUE(spawner->ObstaclesUnused.empty());
}

TEST_F(Spawner, DoubleReturnLeavesThePoolIntact) {
    build(25, 20);
    GameObject& o = *spawner->ObstaclesUsed[3];
    // The first call moves the obstacle, taking the used list from 20 to 19 and the pool from 5 to
    // 6. The second must change nothing, or one object could later be placed twice.
    spawner->ResetUsedCollection(spawner->ObstaclesUnused, spawner->ObstaclesUsed, o);
    spawner->ResetUsedCollection(spawner->ObstaclesUnused, spawner->ObstaclesUsed, o);
    EXPECT_EQ(spawner->ObstaclesUnused.size(), 6u);
    EXPECT_EQ(spawner->ObstaclesUsed.size(), 19u);
    EXPECT_EQ(distinct(spawner->ObstaclesUnused).size(), 6u);
    EXPECT_FALSE(o.activeSelf());
    EXPECT_EQ(o.position(), spawner->UnusedObjectPos);
    EXPECT_TRUE(spawner->ObstaclesUnused.back().refersTo(&o)) << "a returned object goes to the end";
}

TEST_F(Spawner, RecyclingKeepsTheColumnAtItsStartCount) {
    build(25, 20);
    // Forty rounds exceed the 25 obstacles that exist, so returned ones must be reused. Each round
    // returns one and places one.
    for (int i = 0; i < 40; ++i) recycleOldest();
    EXPECT_EQ(spawner->ObstaclesUsed.size(), 20u);
    EXPECT_EQ(spawner->ObstaclesUsed.size() + spawner->ObstaclesUnused.size(), 25u);
    EXPECT_EQ(distinct(spawner->ObstaclesUsed).size(), 20u);
}

TEST_F(Spawner, HarderSetsJoinAtPlacements51And101) {
    build(25, 20, 5, 5);
    // Counts how many of a set are in the pool or on the track. Both are searched because the call
    // that adds a set may also place one of its members.
    auto count = [&](const std::vector<GameObject*>& set) {
        auto all = distinct(spawner->ObstaclesUnused);
        for (auto& h : spawner->ObstaclesUsed) all.insert(h.getOrNull());
        int n = 0;
        for (auto* o : set) n += all.count(o) > 0;
        return n;
    };
    // The start made 20 placements, so 30 rounds reach 50 and the next one is placement 51.
    // Another 49 reach 100, and the one after that is 101.
    for (int i = 0; i < 30; ++i) recycleOldest();
    EXPECT_EQ(spawner->obstacleSpawned, 50);
    EXPECT_EQ(count(intermediate), 0);
    recycleOldest();
    EXPECT_TRUE(spawner->intermediateObsAdded);
    EXPECT_EQ(count(intermediate), 5);
    for (int i = 0; i < 49; ++i) recycleOldest();
    EXPECT_EQ(spawner->obstacleSpawned, 100);
    EXPECT_EQ(count(hard), 0);
    recycleOldest();
    EXPECT_EQ(count(hard), 5);
    EXPECT_EQ(spawner->ObstaclesUsed.size() + spawner->ObstaclesUnused.size(), 35u);
}

TEST_F(Spawner, PassedTrailPiecesAreDroppedButCollectedOnesStay) {
    build(25, 20);
    ASSERT_GE(spawner->currentSegments.size(), 2u);
    GameObject& passed = *spawner->currentSegments[0];
    GameObject& collected = *spawner->currentSegments[1];
    auto& picked = collected.AddComponent<TouchingLayers>();
    picked.segmentPicked = true;
    auto& c1 = passed.AddComponent<CircleCollider2D>(0.1f);
    auto& c2 = collected.AddComponent<CircleCollider2D>(0.1f);
    size_t n = spawner->currentSegments.size();
    spawner->OnTriggerEnter2D(c1);
    spawner->OnTriggerEnter2D(c2);
    // Handles are taken before the step because the passed piece is gone after it. alive() can
    // then be asked without touching a destroyed object.
    ObjectHandle gone(&passed), kept(&collected);
    step();
    EXPECT_FALSE(gone.alive());
    EXPECT_TRUE(kept.alive());
    EXPECT_EQ(spawner->currentSegments.size(), n - 1);
}

TEST(PowerChoice, OutcomesForTheListedDraws) {
    struct Case {
        int a;
        bool segment, powerup, gem;
    } cases[] = {{1, false, false, false}, {3, false, true, false}, {7, false, false, true},
                 {21, false, true, true},  {63, false, true, true},  {189, false, true, true},
                 {2, true, false, false},  {198, true, false, false}};
    for (auto& c : cases) {
        auto r = ObstacleSpawner::ChoiceFor(c.a);
        EXPECT_EQ(r.segment, c.segment) << c.a;
        EXPECT_EQ(r.powerupAttempt, c.powerup) << c.a;
        EXPECT_EQ(r.gem, c.gem) << c.a;
    }
    int segments = 0, powerups = 0, gems = 0, both = 0;
    // The totals match simple divisibility over 1 to 199: 99 even numbers, 33 odd multiples of 3,
    // and 23 odd multiples of 7 or 9, of which 14 are also multiples of 3.
    for (int a = 1; a < 200; ++a) {
        auto r = ObstacleSpawner::ChoiceFor(a);
        segments += r.segment;
        powerups += r.powerupAttempt;
        gems += r.gem;
        both += r.gem && r.powerupAttempt;
    }
    EXPECT_EQ(segments, 99);
    EXPECT_EQ(powerups, 33);
    EXPECT_EQ(gems, 23);
    EXPECT_EQ(both, 14);
}

TEST_F(Spawner, PickupsStayOnTheSlopeNearTheSides) {
    build(25, 1);
    GameObject& o = *easy[5];
    o.SetActive(true);
    // Both x values lie well outside the allowed -2 to 2, so an unclamped offset from the obstacle
    // would fail. The position is drawn at random, hence 50 tries on each side.
    for (float x : {-6.0f, 6.0f}) {
        o.setPosition({x, 10, -1});
        for (int i = 0; i < 50; ++i) {
            Vec3 p = spawner->SpawningPos(o);
            EXPECT_GE(p.x, -2.0f);
            EXPECT_LE(p.x, 2.0f);
        }
    }
}

TEST_F(Spawner, NoMagnetIsPlacedWhileOneRuns) {
    build(25, 1);
    // Clearing both flags leaves the running magnet effect as the only thing that can hold a
    // magnet back. It is done after build, since the start may set them.
    TheGlobals::megnetInstantiated = false;
    TheGlobals::shieldInstantiated = false;
    TheGlobals::MegnetEffectFlag = true;
    for (int i = 0; i < 300; ++i) spawner->PowerSpawningFunction(*easy[3]);
    EXPECT_TRUE(spawner->MegnetsUsed.empty());
    EXPECT_EQ(spawner->ShieldsUsed.size(), 1u) << "a shield may still be placed, one at a time";
}

TEST_F(Spawner, ChangeSegmentReplacesEveryPickupOnce) {
    build(25, 20);
    // Appended after build, so the starting trail is made entirely of piece-of-0 and any
    // piece-of-1 must come from the change.
    spawner->segmentPrefab.push_back([](Scene& sc) -> GameObject& { return sc.CreateObject("piece-of-1"); });
    size_t n = spawner->currentSegments.size();
    ASSERT_GT(n, 0u);
    std::vector<Vec3> where;
    for (auto& h : spawner->currentSegments) where.push_back(h->position());
    prefs.SetInt("Player Index", 1);
    spawner->ChangeSegment();
    step();
    ASSERT_EQ(spawner->currentSegments.size(), n);
    EXPECT_EQ(distinct(spawner->currentSegments).size(), n);
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(spawner->currentSegments[i]->name(), "piece-of-1");
        EXPECT_EQ(spawner->currentSegments[i]->position(), where[i]);
    }
    // The list could look right while old pieces linger in the scene, so the scene's objects are
    // searched as well.
    int left = 0;
    for (auto* o : scene().objects()) left += o->name() == "piece-of-0";
    EXPECT_EQ(left, 0);
}

TEST_F(Spawner, ChangeObstaclesBringsBackTheSameObstaclesAfterADrawnFrame) {
    build(25, 20);
    // A copy of the handles, so the order can be compared after the spawner has hidden and
    // restored its own list.
    auto before = spawner->ObstaclesUsed;
    prefs.SetInt("Theme Index", 2);
    spawner->ChangeObstacles();
    for (auto& h : before) EXPECT_FALSE(h->activeSelf());
    step();
    ASSERT_EQ(spawner->ObstaclesUsed.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_TRUE(spawner->ObstaclesUsed[i] == before[i]);
        EXPECT_TRUE(before[i]->activeSelf());
        // Theme index 2 selects the third entry of _spriteThemes set in makeObstacle. The alpha
        // checks below confirm that a theme change still shows only the first obstacles.
        EXPECT_EQ(before[i]->child(4).GetComponent<SpriteRenderer>()->sprite, "t2");
    }
    EXPECT_EQ(before[0]->child(4).GetComponent<SpriteRenderer>()->color.a, 1);
    EXPECT_EQ(before[2]->child(4).GetComponent<SpriteRenderer>()->color.a, 0);
}

}  // namespace
}  // namespace fl::test
