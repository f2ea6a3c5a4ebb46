#pragma once
// A small XP display (level, "progress / needed", a bar) with the player's user name. While active it
// follows every XP gain through ExperienceSystemController::onXpUpdate. Any number may exist.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class XpUpgradeDC;

class ExperienceSystemUI : public Behaviour {
public:
    Ref<Text> currentLevelText;               ///< the level now
    Ref<Text> xpValueText;                    ///< "progress / needed"
    Ref<Text> playerUserNameText;             ///< the saved user name
    Ref<Image> xpBar;                         ///< filled image, 0..1
    float targetedFillAmount = 0.0f;          ///< where the bar is heading
    float barSpeed = 2.5f;                    ///< bar easing rate, per second
    Ref<XpUpgradeDC> xpUpgradeDataContainer;  ///< the XP table; default the "Missions/XpUpgradeDC" asset

    /// Refreshes the labels and the user name, and starts the bar towards the current progress.
    void UpdateUI();
    /// Gives an empty saved name a generated one ("user_" and 6000..999998) and shows the saved name
    /// (trimmed and cut to the name limit, as plain text: markup in a name is shown, not applied).
    void UpdateUserNameUI();

public:  // engine hooks
    void OnEnable() override;
    void OnDisable() override;

private:
    CoroutineHandle bar_;
    ListenerId onXp_ = 0;
};

}  // namespace game
