/*
 * Drives a mission marker on the map: the player entering its trigger opens the start panel that
 * fits the marker's mode, and leaving closes it. For story missions the saved level picks the
 * record that fills in the reward and description. Stunt markers only switch their own panel, and
 * other modes show nothing.
 */
#include "game/missions/LevelToStartPointInMap.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/UIObjectsContainer.h"

namespace game {

namespace {
// Other colliders, such as those of enemies, must not open or close the panel.
bool IsPlayer(Collider* other) { return other && other->gameObject()->CompareTag("Player"); }

void ShowPanel(const Ref<GameObject>& panel, bool on) {
    if (GameObject* p = panel.get()) p->SetActive(on);
}
}  // namespace

std::string LevelToStartPointInMap::RewardText(int reward) { return "REWARD\n$ " + std::to_string(reward); }

void LevelToStartPointInMap::Start() {
    if (levelModeType != GameModeType::OpenWorld) return;
    auto* objects = GameObjectsContainer::Instance();
    const int left = objects ? static_cast<int>(objects->levelsData.size()) : 0;
    // Hides the marker when no story level is left. With 10 records the valid levels are 0 to 9,
    // so a saved level of 10 hides it. Without a container the count is 0, which hides it as well.
    if (PlayerPrefsHandler::CurrentLevel() >= left) gameObject()->SetActive(false);
}

void LevelToStartPointInMap::ShowUI() {
    auto* ui = UIObjectsContainer::Instance();
    if (!ui) return;
    if (levelModeType == GameModeType::Stunt) {
        ShowPanel(ui->stuntLevelToStartPanel, true);
        return;
    }
    if (levelModeType != GameModeType::OpenWorld) return;
    auto* objects = GameObjectsContainer::Instance();
    const int level = PlayerPrefsHandler::CurrentLevel();
    // Tested again here because ShowUI can also be called by name through reflection, and the
    // saved level is used directly as an index.
    if (!objects || level < 0 || level >= static_cast<int>(objects->levelsData.size())) return;
    const LevelDetailsData& data = objects->levelsData[level];
    // The texts are filled before the panel opens, so it does not appear with the details of an
    // earlier level.
    if (Text* reward = ui->levelReward.get()) reward->text = RewardText(data.levelCompleteReward);
    if (Text* description = ui->levelDescription.get()) description->text = data.levelDescription;
    ShowPanel(ui->levelToStartPanel, true);
}

void LevelToStartPointInMap::HideUI() {
    auto* ui = UIObjectsContainer::Instance();
    if (!ui) return;
    // Each mode closes only the panel it opens, so leaving a stunt marker does not hide a story
    // panel.
    if (levelModeType == GameModeType::Stunt) ShowPanel(ui->stuntLevelToStartPanel, false);
    if (levelModeType == GameModeType::OpenWorld) ShowPanel(ui->levelToStartPanel, false);
}

void LevelToStartPointInMap::OnTriggerEnter(Collider* other) {
    if (IsPlayer(other)) ShowUI();
}

void LevelToStartPointInMap::OnTriggerExit(Collider* other) {
    if (IsPlayer(other)) HideUI();
}

static Registrar reg([] {
    using C = LevelToStartPointInMap;
    Class<C, Behaviour>("LevelToStartPointInMap")
        .Field("levelModeType", &C::levelModeType)
        .Method("ShowUI", &C::ShowUI)
        .Method("HideUI", &C::HideUI);
});

}  // namespace game
