#pragma once
// An orthographic camera looking at the world plane. Its object's position is the view's
// centre; orthographicSize is the half-height of the view in world units.
#include "engine/Component.h"
#include "engine/Math.h"

namespace fl {

struct Screen;

class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    bool isMain = true;
    Color background = Color::Rgba8(200, 220, 235);

    float aspect(const Screen& screen) const;
    float halfWidth(const Screen& screen) const { return orthographicSize * aspect(screen); }
    // Viewport (0..1 from the bottom-left) to world; z is the distance in front of the camera.
    Vec3 ViewportToWorldPoint(Vec3 viewport, const Screen& screen) const;
};

}  // namespace fl
