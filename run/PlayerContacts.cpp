// The character's contacts: solid hits with obstacles and walls (a crash, absorbed while the
// shield runs) and the pickups it runs through.
#include <cstdint>
#include <limits>

#include "audio/SoundManager.h"
#include "core/GamePreferences.h"
#include "core/TheGlobals.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "flow/GameplayController.h"
#include "run/CameraShake.h"
#include "run/ContactLayers.h"
#include "run/MegneticEffect.h"
#include "run/ObstacleSpawner.h"
#include "run/PlayerManager.h"
#include "run/TouchingLayers.h"

namespace fl {

namespace {

// After a wall crash, the obstacle to clear away for a continue is the last placed one this near.
constexpr float kWallCrashObstacleReach = 15;
// Fast enough that the bounce lands on the opposite limit within any ordinary frame.
constexpr float kBounceRate = 200;
constexpr float kShieldLossDelay = 1;
constexpr float kCrashShakeSeconds = 0.2f;
// Time units of a picked-up shield: 15 s of play.
constexpr float kPickedShieldTime = 30;

// Scenes without a sound script (and tests) play on silently.
void playEffect(int index) {
    if (SoundManager* sound = TheGlobals::sManager.getOrNull()) sound->Play(index);
}

// The effects end by themselves; one the scene leaves unset is simply not shown. One still
// playing (coins collected in quick succession) starts over at the new place.
void showEffectAt(const ObjectHandle& effect, Vec3 where) {
    if (GameObject* e = effect.getOrNull()) {
        e->setPosition(where);
        if (e->activeSelf()) e->SetActive(false);
        e->SetActive(true);
    }
}

GameplayController& controller() { return *GameplayController::instance; }
}  // namespace

ObstacleSpawner& PlayerManager::spawner() {
    if (!_spawner) _spawner = scene().FindFirst<ObstacleSpawner>();
    return *_spawner;
}

void PlayerManager::OnCollisionEnter2D(Collision2D& collision) {
    int layer = collision.gameObject.layer();
    if (layer == contact::kObstacle || layer == contact::kWall) PlayerCrashEffect(collision);
}

void PlayerManager::OnTriggerEnter2D(Collider2D& other) {
    switch (other.gameObject().layer()) {
        case contact::kGem: TriggeringGems(other); break;
        case contact::kTrailPiece: TriggeringSegments(other); break;
        case contact::kMagnet: TriggeringMegnets(other); break;
        case contact::kShield: TriggeringShield(other); break;
        default: break;
    }
}

void PlayerManager::PlayerCrashEffect(Collision2D& collision) {
    GameObject& self = gameObject();
    if (TheGlobals::shieldEffectFlag) {
        shieldLoss = StartCoroutine(DeactivateShield());
        self.child(0).SetActive(false);
        playEffect(SoundManager::kShieldHit);
        showEffectAt(PlayerShieldHitEffect, self.position());
        controller().TurnOffShieldEffect();
        // Knocked toward the limit opposite to the one the touch is steering for; the next
        // frame's steering swings it back.
        float target = detectingHold ? rightMaxAngle : leftMaxAngle;
        self.setRotation(SlerpAngle(self.rotation(), target, time().deltaTime * kBounceRate));
        return;
    }

    playEffect(SoundManager::kCrash);
    TheGlobals::playerDead = true;
    showEffectAt(PlayerHitEffect, self.position());
    controller().GameOver();
    self.SetActive(false);
    Camera* camera = scene().mainCamera();
    if (CameraShake* shake = camera ? camera->gameObject().GetComponent<CameraShake>() : nullptr)
        shake->ShakeCamera(kCrashShakeSeconds);
    else
        Log::Error("PlayerManager: no CameraShake on the main camera to shake at the crash");
    TheGlobals::playerObject = &self;

    if (collision.gameObject.layer() == contact::kWall) {
        TheGlobals::collidedEdgeName = collision.gameObject.name();
        for (const ObjectHandle& placed : spawner().ObstaclesUsed) {
            GameObject* obstacle = placed.getOrNull();
            if (obstacle && Vec3::Distance(obstacle->position(), self.position()) < kWallCrashObstacleReach)
                TheGlobals::collidedObstacle = placed;
        }
    } else {
        TheGlobals::collidedObstacle = &collision.collider.gameObject().root();
    }
}

Routine PlayerManager::DeactivateShield() {
    // Absorbing a hit has already switched the shield off through the run controller; this
    // makes sure it is off even if that switch-off failed.
    co_await WaitForSeconds(kShieldLossDelay);
    TheGlobals::shieldEffectFlag = false;
}

void PlayerManager::TriggeringGems(Collider2D& other) {
    GameObject& gem = other.gameObject();
    int32_t gems = GamePreferences::Gems();
    GamePreferences::SetGems(gems < std::numeric_limits<int32_t>::max() ? gems + 1 : gems);
    gem.SetActive(false);
    showEffectAt(GemCollectionEffect, gem.position());
    playEffect(SoundManager::kGem);
    ObstacleSpawner& pools = spawner();
    pools.ResetUsedCollection(pools.GemsUnused, pools.GemsUsed, gem);
}

void PlayerManager::TriggeringSegments(Collider2D& other) {
    GameObject& piece = other.gameObject();
    other.setEnabled(false);
    GameplayController& run = controller();
    run.DisplayScore();
    playEffect(SoundManager::kSegment);
    run.segments.emplace_back(&piece);
    // From now on the trail places the piece; neither the pull nor the overlap check may move
    // or hide it.
    if (auto* pull = piece.GetComponent<MegneticEffect>()) pull->setEnabled(false);
    if (auto* overlap = piece.GetComponent<TouchingLayers>()) {
        overlap->segmentPicked = true;
        overlap->setEnabled(false);
    }
    run.ManageSegments();
}

void PlayerManager::TriggeringMegnets(Collider2D& other) {
    GameObject& magnet = other.gameObject();
    playEffect(SoundManager::kPowerUp);
    magnet.SetActive(false);
    showEffectAt(megnetCollectionEffect, magnet.position());
    TheGlobals::MegnetEffectFlag = true;
    TheGlobals::powerupFlag = true;
    TheGlobals::megnetInstantiated = false;
    controller().TurnOnMegneticEffect();
    ObstacleSpawner& pools = spawner();
    pools.ResetUsedCollection(pools.MegnetsUnused, pools.MegnetsUsed, magnet);
}

void PlayerManager::TriggeringShield(Collider2D& other) {
    GameObject& shield = other.gameObject();
    playEffect(SoundManager::kPowerUp);
    shield.SetActive(false);
    showEffectAt(shieldCollectionEffect, shield.position());
    // A shield picked up just after a hit was absorbed must not be switched off by that
    // hit's shield-loss wait.
    shieldLoss.stop();
    TheGlobals::shieldEffectFlag = true;
    TheGlobals::powerupFlag = true;
    TheGlobals::shieldInstantiated = false;
    controller().TurnOnShieldEffect(kPickedShieldTime);
    gameObject().child(0).SetActive(true);
    ObstacleSpawner& pools = spawner();
    pools.ResetUsedCollection(pools.ShieldsUnused, pools.ShieldsUsed, shield);
}

}  // namespace fl
