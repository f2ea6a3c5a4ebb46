// The game controller's mission flow and requests: the cancel and its 10 s debounce (from launch), a stunt
// level cancelled after the story, the stunt level number, restart and menu through the scene loader with
// its timeout, the unstuck move, drift toggling, cash pick-up and the cheat-code spawns.
#include <gtest/gtest.h>

#include "engine/packages/vehicle_physics/Torvo_Settings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/SceneLoader.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/missions/LevelController.h"
#include "game/ui/phone/CheatsCodePrefabsContainer.h"
#include "tests/game/GameTest.h"

using namespace game;

namespace {

// Plays requests against a running game controller and checks their effect on the scene, the
// player, the saved progress and the interface. SetUp wakes the managers together, registers a
// player and waits for the first level, so each test starts with no load pending. Many requests
// finish only after a delay and a background load, so the tests first step the seconds and then
// wait for the loads. The list of instanced levels shows how many loads came in, while
// LevelsInScene counts the levels that still exist.
class MissionFlowTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlayerPrefsHandler::SetLevelUnlocked(3);
        // Index 2 is the last of the three names below, so the story is not yet finished. A test
        // that needs it finished saves level 3.
        PlayerPrefsHandler::SetCurrentLevel(2);
        managers = new GameObject("GameManagers");
        managers->SetActive(false);
        state = managers->AddComponent<GameStateController>();
        objects = managers->AddComponent<GameObjectsContainer>();
        objects->genericLevelsPrefabString = "Levels/OpenWorldLevel";
        objects->levelsPrefabsNameStrings = {"Levels/Level1", "Levels/Level2", "Levels/Level3"};
        ui = managers->AddComponent<UIObjectsContainer>();
        wallet = managers->AddComponent<Data_Container>();
        cheats = managers->AddComponent<CheatsCodePrefabsContainer>();
        controller = managers->AddComponent<GameController>();
        managers->SetActive(true);
        player = new GameObject("Player");
        // The controller takes the player from this record, so the requests that move or spawn
        // near the player depend on it.
        objects->CurrentPlayer()->ChangeCurrentPlayer(
            player->transform(), CurrentPlayerStateEnum::TPCombatMode, player->transform());
        StepUntilLoaded();
    }
    void TearDown() override {
        // The settings object is shared and outlives a test. Without this, a test that ends with
        // drifting on would change the start of the next one.
        Torvo_Settings::Instance()->overrideBehavior = false;
        Torvo_Settings::Instance()->behaviorSelectedIndex = 0;
        GameTest::TearDown();
    }
    void StepUntilLoaded() {
        Step();
        for (int i = 0; i < 20 && controller->pendingLoads() > 0; ++i) Step();
        ASSERT_EQ(controller->pendingLoads(), 0);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    static int LevelsInScene() { return static_cast<int>(FindObjectsOfType<LevelController>().size()); }

    GameObject* managers = nullptr;
    GameStateController* state = nullptr;
    GameObjectsContainer* objects = nullptr;
    UIObjectsContainer* ui = nullptr;
    Data_Container* wallet = nullptr;
    CheatsCodePrefabsContainer* cheats = nullptr;
    GameController* controller = nullptr;
    GameObject* player = nullptr;
};

TEST_F(MissionFlowTest, ACancelRightAfterLaunchCountsAndTheNextWithin10SecondsIsIgnored) {
    // Makes sure the test covers the early case: less than the debounce time has passed since
    // launch, so comparing the time with a last cancel of 0 would wrongly ignore this one.
    ASSERT_LT(Time::time(), GameController::kCancelDebounce);
    const size_t loadsBefore = controller->instancedLevels().size();
    controller->CancelMission();
    EXPECT_FLOAT_EQ(controller->lastTimeCancelMission, Time::time())
        << "the first cancel after launch counts";
    const float first = controller->lastTimeCancelMission;
    StepSeconds(3.0f);
    controller->CancelMission();
    EXPECT_FLOAT_EQ(controller->lastTimeCancelMission, first) << "3 s later: ignored";
    StepSeconds(2.0f);
    StepUntilLoaded();
    // Two requests were made and one level was loaded, so the ignored cancel did not queue a
    // second load.
    EXPECT_EQ(controller->instancedLevels().size(), loadsBefore + 1) << "one open world came in";
    EXPECT_EQ(LevelsInScene(), 1);
    // 3 + 2 + 6 s and the loading frames make at least 11 s since the counted cancel, which is
    // past the limit of 10.
    StepSeconds(6.0f);
    controller->CancelMission();
    EXPECT_GT(controller->lastTimeCancelMission, first) << "past 10 s a cancel counts again";
}

TEST_F(MissionFlowTest, CancellingAStuntLevelAfterTheStoryReloadsTheOpenWorldAndPutsThePlayerBack) {
    PlayerPrefsHandler::SetLevelUnlocked(4);
    // Index 3 lies behind the three names, so there is no story level to return to and the open
    // world is the one to load.
    PlayerPrefsHandler::SetCurrentLevel(3);  // every story level done
    state->CurrentSelectedMode = GameModeType::Stunt;
    state->playerPositionBeforeStartingStuntMode = Vector3(5, 0, 7);
    // Far from the saved position, so that the check below can pass only if the cancel moved the
    // player.
    player->transform()->SetPosition(Vector3(300, 20, 300));
    const size_t loadsBefore = controller->instancedLevels().size();
    controller->CancelMission();
    // The level is replaced after a delay, so pendingLoads could still be 0 right after the cancel
    // and waiting for loads alone would end too soon.
    StepSeconds(2.5f);
    StepUntilLoaded();
    EXPECT_EQ(player->transform()->position(), Vector3(5, 0, 7));
    EXPECT_EQ(controller->instancedLevels().size(), loadsBefore + 1);
    EXPECT_EQ(LevelsInScene(), 1) << "the stunt level went, the open world came";
}

TEST_F(MissionFlowTest, AStuntLevelPastTheLastIsChosenAtRandomAndTheSaveKeepsIt) {
    state->maxStuntLevelsInGame = 20;
    // Level 25 is beyond the maximum of 20, so a number from 1 to 20 is drawn for the load only.
    // The saved 25 must stay, as the last check shows.
    PlayerPrefsHandler::SetCurrentStuntLevel(25);
    controller->StartStuntLevel();
    StepUntilLoaded();
    ASSERT_FALSE(controller->instancedLevels().empty());
    const std::string made = controller->instancedLevels().back()->name;
    ASSERT_EQ(made.rfind("StuntLevel", 0), 0u) << made;
    // "StuntLevel" has 10 characters, so the number starts at index 10. Reading stops at the first
    // character that is not a digit, such as the bracket of "(Clone)".
    const int n = std::stoi(made.substr(10));
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 20);
    EXPECT_EQ(PlayerPrefsHandler::CurrentStuntLevel(), 25);
}

TEST_F(MissionFlowTest, ARestartWithoutALoaderTimesOutAndGivesTheControlsBack) {
    auto* touch = new GameObject("TouchControls");
    ui->touchControlsCanvas = touch;
    controller->RestartScene();
    // The second request comes while the first is still waiting. It pauses the radio again, and
    // both end in the same timeout.
    controller->RestartScene();
    EXPECT_EQ(controller->radioPauses, 2) << "the radio is paused by each request";
    Step();
    EXPECT_TRUE(controller->isSceneLoadingCalled);
    EXPECT_FALSE(touch->activeSelf());
    // No scene loader exists here, so only the timeout can clear the flag and show the touch
    // controls again.
    StepSeconds(GameController::kSceneLoadTimeout + 1.0f);
    EXPECT_FALSE(controller->isSceneLoadingCalled) << "a later restart may try again";
    EXPECT_TRUE(touch->activeSelf());
}

TEST_F(MissionFlowTest, TheUnstuckMoveLiftsThePlayerAndKeepsOnlyItsHeading) {
    player->transform()->SetPosition(Vector3(1, 0, 1));
    // Heading 90 with a roll of 80 degrees: the player lies almost on its side. The move must drop
    // the roll, keep the 90 and raise the height from 0 to 2.
    player->transform()->SetRotation(Quaternion::Euler(Vector3(0, 90, 80)));
    controller->ResetCurrentPlayerPosition();
    EXPECT_NEAR(player->transform()->position().y, 2.0f, 1e-4f);
    const Vector3 up = player->transform()->up();
    EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "standing upright";
    EXPECT_NEAR(player->transform()->eulerAngles().y, 90.0f, 0.1f);
}

TEST_F(MissionFlowTest, TheDriftButtonTogglesTheBehaviourAndItsText) {
    auto* text = (new GameObject("DriftText"))->AddComponent<Text>();
    auto* image = (new GameObject("DriftOff"))->AddComponent<Image>();
    ui->driftModeButtonText = text;
    ui->driftModeDisableImage = image;
    // Writes the text for the current state without changing it. The label names what the next
    // press will do, so it reads "Enable" while drifting is off.
    controller->UpdateDriftModeValue();
    EXPECT_EQ(text->text, "Enable  Drift Mode");
    controller->ToggleDriftMode();
    EXPECT_TRUE(controller->currentDriftModeValue);
    // Index 1 is the drift behaviour and 0 the normal one; the second press below must return to
    // 0.
    EXPECT_EQ(Torvo_Settings::Instance()->behaviorSelectedIndex, 1);
    EXPECT_EQ(text->text, "Disable  Drift Mode");
    EXPECT_TRUE(image->gameObject()->activeSelf());
    controller->ToggleDriftMode();
    EXPECT_FALSE(controller->currentDriftModeValue);
    EXPECT_EQ(Torvo_Settings::Instance()->behaviorSelectedIndex, 0);
    EXPECT_EQ(text->text, "Enable  Drift Mode");
}

TEST_F(MissionFlowTest, TheFlyingAmmoLabelIsTheSecondOneAndNeedsTwo) {
    auto* first = (new GameObject("Ammo0"))->AddComponent<Text>();
    ui->ammoText = {first};
    // The label to switch is at index 1, which does not exist yet, so the call must leave the
    // single label alone.
    controller->EnableAmmoText(false);
    EXPECT_TRUE(first->gameObject()->activeSelf()) << "one label: nothing changes";
    auto* second = (new GameObject("Ammo1"))->AddComponent<Text>();
    ui->ammoText = {first, second};
    controller->EnableAmmoText(false);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_TRUE(first->gameObject()->activeSelf());
    controller->EnableAmmoText(true);
    EXPECT_TRUE(second->gameObject()->activeSelf());
}

TEST_F(MissionFlowTest, ACashPickUpPaysIntoTheWallet) {
    const int coins = wallet->Coins();
    controller->CashPickUp(200);
    EXPECT_EQ(wallet->Coins(), coins + 200);
}

TEST_F(MissionFlowTest, CheatKeysAddTheLeadingDigitsToMinusOne) {
    struct Case {
        int64_t code;
        int digits;
        int key;
    };
    // The key is the sum of the leading digits minus one: for 12345 with 3 digits, 1 + 2 + 3 - 1 =
    // 5, and for 9900 with 2 digits, 9 + 9 - 1 = 17. With no digits the sum is 0 and the key is
    // -1, which is no valid index.
    const Case cases[] = {{12345, 3, 5}, {10000000, 6, 0}, {1000, 2, 0},
                          {9900, 2, 17}, {2000, 2, 1},     {0, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(GameController::GetKeyAfterFormula(c.code, c.digits), c.key) << c.code;
}

TEST_F(MissionFlowTest, CheatCodesSpawnByDigitCountAndNothingFromAnEmptyList) {
    cheats->carPrefabsStrings = {"Levels/OpenWorldLevel", "Levels/JumpPlateform"};
    cheats->bikesPrefabsStrings = {};
    player->transform()->SetPosition(Vector3(10, 0, 10));
    const int before = GameController::spawnedByCheat;  // 0 at the start of each test
    // Five digits choose the bikes and four the cars. The empty list must be noticed before the
    // key is used as an index, and the counter then stays unchanged for this code.
    controller->InstantiateOnCheatCode(12345);          // a bike, but the list is empty
    controller->InstantiateOnCheatCode(2000);           // key 1: the second car
    // Gives 234 frames, just short of the 4 s delay of 240. The next 0.2 s add 12 frames and pass
    // it, after which the template still has to load.
    StepSeconds(3.9f);
    EXPECT_EQ(GameController::spawnedByCheat, before) << "nothing before 4 s";
    StepSeconds(0.2f);
    StepUntilLoaded();
    EXPECT_EQ(GameController::spawnedByCheat, before + 1);
    GameObject* car = controller->instancedLevels().back().get();
    ASSERT_NE(car, nullptr);
    EXPECT_NE(car->name.find("JumpPlateform"), std::string::npos) << car->name;
    // The player stands at z 10 and has not been turned, so 4 m ahead is z 14 with x unchanged.
    const Vector3 at = car->transform()->position();
    EXPECT_NEAR(at.x, 10.0f, 0.5f);
    EXPECT_NEAR(at.z, 14.0f, 0.5f) << "4 m ahead";
}

}  // namespace
