// The pick-ups placed in the shipped city: walking up the sidewalk from the start takes the 9 mm ammunition
// box and the cash stack ahead, and the end-state report counts them.
#include <gtest/gtest.h>

#include <memory>

#include "app/ReportHooks.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "tests/game/GameTest.h"

using namespace game;

class PickupsInCityTest : public game_testing::GameTest {
protected:
    void TearDown() override {
        Input::Play(nullptr);
        GameTest::TearDown();
    }
};

TEST_F(PickupsInCityTest, WalkingUpTheSidewalkTakesTheAmmunitionAndTheCash) {
    ASSERT_TRUE(SceneManager::LoadScene("GamePlay")) << log;
    ScriptedInput script;
    std::vector<std::string> errors;
    ASSERT_TRUE(
        ScriptedInput::LoadFile(game_testing::GameFixturesDir() + "/pickup-ammo.json", script, errors))
        << (errors.empty() ? "" : errors[0]);
    const int before = PlayerPrefsHandler::GetBackUpBullets(BulletType::_9mm);
    Input::Play(std::make_shared<ScriptedInputPlayer>(script));
    Step(60 * 4 + 30);  // the script quits at 5 s
    const nlohmann::json pickups = app::ReportHooks::All().at("player.pickups")();
    EXPECT_EQ(pickups["ammo"], 1);
    EXPECT_EQ(pickups["cash"], 1);
    EXPECT_EQ(pickups["grenades"], 0);
    EXPECT_EQ(PlayerPrefsHandler::GetBackUpBullets(BulletType::_9mm), before + 36);
    EXPECT_EQ(Log::errorCount(), 0) << log;
}
