#pragma once
// The loaded level's task runner: a story mission (or the free-roaming open world, a stunt or racing
// level) is a template whose root carries one LevelController and, as children, its tasks in order.
// The tasks run one after another; when the last is done the saved level counters rise, the reward is
// paid once (when the mission-passed text is hidden) and the game controller takes over.
//
// Nothing completes or advances while the player is missing or dead: progress reported meanwhile is
// counted, and a completion it held back takes effect once the player is alive again.
#include <string>
#include <vector>

#include "game/core/enums/GameModeType.h"
#include "game/core/helpers/Singleton.h"

namespace game {

class TasksToComplete;

class LevelController : public Singleton<LevelController> {
public:
    GameModeType gameModeType = GameModeType::OpenWorld;
    bool isGenericLevel = false;                        ///< the free-roaming level (no story mission running)
    float levelCompleteReward = 25000.0f;               ///< coins shown and paid at level completion
    std::vector<Ref<TasksToComplete>> tasksToComplete;  ///< the tasks in order
    int currentTaskIndex = 0;                           ///< the running task, from 0

    /// The task at currentTaskIndex; null past the last one.
    TasksToComplete* GetCurrentTask() const;
    /// "running", "complete" or "failed"; "complete" once the last task is done.
    const char* State() const;
    int TasksDone() const;

    /// The current task's kill count + 1, then its completion test.
    void EnemyKilled();
    /// The current task's sub-task count + 1, then its completion test (and its next pick point).
    void SubTaskCompleted();
    /// Advances when the current task is complete; after the last task the level is complete.
    void CheckOnTaskCompletion();
    void StartCurrentTask();
    /// Ends the current task's running cut scene (the skip button).
    void SkipCutScene();

    /// The player exists and is alive; while not, nothing completes.
    static bool IsPlayerAlive();
    /// The text of the mission-passed message for `reward` ("MISSION PASSED!\n+$ 25000").
    static std::string MissionPassedText(float reward);

    /// A completion test the player's death held back (set by the task; retried once alive).
    void HoldCompletionUntilAlive() { completionHeld_ = true; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool complete_ = false;
    bool advanceHeld_ = false;
    bool completionHeld_ = false;
    ListenerId skipListener_ = 0;
    void LevelComplete();
    void PayReward();
};

}  // namespace game
