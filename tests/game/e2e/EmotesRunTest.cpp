// The program, headless, in the gameplay scene: B opens the emote panel, two clicked emotes play through
// the player's animator and end back on foot and free, and B closes the panel
// (tests/fixtures/game/emotes.json); on a touch screen the HUD's button opens it (emotes-touch.json).
#include "tests/game/e2e/GameRun.h"

using namespace game_testing;

namespace {

TEST_F(GameRun, EmotePanelOpensWithItsKeyAndClickedEmotesPlayAndEnd) {
    const std::string fixture = std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/emotes.json";
    const Json r = Run("emotes", 11, fixture, "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    const Json& emotes = r["player"]["emotes"];
    ASSERT_TRUE(emotes.is_object()) << r["player"].dump(1);
    EXPECT_EQ(emotes.value("started", -1), 2) << emotes.dump();
    EXPECT_FALSE(emotes.value("panelShown", true)) << "B closed it again";
    // Each emote's end hands the player back: on foot, free to move.
    const std::string state = r["player"].value("state", "");
    EXPECT_NE(state.find("TPCombatMode IDLE"), std::string::npos) << state;
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

// On a touch screen the HUD's EMOTES button opens the same panel.
TEST_F(GameRun, EmotePanelOpensFromItsTouchButton) {
    const std::string fixture = std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/emotes-touch.json";
    const Json r = Run("emotes-touch", 4, fixture, "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    EXPECT_TRUE(r["player"]["emotes"].value("panelShown", false)) << r["player"].dump(1);
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

}  // namespace
