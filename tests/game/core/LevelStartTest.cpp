// The game controller's scene start: the saved level made safe, the story level or the open world loaded
// by name in the background, the rate-us check, the post-processing and script-quality choices, the
// jump-platform pool and its placement on pedestrian nodes, the AI caps by memory tier, and the
// player-mode requests.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/physics/SphereCollider.h"
#include "engine/render/PostProcessVolume.h"
#include "game/ai/characters/PedestrianNode.h"
#include "game/ai/population/AIContoller.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/core/device/DeltaTimerPerformanceHandler.h"
#include "game/core/flow/GameController.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/missions/LevelController.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// Starts the game controller on a small set of managers and checks what its first frames do with
// the saved progress, settings and scene objects. A test writes its saved values first, then calls
// Managers, which wakes the components together, and then steps frames so that the controller
// starts and its background loads finish. The controller's pendingLoads and instancedLevels tell
// when a load is done and what it made. JumpPlateformTest adds pedestrian nodes and a player, and
// calls the pool methods directly. The tests of caps and mode requests also call the controller
// without waiting for its start.
class LevelStartTest : public game_testing::GameTest {
protected:
    /// Saved progress before the scene starts.
    static void Progress(int currentLevel, int levelUnlocked) {
        // The unlocked count is saved apart from the current level, so a test can store a pair
        // that does not fit, such as level 5 with 3 unlocked.
        PlayerPrefsHandler::SetLevelUnlocked(levelUnlocked);
        PlayerPrefsHandler::SetCurrentLevel(currentLevel);
    }
    /// The gameplay managers as the scene has them (level names of the shipped content); `setup` runs
    /// before they wake.
    GameController* Managers(int autoStartLevels = 1, int maxJumpPlateforms = 0,
                             const std::function<void(GameObject&)>& setup = {}) {
        managers = new GameObject("GameManagers");
        // Kept inactive while the components are added, so none of them wakes with half of the
        // fields set. Switching the object on at the end wakes them as a group.
        managers->SetActive(false);
        state = managers->AddComponent<GameStateController>();
        state->cutSceneLevelsToAutoStart = autoStartLevels;
        state->maxJumpPlateforms = maxJumpPlateforms;
        objects = managers->AddComponent<GameObjectsContainer>();
        objects->genericLevelsPrefabString = "Levels/OpenWorldLevel";
        // The index in this list is the saved level number: level 0 is Levels/Level1 and level 2
        // is Levels/Level3.
        objects->levelsPrefabsNameStrings = {"Levels/Level1", "Levels/Level2", "Levels/Level3"};
        ui = managers->AddComponent<UIObjectsContainer>();
        rateUs = new GameObject("rateUsDropPanel");
        rateUs->SetActive(false);
        ui->rateUsDropPanel = rateUs;
        // Runs after the defaults above, so it can replace them, and before the controller exists,
        // so the controller finds the changed values.
        if (setup) setup(*managers);
        controller = managers->AddComponent<GameController>();
        managers->SetActive(true);
        return controller;
    }
    /// Steps until every template load is in (a handful of frames at most).
    void StepUntilLoaded() {
        // Without this frame no load would have been requested yet, pendingLoads would be 0 and
        // the loop below would end at once.
        Step();  // the controller starts
        for (int i = 0; i < 10 && controller->pendingLoads() > 0; ++i) Step();
        // A failed ASSERT leaves only this helper. The calling test goes on, so its later checks
        // may fail as well.
        ASSERT_EQ(controller->pendingLoads(), 0);
    }
    static std::vector<std::string> LevelsInScene() {
        std::vector<std::string> names;
        for (LevelController* l : FindObjectsOfType<LevelController>())
            names.push_back(l->gameObject()->name);
        return names;
    }
    // Takes 60 frames for a second. Adding 0.5 rounds to the nearest frame: 1.5 s gives 90.5, cut
    // to 90 frames.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    GameObject* managers = nullptr;
    GameStateController* state = nullptr;
    GameObjectsContainer* objects = nullptr;
    UIObjectsContainer* ui = nullptr;
    GameController* controller = nullptr;
    GameObject* rateUs = nullptr;
};

TEST_F(LevelStartTest, TheSavedLevelIsKeptBelowTheUnlockedCount) {
    struct Case {
        int current, unlocked, expected;
    };
    // A level at or above the unlocked count is pulled down to the count minus one: 5 of 3 and 3
    // of 3 both become 2. A level below the count stays as saved, as with 1 of 3.
    for (Case c : {Case{5, 3, 2}, Case{3, 3, 2}, Case{1, 3, 1}, Case{0, 1, 0}}) {
        Progress(c.current, c.unlocked);
        Managers();
        Step();
        EXPECT_EQ(PlayerPrefsHandler::CurrentLevel(), c.expected) << c.current << " of " << c.unlocked;
        // Removed at once, so that the next case does not start with two sets of managers in the
        // scene.
        Object::DestroyImmediate(managers);
    }
}

TEST_F(LevelStartTest, TheFirstStoryLevelLoadsByNameInTheBackground) {
    Progress(0, 1);
    Managers();
    // One frame is enough for the controller to start and request the level, but not for the level
    // to appear.
    Step();
    EXPECT_TRUE(LevelsInScene().empty()) << "the template comes in over later frames";
    EXPECT_GT(controller->pendingLoads(), 0);
    StepUntilLoaded();
    EXPECT_EQ(LevelsInScene(), std::vector<std::string>{"Level1(Clone)"});
    ASSERT_EQ(controller->instancedLevels().size(), 1u);
    EXPECT_FALSE(controller->instancedLevels()[0]->GetComponent<LevelController>()->isGenericLevel);
}

TEST_F(LevelStartTest, AStoryLevelPastTheAutoStartOnesSchedulesNoRateUs) {
    Progress(2, 5);  // still below three auto-starting levels
    // Saved level 2 is below the limit of 3, so the story branch is taken and index 2 picks
    // Levels/Level3.
    Managers(3);
    StepUntilLoaded();
    EXPECT_EQ(LevelsInScene(), std::vector<std::string>{"Level3(Clone)"});
    // One second longer than the wait the open world uses, so a panel scheduled by mistake would
    // be showing by now.
    StepSeconds(31.0f);
    EXPECT_FALSE(rateUs->activeSelf());
}

TEST_F(LevelStartTest, AStoryIndexBeyondTheNamesLoadsNothing) {
    // Level 4 is below the limit of 5 and takes the story branch, but the list ends at index 2.
    // The controller then requests nothing and logs no error, and the scene stays without a level.
    Progress(4, 5);
    Managers(5);
    Step(5);
    EXPECT_TRUE(LevelsInScene().empty());
    EXPECT_EQ(controller->pendingLoads(), 0);
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(LevelStartTest, TheOpenWorldLoadsAndTheRateUsPanelShowsThirtySecondsLater) {
    // Level 1 is not below the default limit of 1, so the open world is loaded instead of a story
    // level.
    Progress(1, 2);
    Managers();
    StepUntilLoaded();
    EXPECT_EQ(LevelsInScene(), std::vector<std::string>{"OpenWorldLevel(Clone)"});
    EXPECT_TRUE(controller->instancedLevels()[0]->GetComponent<LevelController>()->isGenericLevel);
    // The load has already used a few frames, at most 11 or about 0.2 s, so this point is still
    // short of 30 s. The next 1.5 s carry it past.
    StepSeconds(29.0f);
    EXPECT_FALSE(rateUs->activeSelf());
    StepSeconds(1.5f);
    EXPECT_TRUE(rateUs->activeSelf());
}

TEST_F(LevelStartTest, APlayerWhoHasRatedSeesNoRateUsPanel) {
    Progress(1, 2);
    // Saved before the managers wake, so the answer is there when the controller makes its check.
    PlayerPrefs::SetInt("IsUserRated", 1);
    Managers();
    StepSeconds(31.0f);
    EXPECT_FALSE(rateUs->activeSelf());
}

TEST_F(LevelStartTest, TheRateUsWaitIsGameTimeAndHoldsWhilePaused) {
    Progress(1, 2);
    Managers();
    // The pause comes before the first frame, so the controller starts while the game is paused.
    // The 40 s stepped here count for nothing, and the wait still needs its full 30 s after the
    // resume.
    Time::Pause("test");
    StepSeconds(40.0f);
    EXPECT_FALSE(rateUs->activeSelf());
    Time::Resume("test");
    StepSeconds(31.0f);
    EXPECT_TRUE(rateUs->activeSelf());
}

TEST_F(LevelStartTest, AMissingTemplateNameIsReportedAndNothingIsMade) {
    Progress(1, 2);
    Managers(1, 0, [](GameObject& m) {
        // Replaces the name Managers has just filled in. A template that cannot be found must
        // still end its request, otherwise pendingLoads would stay above 0 and code waiting for it
        // would not go on.
        m.GetComponent<GameObjectsContainer>()->genericLevelsPrefabString = "Levels/NoSuchLevel";
    });
    Step(5);
    EXPECT_TRUE(Logged("Levels/NoSuchLevel")) << log;
    EXPECT_TRUE(controller->instancedLevels().empty());
    EXPECT_EQ(controller->pendingLoads(), 0);
}

TEST_F(LevelStartTest, VehicleTemplatesComeInAtTheGivenPlace) {
    Progress(0, 1);
    Managers();
    // Lets the story level in first, so it holds entry 0 of instancedLevels and the vehicle
    // request gets entry 1.
    StepUntilLoaded();
    // The jump platform template serves here because the method takes the template by name; only
    // the place and the heading are checked.
    controller->LoadVehiclesFromResourcesAndInstantiate("Levels/JumpPlateform", Vector3(3, 1, -2),
                                                        Quaternion::Euler(0, 90, 0));
    StepUntilLoaded();
    ASSERT_EQ(controller->instancedLevels().size(), 2u);
    GameObject* made = controller->instancedLevels()[1].get();
    EXPECT_LT(Vector3::Distance(made->transform()->position(), Vector3(3, 1, -2)), 1e-4f);
    EXPECT_NEAR(made->transform()->eulerAngles().y, 90.0f, 0.01f);
}

TEST_F(LevelStartTest, TheSavedPostProcessingEntryIsTheOnlyOneOn) {
    struct Case {
        int saved;
        std::vector<bool> on;
    };
    // The saved number is an index into the list. With 1 only the second volume stays on; 5 and -1
    // match no entry, so all three are switched off and nothing is read outside the list.
    for (const Case& c : {Case{1, {false, true, false}}, Case{0, {true, false, false}},
                          Case{5, {false, false, false}}, Case{-1, {false, false, false}}}) {
        PlayerPrefsHandler::SetCurrentPostProcessingSettings(c.saved);
        std::vector<GameObject*> volumes;
        Managers(1, 0, [&](GameObject& m) {
            for (int i = 0; i < 3; ++i) {
                auto* v = new GameObject("Volume" + std::to_string(i));
                m.GetComponent<GameObjectsContainer>()->postProcessingList.push_back(
                    v->AddComponent<PostProcessVolume>());
                volumes.push_back(v);
            }
        });
        Step();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(volumes[i]->activeSelf(), c.on[i]) << c.saved << " entry " << i;
        Object::DestroyImmediate(managers);
        // The volumes are not children of the managers, so they have to be removed separately
        // before the next case makes three new ones.
        for (GameObject* v : volumes) Object::DestroyImmediate(v);
    }
}

TEST_F(LevelStartTest, TheSavedScriptQualityIsApplied) {
    PlayerPrefsHandler::SetCurrentScriptQualitySettings(2);
    // The handler is added through the setup step so that it is already there when the controller
    // starts and hands it the saved mode.
    Managers(1, 0, [](GameObject& m) { m.AddComponent<DeltaTimerPerformanceHandler>(); });
    Step();
    EXPECT_EQ(DeltaTimerPerformanceHandler::Instance()->mobileMode, static_cast<MobileMode>(2));
}

// ---- jump platforms ----

class JumpPlateformTest : public LevelStartTest {
protected:
    /// A pedestrian node as the city has them: a trigger sphere with the node component on its layer.
    static GameObject* Node(Vector3 at) {
        auto* go = new GameObject("Node");
        go->layer = LayerMask::NameToLayer("PedestrianNode");
        go->transform()->SetPosition(at);
        auto* sphere = go->AddComponent<SphereCollider>();
        // The pool looks for nodes through the physics world, so a node needs a collider on this
        // layer as well as the component added below.
        sphere->SetIsTrigger(true);
        go->AddComponent<PedestrianNode>();
        return go;
    }
    /// A player hub standing at `at`.
    static GameObject* Player(Vector3 at) {
        auto* go = new GameObject("Player");
        // Held inactive until the position is set, so the hub wakes already standing at its place.
        go->SetActive(false);
        go->transform()->SetPosition(at);
        go->AddComponent<PlayerCharacterScriptsContainer>();
        go->SetActive(true);
        return go;
    }
    std::vector<GameObject*> ActivePlatforms() const {
        std::vector<GameObject*> out;
        // An entry can be empty or refer to a destroyed object, so it is tested before its state
        // is read.
        for (const Ref<GameObject>& p : controller->jumpPlateformsList)
            if (p && p->activeSelf()) out.push_back(p.get());
        return out;
    }
    // Sets the template after the managers have woken, for tests that then call
    // InitializedJumpPlateformsList themselves.
    void Template() { objects->jumpPlateform = Resources::Load<GameObject>("Levels/JumpPlateform"); }
};

TEST_F(JumpPlateformTest, ThePoolHoldsFiveMoreThanTheMaximumAllInactiveWithoutPlayer) {
    Progress(0, 1);
    // The template is given before waking because here the controller's own start builds the pool.
    // A maximum of 12 plus 5 spare gives the 17 entries checked below.
    Managers(1, 12, [&](GameObject& m) {
        m.GetComponent<GameObjectsContainer>()->jumpPlateform =
            Resources::Load<GameObject>("Levels/JumpPlateform");
    });
    Step();
    GameObject* parent = GameObject::Find("Jump Plateforms Parent");
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(controller->jumpPlateformsParent.get(), parent);
    EXPECT_EQ(parent->transform()->position(), Vector3::zero());
    ASSERT_EQ(controller->jumpPlateformsList.size(), 17u);
    for (const Ref<GameObject>& p : controller->jumpPlateformsList) {
        ASSERT_NE(p.get(), nullptr);
        EXPECT_FALSE(p->activeSelf());
        EXPECT_EQ(p->transform()->parent(), parent->transform());
    }
}

// The five spare platforms are not made on their own: with a maximum of 0 the list stays empty and
// the parent object is not created.
TEST_F(JumpPlateformTest, NoPoolWhenTheMaximumIsZero) {
    Progress(0, 1);
    Managers(1, 0);
    Step();
    EXPECT_TRUE(controller->jumpPlateformsList.empty());
    EXPECT_EQ(GameObject::Find("Jump Plateforms Parent"), nullptr);
}

TEST_F(JumpPlateformTest, PlatformsGoOnNodesAroundThePlayerNeverTwoOnOneNode) {
    Progress(0, 1);
    Player(Vector3(0, 0, 0));
    std::vector<Vector3> spots;
    // The six nodes stand at x 20 to 70 and z 30, about 36 to 76 m from the origin. That is
    // outside the 15 m around the controller and inside the 100 m around the player.
    for (int i = 0; i < 6; ++i) spots.push_back(Vector3(20.0f + 10.0f * i, 0, 30));  // in reach
    for (const Vector3& s : spots) Node(s);
    Node(Vector3(5, 0, 5));                    // within 15 m of the controller's own object (at the origin)
    Node(Vector3(150, 0, 150));                // beyond 100 m of the player
    auto* plain = new GameObject("NotANode");  // on the node layer but without the node component
    plain->layer = LayerMask::NameToLayer("PedestrianNode");
    plain->transform()->SetPosition(Vector3(0, 0, 40));
    plain->AddComponent<SphereCollider>()->SetIsTrigger(true);
    // The nodes must be known to the physics world before the search, and no frame is stepped
    // between here and the placing.
    Step();  // colliders in the physics world

    Managers(1, 2, [&](GameObject&) {});  // 7 platforms for 6 open spots
    Template();
    controller->InitializedJumpPlateformsList();
    auto placed = [&] {
        // A multiset keeps equal entries, so two platforms on one node would show as a count of 2.
        // Positions are rounded to whole metres, which makes them comparable without float error.
        std::multiset<std::pair<int, int>> at;
        for (GameObject* p : ActivePlatforms()) {
            const Vector3 q = p->transform()->position();
            at.insert({static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.z))});
        }
        return at;
    };
    auto first = placed();
    EXPECT_EQ(first.size(), 6u) << "one on each open node, none near the controller or out of reach";
    for (const Vector3& s : spots)
        EXPECT_EQ(first.count({static_cast<int>(s.x), static_cast<int>(s.z)}), 1u) << s.x;

    // Asked again (the distance watcher does after switching one off): nothing is stacked.
    controller->RecheckJumpPlateformsToPlace();
    // Runs twice because a single repeat could still use the seventh platform, which is inactive.
    // With all six nodes taken it has to stay unused both times.
    controller->RecheckJumpPlateformsToPlace();
    EXPECT_EQ(placed(), first);

    // A platform switched off frees its node, and only that node is filled again.
    GameObject* off = ActivePlatforms()[2];
    // Copied before the recheck, since the same platform may be taken from the pool again and
    // moved.
    const Vector3 freed = off->transform()->position();
    off->SetActive(false);
    controller->RecheckJumpPlateformsToPlace();
    // Equal to the first placing, so the five other platforms have not moved. Either of the two
    // inactive platforms may fill the gap, which is why the position is compared and not the
    // object.
    EXPECT_EQ(placed(), first);
    bool refilled = false;
    for (GameObject* p : ActivePlatforms())
        refilled |= Vector3::Distance(p->transform()->position(), freed) < 1e-3f;
    EXPECT_TRUE(refilled);
}

TEST_F(JumpPlateformTest, WhenThePoolRunsOutTheRemainingNodesAreSkipped) {
    Progress(0, 1);
    Player(Vector3(0, 0, 0));
    // The nodes run from x -50 to 38 at z 40, at most about 64 m from the player, so distance
    // rules none of them out.
    for (int i = 0; i < 12; ++i) Node(Vector3(-50.0f + 8.0f * i, 0, 40));
    Step();
    Managers(1, 3);  // 8 platforms for 12 nodes
    Template();
    controller->InitializedJumpPlateformsList();
    EXPECT_EQ(ActivePlatforms().size(), 8u);
    // Four nodes are still open but no inactive platform is left. The call must leave the eight
    // where they are and must not enlarge the pool.
    controller->RecheckJumpPlateformsToPlace();
    EXPECT_EQ(ActivePlatforms().size(), 8u);
}

// ---- AI caps ----

TEST_F(LevelStartTest, TheAICapsFollowTheMemoryTier) {
    struct Case {
        int memoryMb, vehicles, humans;
    };
    Managers(1, 0, [](GameObject& m) { m.AddComponent<AIContoller>(); });
    auto* ai = AIContoller::Instance();
    ASSERT_NE(ai, nullptr);
    // The cases sit on both sides of each limit: 4149 still gives 3 and 5, while 4150 already
    // gives 8 and 12. The limits at 6200 and 8400 also belong to the higher tier.
    for (Case c :
         {Case{2000, 3, 5}, Case{2100, 3, 5}, Case{3000, 3, 5}, Case{4149, 3, 5}, Case{4150, 8, 12},
          Case{6199, 8, 12}, Case{6200, 9, 14}, Case{8399, 9, 14}, Case{8400, 10, 15}, Case{16000, 10, 15}}) {
        PlayerPrefs::SetInt("MobileRam", c.memoryMb);
        // Writes values that no tier uses, so a call that changed nothing could not pass on the
        // numbers left by the case before.
        ai->SetMaxHumanAndPublicValues(-1, -1);
        controller->InitializePublicValueWRTRam(true);
        EXPECT_EQ(ai->maxVehicles, c.vehicles) << c.memoryMb;
        EXPECT_EQ(ai->maxHumans, c.humans) << c.memoryMb;
    }
}

TEST_F(LevelStartTest, ClearingTheStreetsKeepsThePlayersVehicleAndSkipsIncompleteEntries) {
    Managers(1, 0, [](GameObject& m) { m.AddComponent<AIContoller>(); });
    auto* ai = AIContoller::Instance();
    // Builds a car with either component left out on request. Clearing reads the watcher for how
    // the car was spawned and the driver for its status, so a car lacking one of them is
    // incomplete.
    auto vehicle = [](const char* name, bool watcher, bool driving, VehicleStatus status) {
        auto* go = new GameObject(name);
        if (watcher) {
            // As the spawners leave them: traffic belongs to the pool, a chasing car is police.
            auto* watch = go->AddComponent<DistanceFromPlayerController>();
            watch->distanceFromPlayerObjectType = DistanceFromPlayerObjectType::Vehicle;
            watch->isAIGeneratedByCreateAI = status == VehicleStatus::AI;
            watch->isPolice = status == VehicleStatus::Chasing;
        }
        if (driving) go->AddComponent<AIVehicleAdvanceController>()->vehicleStatus = status;
        return go;
    };
    GameObject* traffic = vehicle("Traffic", true, true, VehicleStatus::AI);
    GameObject* noWatcher = vehicle("NoWatcher", false, true, VehicleStatus::AI);
    GameObject* players = vehicle("PlayersCar", true, true, VehicleStatus::Player);
    GameObject* noDriver = vehicle("NoDriver", true, false, VehicleStatus::AI);
    // Held by a Ref, which turns false once the object is destroyed. A plain pointer could not be
    // tested for that.
    Ref<GameObject> police = vehicle("Police", true, true, VehicleStatus::Chasing);
    // The police car comes last, after the null entry and the two incomplete cars. It is reached
    // only if the walk skips those and does not stop at them.
    ai->vehicleInstancedList = {traffic, nullptr, noWatcher, players, noDriver, police};

    controller->InitializePublicValueWRTRam(false);
    EXPECT_EQ(ai->maxVehicles, 0);
    EXPECT_EQ(ai->maxHumans, 0);
    EXPECT_FALSE(traffic->activeSelf()) << "back in the traffic pool";
    // The traffic car is already inactive before this frame, but the destruction of the police car
    // is checked only after it.
    Step();
    EXPECT_FALSE(police) << "the walk goes on past incomplete entries: the police car is destroyed";
    EXPECT_TRUE(players->activeSelf());
    EXPECT_TRUE(noWatcher->activeSelf());
    EXPECT_TRUE(noDriver->activeSelf());
}

// ---- player-mode requests ----

TEST_F(LevelStartTest, ModeRequestsWithoutThePlayerWriteTheirErrorLines) {
    Managers();
    struct Case {
        std::function<void(GameController&)> request;
        const char* line;
    };
    const Case cases[] = {
        {&GameController::EnableShootingMode, "Player Transform is Null"},
        {&GameController::DisableShootingMode, "Player Transform is Null"},
        {&GameController::EnableFlyingMode, "PlayerAdvanceController Transform is Null"},
        {&GameController::DisableFlyingMode, "PlayerAdvanceController Transform is Null"},
        {&GameController::EnableSwimmingMode, "PlayerAdvanceController Transform is Null"},
        {&GameController::DisableSwimmingMode, "PlayerAdvanceController Transform is Null"}};
    for (const Case& c : cases) {
        // Emptied for each request, because several requests write the same line and an earlier
        // one would satisfy the check.
        log.clear();
        const int errors = Log::errorCount();
        c.request(*controller);
        // Exactly one more error: the request stops at the missing player and does not report
        // further problems that follow from it.
        EXPECT_EQ(Log::errorCount(), errors + 1) << c.line;
        EXPECT_TRUE(Logged(c.line)) << log;
    }
    // A hub without its advance controller.
    auto* hub = new GameObject("Player");
    hub->AddComponent<PlayerCharacterScriptsContainer>();
    log.clear();
    controller->EnableShootingMode();
    EXPECT_TRUE(Logged("PlayerAdvanceController Transform is Null")) << log;
    // Neither of the two messages contains the other, so this shows that the hub was found and
    // only the next check failed.
    EXPECT_FALSE(Logged("Player Transform is Null")) << log;
}

TEST_F(LevelStartTest, SwimmingRequestsSetTheWaterFlagFirst) {
    Managers();
    // There is no player, so the request ends in an error line. The flag is changed all the same,
    // which shows that it is set before the player is looked up.
    controller->EnableSwimmingMode();
    EXPECT_TRUE(state->isGoingIntoWater);
    controller->DisableSwimmingMode();
    EXPECT_FALSE(state->isGoingIntoWater);
}

}  // namespace
