/*
 * Takes in earned XP, stores it through ExperienceHandler and moves the level up by comparing the
 * total with the XP table. The level before the gain is kept so that the panel can show old and
 * new side by side. Each gain ends with a refresh of the labels and the bar, then the event that
 * other displays listen to.
 */
#include "game/missions/ExperienceSystemController.h"

#include <limits>

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/missions/ExperienceHandler.h"
#include "game/missions/XpBar.h"
#include "game/missions/XpUpgradeDC.h"
#include "game/missions/starFxController.h"

namespace game {

const XpUpgradeDC* ExperienceSystemController::Table() {
    // Loaded on first need and tried again on later calls while it is still null, so callers must
    // handle a null table.
    if (!xpUpgradeDataContainer) xpUpgradeDataContainer = XpUpgradeDC::Load();
    return xpUpgradeDataContainer.get();
}

void ExperienceSystemController::Awake() {
    Singleton<ExperienceSystemController>::Awake();
    if (!Table()) Log::Error(this, "no XP table: resources/{}.json did not load", XpUpgradeDC::kResourceName);
}

void ExperienceSystemController::OnEnable() {
    // No gain has happened yet in this activation, so the previous and current labels start out
    // equal.
    levelBeforeUpgrade = ExperienceHandler::XPLevel();
    UpdateUI();
}

void ExperienceSystemController::IncreaseXpPoints(int value) {
    if (value <= 0) return;
    const XpUpgradeDC* table = Table();
    // Never negative, so the subtraction from the int maximum below cannot overflow.
    const int total = ExperienceHandler::TotalXP();
    // A total past the int range would wrap to a negative figure and lose the player's XP.
    ExperienceHandler::SetTotalXP(
        value > std::numeric_limits<int>::max() - total ? std::numeric_limits<int>::max() : total + value);
    // Must be read before the loop raises the level, or no level-up would be noticed.
    levelBeforeUpgrade = ExperienceHandler::XPLevel();
    if (table) {
        // One gain can raise several levels. With level ends of 100, 250 and 400, a total of 300
        // goes from level 1 to 3, while a total of exactly 100 stays at 1 because the comparison
        // is strict.
        while (ExperienceHandler::XPLevel() < ExperienceHandler::kMaxLevel &&
               table->TotalFor(ExperienceHandler::XPLevel()) < ExperienceHandler::TotalXP())
            ExperienceHandler::SetXPLevel(ExperienceHandler::XPLevel() + 1);
    }
    if (ExperienceHandler::XPLevel() > levelBeforeUpgrade && levelUpgradedPanel)
        levelUpgradedPanel->SetActive(true);
    UpdateUI();
    // Raised last, so listeners read the new total and level.
    onXpUpdate.Invoke();
}

void ExperienceSystemController::DisableLevelUpgradePanel() {
    // The effect is reset while its panel is still active, before the panel is hidden.
    if (_starFxController) _starFxController->Reset();
    if (levelUpgradedPanel) levelUpgradedPanel->SetActive(false);
}

void ExperienceSystemController::UpdateUI() {
    const XpProgress p = CurrentXpProgress(Table());
    const std::string level = std::to_string(ExperienceHandler::XPLevel());
    if (currentLevelText) currentLevelText->text = level;
    if (currentLevel) currentLevel->text = level;
    if (previousLevel) previousLevel->text = std::to_string(levelBeforeUpgrade);
    if (xpValueText) xpValueText->text = p.label();
    targetedFillAmount = p.fill;
    RestartXpBar(*this, bar_, xpBar, targetedFillAmount, barSpeed);
}

static Registrar reg([] {
    using C = ExperienceSystemController;
    Class<C, SingletonBase>("ExperienceSystemController")
        .Field("_starFxController", &C::_starFxController)
        .Field("currentLevelText", &C::currentLevelText)
        .Field("xpValueText", &C::xpValueText)
        .Field("previousLevel", &C::previousLevel)
        .Field("currentLevel", &C::currentLevel)
        .Field("xpBar", &C::xpBar)
        .Field("targetedFillAmount", &C::targetedFillAmount)
        .Field("levelBeforeUpgrade", &C::levelBeforeUpgrade)
        .Field("barSpeed", &C::barSpeed)
        .Field("levelUpgradedPanel", &C::levelUpgradedPanel)
        .Field("xpUpgradeDataContainer", &C::xpUpgradeDataContainer)
        .Method("IncreaseXpPoints", &C::IncreaseXpPoints)
        .Method("DisableLevelUpgradePanel", &C::DisableLevelUpgradePanel)
        .Method("UpdateUI", &C::UpdateUI);
});

}  // namespace game
