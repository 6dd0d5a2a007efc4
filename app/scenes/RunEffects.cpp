#include "app/scenes/RunEffects.h"

#include <cstdint>

#include "app/scenes/RunHudLayout.h"
#include "app/scenes/RunTuning.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace fl::app {

namespace {

// Draw order in the world: bursts over the character (20) and its shield (21); the near
// snow over everything, the far snow just above the ground, the glow under the obstacles.
constexpr int kBurstOrder = 30;
constexpr int kNearSnowOrder = 40;
constexpr int kFarSnowOrder = -80;
constexpr int kFlareOrder = -85;

// The camera fit keeps the view 2 × 1280 / 720 units wide, the canvas 720 reference pixels.
constexpr float kViewWidthUnits = 2 * 1280.0f / 720.0f;
constexpr float kUnitsPerReferencePixel = kViewWidthUnits / 720.0f;

// Snow is born just above the tallest view (9:19.5 shows 3.85 units above the centre) and
// lives long enough to fall past its bottom.
constexpr float kSnowBirthY = 4.1f;
constexpr float kSnowWidth = kViewWidthUnits + 0.6f;

struct Burst {
    const char* name;
    const char* sprite;
    int count;
    Vec2 lifetime;
    Vec2 speed;
    Vec2 size;
    Vec2 spin;
    Color from;
    Color to;
    // Extra particles per second over `duration` (a sparkle that lingers).
    float rate = 0;
    float duration = 0.05f;
    Vec2 gravity{};
    float spread = 360;
    // Shown while the game is frozen (the crash just before the freeze, the revival).
    bool realTime = false;
    uint32_t seed;
};

constexpr Burst kGem{.name = "GemCollectionEffect", .sprite = "effects/sparkle", .count = 12,
                     .lifetime = {0.3f, 0.5f}, .speed = {0.6f, 1.4f}, .size = {0.06f, 0.14f}, .spin = {-180, 180},
                     .from = Color::Rgba8(255, 214, 90), .to = Color::Rgba8(255, 240, 170, 0), .seed = 1};
constexpr Burst kMagnet{.name = "megnetCollectionEffect", .sprite = "effects/star", .count = 14,
                        .lifetime = {0.35f, 0.6f}, .speed = {0.8f, 1.6f}, .size = {0.08f, 0.16f},
                        .spin = {-200, 200}, .from = Color::Rgba8(240, 96, 96),
                        .to = Color::Rgba8(255, 210, 210, 0), .seed = 2};
constexpr Burst kShield{.name = "shieldCollectionEffect", .sprite = "effects/sparkle", .count = 16,
                        .lifetime = {0.35f, 0.6f}, .speed = {0.8f, 1.6f}, .size = {0.08f, 0.16f},
                        .spin = {-200, 200}, .from = Color::Rgba8(60, 170, 250),
                        .to = Color::Rgba8(190, 232, 255, 0), .seed = 3};
// Snow thrown up by the crash, a shade bluer than the slope so it reads on it; it runs on
// real time because the game freezes 1.3 s later.
constexpr Burst kHit{.name = "PlayerHitEffect", .sprite = "effects/puff", .count = 14, .lifetime = {0.5f, 0.9f},
                     .speed = {0.4f, 1.6f}, .size = {0.14f, 0.3f}, .spin = {-90, 90},
                     .from = Color::Rgba8(196, 216, 240, 245), .to = Color::Rgba8(225, 238, 250, 0),
                     .realTime = true, .seed = 4};
// A ring: every spark at the same speed.
constexpr Burst kShieldHit{.name = "PlayerShieldHitEffect", .sprite = "effects/sparkle", .count = 24,
                           .lifetime = {0.3f, 0.3f}, .speed = {1.8f, 1.8f}, .size = {0.08f, 0.1f},
                           .spin = {0, 0}, .from = Color::Rgba8(120, 220, 255),
                           .to = Color::Rgba8(200, 240, 255, 0), .seed = 5};
// Rising gold stars while the revived character waits, frozen, for the countdown.
constexpr Burst kRevive{.name = "PlayerreviveEffect", .sprite = "effects/star", .count = 16,
                        .lifetime = {0.6f, 1.0f}, .speed = {0.2f, 0.9f}, .size = {0.08f, 0.18f},
                        .spin = {-120, 120}, .from = Color::Rgba8(255, 220, 110),
                        .to = Color::Rgba8(255, 245, 200, 0), .rate = 30, .duration = 0.5f, .gravity = {0, 0.6f},
                        .realTime = true, .seed = 6};

struct Loop {
    const char* name;
    const char* sprite;
    float rate;
    Vec2 lifetime;
    Vec2 speed;
    float direction;
    float spread;
    Vec2 size;
    Vec2 spin;
    Vec2 area;
    Color from;
    Color to;
    int order;
    uint32_t seed;
};

// Big near flakes drifting slightly sideways, small far ones slower and paler.
constexpr Loop kNearSnow{.name = "SnowFall", .sprite = "effects/snowflake", .rate = 9, .lifetime = {10, 12},
                         .speed = {0.8f, 1.1f}, .direction = -97, .spread = 16, .size = {0.1f, 0.18f},
                         .spin = {-60, 60}, .area = {kSnowWidth, 0.1f}, .from = Color::White(),
                         .to = Color::Rgba8(255, 255, 255, 180), .order = kNearSnowOrder, .seed = 11};
constexpr Loop kFarSnow{.name = "SnowFall2", .sprite = "effects/snowflake", .rate = 10, .lifetime = {16, 18},
                        .speed = {0.45f, 0.6f}, .direction = -92, .spread = 10, .size = {0.04f, 0.08f},
                        .spin = {-30, 30}, .area = {kSnowWidth, 0.1f}, .from = Color::Rgba8(200, 222, 245, 220),
                        .to = Color::Rgba8(200, 222, 245, 160), .order = kFarSnowOrder, .seed = 12};
// A soft, slowly shimmering glow behind the logo: large overlapping flares fading out.
constexpr Loop kFlare{.name = "FlareParticle", .sprite = "effects/flare", .rate = 1.2f, .lifetime = {2.5f, 3.5f},
                      .speed = {0.02f, 0.08f}, .direction = 90, .spread = 360, .size = {2.6f, 3.2f},
                      .spin = {-8, 8}, .area = {0.3f, 0.1f}, .from = Color::Rgba8(255, 240, 190, 190),
                      .to = Color::Rgba8(255, 246, 214, 0), .order = kFlareOrder, .seed = 13};

GameObject& buildBurst(Scene& scene, const Burst& b) {
    GameObject& o = scene.CreateObject(b.name);
    auto& p = o.AddComponent<ParticleSystem>();
    p.sprite = b.sprite;
    p.burst = b.count;
    p.rate = b.rate;
    p.duration = b.duration;
    p.lifetime = b.lifetime;
    p.speed = b.speed;
    p.spread = b.spread;
    p.size = b.size;
    p.spin = b.spin;
    p.gravity = b.gravity;
    p.startColor = b.from;
    p.endColor = b.to;
    p.unscaledTime = b.realTime;
    p.seed = b.seed;
    p.sortingOrder = kBurstOrder;
    o.setPosition({0, tuning::kParkedY, 0});
    o.SetActive(false);
    return o;
}

GameObject& buildLoop(Scene& scene, GameObject& camera, const Loop& l, Vec2 at) {
    GameObject& o = scene.CreateObject(l.name, &camera);
    // In front of the ground, which sits 10 behind the camera.
    o.setLocalPosition({at.x, at.y, 9});
    auto& p = o.AddComponent<ParticleSystem>();
    p.sprite = l.sprite;
    p.loop = true;
    p.prewarm = true;
    p.rate = l.rate;
    p.lifetime = l.lifetime;
    p.speed = l.speed;
    p.direction = l.direction;
    p.spread = l.spread;
    p.size = l.size;
    p.spin = l.spin;
    p.emitArea = l.area;
    p.startColor = l.from;
    p.endColor = l.to;
    p.sortingOrder = l.order;
    p.seed = l.seed;
    return o;
}

}  // namespace

RunEffects BuildRunEffects(Scene& scene, GameObject& camera) {
    RunEffects e;
    e.gemCollected = &buildBurst(scene, kGem);
    e.magnetCollected = &buildBurst(scene, kMagnet);
    e.shieldCollected = &buildBurst(scene, kShield);
    e.playerHit = &buildBurst(scene, kHit);
    e.shieldHit = &buildBurst(scene, kShieldHit);
    e.revive = &buildBurst(scene, kRevive);

    e.snowFall = &buildLoop(scene, camera, kNearSnow, {0, kSnowBirthY});
    e.snowFall2 = &buildLoop(scene, camera, kFarSnow, {0, kSnowBirthY});
    e.flare = &buildLoop(scene, camera, kFlare, {0, layout::start::kLogo.pos.y * kUnitsPerReferencePixel});
    return e;
}

}  // namespace fl::app
