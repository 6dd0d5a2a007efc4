// Every kind of pair the layer matrix lets meet gives exactly one enter on each side when the
// two first overlap, of the right kind, and nothing more while they keep overlapping; a pair
// the matrix keeps apart gives nothing.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/physics/LayerMatrix.h"
#include "tests/engine/physics/ContactJournal.h"
#include "tests/support/EngineFixture.h"

namespace fl::test {
namespace {

struct Side {
    Shape shape;
    bool trigger;
};

using Pair = std::tuple<Side, Side>;

std::vector<Pair> allPairs() {
    std::vector<Side> sides;
    for (Shape s : {Shape::Box, Shape::Circle, Shape::Polygon, Shape::Edge})
        for (bool trigger : {true, false}) sides.push_back({s, trigger});
    std::vector<Pair> out;
    for (auto a : sides)
        for (auto b : sides) out.emplace_back(a, b);
    return out;
}

std::string pairName(const ::testing::TestParamInfo<Pair>& info) {
    auto side = [](Side s) { return std::string(s.trigger ? "Trigger" : "Solid") + shapeName(s.shape); };
    return side(std::get<0>(info.param)) + "_" + side(std::get<1>(info.param));
}

class PhysicsContactPairs : public EngineFixture, public ::testing::WithParamInterface<Pair> {
protected:
    Journal journal;
    GameObject* a = nullptr;
    GameObject* b = nullptr;

    // a at the origin on layer 3, b far away on layer 4 and turned a quarter, so that two
    // edges cross rather than lie side by side.
    void build() {
        auto [sa, sb] = GetParam();
        load([&, sa, sb](Scene& s) {
            a = &contactObject(s, "a", journal, sa.shape, sa.trigger, {0, 0, 0});
            b = &contactObject(s, "b", journal, sb.shape, sb.trigger, {10, 0, 0});
            b->setRotation(90);
            a->setLayer(3);
            b->setLayer(4);
        });
    }
    std::string kind() const {
        auto [sa, sb] = GetParam();
        return sa.trigger || sb.trigger ? "trigger" : "collision";
    }
};

TEST_P(PhysicsContactPairs, FirstOverlapEntersOnceOnEachSide) {
    build();
    step();
    EXPECT_TRUE(journal.empty());

    // Placed by position alone, with no velocity: the next frame finds the overlap.
    b->setPosition({0.3f, 0.2f, 0});
    step();
    EXPECT_EQ(journal, (Journal{"a:" + kind() + ":b", "b:" + kind() + ":a"}));

    // Still overlapping, moved a little each frame and by more than Box2D's proxy margin.
    for (float x : {0.28f, 0.13f, -0.02f, -0.17f, -0.3f}) {
        b->setPosition({x, 0.2f, 0});
        step();
    }
    EXPECT_EQ(journal.size(), 2u);
}

TEST_P(PhysicsContactPairs, LayersKeptApartNeverMeet) {
    engine.layers().setCollision(3, 4, false);
    build();
    step();
    b->setPosition({0.3f, 0.2f, 0});
    step(3);
    EXPECT_TRUE(journal.empty());
}

INSTANTIATE_TEST_SUITE_P(AllShapes, PhysicsContactPairs, ::testing::ValuesIn(allPairs()), pairName);

}  // namespace
}  // namespace fl::test
