/*
 * Each frame of a live run turns the character, moves it along its heading, records where it ended
 * up and places the collected pieces on that record. The position must be recorded before the
 * pieces are drawn, because their distances are measured back from the newest point. Trimming
 * shortens the same record from its old end.
 */
#include "run/PlayerManager.h"

#include <algorithm>
#include <cmath>

#include "core/TheGlobals.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "flow/GameplayController.h"
#include "run/ObstacleSpawner.h"

namespace fl {

namespace {
// The path kept is trimmed once it holds this many points; trimming keeps only what the
// longest trail can reach, so the record stays small over an hour of play.
constexpr size_t kTrimAt = 4096;
constexpr int kLongestTrail = 14;
}  // namespace

void PlayerManager::Start() { _spawner = scene().FindFirst<ObstacleSpawner>(); }

void PlayerManager::Update() {
    if (!TheGlobals::playingMode) return;

    if (input().touchHeld()) detectingHold = true;
    if (input().touchReleased()) detectingHold = false;

    float target = detectingHold ? leftMaxAngle : rightMaxAngle;
    // Capped at 1 so a long frame lands on the limit: at speed 5, a 0.25 s frame gives 1.25, taken
    // as 1.
    float t = std::clamp(time().deltaTime * rotationSpeed, 0.0f, 1.0f);
    gameObject().setRotation(SlerpAngle(gameObject().rotation(), target, t));
    if (!detectingHold && !TheGlobals::changingDirection) TheGlobals::changingDirection = true;

    if (time().timeScale > 0 && _translationSpeed < _Maxspeed) _translationSpeed += 0.01f;

    gameObject().Translate({0, _translationSpeed * time().deltaTime, 0});
    addPoint(gameObject().position());
    drawSegments();
}

void PlayerManager::addPoint(Vec3 point) {
    points.push_back(point);
    if (points.size() >= kTrimAt) trimPath();
}

// Walks from the newest point back until the summed length passes the distance, then steps forward
// from the older point by the excess. With points at y 0, 1, 2 and distance 1.5, the sum reaches 2
// and the result is y 0.5. A path no longer than the distance gives the origin.
PathPoint PlayerManager::moveAlongPath(float distance) const {
    float sum = 0;
    for (size_t i = points.size(); i-- > 0;) {
        if (i == 0) break;
        Vec3 older = points[i - 1], newer = points[i];
        sum += Vec3::Distance(older, newer);
        if (sum > distance) {
            Vec3 p = older + (newer - older).normalized() * (sum - distance);
            Vec3 d = (newer - p).normalized();
            float rotation = -std::atan2(d.x, d.y) * kRad2Deg;
            return PathPoint(rotation, p);
        }
    }
    return PathPoint(0, Vec3{0, 0, 0});
}

void PlayerManager::drawSegments() {
    auto* controller = GameplayController::instance.getOrNull();
    if (!controller) return;
    auto& segments = controller->segments;
    for (size_t i = 0; i < segments.size(); ++i) {
        float distance = distanceFromArrow + distanceFromSegment * static_cast<float>(i + 1);
        segments[i]->setPosition(moveAlongPath(distance).positionAtPoint());
    }
}

void PlayerManager::trimPath() {
    // With the default spacings this is 0.35 + 0.3 * 15 = 4.85, one spacing beyond the fourteenth
    // piece at 4.55.
    float reach = distanceFromArrow + distanceFromSegment * (kLongestTrail + 1);
    float sum = 0;
    size_t keepFrom = 0;
    for (size_t i = points.size() - 1; i > 0; --i) {
        sum += Vec3::Distance(points[i - 1], points[i]);
        if (sum > reach) {
            keepFrom = i - 1;
            break;
        }
    }
    // Repeated positions (a long pause) add nothing to the walk, so one of each run is enough.
    std::vector<Vec3> kept;
    kept.reserve(points.size() - keepFrom);
    for (size_t i = keepFrom; i < points.size(); ++i)
        if (kept.empty() || !(kept.back() == points[i]) || i + 1 == points.size()) kept.push_back(points[i]);
    points.swap(kept);
}

}  // namespace fl
