// The program, headless, in the gameplay scene: the player walks to the first selection chair on the lawn
// south-east of the start, the panel offers the switch, and accepting it makes the seated character the
// player at the chair's spot; the choice is saved and, at the next start, that character plays from the start
// (tests/fixtures/game/switch-character.json). A saved character beyond the three is mended to the first.
#include "tests/game/e2e/GameRun.h"

using namespace game_testing;

namespace {

TEST_F(GameRun, SwitchCharacterTheSeatedCharacterBecomesThePlayerAndStaysChosen) {
    const std::string fixture =
        std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/switch-character.json";
    const Json r = Run("switch", 11, fixture, "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["prefs"].value("currentSelectedPlayer", -1), 1) << r["prefs"].dump(1);
    const Json& at = r["player"]["position"];
    ASSERT_TRUE(at.is_array()) << r["player"].dump(1);
    // The first chair's placement spot, in front of its seat.
    EXPECT_NEAR(at[0].get<double>(), 15.9, 0.3) << at.dump();
    EXPECT_NEAR(at[2].get<double>(), 12.1, 0.3) << at.dump();
    EXPECT_EQ(r.value("errors", -1), 0) << log;

    const Json again = Run("again", 3, "", "--scene GamePlay");
    ASSERT_TRUE(again.is_object());
    EXPECT_EQ(again["prefs"].value("currentSelectedPlayer", -1), 1);
    EXPECT_EQ(again.value("errors", -1), 0) << log;
}

TEST_F(GameRun, ASavedCharacterThatDoesNotExistFallsBackToTheFirst) {
    SavePrefs({{"currentSelectedPlayer", 7}});
    const Json r = Run("clamped", 3, "", "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["prefs"].value("currentSelectedPlayer", -1), 0) << "the save is mended";
    const Json& at = r["player"]["position"];
    ASSERT_TRUE(at.is_array()) << "a character plays";
    EXPECT_NEAR(at[2].get<double>(), 24.0, 0.5) << "where the scene starts its player" << at.dump();
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

}  // namespace
