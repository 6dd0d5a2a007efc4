// The position constraint: weighted sources, checked indices, destroyed sources.
#include <gtest/gtest.h>

#include "engine/Errors.h"
#include "engine/anim/PositionConstraint.h"
#include "tests/support/EngineFixture.h"

namespace fl::test {
namespace {

// The follower starts at x 9, outside the span of both sources, so a follower that has not been
// moved is easy to recognise.
class PositionConstraintTest : public EngineFixture {
protected:
    GameObject *a = nullptr, *b = nullptr, *follower = nullptr;
    PositionConstraint* constraint = nullptr;
    void SetUp() override {
        load([this](Scene& s) {
            a = &s.CreateObject("A");
            b = &s.CreateObject("B");
            follower = &s.CreateObject("Follower");
            constraint = &follower->AddComponent<PositionConstraint>();
        });
        a->setPosition({2, 0, 0});
        b->setPosition({0, 4, 0});
        follower->setPosition({9, 9, 0});
    }
};

TEST_F(PositionConstraintTest, FollowsWeightedAverageOfSourcesPlusOffset) {
    constraint->AddSource({a, 1});
    constraint->AddSource({b, 3});
    constraint->translationOffset = {0, 1, 0};
    step();
    // With weights 1 and 3, x is (2*1 + 0*3)/4 = 0.5 and y is (0*1 + 4*3)/4 = 3, plus the offset
    // of 1, which makes 4.
    EXPECT_FLOAT_EQ(follower->position().x, 0.5f);
    EXPECT_FLOAT_EQ(follower->position().y, 4.0f);
    a->setPosition({6, 0, 0});
    step();
    // The average is taken again each frame from where the sources are now: (6*1 + 0*3)/4 = 1.5.
    EXPECT_FLOAT_EQ(follower->position().x, 1.5f);
}

TEST_F(PositionConstraintTest, CheckedSourceIndices) {
    EXPECT_EQ(constraint->AddSource({a, 1}), 0);
    EXPECT_EQ(constraint->AddSource({b, 1}), 1);
    // With two sources the valid indices are 0 and 1, so this tries one below, one just past the
    // end and one far out.
    for (int bad : {-1, 2, 100}) {
        EXPECT_THROW(constraint->RemoveSource(bad), IndexError) << bad;
        EXPECT_THROW(constraint->GetSource(bad), IndexError) << bad;
    }
    constraint->RemoveSource(0);
    EXPECT_EQ(constraint->sourceCount(), 1);
    // Removal closes the gap: b moves from index 1 to 0, so an index kept from before a removal
    // may point at another source or at none.
    EXPECT_TRUE(constraint->GetSource(0).sourceTransform.refersTo(b));
}

TEST_F(PositionConstraintTest, StopsWhenInactiveOrDisabled) {
    constraint->AddSource({a, 1});
    constraint->constraintActive = false;
    step();
    EXPECT_FLOAT_EQ(follower->position().x, 9);
    constraint->constraintActive = true;
    // Each switch is tried with the other one on, so either alone must be enough to keep the
    // follower still.
    constraint->setEnabled(false);
    step();
    EXPECT_FLOAT_EQ(follower->position().x, 9);
}

TEST_F(PositionConstraintTest, DestroyedSourceIsLeftOut) {
    constraint->AddSource({a, 1});
    constraint->AddSource({b, 1});
    scene().Destroy(*a);
    step();  // destroyed at the end of this frame
    step();
    EXPECT_FLOAT_EQ(follower->position().x, 0);
    // Only b counts now, and its weight is the whole total. Had the destroyed source's weight
    // stayed in the divisor, y would be 4/2 = 2.
    EXPECT_FLOAT_EQ(follower->position().y, 4);
    EXPECT_TRUE(errors().empty());
}

}  // namespace
}  // namespace fl::test
