/*
 * Turns the view's bottom-left and top-right corners into world points and stands one straight
 * edge collider on each side between their heights, leaving both in TheGlobals.
 */
#include "run/BoundryColliders.h"

#include "core/TheGlobals.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "run/ContactLayers.h"

namespace fl {

void BoundryColliders::GenerateCollidersAcrossScreen() {
    _cam = scene().mainCamera();
    if (!_cam) {
        Log::Error("BoundryColliders: no main camera, no walls built");
        return;
    }
    // The corners depend on the camera's size, which CameraSizeManager fits in Awake; this runs
    // from Start, so the walls meet the fitted view.
    Vec3 bl = _cam->ViewportToWorldPoint({0, 0, _cam->nearClipPlane}, screen());
    Vec3 tr = _cam->ViewportToWorldPoint({1, 1, _cam->nearClipPlane}, screen());
    auto build = [&](const char* name, Vec2 a, Vec2 b) -> EdgeCollider2D& {
        GameObject& wall = scene().CreateObject(name);
        auto& edge = wall.AddComponent<EdgeCollider2D>();
        edge.setPoints({a, b});
        wall.setLayer(contact::kWall);
        wall.SetParent(&_cam->gameObject(), true);
        return edge;
    };
    TheGlobals::leftEdge = &build(contact::kLeftEdge, {bl.x, bl.y}, {bl.x, tr.y});
    TheGlobals::rightEdge = &build(contact::kRightEdge, {tr.x, tr.y}, {tr.x, bl.y});
}

}  // namespace fl
