/*
 * Builds a small menu scene with a MenuController and two score texts, then checks what the
 * controller does as the scene starts. It unfreezes time, ends a run left in progress, prints the
 * saved scores and writes the first shop states. The clock, the globals and the saves must be set
 * before the scene is built or reloaded, since the controller acts on them at start.
 */
#include <gtest/gtest.h>

#include "core/GarbageCollectionManager.h"
#include "engine/ui/Text.h"
#include "menu/MenuController.h"
#include "tests/support/GameFixture.h"

namespace fl::test {
namespace {

class Menu : public GameFixture {
protected:
    Text* last = nullptr;
    Text* high = nullptr;
    void build() {
        load([this](Scene& s) {
            auto& menu = s.CreateObject("Menu").AddComponent<MenuController>();
            menu.characterCount = 3;
            menu.themeCount = 2;
            last = &s.CreateObject("Last").AddComponent<Text>("");
            high = &s.CreateObject("High").AddComponent<Text>("");
            menu.LastScoreText = last;
            menu.HighScoreText = high;
        }, "Gameplay");
    }
};

TEST_F(Menu, ReturningHomeFromAFrozenPanelUnfreezesAndEndsTheRun) {
    engine.time().timeScale = 0;
    TheGlobals::playingMode = true;
    build();
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_FALSE(TheGlobals::playingMode);
    EXPECT_FALSE(GarbageCollectionManager::AutomaticCollection());
}

TEST_F(Menu, ShowsTheScoresFromTheSaves) {
    build();
    EXPECT_EQ(last->text, "SCORE : 0");
    EXPECT_EQ(high->text, "HIGH SCORE : 0");
    GamePreferences::SetLastScore(12);
    GamePreferences::SetHighScore(40);
    // The texts are filled at scene start, so new scores need a reload. The builder points last
    // and high at the newly created texts.
    engine.scenes().ReloadActive();
    step();
    EXPECT_EQ(last->text, "SCORE : 12");
    EXPECT_EQ(high->text, "HIGH SCORE : 40");
}

TEST_F(Menu, FirstCreationWritesOneStatePerShopItem) {
    build();
    // The default of -1 tells a stored 0 from a missing key. Three characters use indices 0 to 2
    // and two themes 0 and 1, so Character3 and Theme2 must not exist.
    EXPECT_EQ(prefs.GetInt("Character2", -1), 0);
    EXPECT_FALSE(prefs.HasKey("Character3"));
    EXPECT_EQ(prefs.GetInt("Theme1"), 1);
    EXPECT_FALSE(prefs.HasKey("Theme2"));
}

}  // namespace
}  // namespace fl::test
