/*
 * Computes the interface scale, never below zero: a 1080 × 2400 screen gives min(1.5, 1.875) =
 * 1.5.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Platform.h"

namespace fl {

float Canvas::ScaleFor(const Screen& screen) {
    float sx = static_cast<float>(screen.width) / kReferenceResolution.x;
    float sy = static_cast<float>(screen.height) / kReferenceResolution.y;
    return std::max(0.0f, std::min(sx, sy));
}

}  // namespace fl
