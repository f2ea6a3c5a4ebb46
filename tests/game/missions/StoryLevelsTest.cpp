// The story levels in the shipped gameplay scene: on a fresh save the first one comes in by itself with
// the player free to walk to Rico, then its cut scene drives the gameplay camera and hides the touch
// controls, the skip panel shows after 8 s, a skip hands the camera back and starts the next task with its
// typed hint. And every story level is a template whose tasks can each be completed by something in it.
#include <gtest/gtest.h>

#include "engine/packages/camera_rig/CameraBrain.h"
#include "engine/render/Camera.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/missions/EnemyKilledCallBack_LC.h"
#include "game/missions/LevelController.h"
#include "game/missions/LevelToStartPointInMap.h"
#include "game/missions/TaskCompletionCallBack_LC.h"
#include "game/missions/TasksToComplete.h"
#include "game/missions/TypeWriteTextCaller.h"
#include "game/missions/TypeWritterController.h"
#include "tests/game/GameTest.h"

using namespace game;

namespace {

// Checks the shipped content instead of hand-built objects. Two tests load the gameplay scene,
// step until a level instance appears, and then follow it through the same singletons the game
// uses for UI, camera, player and chat. The third loads each story level as a resource and
// inspects its tasks without the scene. Saved values have to be set before the scene loads,
// because they decide which level comes in.
class StoryLevelsTest : public game_testing::GameTest {};

TEST_F(StoryLevelsTest, TheFirstCutScenePlaysOnTheGameplayCameraAndASkipHandsItBack) {
    ASSERT_TRUE(SceneManager::LoadScene("GamePlay")) << log;
    LevelController* level = nullptr;
    // The level arrives some frames after the load, so this polls for up to 300 frames, about 5 s,
    // and stops as soon as one exists. Running out of frames leaves the pointer null for the
    // assertion below.
    for (int i = 0; i < 300 && !level; ++i) {
        Step();
        level = LevelController::Instance();
    }
    ASSERT_NE(level, nullptr) << "Level1 comes in by itself on a fresh save";
    EXPECT_FALSE(level->isGenericLevel);
    Step(2);
    auto* ui = UIObjectsContainer::Instance();
    ASSERT_NE(ui, nullptr);
    // It opens with a walk to Rico: the player is free to move where the scene put them.
    TasksToComplete* find = level->GetCurrentTask();
    ASSERT_NE(find, nullptr);
    EXPECT_FALSE(find->isTaskStartWithCutScene);
    EXPECT_TRUE(ui->touchControlsCanvas->activeSelf());
    level->SubTaskCompleted();  // as the marker's trigger does
    Step(2);
    // Fetched again because the level has moved on; the earlier pointer still refers to the
    // walking task.
    TasksToComplete* cut = level->GetCurrentTask();
    ASSERT_NE(cut, nullptr);
    ASSERT_TRUE(cut->isTaskStartWithCutScene);
    auto* cameras = CM_CameraController::Instance();
    ASSERT_TRUE(cameras && cameras->mainCamera);
    // The brain on the main camera knows which virtual camera is live, so the name of that
    // camera's object shows who controls the view.
    auto* brain = cameras->mainCamera->gameObject()->GetComponent<CameraBrain>();
    ASSERT_NE(brain, nullptr);
    ASSERT_NE(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(brain->ActiveVirtualCamera()->gameObject()->name, "RicoShot") << "the cut scene has the camera";
    EXPECT_FALSE(ui->touchControlsCanvas->activeSelf()) << "no touch controls over a cut scene";
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_NEAR(hub->transform()->position().x, 20.0f, 0.5f) << "the player is put at the task's start point";

    Step(60 * 4);
    auto* chat = TypeWritterController::Instance();
    ASSERT_NE(chat, nullptr);
    // A reverse search limited to position 0 is a prefix test: it yields 0 only if the text begins
    // with "RICO:", however much of the line has been typed so far.
    EXPECT_EQ(chat->TMPTextComponent->text.rfind("RICO:", 0), 0u) << chat->TMPTextComponent->text;
    EXPECT_FALSE(ui->skipCutScenePanel->activeSelf());
    // With the 2 frames after the walk and the 240 before, this makes 482 frames since the cut
    // scene's task was due, just over the 480 that 8 s take.
    Step(60 * 4);
    ASSERT_TRUE(ui->skipCutScenePanel->activeSelf()) << "the skip panel after 8 s";
    auto* skip = ui->skipCutScenePanel->GetComponentInChildren<Button>();
    ASSERT_NE(skip, nullptr);
    skip->onClick.Invoke();
    Step(2);
    EXPECT_TRUE(cut->isTaskCompleted) << "the skip fires the cut scene's closing signal";
    // Index 0 was the walk and 1 the cut scene, so 2 is the task that follows the skip.
    EXPECT_EQ(level->currentTaskIndex, 2);
    EXPECT_FALSE(ui->skipCutScenePanel->activeSelf());
    // Both shots of the cut scene are ruled out by name, so the view cannot merely have moved on
    // to its other camera.
    const std::string live = brain->ActiveVirtualCamera()->gameObject()->name;
    EXPECT_NE(live, "RicoShot");
    EXPECT_NE(live, "ParkShot");
    EXPECT_TRUE(ui->touchControlsCanvas->activeSelf()) << "the next task brings the controls back";
    // The hint has 42 characters and the chat types one per frame, so 60 frames are enough for the
    // whole line.
    Step(60);
    EXPECT_EQ(chat->TMPTextComponent->text, "Head across the park to the yellow marker.");
}

TEST_F(StoryLevelsTest, AfterTheFirstMissionTheOpenWorldMarkerOffersTheNextOne) {
    // Stands for a save in which the first mission is done: index 1 is the next one to play, and
    // two levels are unlocked.
    PlayerPrefsHandler::SetCurrentLevel(1);
    PlayerPrefsHandler::SetLevelUnlocked(2);
    ASSERT_TRUE(SceneManager::LoadScene("GamePlay")) << log;
    LevelController* world = nullptr;
    for (int i = 0; i < 300 && !world; ++i) {
        Step();
        world = LevelController::Instance();
    }
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(world->isGenericLevel) << "past the first story level the open world comes in";
    auto* marker = FindObjectOfType<LevelToStartPointInMap>();
    ASSERT_NE(marker, nullptr);
    Step(2);
    // Checks the parents as well as the marker itself, since an inactive parent would hide it too.
    ASSERT_TRUE(marker->gameObject()->activeInHierarchy()) << "a story mission is left";
    marker->ShowUI();
    auto* ui = UIObjectsContainer::Instance();
    ASSERT_TRUE(ui->levelToStartPanel->activeSelf());
    EXPECT_EQ(ui->levelReward->text, "REWARD\n$ 8000");
    EXPECT_EQ(ui->levelDescription->text.rfind("WHEELS", 0), 0u) << ui->levelDescription->text;
    marker->HideUI();
    EXPECT_FALSE(ui->levelToStartPanel->activeSelf());
}

TEST_F(StoryLevelsTest, EveryStoryLevelIsAMissionWhoseTasksCanEachBeCompleted) {
    for (int n = 1; n <= 5; ++n) {
        const std::string name = "Levels/Level" + std::to_string(n);
        SCOPED_TRACE(name);
        auto* original = Resources::Load<GameObject>(name);
        ASSERT_NE(original, nullptr) << log;
        // Works on a copy, so the loaded resource stays as it was and the copy can be destroyed at
        // the end of the round.
        auto* made = static_cast<GameObject*>(Object::Instantiate(original));
        auto* level = made->GetComponent<LevelController>();
        ASSERT_NE(level, nullptr);
        EXPECT_FALSE(level->isGenericLevel);
        EXPECT_GT(level->levelCompleteReward, 0.0f);
        ASSERT_GE(level->tasksToComplete.size(), 3u);
        bool anyCutScene = false, anyFight = false, anyDialogue = false;
        for (const Ref<TasksToComplete>& t : level->tasksToComplete) {
            ASSERT_TRUE(t);
            EXPECT_FALSE(t->TaskName.empty());
            GameObject* go = t->gameObject();
            // The search includes inactive objects, because later tasks and their enemies lie
            // inactive until their turn.
            const int reports =
                static_cast<int>(go->GetComponentsInChildren<EnemyKilledCallBack_LC>(true).size());
            const int sources =
                static_cast<int>(go->GetComponentsInChildren<TaskCompletionCallBack_LC>(true).size());
            // More reporting enemies than needed are fine. Fewer would leave the task impossible
            // to finish, since kills without a report do not count.
            EXPECT_GE(reports, t->enemiesToKill)
                << t->TaskName << ": not enough enemies carry the kill report";
            EXPECT_TRUE(t->subTaskToComplete == 0 || sources > 0)
                << t->TaskName << ": nothing completes its sub-tasks";
            // With both targets at 0 there would be nothing for the player to do, so at least one
            // must be above 0.
            EXPECT_TRUE(t->enemiesToKill > 0 || t->subTaskToComplete > 0)
                << t->TaskName << ": completes by itself";
            if (t->isTaskStartWithCutScene) {
                anyCutScene = true;
                EXPECT_FALSE(go->GetComponentsInChildren<TimelinePlayer>(true).empty()) << t->TaskName;
            }
            anyFight |= t->enemiesToKill > 0;
            anyDialogue |= !go->GetComponentsInChildren<TypeWriteTextCaller>(true).empty();
        }
        EXPECT_TRUE(anyCutScene) << "each story level opens with a cut scene";
        EXPECT_TRUE(anyDialogue);
        // A fight is demanded of the first and the last level; the three between may have one or
        // not.
        if (n == 1 || n == 5) {
            EXPECT_TRUE(anyFight);
        }
        Object::Destroy(made);
        // Lets a frame pass after the destroy, so that one level is gone before the next is made.
        Step();
    }
}

}  // namespace
