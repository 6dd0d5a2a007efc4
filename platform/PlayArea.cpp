/*
 * Computes the largest centred rectangle whose shape lies within the allowed range.
 */
#include "platform/PlayArea.h"

#include <algorithm>
#include <cmath>

namespace fl {

PlayArea PlayArea::Fit(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) return {};
    float aspect = static_cast<float>(outputWidth) / static_cast<float>(outputHeight);
    PlayArea a{0, 0, outputWidth, outputHeight};
    if (aspect > kWidest) {
        // A 1920x1080 output gives 607.5, rounded to 608, with x = 656.
        a.width = std::max(1, static_cast<int>(std::lround(outputHeight * kWidest)));
        a.x = (outputWidth - a.width) / 2;
    } else if (aspect < kNarrowest) {
        // A 1000x3000 output gives a height of 2167, with y = 416.
        a.height = std::max(1, static_cast<int>(std::lround(outputWidth / kNarrowest)));
        a.y = (outputHeight - a.height) / 2;
    }
    return a;
}

}  // namespace fl
