#pragma once
// One task of a level, on its own object under the level: complete once its kill count and its count of
// sub-tasks are reached. A task may open with a cut scene (a TimelinePlayer on its object; the skip panel
// shows after 8 s), put the player at a start point, and be a chain of points picked one after another.
// Each task start also unlocks the game's features by the saved story level.
//
// The completion fades the screen: with waitTimeToCallTaskComplete 0 the level advances in the same
// frame, otherwise once the fade's loading image is up (or, with no fade, after that many game seconds).
#include <string>
#include <vector>

#include "game/core/helpers/Prelude.h"

namespace engine {
class AudioClip;
class TimelinePlayer;
}  // namespace engine

namespace game {

class TasksToComplete : public Behaviour {
public:
    bool isTaskStartWithCutScene = false;
    bool doInstantiatePublic = true;  ///< pedestrians are spawned during the task
    std::string TaskName;
    std::string TaskDescription;
    bool isTaskCompleted = false;
    bool donotDisableObject = false;  ///< on completion only the component is disabled, not the object
    float waitTimeToCallTaskComplete = 1.5f;  ///< seconds in black of the completion fade; 0: at once
    bool doFadeInOutAuto_OnTaskCompletion = true;
    Ref<Transform> playerPositionToAssign;  ///< where the player is put when the task starts
    int subTaskToComplete = 0;
    int enemiesToKill = 0;
    int subTaskCompleted = 0;
    int enemiesKilled = 0;
    PersistentEvent<> eventToCallOnTaskCompletionBeforeDelay;
    PersistentEvent<> eventToCallOnTaskCompletionAfterDelay;
    PersistentEvent<> eventToCallOnTaskStart;
    bool doContainsMultiplePointsToPick = false;
    std::vector<Ref<GameObject>> multiplePointsToPickList;  ///< the points in order
    CoroutineHandle cutSceneCoroutineReference;             ///< the skip-panel wait
    CoroutineHandle OnCompleteWaitTimeCoroutine;

    static constexpr float kSkipPanelDelay =
        8.0f;  ///< game seconds into a cut scene before it may be skipped

    void StartTask();
    /// Kills + 1, then the completion test.
    void EnemyKilledCallBack();
    /// Sub-tasks + 1, the completion test, then the next pick point of a chain.
    void SubTaskCompletedCallBack();
    void CheckTaskCompletionCondition();
    /// Ends the task's cut scene at once (its retroactive signals still fire).
    void SkipCutScene();

    // Actions for the task's events and its cut scene's signals.
    void PlayPunchSFX();
    void PlayKickSFX();
    void PlaySFX(std::string sfxToPlay);
    void PrintText(std::string textToPrint);
    void PrintText(const std::string& textToPrint, AudioClip* audioClipToPlay);
    void PrintTextArray(const std::vector<std::string>& textToPrint,
                        const std::vector<Ref<AudioClip>>& audioClips);

    /// The feature unlocks by saved level L, task index T and auto-start level count C (saved flags only
    /// rise), then the HUD's lock buttons shown exactly while their feature is locked.
    static void CheckLockedFeaturesToUnlock(int L, int T, int C);
    static void CheckLockedFeaturesToRestrict();

    void Awake() override;
    void Start() override;

private:
    void HideSkipPanel();
    void MarkComplete();
    Coroutine ShowSkipPanelAfter(float seconds);
    Coroutine CompleteWhenBlack(bool fadeStarted);
};

}  // namespace game
