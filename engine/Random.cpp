/*
 * Turns raw 32-bit draws of the seeded generator into bounded integers, floats and points.
 */
#include "engine/Random.h"

namespace fl {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps the draw unbiased for any span.
    uint64_t limit = (0x100000000ull / span) * span;
    // For a span of 6 the limit is 4294967292, so the four highest draws are thrown away and each
    // remainder is equally likely.
    uint64_t r;
    do {
        r = gen_();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::value() {
    return static_cast<float>(static_cast<double>(gen_()) / 4294967295.0);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

}  // namespace fl
