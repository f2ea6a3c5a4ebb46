/*
 * Runs a level's tasks in order, from the first activation to the reward. Awake switches the tasks
 * off and Start begins the current one. Kills and sub-tasks go to that task, and
 * CheckOnTaskCompletion closes it and starts the next, or completes the level after the last.
 * Progress that arrives while the player is dead is remembered in two flags, which Update acts on
 * later. A separate static record follows the latest story mission for the report.
 */
#include "game/missions/LevelController.h"

#include <nlohmann/json.hpp>

#include "app/ReportHooks.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/pickups/AddCoinsOnObjectDisable.h"
#include "game/core/flow/GameController.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/core/time_audio/AudioPlayer.h"
#include "game/missions/TasksToComplete.h"
#include "game/missions/TypeWritterController.h"
#include "game/services/GameAnalyticsController.h"

namespace game {

namespace {

/// The story mission the report describes: the last one loaded (the open world is no mission).
struct StoryRecord {
    // False until a story level has started, and until then the report is null.
    bool seen = false;
    std::string name;
    int task = 0;
    int tasksDone = 0;
    std::string state;
};
StoryRecord& Story() {
    // Lives outside any LevelController, so the report can still give a mission's result after its
    // level object is destroyed.
    static StoryRecord record;
    return record;
}

nlohmann::json LevelReport() {
    const StoryRecord& s = Story();
    if (!s.seen) return nullptr;
    return {{"name", s.name}, {"task", s.task}, {"tasksDone", s.tasksDone}, {"state", s.state}};
}

}  // namespace

bool LevelController::IsPlayerAlive() {
    auto* player = PlayerCharacterScriptsContainer::Instance();
    if (!player) return false;
    HealthSystem* health = player->healthSystem.get();
    // A player with no health system counts as alive; a missing player does not.
    return !health || !health->isDead();
}

std::string LevelController::MissionPassedText(float reward) {
    // The cast drops the fraction, so 25000.75 is shown as 25000. Converting the float directly
    // would print six decimals.
    return "MISSION PASSED!\n+$ " + std::to_string(static_cast<long long>(reward));
}

TasksToComplete* LevelController::GetCurrentTask() const {
    // The index equals the task count once the level is complete, so callers must expect null. An
    // empty slot in the list gives null too.
    if (currentTaskIndex < 0 || currentTaskIndex >= static_cast<int>(tasksToComplete.size())) return nullptr;
    return tasksToComplete[currentTaskIndex].get();
}

int LevelController::TasksDone() const {
    int n = 0;
    // Empty slots count as not done.
    for (const Ref<TasksToComplete>& t : tasksToComplete) n += t && t->isTaskCompleted ? 1 : 0;
    return n;
}

const char* LevelController::State() const { return complete_ ? "complete" : "running"; }

void LevelController::Awake() {
    Singleton<LevelController>::Awake();
    // A second controller stops here, so it neither touches the shared UI nor overwrites the story
    // record.
    if (!IsRegisteredInstance()) return;
    // Every task starts inactive, and StartCurrentTask switches them on one at a time.
    for (const Ref<TasksToComplete>& t : tasksToComplete)
        if (t) t->gameObject()->SetActive(false);
    auto* ui = UIObjectsContainer::Instance();
    if (ui) {
        if (GameObject* callOff = ui->callOffLevelButton.get()) {
            auto* state = GameStateController::Instance();
            // Without a state controller the limit is 1: at saved level 0 the call-off button is
            // hidden, from level 1 on it is shown. The free-roaming level never shows it.
            const int autoStart = state ? state->cutSceneLevelsToAutoStart : 1;
            callOff->SetActive(!isGenericLevel && PlayerPrefsHandler::CurrentLevel() >= autoStart);
        }
        if (GameObject* panel = ui->levelToStartPanel.get()) panel->SetActive(false);
        if (GameObject* skip = ui->skipCutScenePanel.get())
            if (auto* button = skip->GetComponentInChildren<Button>(true)) {
                Ref<LevelController> self = this;
                // The id is kept because the button belongs to the shared UI, and OnDestroy must
                // remove exactly this listener.
                skipListener_ = button->onClick.AddListener(this, [self] {
                    if (self) self->SkipCutScene();
                });
            }
    }
    if (!isGenericLevel) {
        // Replaces the whole record, so no state from the previous mission remains.
        Story() = {true, gameObject()->name, currentTaskIndex, 0, "running"};
    }
}

void LevelController::Start() {
    if (!IsRegisteredInstance()) return;
    if (auto* state = GameStateController::Instance()) state->CurrentSelectedMode = gameModeType;
    if (auto* ui = UIObjectsContainer::Instance())
        if (GameObject* getOut = ui->getOutVehicleButton.get(); getOut && gameModeType != GameModeType::Stunt)
            getOut->SetActive(true);
    StartCurrentTask();
}

void LevelController::OnDestroy() {
    // Asked before the base class's OnDestroy runs, so the answer does not depend on what that
    // does to the registration.
    const bool registered = IsRegisteredInstance();
    Singleton<LevelController>::OnDestroy();
    if (!registered) return;
    if (auto* ui = UIObjectsContainer::Instance())
        if (GameObject* skip = ui->skipCutScenePanel.get())
            if (auto* button = skip->GetComponentInChildren<Button>(true))
                button->onClick.RemoveListener(skipListener_);
    // A story mission removed before its end (called off, the scene restarted) has failed.
    if (!isGenericLevel && !complete_ && Story().seen && Story().state == "running") Story().state = "failed";
}

void LevelController::Update() {
    if (!IsPlayerAlive()) return;
    // Progress the player's death held back takes effect now.
    if (completionHeld_) {
        // Cleared before the call, so that a hold set again during the test is not wiped out
        // afterwards.
        completionHeld_ = false;
        if (TasksToComplete* task = GetCurrentTask()) task->CheckTaskCompletionCondition();
    }
    if (advanceHeld_) {
        // Cleared first for the same reason: CheckOnTaskCompletion sets this flag again if the
        // player is not alive.
        advanceHeld_ = false;
        CheckOnTaskCompletion();
    }
}

void LevelController::StartCurrentTask() {
    if (tasksToComplete.empty()) return;  // the open world runs no tasks
    TasksToComplete* task = GetCurrentTask();
    if (!Check(task != nullptr, this, "StartCurrentTask: no task {} in the level", currentTaskIndex)) return;
    // The object was switched off in Awake, so it is activated before its task is started.
    task->gameObject()->SetActive(true);
    task->StartTask();
    if (!isGenericLevel)
        if (auto* analytics = GameAnalyticsController::Instance())
            analytics->LevelStartEvent(PlayerPrefsHandler::CurrentLevel(), 0, currentTaskIndex);
}

void LevelController::EnemyKilled() {
    TasksToComplete* task = GetCurrentTask();
    // Kills after the last task, or in the open world with its empty task list, are ignored.
    if (!task) return;
    task->enemiesKilled += 1;
    task->CheckTaskCompletionCondition();
}

void LevelController::SubTaskCompleted() {
    if (TasksToComplete* task = GetCurrentTask()) task->SubTaskCompletedCallBack();
}

void LevelController::SkipCutScene() {
    if (TasksToComplete* task = GetCurrentTask()) task->SkipCutScene();
}

void LevelController::CheckOnTaskCompletion() {
    // Late calls after the end must not raise the level counters or pay the reward a second time.
    if (complete_) return;
    if (!IsPlayerAlive()) {
        // The request is only noted. Update repeats it once the player is alive, and the
        // completion flag is then tested afresh.
        advanceHeld_ = true;
        return;
    }
    TasksToComplete* task = GetCurrentTask();
    if (!task || !task->isTaskCompleted) return;
    // Such a task keeps its object in the scene and only its component is switched off; otherwise
    // the whole object goes inactive.
    if (task->donotDisableObject)
        task->SetEnabled(false);
    else
        task->gameObject()->SetActive(false);
    if (auto* analytics = GameAnalyticsController::Instance())
        analytics->LevelCompleteEvent(PlayerPrefsHandler::CurrentLevel(), 0, currentTaskIndex);
    // Raised after the analytics event, which needs the index of the task just finished.
    currentTaskIndex += 1;
    if (auto* box = TypeWritterController::Instance()) box->CloseChatBox();
    if (!isGenericLevel) {
        Story().task = currentTaskIndex;
        Story().tasksDone = TasksDone();
    }
    // With three tasks, finishing index 1 gives 2 and starts the last one; finishing index 2 gives
    // 3, which ends the level.
    if (currentTaskIndex < static_cast<int>(tasksToComplete.size())) {
        StartCurrentTask();
        return;
    }
    LevelComplete();
}

void LevelController::LevelComplete() {
    // Set before anything else, so a call to CheckOnTaskCompletion during the steps below returns
    // at once.
    complete_ = true;
    if (!isGenericLevel) Story().state = "complete";
    switch (gameModeType) {
        case GameModeType::OpenWorld: {
            const int level = PlayerPrefsHandler::CurrentLevel();
            // Unlocking moves on only when the player finishes the newest pair of levels. With
            // level 3 current and 4 unlocked, the result is 4 current and 5 unlocked; with 7
            // unlocked, that stays 7.
            if (PlayerPrefsHandler::LevelUnlocked() == level + 1)
                PlayerPrefsHandler::SetLevelUnlocked(level + 2);
            PlayerPrefsHandler::SetCurrentLevel(level + 1);
            break;
        }
        case GameModeType::Stunt:
            PlayerPrefsHandler::SetCurrentStuntLevel(PlayerPrefsHandler::CurrentStuntLevel() + 1);
            break;
        case GameModeType::Racing:
            PlayerPrefsHandler::SetCurrentRacingLevel(PlayerPrefsHandler::CurrentRacingLevel() + 1);
            break;
    }
    PayReward();
    GlobalAudioPlayer::PlaySFX("CashStackPickUp");
    if (gameModeType != GameModeType::OpenWorld)
        if (auto* state = GameStateController::Instance()) {
            // Read now, so the return position is the one held at completion, whatever changes
            // during the wait.
            const Vector3 back = state->playerPositionBeforeStartingStuntMode;
            // The position is passed as a parameter because a coroutine copies its parameters into
            // its own frame. A capture would belong to the temporary lambda, which is gone before
            // the wait ends.
            StartCoroutine([](Vector3 to) -> Coroutine {
                co_await WaitForSeconds(0.5f);
                // Looked up after the wait, since the player may have been replaced or removed in
                // the meantime.
                if (auto* player = PlayerCharacterScriptsContainer::Instance())
                    player->transform()->SetPosition(to);
            }(back));
        }
}

void LevelController::PayReward() {
    // Comes before the text check, so the game controller hears of the completion even when no
    // reward can be shown.
    if (auto* controller = GameController::Instance()) controller->CurrentLevelCompleted();
    auto* ui = UIObjectsContainer::Instance();
    Text* text = ui ? ui->missionPassedTextWithReward.get() : nullptr;
    if (!Check(text != nullptr, this,
               "the level is complete but there is no mission-passed text: no reward is paid"))
        return;
    text->text = MissionPassedText(levelCompleteReward);
    // An existing payer on the text is reused, so repeated levels do not pile up components.
    AddCoinsOnObjectDisable* coins = text->gameObject()->GetComponent<AddCoinsOnObjectDisable>();
    if (!coins) coins = text->gameObject()->AddComponent<AddCoinsOnObjectDisable>();
    // Paid once: the same text shows later short messages ("CHECK POINT!") that pay nothing.
    coins->PayOnceOnDisable(levelCompleteReward);
    // Shown only after the payment is set up, because hiding this text is what pays the coins.
    text->gameObject()->SetActive(true);
}

static Registrar reg([] {
    using C = LevelController;
    Class<C, SingletonBase>("LevelController")
        .Field("gameModeType", &C::gameModeType)
        .Field("isGenericLevel", &C::isGenericLevel)
        .Field("levelCompleteReward", &C::levelCompleteReward)
        .Field("tasksToComplete", &C::tasksToComplete)
        .Field("currentTaskIndex", &C::currentTaskIndex)
        .Method("EnemyKilled", &C::EnemyKilled)
        .Method("SubTaskCompleted", &C::SubTaskCompleted)
        .Method("CheckOnTaskCompletion", &C::CheckOnTaskCompletion)
        .Method("StartCurrentTask", &C::StartCurrentTask)
        .Method("SkipCutScene", &C::SkipCutScene);
    app::ReportHooks::Set("level", &LevelReport);
    Brondo::AudioPlayer::isCurrentTaskStartingWithCutScene = [] {
        LevelController* level = LevelController::Instance();
        // With no level loaded, or no current task, the answer given to the audio player is false.
        TasksToComplete* task = level ? level->GetCurrentTask() : nullptr;
        return task && task->isTaskStartWithCutScene;
    };
});

}  // namespace game
