// The character's contacts, found by the physics step of a live scene: crashes with and
// without the shield, and the four pickups.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "app/scenes/Layers.h"
#include "audio/SoundManager.h"
#include "engine/Camera.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/Timer.h"
#include "menu/MenuController.h"
#include "run/CameraShake.h"
#include "run/MegneticEffect.h"
#include "run/ObstacleSpawner.h"
#include "run/PlayerManager.h"
#include "run/TouchingLayers.h"
#include "tests/support/GameFixture.h"

namespace fl::test {
namespace {

using namespace app::layer;

// Builds a fresh short clip on each call, so every source in the fixture has something of its own
// to play.
AudioClip Blip() {
    SoundClip c;
    c.name = "blip";
    c.samples.assign(441, 1000);
    return AudioClip(std::move(c));
}

// Compares identity, not names, since the tests give several objects the same name.
bool holds(const ObjectList& list, const GameObject& o) {
    return std::any_of(list.begin(), list.end(), [&](const ObjectHandle& h) { return h.refersTo(&o); });
}

// The character at the origin with everything its contacts reach: the run controller (its
// own frame steps off, so only the calls made to it count), the pools, the camera shake,
// the sound script and the effect objects.
class Contacts : public GameFixture {
protected:
    GameObject* character = nullptr;
    GameObject* shieldVisual = nullptr;
    PlayerManager* player = nullptr;
    GameplayController* run = nullptr;
    ObstacleSpawner* pools = nullptr;
    CameraShake* shake = nullptr;
    SoundManager* sound = nullptr;
    // Found again by the tests through these pointers, while the player holds its own handles to
    // the same objects.
    GameObject *gemEffect = nullptr, *magnetEffect = nullptr, *shieldEffect = nullptr;
    GameObject *hitEffect = nullptr, *shieldHitEffect = nullptr;

    // The layer pairs are set on the engine before the scene is loaded and stepped, so the first
    // physics step already uses them. The closing check stops a test whose scene was wired up
    // wrongly before it can fail for a confusing reason.
    void SetUp() override {
        app::ConfigureContactLayers(engine.layers());
        GamePreferences::SetSound(1);
        GamePreferences::SetMusic(1);
        load([this](Scene& s) { build(s); });
        step();
        ASSERT_TRUE(errors().empty()) << errors().front();
    }

    // Wires the scene by hand: the scripts find each other through TheGlobals and
    // GameplayController::instance, so those have to point at this scene's objects before the
    // first frame.
    void build(Scene& s) {
        auto& cam = s.CreateObject("Main Camera");
        cam.AddComponent<Camera>();
        shake = &cam.AddComponent<CameraShake>();

        auto& menu = s.CreateObject("Menu").AddComponent<MenuController>();
        menu.Sound = &s.CreateObject("SoundIcon").AddComponent<Image>();
        menu.Music = &s.CreateObject("MusicIcon").AddComponent<Image>();
        sound = &s.CreateObject("Sound").AddComponent<SoundManager>();
        // The order of insertion matters: played() looks sources up by the SoundManager index
        // constants, so each source's place in allAudio decides which sound it counts.
        for (int i = 0; i < 8; ++i) {
            auto& source = s.CreateObject("effect" + std::to_string(i)).AddComponent<AudioSource>();
            source.clip = Blip();
            sound->allAudio.emplace_back(&source);
        }
        auto& music = s.CreateObject("music").AddComponent<AudioSource>();
        music.clip = Blip();
        sound->bgMusic = &music;
        TheGlobals::sManager = sound;

        auto& controllerObject = s.CreateObject("GameplayController");
        run = &controllerObject.AddComponent<GameplayController>();
        // Switched off, the controller gets no frame steps of its own, yet direct calls to it
        // still work. Score and trail changes seen in a test therefore come from contacts.
        run->setEnabled(false);
        run->PlayScoreText = &s.CreateObject("Score").AddComponent<Text>("0", 75);
        run->scoreHolder = &s.CreateObject("ScoreHolder");
        run->_effectTimerMegnet = &timer(s, "MegnetTimer");
        run->_effectTimerShield = &timer(s, "ShieldTimer");
        GameplayController::instance = run;

        pools = &s.CreateObject("Spawner").AddComponent<ObstacleSpawner>();
        pools->beginSize = 0;
        // Collected pickups are moved here, far from the character at the origin, so a returned
        // one can't be touched again. The gem test compares against this value.
        pools->UnusedObjectPos = {0, -100, 0};
        TheGlobals::_spawner = pools;

        character = &s.CreateObject("Player");
        character->setLayer(kPlayer);
        character->AddComponent<CircleCollider2D>(0.25f);
        player = &character->AddComponent<PlayerManager>();
        // Positive angles turn left and negative ones right, so the two limits lie on either side
        // of straight up.
        player->leftMaxAngle = 40;
        player->rightMaxAngle = -40;
        // A child of the character, starting hidden; tests switch it on to show that a hit hides
        // it, or leave it off to show that a pickup reveals it.
        shieldVisual = &s.CreateObject("Shield", character);
        shieldVisual->SetActive(false);
        TheGlobals::player = character;

        gemEffect = &effect(s, "GemEffect");
        magnetEffect = &effect(s, "MagnetEffect");
        shieldEffect = &effect(s, "ShieldEffect");
        hitEffect = &effect(s, "HitEffect");
        shieldHitEffect = &effect(s, "ShieldHitEffect");
        player->GemCollectionEffect = gemEffect;
        player->megnetCollectionEffect = magnetEffect;
        player->shieldCollectionEffect = shieldEffect;
        player->PlayerHitEffect = hitEffect;
        player->PlayerShieldHitEffect = shieldHitEffect;
    }

    // The timer and the text it writes to share one object, which starts inactive.
    static Timer& timer(Scene& s, const std::string& name) {
        auto& o = s.CreateObject(name);
        auto& t = o.AddComponent<Timer>();
        t.timeText = &o.AddComponent<Text>("00:00");
        o.SetActive(false);
        return t;
    }
    // Parked at (30, 30) and inactive, so an effect found active at the character or pickup must
    // have been both moved there and switched on by the contact.
    static GameObject& effect(Scene& s, const std::string& name) {
        auto& o = s.CreateObject(name);
        o.setPosition({30, 30, 0});
        o.SetActive(false);
        return o;
    }

    // An obstacle whose solid part sits at `at`; the collider is two levels down, so only
    // taking the root finds the obstacle.
    GameObject& obstacle(const std::string& name, Vec3 at) {
        auto& root = scene().CreateObject(name);
        auto& part = scene().CreateObject("Part0", &root);
        auto& solid = scene().CreateObject("Solid", &part);
        solid.setLayer(kObstacle);
        solid.AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
        // Set on the root after the parts are attached, so the solid part two levels down moves
        // with it.
        root.setPosition(at);
        return root;
    }
    // A vertical line ten units tall at the given x. The name is more than a label: a crash copies
    // it into collidedEdgeName.
    GameObject& wall(const std::string& name, float x) {
        auto& o = scene().CreateObject(name);
        o.setLayer(kWall);
        o.AddComponent<EdgeCollider2D>().setPoints({{0, -5}, {0, 5}});
        o.setPosition({x, 0, 0});
        return o;
    }
    // The default place is about 0.14 from the origin, well inside the 0.25 + 0.2 = 0.45 at which
    // this circle and the character's touch, so the next step collects it.
    GameObject& pickup(const std::string& name, int layer, Vec3 at = {0.1f, 0.1f, 0}) {
        auto& o = scene().CreateObject(name);
        o.setLayer(layer);
        o.AddComponent<CircleCollider2D>(0.2f).isTrigger = true;
        o.setPosition(at);
        return o;
    }
    // Carries the two scripts that joining the trail has to switch off, besides the collider that
    // pickup() adds.
    GameObject& trailPiece(const std::string& name) {
        auto& o = pickup(name, kTrailPiece);
        o.AddComponent<MegneticEffect>();
        o.AddComponent<TouchingLayers>();
        return o;
    }
    // The count runs from the start of the test, so a test with several cases expects the sum over
    // them.
    int played(int index) const { return sound->allAudio[static_cast<size_t>(index)]->playCount(); }
};

// --- crashes without the shield ---

TEST_F(Contacts, ObstacleHitEndsTheRunAndRecordsTheObstacle) {
    TheGlobals::playingMode = true;
    // A value left from before, which an obstacle crash must not overwrite.
    TheGlobals::collidedEdgeName = "rightEdge";
    // Overlaps the character in x and y but lies one unit away in depth, which contacts don't take
    // into account.
    auto& rock = obstacle("Rock", {0, 0.3f, -1});
    step();
    EXPECT_TRUE(TheGlobals::playerDead);
    EXPECT_FALSE(character->activeSelf());
    EXPECT_TRUE(TheGlobals::playerObject.refersTo(character));
    // The collider that was touched belongs to a grandchild, but what gets recorded is the
    // obstacle's root.
    EXPECT_TRUE(TheGlobals::collidedObstacle.refersTo(&rock));
    EXPECT_EQ(TheGlobals::collidedEdgeName, "rightEdge") << "only a wall crash names the wall";
    EXPECT_TRUE(TheGlobals::playingMode) << "a crash leaves the run flag alone";
    EXPECT_TRUE(hitEffect->activeSelf());
    EXPECT_EQ(hitEffect->position(), character->position());
    EXPECT_EQ(played(SoundManager::kCrash), 1);
    EXPECT_EQ(played(SoundManager::kShieldHit), 0);
    // The step that starts the shake may also count some of it down, so a range is checked rather
    // than exactly 0.2.
    EXPECT_GT(shake->shakeDuration, 0.0f);
    EXPECT_LE(shake->shakeDuration, 0.2f);
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Contacts, WallCrashTakesTheLastPlacedObstacleWithinFifteenUnits) {
    // The last match in placement order wins, not the nearest: of 5, 20, 10 and 30 the one at 10
    // is taken although 5 is closer. The limit is exclusive, so 14.9 counts and 15 does not.
    struct Case {
        std::vector<float> distances;  // of the placed obstacles, in placement order
        int expected;                  // index of the one recorded; -1 keeps the earlier record
    } cases[] = {
        {{5, 20, 10, 30}, 2},
        {{14.9f, 15}, 0},
        {{15, 40}, -1},
        {{}, -1},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        // The previous case's crash switched the character off and marked it dead; both are
        // undone, or the next wall would touch nothing.
        character->SetActive(true);
        TheGlobals::playerDead = false;
        // A new earlier record for each case, so a case without a match can show that the record
        // was kept, not cleared or replaced.
        auto& earlier = scene().CreateObject("earlier crash " + std::to_string(n));
        TheGlobals::collidedObstacle = &earlier;
        // Drops the last case's obstacles from the list. Their objects stay in the scene but have
        // no colliders, so they can't cause a crash themselves.
        pools->ObstaclesUsed.clear();
        std::vector<GameObject*> placed;
        for (float d : c.distances) {
            placed.push_back(&scene().CreateObject("placed"));
            placed.back()->setPosition({0, d, 0});
            pools->ObstaclesUsed.emplace_back(placed.back());
        }
        // Alternates the names, so a name left over from the case before would be noticed.
        const char* name = n % 2 ? "rightEdge" : "leftEdge";
        auto& edge = wall(name, 0.1f);
        step();
        EXPECT_FALSE(character->activeSelf());
        EXPECT_EQ(TheGlobals::collidedEdgeName, name);
        GameObject* want = c.expected < 0 ? &earlier : placed[static_cast<size_t>(c.expected)];
        EXPECT_TRUE(TheGlobals::collidedObstacle.refersTo(want));
        // Takes this wall out of the way, or the next case would have two walls touching the
        // character.
        edge.SetActive(false);
        ++n;
    }
}

// --- the shield ---

TEST_F(Contacts, AbsorbedHitKnocksTheHeadingTowardTheOppositeLimit) {
    // A held touch steers left, so the knock goes to the right limit of −40; without a touch the
    // character swings right and is knocked to 40 on the left.
    struct Case {
        bool held;
        float heading;
    } cases[] = {{true, -40}, {false, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        // Set afresh in each case, because absorbing a hit uses the shield up.
        TheGlobals::shieldEffectFlag = true;
        shieldVisual->SetActive(true);
        shieldHitEffect->SetActive(false);
        player->detectingHold = c.held;
        // A start between the limits and equal to neither, so landing on −40 or 40 has to come
        // from the knock.
        character->setRotation(10);
        auto& rock = obstacle("Rock", {0, 0.3f, -1});
        step();
        EXPECT_TRUE(character->activeSelf());
        EXPECT_FALSE(TheGlobals::playerDead);
        EXPECT_FALSE(shieldVisual->activeSelf());
        EXPECT_NEAR(character->rotation(), c.heading, 1e-4);
        EXPECT_TRUE(shieldHitEffect->activeSelf());
        EXPECT_EQ(shieldHitEffect->position(), character->position());
        rock.SetActive(false);
    }
    EXPECT_EQ(played(SoundManager::kShieldHit), 2);
    EXPECT_EQ(played(SoundManager::kCrash), 0);
}

// The hit starts a wait that clears the shield flag a second later. At 60 frames a second that is
// 60 frames, bracketed here by a look after 57 and another after 61.
TEST_F(Contacts, ShieldLossWaitEndsTheShieldOneSecondAfterTheHit) {
    TheGlobals::shieldEffectFlag = true;
    obstacle("Rock", {0, 0.3f, -1});
    step();
    // Without this the flag would already be clear from the hit, and the wait would have nothing
    // left to show.
    TheGlobals::shieldEffectFlag = true;  // as if the run controller's switch-off had failed
    step(57);
    EXPECT_TRUE(TheGlobals::shieldEffectFlag);
    step(4);
    EXPECT_FALSE(TheGlobals::shieldEffectFlag);
}

// The first hit's wait is still running when a new shield is collected. It must not end the new
// one, so picking up a shield has to make the old wait harmless.
TEST_F(Contacts, ShieldPickedUpJustAfterAnAbsorbedHitStillProtects) {
    TheGlobals::shieldEffectFlag = true;
    auto& rock = obstacle("Rock", {0, 0.3f, -1});
    step();
    // The first rock goes, so that only the second can test the new shield.
    rock.SetActive(false);
    step(30);
    auto& shield = pickup("ShieldPickup", kShield);
    pools->ShieldsUsed.emplace_back(&shield);
    // With the 30 frames before it this makes 91 since the hit, well past the old wait's 60, so
    // its end falls inside this stretch.
    step(61);
    ASSERT_TRUE(TheGlobals::shieldEffectFlag) << "the earlier hit's wait switched the new shield off";
    obstacle("Rock2", {0, 0.3f, -1});
    step();
    EXPECT_TRUE(character->activeSelf());
    EXPECT_FALSE(TheGlobals::playerDead);
}

// Relies on the run controller's shield switch-off clearing the flag at once.
TEST_F(Contacts, SecondHitInTheSameStepAsAnAbsorbedOneCrashes) {
    TheGlobals::shieldEffectFlag = true;
    TheGlobals::powerupFlag = true;
    shieldVisual->SetActive(true);
    // The two obstacles overlap the character from above and below, so both contacts arrive in one
    // physics step. The first uses up the shield and the second finds none, which is why one sound
    // of each kind is expected and the second rock is recorded.
    obstacle("First", {0, 0.3f, -1});
    auto& second = obstacle("Second", {0, -0.3f, -1});
    step();
    EXPECT_EQ(played(SoundManager::kShieldHit), 1);
    EXPECT_EQ(played(SoundManager::kCrash), 1);
    EXPECT_TRUE(TheGlobals::playerDead);
    EXPECT_FALSE(character->activeSelf());
    EXPECT_TRUE(TheGlobals::collidedObstacle.refersTo(&second));
}

// --- pickups ---

TEST_F(Contacts, GemAddsOneToTheSavedBalanceAndGoesBackToItsPool) {
    // The last case sits at the largest 32-bit value: adding one must leave it there rather than
    // wrap round to a negative balance.
    struct Case {
        int32_t before, after;
    } cases[] = {{5, 6}, {0, 1}, {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        GamePreferences::SetGems(c.before);
        // Each gem lies 0.1 higher than the one before, still within touch, so an effect left at
        // the previous gem's place would be caught.
        Vec3 at{0.1f, 0.1f * static_cast<float>(n), 0};
        auto& gem = pickup("Gem", kGem, at);
        // The used list is filled by hand, as the spawner would have it for a gem on the track;
        // collecting then has to move the gem from this list to the unused one.
        pools->GemsUsed.emplace_back(&gem);
        step();
        EXPECT_EQ(GamePreferences::Gems(), c.after);
        EXPECT_FALSE(gem.activeSelf());
        EXPECT_TRUE(holds(pools->GemsUnused, gem));
        EXPECT_FALSE(holds(pools->GemsUsed, gem));
        EXPECT_EQ(gem.position(), pools->UnusedObjectPos);
        EXPECT_TRUE(gemEffect->activeSelf());
        EXPECT_EQ(gemEffect->position(), at) << "shown where the gem was picked up";
        ++n;
    }
    EXPECT_EQ(played(SoundManager::kGem), 3);
}

TEST_F(Contacts, CharacterSwitchedOnOverAGemCollectsItBeforeItsFirstFrame) {
    // The run's set-up switches the chosen character on; its contacts come before its first
    // frame step in the next frame.
    auto& chosen = scene().CreateObject("Player 2");
    // Given the same layer and collider as the fixture's character, so it can make contacts. It is
    // switched off before any frame has run, so its script has not had a first frame.
    chosen.setLayer(kPlayer);
    chosen.AddComponent<CircleCollider2D>(0.25f);
    chosen.AddComponent<PlayerManager>();
    // Ten units from the fixture's character, so only this one can reach the gem at 10.1.
    chosen.setPosition({10, 0, 0});
    chosen.SetActive(false);
    auto& gem = pickup("Gem", kGem, {10.1f, 0, 0});
    pools->GemsUsed.emplace_back(&gem);
    // A frame with the chosen character still off leaves the gem alone; the contact comes in the
    // step after it is switched on.
    step();
    chosen.SetActive(true);
    step();
    EXPECT_TRUE(holds(pools->GemsUnused, gem));
    EXPECT_FALSE(holds(pools->GemsUsed, gem));
    EXPECT_TRUE(errors().empty()) << errors().front();
}

// A collected piece stays active, because it is now part of the trail. What goes is its life as a
// pickup: without its collider it can't be collected twice, and without the magnet script it can't
// be pulled away from its place.
TEST_F(Contacts, TrailPieceJoinsTheTrailAndLeavesTheTrack) {
    auto& piece = trailPiece("Piece");
    step();
    ASSERT_EQ(run->segments.size(), 1u);
    EXPECT_TRUE(run->segments.back().refersTo(&piece));
    EXPECT_FALSE(piece.GetComponent<CircleCollider2D>()->enabled());
    EXPECT_FALSE(piece.GetComponent<MegneticEffect>()->enabled());
    auto* overlap = piece.GetComponent<TouchingLayers>();
    EXPECT_TRUE(overlap->segmentPicked);
    EXPECT_FALSE(overlap->enabled());
    EXPECT_TRUE(piece.activeSelf());
    EXPECT_EQ(played(SoundManager::kSegment), 1);
}

TEST_F(Contacts, FourteenthTrailPieceIsDroppedAtOnce) {
    std::vector<GameObject*> trail;
    // Thirteen is a full trail. These stand-alone pieces are put at x = 20, out of the character's
    // reach, and have no colliders.
    for (int i = 0; i < 13; ++i) {
        trail.push_back(&scene().CreateObject("Trail" + std::to_string(i)));
        trail.back()->setPosition({20, static_cast<float>(i), 0});
        run->segments.emplace_back(trail.back());
    }
    // Kept as a handle rather than a reference, because the piece is destroyed during the step and
    // only a handle can be asked afterwards whether it is alive.
    ObjectHandle piece = &trailPiece("Fourteenth");
    step();
    ASSERT_EQ(run->segments.size(), 13u);
    // The full trail has to keep the same pieces in the same order, not push an old one out for
    // the new.
    for (size_t i = 0; i < trail.size(); ++i) EXPECT_TRUE(run->segments[i].refersTo(trail[i])) << i;
    EXPECT_FALSE(piece.alive()) << "the piece beyond the thirteenth is destroyed";
    EXPECT_EQ(played(SoundManager::kSegment), 1);
}

// Relies on the run controller's score step.
TEST_F(Contacts, FourteenthTrailPieceStillScores) {
    // One piece adds the score factor once, so a factor of 3 gives a score of 3 even though the
    // trail has no room for the piece.
    run->scoreFactor = 3;
    for (int i = 0; i < 13; ++i) run->segments.emplace_back(&scene().CreateObject("Trail" + std::to_string(i)));
    trailPiece("Fourteenth");
    step();
    EXPECT_EQ(run->playScore, 3);
    EXPECT_EQ(run->segments.size(), 13u);
}

TEST_F(Contacts, MagnetStartsItsPowerUp) {
    // Raised beforehand so that clearing it is visible: the pickup has to mark that no magnet is
    // out on the track any more.
    TheGlobals::megnetInstantiated = true;
    auto& magnet = pickup("Magnet", kMagnet);
    pools->MegnetsUsed.emplace_back(&magnet);
    step();
    EXPECT_TRUE(TheGlobals::MegnetEffectFlag);
    EXPECT_TRUE(TheGlobals::powerupFlag);
    EXPECT_FALSE(TheGlobals::megnetInstantiated);
    EXPECT_FALSE(TheGlobals::shieldEffectFlag);
    EXPECT_FALSE(magnet.activeSelf());
    EXPECT_TRUE(holds(pools->MegnetsUnused, magnet));
    EXPECT_FALSE(holds(pools->MegnetsUsed, magnet));
    EXPECT_TRUE(magnetEffect->activeSelf());
    EXPECT_EQ(magnetEffect->position(), (Vec3{0.1f, 0.1f, 0}));
    EXPECT_EQ(played(SoundManager::kPowerUp), 1);
}

TEST_F(Contacts, ShieldStartsItsPowerUpAndShowsOnTheCharacter) {
    // Raised for the same reason as in the magnet test. The shield must leave the magnet's flag
    // alone, as the two power-ups are tracked separately.
    TheGlobals::shieldInstantiated = true;
    auto& shield = pickup("ShieldPickup", kShield);
    pools->ShieldsUsed.emplace_back(&shield);
    step();
    EXPECT_TRUE(TheGlobals::shieldEffectFlag);
    EXPECT_TRUE(TheGlobals::powerupFlag);
    EXPECT_FALSE(TheGlobals::shieldInstantiated);
    EXPECT_FALSE(TheGlobals::MegnetEffectFlag);
    EXPECT_TRUE(shieldVisual->activeSelf());
    EXPECT_FALSE(shield.activeSelf());
    EXPECT_TRUE(holds(pools->ShieldsUnused, shield));
    EXPECT_FALSE(holds(pools->ShieldsUsed, shield));
    EXPECT_TRUE(shieldEffect->activeSelf());
    EXPECT_EQ(played(SoundManager::kPowerUp), 1);
}

// All four pickups lie at one point and are collected in a single step with the sound script and
// effects gone. Each must still do its work, and missing helpers must not raise an error that
// stops the rest.
TEST_F(Contacts, PickupsAreCollectedWithoutASoundScriptOrEffects) {
    TheGlobals::sManager.reset();
    for (auto* h : {&player->GemCollectionEffect, &player->megnetCollectionEffect, &player->shieldCollectionEffect})
        h->reset();
    // The balance is saved outside the scene, so it is set to a known value before the gem is
    // counted.
    GamePreferences::SetGems(0);
    auto& gem = pickup("Gem", kGem);
    auto& magnet = pickup("Magnet", kMagnet);
    auto& shield = pickup("ShieldPickup", kShield);
    auto& piece = trailPiece("Piece");
    step();
    EXPECT_EQ(GamePreferences::Gems(), 1);
    EXPECT_TRUE(holds(pools->GemsUnused, gem));
    EXPECT_TRUE(holds(pools->MegnetsUnused, magnet));
    EXPECT_TRUE(holds(pools->ShieldsUnused, shield));
    EXPECT_TRUE(TheGlobals::MegnetEffectFlag);
    EXPECT_TRUE(TheGlobals::shieldEffectFlag);
    ASSERT_EQ(run->segments.size(), 1u);
    EXPECT_TRUE(run->segments[0].refersTo(&piece));
    // The sources still exist and are only out of the pickups' reach, so their counts must stay at
    // zero.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(played(i), 0) << i;
    EXPECT_TRUE(errors().empty()) << errors().front();
}

}  // namespace
}  // namespace fl::test
