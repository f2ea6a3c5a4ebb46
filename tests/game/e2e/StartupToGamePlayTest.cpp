// The whole program, headless: start-up consent gate -> main menu -> gameplay, then a second run with the
// same data folder, which must not ask again.
#include "tests/game/e2e/GameRun.h"

using namespace game_testing;

namespace {

class StartupToGamePlay : public GameRun {};

TEST_F(StartupToGamePlay, ConsentYesThenPlayEndsInGamePlayAndIsNotAskedAgain) {
    const std::string input = std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/consent-yes.json";

    // Before any answer the panel waits and time stands still.
    Json asking = Run("asking", 1.0f, "");
    ASSERT_TRUE(asking.is_object());
    EXPECT_EQ(asking.value("scene", ""), "Startup");
    EXPECT_TRUE(ListsButton(asking, "StartupCanvas/ConsentPanel/YesButton")) << asking.dump(2);
    fs::remove_all(dir / "data");

    Json first = Run("first", 20.0f, input);
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first.value("scene", ""), "GamePlay") << first.dump(2);
    ASSERT_TRUE(first.contains("prefs"));
    EXPECT_EQ(first["prefs"].value("IsConsentSetted", -1), 1);
    EXPECT_EQ(first["prefs"].value("ConsentValue", -1), 1);

    // Same data folder: no panel, and the loader leaves for the menu by itself.
    Json second = Run("second", 1.0f, "");
    ASSERT_TRUE(second.is_object());
    EXPECT_FALSE(ListsButton(second, "StartupCanvas/ConsentPanel/YesButton")) << second.dump(2);
    EXPECT_FALSE(ListsButton(second, "StartupCanvas/ConsentPanel/NoButton"));
    Json later = Run("later", 7.0f, "");
    ASSERT_TRUE(later.is_object());
    EXPECT_EQ(later.value("scene", ""), "MainMenu");
    EXPECT_TRUE(ListsButton(later, "MenuCanvas/MainMenuPanel/PlayButton")) << later.dump(2);
}

}  // namespace
