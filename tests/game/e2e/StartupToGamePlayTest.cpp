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

    // A saved game, Play chosen as soon as the menu shows: the player moves within the two 5 s loader
    // minimums and 3 s more. The report says when.
    Json play =
        Run("play", 16.0f, std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/saved-game-play.json");
    ASSERT_TRUE(play.is_object());
    EXPECT_EQ(play.value("scene", ""), "GamePlay");
    ASSERT_TRUE(play.contains("startup")) << play.dump(2);
    ASSERT_TRUE(play["startup"]["controlAt"].is_number()) << play["startup"].dump();
    const double controlAt = play["startup"]["controlAt"].get<double>();
    EXPECT_GT(controlAt, 10.0) << "the loaders' minimums stay";
    EXPECT_LE(controlAt, 13.0);
    // Before control the report says it has not come.
    EXPECT_TRUE(later["startup"]["controlAt"].is_null()) << later.dump(2);
}

}  // namespace
