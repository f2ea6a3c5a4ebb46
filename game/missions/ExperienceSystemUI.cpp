/*
 * Shows the saved level, XP progress and user name, and repeats the refresh each time the
 * controller reports a gain. It reads the same saved values and XP table as the controller but
 * changes no XP itself. The subscription lasts from enable to disable.
 */
#include "game/missions/ExperienceSystemUI.h"

#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/missions/ExperienceHandler.h"
#include "game/missions/ExperienceSystemController.h"
#include "game/missions/XpBar.h"
#include "game/missions/XpUpgradeDC.h"
#include "game/ui/PlayerInfoController.h"

namespace game {

void ExperienceSystemUI::OnEnable() {
    onXp_ = ExperienceSystemController::onXpUpdate.AddListener(this, [this] { UpdateUI(); });
    // Gains made while this display was disabled were not heard, so it catches up here.
    UpdateUI();
}

void ExperienceSystemUI::OnDisable() {
    ExperienceSystemController::onXpUpdate.RemoveListener(onXp_);
    onXp_ = 0;
}

void ExperienceSystemUI::UpdateUI() {
    if (!xpUpgradeDataContainer) xpUpgradeDataContainer = XpUpgradeDC::Load();
    // The level label, the progress text and the bar all come from one refresh, so they describe
    // the same total.
    const XpProgress p = CurrentXpProgress(xpUpgradeDataContainer.get());
    if (currentLevelText) currentLevelText->text = std::to_string(ExperienceHandler::XPLevel());
    if (xpValueText) xpValueText->text = p.label();
    targetedFillAmount = p.fill;
    UpdateUserNameUI();
    RestartXpBar(*this, bar_, xpBar, targetedFillAmount, barSpeed);
}

void ExperienceSystemUI::UpdateUserNameUI() {
    // The generated name is stored, not just shown, so the next refresh finds it and does not draw
    // another number. The upper bound of the integer range is exclusive.
    if (PlayerPrefsHandler::PlayerUserName().empty())
        PlayerPrefsHandler::SetPlayerUserName("user_" + std::to_string(Random::Range(6000, 999999)));
    if (playerUserNameText) {
        playerUserNameText->supportRichText = false;
        // Cleaning affects only the text on screen; the stored name is left as it is here.
        playerUserNameText->text = PlayerInfoController::CleanUserName(PlayerPrefsHandler::PlayerUserName());
    }
}

static Registrar reg([] {
    using C = ExperienceSystemUI;
    Class<C, Behaviour>("ExperienceSystemUI")
        .Field("currentLevelText", &C::currentLevelText)
        .Field("xpValueText", &C::xpValueText)
        .Field("playerUserNameText", &C::playerUserNameText)
        .Field("xpBar", &C::xpBar)
        .Field("targetedFillAmount", &C::targetedFillAmount)
        .Field("barSpeed", &C::barSpeed)
        .Field("xpUpgradeDataContainer", &C::xpUpgradeDataContainer)
        .Method("UpdateUI", &C::UpdateUI)
        .Method("UpdateUserNameUI", &C::UpdateUserNameUI);
});

}  // namespace game
