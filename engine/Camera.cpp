/*
 * Converts viewport coordinates to world ones, deriving the view's width from its half-height and
 * the screen's shape.
 */
#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Platform.h"

namespace fl {

float Camera::aspect(const Screen& screen) const {
    return screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.0f;
}

// With half-width 10, viewport x 0.75 lands 5 units right of centre.
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport, const Screen& screen) const {
    Vec3 c = gameObject().position();
    float hh = orthographicSize, hw = halfWidth(screen);
    return {c.x + (viewport.x * 2 - 1) * hw, c.y + (viewport.y * 2 - 1) * hh, c.z + viewport.z};
}

}  // namespace fl
