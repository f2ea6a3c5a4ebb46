#pragma once
// The HUD's health widget: "<percent>/100" and a bar filled by current over maximum health, refreshed
// whenever the player's health changes.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class HealthSystem;

class PlayerHealthUpdater : public Behaviour {
public:
    Ref<Text> playerHealthText;  ///< "<percent>/100"
    Ref<Image> healthFillerBar;  ///< fill = current / maximum health

    /// Refreshes the widget; the arguments of the health-change event are not used.
    void UpdatePlayerHealth(float amount, bool isDamageByPlayer);

public:  // engine hooks
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<HealthSystem> subscribed_;
    ListenerId listener_ = 0;
};

}  // namespace game
