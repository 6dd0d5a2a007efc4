#pragma once
// The one shared, seedable random source. Conventions used by the game:
//   Range(int min, int max)     -> min .. max-1 (upper bound excluded)
//   Range(float min, float max) -> min .. max (both ends included)
// The generator and the mapping are our own, so a seed gives the same run everywhere.
#include <cstdint>
#include <random>

#include "engine/Math.h"

namespace fl {

class Random {
public:
    explicit Random(uint32_t seed = 1) { Seed(seed); }
    void Seed(uint32_t seed) {
        gen_.seed(seed);
        seed_ = seed;
    }
    uint32_t seed() const { return seed_; }

    // min..max-1; returns min when max <= min.
    int Range(int min, int max);
    // min..max inclusive; the bounds may come in either order.
    float Range(float min, float max);
    // 0..1 inclusive.
    float value();
    // A uniformly random point inside the unit sphere.
    Vec3 insideUnitSphere();

private:
    std::mt19937 gen_;
    uint32_t seed_ = 1;
};

}  // namespace fl
