// Levels and tasks: tasks in order, kills counted only from enemies carrying the task's kill report, a
// fourth kill changing nothing, completion held while the player is dead and taken up once alive, the
// no-fade wait, pick-point chains, the saved counters at level completion, the reward paid exactly once,
// feature unlocks by level and task, and the mission marker's texts.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/pickups/AddCoinsOnObjectDisable.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/missions/EnemyKilledCallBack_LC.h"
#include "game/missions/LevelController.h"
#include "game/missions/LevelToStartPointInMap.h"
#include "game/missions/TaskCompletionCallBack_LC.h"
#include "game/missions/TasksToComplete.h"
#include "game/vehicles/PlayerRide.h"
#include "tests/game/GameTest.h"

using namespace game;

namespace {

// Builds the smallest scene in which a level can run: the shared state and UI containers, a hidden
// reward text and a living player. A test calls Level to assemble an inactive level, changes its
// tasks if it needs to, then calls Begin to wake it. From there progress is fed in by hand, as
// kills through Kill and as sub-tasks through SubTaskCompleted, while Step lets frames pass. The
// outcome is read back from the task objects, the level's index and state, and the saved
// preferences.
class LevelControllerTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto* managers = new GameObject("GameManagers");
        // Kept inactive while it is put together, so that the containers wake with the reward text
        // already linked.
        managers->SetActive(false);
        state = managers->AddComponent<GameStateController>();
        ui = managers->AddComponent<UIObjectsContainer>();
        auto* textObject = new GameObject("missionPassedTextWithReward");
        // Hidden before the coin component is attached, so that the setup itself gives it no
        // disable to react to. The reward test later shows and hides this text on purpose.
        textObject->SetActive(false);
        passed = textObject->AddComponent<Text>();
        textObject->AddComponent<AddCoinsOnObjectDisable>();
        ui->missionPassedTextWithReward = passed;
        managers->SetActive(true);
        auto* playerObject = new GameObject("Player");
        playerObject->tag = "Player";
        playerObject->SetActive(false);
        playerHealth = playerObject->AddComponent<HealthSystem>();
        // Maximum and current health both start at 100, so the player counts as alive until a test
        // lowers the current value.
        playerHealth->MaxHp = playerHealth->CurrentHp = 100;
        player = playerObject->AddComponent<PlayerCharacterScriptsContainer>();
        player->healthSystem = playerHealth;
        playerObject->SetActive(true);
    }

    /// A story level of `tasks.size()` tasks; each entry gives {enemiesToKill, subTaskToComplete}. Tasks
    /// complete at once (wait 0, no fade) unless the test changes them before the level wakes.
    LevelController* Level(std::vector<std::pair<int, int>> counts, float reward = 25000.0f) {
        auto* root = new GameObject("Level");
        // The level stays asleep when it is returned. That gap is where tests set wait times, pick
        // points or extra components, and Begin ends it.
        root->SetActive(false);
        for (size_t i = 0; i < counts.size(); ++i) {
            auto* go = new GameObject("Task" + std::to_string(i));
            go->transform()->SetParent(root->transform(), false);
            TasksToComplete* t = go->AddComponent<TasksToComplete>();
            t->enemiesToKill = counts[i].first;
            t->subTaskToComplete = counts[i].second;
            t->waitTimeToCallTaskComplete = 0.0f;
            t->doFadeInOutAuto_OnTaskCompletion = false;
            tasks.push_back(t);
        }
        level = root->AddComponent<LevelController>();
        level->levelCompleteReward = reward;
        // The order of the counts becomes the order of play. This hands over everything in the
        // fixture's list, so a test that builds a second level must clear that list first, or the
        // earlier level's tasks would be added to the new one.
        for (TasksToComplete* t : tasks) level->tasksToComplete.push_back(t);
        return level;
    }
    // The two frames let the level wake and start its first task before a test looks at it or
    // reports progress.
    void Begin() {
        level->gameObject()->SetActive(true);
        Step(2);
    }
    /// An enemy with a health store, carrying the kill report when `reported`.
    HealthSystem* Enemy(bool reported) {
        auto* go = new GameObject("Enemy");
        // Inactive until both components are on it, so that the kill report wakes on an object
        // that already has its health store.
        go->SetActive(false);
        HealthSystem* h = go->AddComponent<HealthSystem>();
        if (reported) go->AddComponent<EnemyKilledCallBack_LC>();
        go->SetActive(true);
        return h;
    }
    // Raises the death event directly and leaves the health value alone, so what is tested is who
    // listens to the event, not how damage is dealt.
    static void Kill(HealthSystem* h) { h->onDeath.Invoke(true); }

    GameStateController* state = nullptr;
    UIObjectsContainer* ui = nullptr;
    Text* passed = nullptr;
    HealthSystem* playerHealth = nullptr;
    PlayerCharacterScriptsContainer* player = nullptr;
    LevelController* level = nullptr;
    std::vector<TasksToComplete*> tasks;
};

TEST_F(LevelControllerTest, TasksRunInOrderAndOnlyReportedKillsCount) {
    // The first task needs three kills and no sub-task, the second needs no kills and one
    // sub-task.
    Level({{3, 0}, {0, 1}});
    Begin();
    EXPECT_TRUE(tasks[0]->gameObject()->activeSelf());
    EXPECT_FALSE(tasks[1]->gameObject()->activeSelf()) << "later tasks wait their turn";
    EXPECT_STREQ(level->State(), "running");

    // Two unreported deaths come first. If they counted, the task would be complete after one
    // reported kill and the checks below would fail.
    Kill(Enemy(false));
    Kill(Enemy(false));
    EXPECT_EQ(tasks[0]->enemiesKilled, 0) << "a passer-by without the kill report does not count";
    HealthSystem* a = Enemy(true);
    Kill(a);
    Kill(Enemy(true));
    EXPECT_FALSE(tasks[0]->isTaskCompleted);
    // No frame passes between this kill and the checks. With a wait of 0 and no fade, completion,
    // the index change and the swap of active objects must happen inside the death event itself.
    Kill(Enemy(true));
    EXPECT_TRUE(tasks[0]->isTaskCompleted) << "the third kill completes it";
    EXPECT_EQ(level->currentTaskIndex, 1);
    EXPECT_FALSE(tasks[0]->gameObject()->activeSelf());
    EXPECT_TRUE(tasks[1]->gameObject()->activeSelf());

    // The second task asks for 0 kills, so its counter goes from 0 to 1 while its sub-task count
    // is still 0 of 1, and that count is what keeps it open.
    Kill(Enemy(true));
    EXPECT_EQ(tasks[1]->enemiesKilled, 1) << "a fourth kill goes to the next task";
    EXPECT_FALSE(tasks[1]->isTaskCompleted) << "and changes nothing there: it needs a sub-task";
    // The one missing sub-task finishes the last task, and the level must report its end in the
    // same call, again without a frame in between.
    level->SubTaskCompleted();
    EXPECT_STREQ(level->State(), "complete");
    EXPECT_EQ(level->TasksDone(), 2);
}

TEST_F(LevelControllerTest, ACompletionWhileThePlayerIsDeadTakesEffectOnceAlive) {
    Level({{1, 0}, {0, 1}});
    Begin();
    // Only the health number is changed and no death event is raised for the player, so the hold
    // has to come from the current health.
    playerHealth->CurrentHp = 0;
    Kill(Enemy(true));
    Step(5);
    EXPECT_EQ(tasks[0]->enemiesKilled, 1) << "counted";
    EXPECT_FALSE(tasks[0]->isTaskCompleted) << "but nothing completes while the player is dead";
    EXPECT_EQ(level->currentTaskIndex, 0);
    playerHealth->CurrentHp = 100;
    // The kill was counted earlier and is not sent again, so the held completion has to be picked
    // up as frames pass.
    Step(2);
    EXPECT_TRUE(tasks[0]->isTaskCompleted) << "no further report needed once the player is back";
    EXPECT_EQ(level->currentTaskIndex, 1);
}

TEST_F(LevelControllerTest, WithoutAFadeTheWaitIsInGameSeconds) {
    Level({{0, 1}, {0, 1}});
    // Set while the level is still asleep, overriding the wait of 0 that Level gives each task.
    tasks[0]->waitTimeToCallTaskComplete = 1.5f;
    Begin();
    // Two separate steps show here: the task is marked complete at once, while the level's index
    // stays at 0 until the wait has run out.
    level->SubTaskCompleted();
    EXPECT_TRUE(tasks[0]->isTaskCompleted);
    EXPECT_EQ(level->currentTaskIndex, 0) << "the level moves on after the wait";
    // At 60 frames a second this is 1.0 s, short of the 1.5 s wait. The 40 frames after it make
    // 100 in total, about 1.67 s, which is past it.
    Step(60);
    EXPECT_EQ(level->currentTaskIndex, 0);
    Step(40);
    EXPECT_EQ(level->currentTaskIndex, 1);
}

TEST_F(LevelControllerTest, APickPointChainShowsOnePointAtATime) {
    // Three sub-tasks for three points, so each report uses up one point and the third finishes
    // the task.
    Level({{0, 3}});
    std::vector<GameObject*> points;
    for (int i = 0; i < 3; ++i) {
        points.push_back(new GameObject("Point" + std::to_string(i)));
        // The points are neither shown nor hidden here, so the pattern checked below is the work
        // of the task.
        tasks[0]->multiplePointsToPickList.push_back(points.back());
    }
    tasks[0]->doContainsMultiplePointsToPick = true;
    Begin();
    // Gives one digit per point in list order, so "010" means that the second point alone is
    // showing.
    auto shown = [&] {
        std::string s;
        for (GameObject* p : points) s += p->activeSelf() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(shown(), "100");
    level->SubTaskCompleted();
    EXPECT_EQ(shown(), "010");
    level->SubTaskCompleted();
    EXPECT_EQ(shown(), "001");
    level->SubTaskCompleted();
    EXPECT_STREQ(level->State(), "complete");
}

TEST_F(LevelControllerTest, CompletionSavesTheCountersAndPaysTheRewardOnce) {
    // With current 4 and unlocked 5, the level played is the newest, as 4 + 1 = 5, so both values
    // rise, to 5 and 6. With current 4 and unlocked 9, the current level moves to 5 and the 9 must
    // not drop. The pair 0 and 1 is the first mission on a fresh save.
    struct Case {
        int current, unlocked, savedCurrent, savedUnlocked;
    };
    // Finishing the newest level unlocks the next; replaying an old one only moves the current level.
    for (const Case& c : {Case{4, 5, 5, 6}, Case{4, 9, 5, 9}, Case{0, 1, 1, 2}}) {
        // Packs both inputs into one number for the failure message: current 4 and unlocked 9 read
        // as 409.
        SCOPED_TRACE(c.current * 100 + c.unlocked);
        PlayerPrefsHandler::SetCurrentLevel(c.current);
        PlayerPrefsHandler::SetLevelUnlocked(c.unlocked);
        // The level of the previous round has been destroyed, so its task pointers must not reach
        // the next one.
        tasks.clear();
        Level({{0, 1}}, 25000.0f);
        Begin();
        level->SubTaskCompleted();
        EXPECT_EQ(PlayerPrefsHandler::CurrentLevel(), c.savedCurrent);
        EXPECT_EQ(PlayerPrefsHandler::LevelUnlocked(), c.savedUnlocked);
        Object::Destroy(level->gameObject());
        // The finished level left this text showing. Hiding it gives the next round the same
        // starting point as the first.
        passed->gameObject()->SetActive(false);
        Step();
    }
    EXPECT_EQ(LevelController::MissionPassedText(25000.0f), "MISSION PASSED!\n+$ 25000");

    // Read only now, because the rounds above hid the reward text too. The checks compare
    // differences, and each read uses the same fallback of 20000, so they hold whether or not a
    // coin count has been stored.
    const int before = PlayerPrefs::GetInt("Coins", 20000);
    tasks.clear();
    Level({{0, 1}}, 5000.0f);
    Begin();
    level->SubTaskCompleted();
    EXPECT_TRUE(passed->gameObject()->activeSelf());
    EXPECT_EQ(passed->text, "MISSION PASSED!\n+$ 5000");
    // Hiding the text is what pays, and the coins must be there as soon as this call returns, with
    // no frame in between.
    passed->gameObject()->SetActive(false);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", 20000), before + 5000) << "paid when the text is hidden";
    // The same text later carries short messages: they pay nothing.
    passed->text = "CHECK POINT!";
    passed->gameObject()->SetActive(true);
    passed->gameObject()->SetActive(false);
    passed->text = "RESPAWNING!";
    passed->gameObject()->SetActive(true);
    passed->gameObject()->SetActive(false);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", 20000), before + 5000);
}

TEST_F(LevelControllerTest, FeaturesUnlockByStoryLevelAndTask) {
    struct Case {
        int L, T, C;
        const char* flags;  // map, inventory, phone, rope, flying
    };
    // The rows sit on either side of each change. From {1, 3, 3} to {1, 4, 3} only the second
    // number moves and the inventory is added; {1, 5, 3} then adds the phone. The first two rows
    // differ only in the third number and go from everything to nothing.
    const Case cases[] = {
        {0, 0, 0, "11111"}, {0, 0, 1, "00000"}, {1, 0, 1, "11110"}, {1, 3, 3, "10000"}, {1, 4, 3, "11000"},
        {1, 5, 3, "11100"}, {3, 0, 3, "11100"}, {4, 0, 3, "11110"}, {5, 0, 3, "11110"}, {6, 0, 3, "11111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.L) + "/" + std::to_string(c.T) + "/" + std::to_string(c.C));
        // An unlock is never taken back, and the first row opens all five features, so without
        // this clearing every later row would read "11111".
        for (const char* key :
             {"IsMapFeatureUnLocked", "IsOpenInventoryFeatureUnLocked", "IsMobileFeatureUnLocked",
              "IsRopeThrowFeatureUnLocked", "IsFlyingFeatureUnLocked"})
            PlayerPrefs::DeleteKey(key);
        // The handler keeps values in memory as well, so deleting the stored keys is not enough on
        // its own.
        PlayerPrefsHandler::ResetCachedValues();
        TasksToComplete::CheckLockedFeaturesToUnlock(c.L, c.T, c.C);
        std::string got;
        using P = PlayerPrefsHandler;
        for (bool on :
             {P::IsMapFeatureUnLocked(), P::IsOpenInventoryFeatureUnLocked(), P::IsMobileFeatureUnLocked(),
              P::IsRopeThrowFeatureUnLocked(), P::IsFlyingFeatureUnLocked()})
            got += on ? '1' : '0';
        EXPECT_EQ(got, c.flags);
    }
    // Locks show exactly while their feature is locked; nothing locks again.
    auto* lock = new GameObject("mapRestrictionButton");
    ui->mapRestrictionButton = lock;
    // The last row of the table left every feature open, so the map has to be locked by hand
    // before its lock can show.
    PlayerPrefsHandler::SetIsMapFeatureUnLocked(false);
    TasksToComplete::CheckLockedFeaturesToRestrict();
    EXPECT_TRUE(lock->activeSelf());
    TasksToComplete::CheckLockedFeaturesToUnlock(2, 0, 3);
    TasksToComplete::CheckLockedFeaturesToRestrict();
    EXPECT_FALSE(lock->activeSelf());
    // These are the numbers of the second row, which unlocks nothing from a clean state. Here they
    // must also leave the open map open.
    TasksToComplete::CheckLockedFeaturesToUnlock(0, 0, 1);
    EXPECT_TRUE(PlayerPrefsHandler::IsMapFeatureUnLocked());
}

TEST_F(LevelControllerTest, ATakeACarTaskCompletesWhenThePlayerSitsInAnyVehicle) {
    // The ride is static state shared between tests, so it is cleared before and after this one.
    PlayerRide::Reset();
    Level({{0, 1}, {0, 1}});
    // The watch sits on the first task's own object, so it goes inactive together with that task.
    auto* watch = tasks[0]->gameObject()->AddComponent<TaskCompletionCallBack_LC>();
    watch->onPlayerRides = true;
    Begin();
    Step(10);
    EXPECT_FALSE(tasks[0]->isTaskCompleted) << "on foot";
    // A bare object with no vehicle component: what the watch reacts to is the ride being
    // reported.
    auto* standIn = new GameObject("StandInCar");
    PlayerRide::Begin(standIn, "car");
    Step(2);
    EXPECT_TRUE(tasks[0]->isTaskCompleted);
    EXPECT_EQ(level->currentTaskIndex, 1);
    // Getting out and in again starts a second ride while the second task is running, and that
    // ride must not be counted for it.
    PlayerRide::End();
    PlayerRide::Begin(standIn, "car");
    Step(2);
    EXPECT_EQ(tasks[1]->subTaskCompleted, 0) << "the watch completed its one sub-task only";
    PlayerRide::End();
    PlayerRide::Reset();
}

TEST_F(LevelControllerTest, TheMarkerOffersTheSavedLevelsMission) {
    auto* objects = MakeWith<GameObjectsContainer>("Objects", [](GameObjectsContainer& o) {
        // The saved level is a zero-based index into these rows, so a saved 1 picks the second
        // row, with 8000 and "WHEELS".
        o.levelsData = {{1, 5000, "THE PARK"}, {2, 8000, "WHEELS"}};
    });
    ui->levelToStartPanel = new GameObject("levelToStartPanel");
    ui->levelToStartPanel->SetActive(false);
    ui->levelReward = (new GameObject("levelReward"))->AddComponent<Text>();
    ui->levelDescription = (new GameObject("levelDescription"))->AddComponent<Text>();
    PlayerPrefsHandler::SetCurrentLevel(1);
    auto* marker = MakeWith<LevelToStartPointInMap>("Marker", [](LevelToStartPointInMap&) {});
    Step();
    ASSERT_TRUE(marker->gameObject()->activeSelf());
    marker->ShowUI();
    EXPECT_TRUE(ui->levelToStartPanel->activeSelf());
    EXPECT_EQ(ui->levelReward->text, "REWARD\n$ 8000");
    EXPECT_EQ(ui->levelDescription->text, "WHEELS");
    marker->HideUI();
    EXPECT_FALSE(ui->levelToStartPanel->activeSelf());
    // Every story level done: the open-world marker takes itself away.
    PlayerPrefsHandler::SetCurrentLevel(2);
    auto* done = MakeWith<LevelToStartPointInMap>("Marker2", [](LevelToStartPointInMap&) {});
    Step();
    EXPECT_FALSE(done->gameObject()->activeSelf());
    (void)objects;
}

TEST_F(LevelControllerTest, CallbacksDoNothingWithoutALevel) {
    auto* go = new GameObject("Trigger");
    auto* callBack = go->AddComponent<TaskCompletionCallBack_LC>();
    // No level was built in this test, so both this call and the reported kill below reach their
    // callbacks with no level instance to report to.
    callBack->CallBackFunction();
    Kill(Enemy(true));
    Step();
    EXPECT_EQ(LevelController::Instance(), nullptr);
    EXPECT_EQ(LevelToStartPointInMap::RewardText(25000), "REWARD\n$ 25000");
}

}  // namespace
