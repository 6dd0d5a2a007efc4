/*
 * Builds the bot's picture of one frame from live scene objects. Look copies the character's
 * motion and steering limits, takes the camera's rectangle as the view, finds the side walls, then
 * gathers obstacle boxes and pickup circles that overlap that view. Inactive objects and disabled
 * colliders are passed over. The result holds plain world-space values, so plans can be played
 * forward on it without touching the scene.
 */
#include "app/AutoplaySight.h"

#include <algorithm>

#include "core/TheGlobals.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/physics/Collider2D.h"
#include "run/ContactLayers.h"
#include "run/ObstacleSpawner.h"
#include "run/PlayerManager.h"
#include "run/TouchingLayers.h"

namespace fl::app {

namespace {
// Relative worths: the pilot multiplies them by its own pickup weight of 0.6, so a trail piece
// adds 0.6 to a plan's score and a magnet 0.24, and only when the plan keeps enough room.
constexpr float kTrailPieceWorth = 1.0f;
constexpr float kShieldWorth = 0.8f;
constexpr float kGemWorth = 0.6f;
constexpr float kMagnetWorth = 0.4f;

// The box around a collider's rectangle, wherever its object is turned or scaled.
AutoplayBox worldBox(const GameObject& part, const BoxCollider2D& box) {
    Vec2 h = box.size() * 0.5f;
    Vec2 o = box.offset;
    // Starts inside out so that the first corner sets both bounds. A turned part gets a box larger
    // than itself: 2 by 1 at 45 degrees, unscaled, becomes about 2.12 by 2.12, so the bot errs
    // toward keeping clear.
    AutoplayBox b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{-h.x, h.y}, Vec2{h.x, h.y}}) {
        Vec3 w = part.TransformPoint({o.x + corner.x, o.y + corner.y, 0});
        b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y)};
        b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y)};
    }
    return b;
}

std::optional<float> wallX(const Handle<EdgeCollider2D>& edge, const Scene& scene) {
    const EdgeCollider2D* e = edge.getOrNull();
    if (!e || &e->scene() != &scene || e->points().empty()) return std::nullopt;
    // Only the edge's first point is read, which stands for the whole wall as long as the wall
    // runs straight up the slope.
    Vec2 p = e->points().front() + e->offset;
    return e->gameObject().TransformPoint({p.x, p.y, 0}).x;
}

void addPickups(AutoplaySight& sight, const ObjectList& placed, float worth) {
    for (const ObjectHandle& h : placed) {
        const GameObject* o = h.getOrNull();
        if (!o || !o->activeInHierarchy()) continue;
        const auto* circle = o->GetComponent<CircleCollider2D>();
        if (!circle || !circle->enabled()) continue;
        // A segment already picked can still be active in the list; leaving it out keeps the bot
        // from steering back for it.
        if (const auto* overlap = o->GetComponent<TouchingLayers>(); overlap && overlap->segmentPicked) continue;
        Vec3 p = o->position();
        float r = circle->radius() * o->lossyScale().x;
        AutoplayBox around{{p.x - r, p.y - r}, {p.x + r, p.y + r}};
        if (around.overlaps(sight.view)) sight.pickups.push_back({{p.x, p.y}, r, worth});
    }
}
}  // namespace

std::optional<AutoplaySight> AutoplaySight::Look(const Camera& camera, const ObstacleSpawner* spawner,
                                                 const GameObject* character, const Screen& screen) {
    if (!character || !character->activeInHierarchy()) return std::nullopt;
    const auto* pm = character->GetComponent<PlayerManager>();
    if (!pm) return std::nullopt;

    AutoplaySight s;
    Vec3 p = character->position();
    s.position = {p.x, p.y};
    s.heading = character->rotation();
    s.speed = pm->translationSpeed();
    s.maxSpeed = pm->maxSpeed();
    s.leftMaxAngle = pm->leftMaxAngle;
    s.rightMaxAngle = pm->rightMaxAngle;
    s.rotationSpeed = pm->rotationSpeed;
    // Without a circle collider the radius stays 0, and the pilot then measures room from the
    // character's centre point.
    if (const auto* body = character->GetComponent<CircleCollider2D>())
        s.radius = body->radius() * character->lossyScale().x;

    Vec3 c = camera.gameObject().position();
    float hw = camera.halfWidth(screen), hh = camera.orthographicSize;
    s.view = {{c.x - hw, c.y - hh}, {c.x + hw, c.y + hh}};
    const Scene& scene = character->scene();
    // A wall that is missing, has no points or belongs to another scene is replaced by the view's
    // edge, so the pilot has a limit on both sides.
    s.wallLeft = wallX(TheGlobals::leftEdge, scene).value_or(s.view.min.x);
    s.wallRight = wallX(TheGlobals::rightEdge, scene).value_or(s.view.max.x);

    if (!spawner) return s;
    for (const ObjectHandle& h : spawner->ObstaclesUsed) {
        const GameObject* root = h.getOrNull();
        if (!root || !root->activeInHierarchy()) continue;
        // Only direct children on the obstacle layer count as solid; the root itself is not
        // measured.
        for (const GameObject* part : root->children()) {
            if (part->layer() != contact::kObstacle || !part->activeInHierarchy()) continue;
            const auto* box = part->GetComponent<BoxCollider2D>();
            if (!box || !box->enabled()) continue;
            AutoplayBox b = worldBox(*part, *box);
            if (b.overlaps(s.view)) s.obstacles.push_back(b);
        }
    }
    // The order matters when much is in view: the pilot looks at the first 32 pickups only, so the
    // kinds worth most go in first.
    addPickups(s, spawner->currentSegments, kTrailPieceWorth);
    addPickups(s, spawner->ShieldsUsed, kShieldWorth);
    addPickups(s, spawner->GemsUsed, kGemWorth);
    addPickups(s, spawner->MegnetsUsed, kMagnetWorth);
    return s;
}

}  // namespace fl::app
