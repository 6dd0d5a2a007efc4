// Letterboxing of the portrait play area in any window shape.
#include <gtest/gtest.h>

#include "platform/PlayArea.h"

namespace fl {
namespace {

TEST(PlayArea, KeepsPortraitShapeWithBarsOnlyBeyondItsLimits) {
    struct Case {
        int w, h;
        PlayArea expected;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},      // 9:16 exactly
        {1080, 2340, {0, 0, 1080, 2340}},  // 9:19.5, still the full window
        {1080, 2000, {0, 0, 1080, 2000}},  // in between
        {1920, 1080, {656, 0, 608, 1080}}, // landscape: side bars
        {1000, 960, {230, 0, 540, 960}},
        {1080, 3000, {0, 330, 1080, 2340}},  // taller than 9:19.5: bars above and below
        {0, 960, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayArea::Fit(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

}  // namespace
}  // namespace fl
