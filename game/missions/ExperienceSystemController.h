#pragma once
// Adds XP, raises the experience level against the XP table and shows the level-up panel with its star
// effect. IncreaseXpPoints is the one way XP is earned; content binds it to the events that award XP
// (see XpReward). onXpUpdate tells every XP display after each gain.
#include "game/core/helpers/Singleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class XpUpgradeDC;
class starFxController;

class ExperienceSystemController : public Singleton<ExperienceSystemController> {
public:
    /// Raised after every XP gain.
    static inline Event<> onXpUpdate;

    Ref<starFxController> _starFxController;  ///< the level-up panel's star effect
    Ref<Text> currentLevelText;               ///< the level now
    Ref<Text> xpValueText;                    ///< "progress / needed"
    Ref<Text> previousLevel;                  ///< the level before the last gain
    Ref<Text> currentLevel;                   ///< the level after the last gain
    Ref<Image> xpBar;                         ///< filled image, 0..1
    float targetedFillAmount = 0.0f;          ///< where the bar is heading
    int levelBeforeUpgrade = 1;               ///< the level before the last gain
    float barSpeed = 2.5f;                    ///< bar easing rate, per second
    Ref<GameObject> levelUpgradedPanel;       ///< shown when a gain raises the level
    Ref<XpUpgradeDC> xpUpgradeDataContainer;  ///< the XP table; default the "Missions/XpUpgradeDC" asset

    /// Adds `value` XP (0 or less adds nothing), raises the level while the total is above the current
    /// level's end (never past the table's last level), shows the panel on a level-up, refreshes and
    /// raises onXpUpdate.
    void IncreaseXpPoints(int value);
    /// The panel's close button: resets the star effect and hides the panel.
    void DisableLevelUpgradePanel();
    /// Refreshes the labels and starts the bar towards the current progress.
    void UpdateUI();

public:  // engine hooks
    void Awake() override;
    void OnEnable() override;

private:
    CoroutineHandle bar_;
    const XpUpgradeDC* Table();
};

}  // namespace game
