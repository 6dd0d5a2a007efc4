// The controller's registration and the trail list that follows the character.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/GameFixture.h"

namespace fl::test {
namespace {

// Builds a scene with two controllers, of which only the first may stay registered as the static
// instance. The trail test then adds pieces to that controller's list one at a time, calling
// ManageSegments() after each to keep the list at 13 or fewer.
class TrailList : public GameFixture {
protected:
    GameplayController* first = nullptr;
    GameplayController* second = nullptr;
    void SetUp() override {
        GamePreferences::SetGameplayCount(5);
        load([this](Scene& s) {
            // Runs again on a reload, which points first and second at the new scene's
            // controllers.
            first = &s.CreateObject("controller").AddComponent<GameplayController>();
            second = &s.CreateObject("another").AddComponent<GameplayController>();
        });
        step();
    }
};

TEST_F(TrailList, SecondControllerDestroysItselfAndTheFirstStaysRegistered) {
    EXPECT_TRUE(GameplayController::instance.refersTo(first));
    EXPECT_EQ(scene().Find("another"), nullptr);
    EXPECT_NE(scene().Find("controller"), nullptr);
}

TEST_F(TrailList, ReloadedSceneRegistersItsOwnController) {
    engine.scenes().ReloadActive();
    step(2);
    EXPECT_TRUE(GameplayController::instance.refersTo(first)) << "the new scene's first controller";
    EXPECT_TRUE(GameplayController::instance.alive());
}

TEST_F(TrailList, KeepsTheFirst13PiecesAndDestroysTheRest) {
    auto& controller = *GameplayController::instance;
    std::vector<ObjectHandle> pieces;
    for (int i = 0; i < 14; ++i) {
        GameObject& piece = scene().CreateObject("piece" + std::to_string(i));
        // A handle can still be asked alive() once its object is gone, which a plain pointer
        // cannot.
        pieces.emplace_back(&piece);
        controller.segments.emplace_back(&piece);
        controller.ManageSegments();
        EXPECT_LE(controller.segments.size(), 13u);
    }
    step();
    EXPECT_FALSE(pieces[13].alive()) << "the 14th piece is destroyed at once";
    for (int i = 0; i < 13; ++i) {
        EXPECT_TRUE(pieces[static_cast<size_t>(i)].alive()) << i;
        // The surviving pieces must also keep their order.
        EXPECT_TRUE(controller.segments[static_cast<size_t>(i)] == pieces[static_cast<size_t>(i)]) << i;
    }
}

}  // namespace
}  // namespace fl::test
