#pragma once
// The marker in the city where the next mission starts: entering its trigger shows the level-to-start
// panel with the mission's reward and description (ShowUI), leaving hides it (HideUI). An open-world
// marker hides itself when no story mission is left.
#include "game/core/enums/GameModeType.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Collider;
}

namespace game {

class LevelToStartPointInMap : public Behaviour {
public:
    GameModeType levelModeType = GameModeType::OpenWorld;

    void ShowUI();
    void HideUI();
    /// "REWARD\n$ 25000".
    static std::string RewardText(int reward);

    void Start() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
};

}  // namespace game
