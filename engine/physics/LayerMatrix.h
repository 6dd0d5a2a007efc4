#pragma once
// Which contact layers meet which. 32 layers; every pair meets unless switched off.
#include <bitset>

namespace fl {

class LayerMatrix {
public:
    static constexpr int kLayers = 32;
    LayerMatrix() {
        for (auto& row : rows_) row.set();
    }
    void setCollision(int a, int b, bool collide) {
        if (!valid(a) || !valid(b)) return;
        rows_[a][b] = collide;
        rows_[b][a] = collide;
    }
    bool collides(int a, int b) const { return valid(a) && valid(b) && rows_[a][b]; }
    // Every pair off: a starting point for listing only the pairs that matter.
    void clear() {
        for (auto& row : rows_) row.reset();
    }

private:
    static bool valid(int l) { return l >= 0 && l < kLayers; }
    std::bitset<kLayers> rows_[kLayers];
};

}  // namespace fl
