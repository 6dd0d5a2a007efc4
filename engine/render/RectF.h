#pragma once
// An axis-aligned rectangle in screen pixels, y down.
#include "engine/Math.h"

namespace fl {

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    bool intersects(const RectF& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

}  // namespace fl
