#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Platform.h"

namespace fl {

float Camera::aspect(const Screen& screen) const {
    return screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.0f;
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport, const Screen& screen) const {
    Vec3 c = gameObject().position();
    float hh = orthographicSize, hw = halfWidth(screen);
    return {c.x + (viewport.x * 2 - 1) * hw, c.y + (viewport.y * 2 - 1) * hh, c.z + viewport.z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world, const Screen& screen) const {
    Vec3 c = gameObject().position();
    float hh = orthographicSize, hw = halfWidth(screen);
    float vx = (world.x - c.x) / (2 * hw) + 0.5f;
    float vy = (world.y - c.y) / (2 * hh) + 0.5f;
    return {vx * screen.width, (1 - vy) * screen.height};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 pixel, const Screen& screen) const {
    float vx = screen.width > 0 ? pixel.x / screen.width : 0.5f;
    float vy = screen.height > 0 ? 1 - pixel.y / screen.height : 0.5f;
    return ViewportToWorldPoint({vx, vy, 0}, screen);
}

}  // namespace fl
