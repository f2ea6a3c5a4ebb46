/*
 * Builds the emote buttons at start and turns clicks into requests. A click does not play anything
 * itself: it stores the button's index on the EmotsController and raises a flag on the
 * PlayerAdvanceController. The advert markers follow a static counter in EmotsController, which
 * calls UpdaateEmotStatus() after each panel emote.
 */
#include "game/player/EmotUIHandler.h"

#include <string>

#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/player/EmotsController.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/ui/UIController.h"

namespace game {

void EmotUIButton::Start() {
    if (uiButton) uiButton->onClick.AddListener(this, [this] { OnButtonClick(); });
}

void EmotUIButton::OnButtonClick() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    if (!hub) return;
    if (hub->healthSystem && hub->healthSystem->isDead()) {
        if (auto* hud = UIController::Instance()) hud->NotifyPlayer("Player Is Already Dead", nullptr);
        return;
    }
    // The index is stored before the flag is raised, so whoever acts on the flag finds the new
    // choice and not the previous one.
    if (hub->emotsController) hub->emotsController->lastEmotToPlay = buttonIndex;
    if (hub->playerAdvanceController) hub->playerAdvanceController->doPlayEmotOnNextUpdate = true;
}

void EmotUIHandler::Start() { InitializeEmotUI(); }

void EmotUIHandler::InitializeEmotUI() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    if (!hub) return;
    emotUIButtonsList.clear();
    // A player without an EmotsController counts as zero emotes. The template check then passes
    // even with no template, and the loop makes no buttons.
    const int count = hub->emotsController ? hub->emotsController->totalNumberOfEmotsCount : 0;
    if (!Check(LogLevel::Warning, emotPrefab != nullptr || count == 0, this,
               "InitializeEmotUI: no emote button template"))
        return;
    // Without a container the buttons go under this object itself.
    Transform* parent = emotsContainer ? emotsContainer->transform() : transform();
    for (int i = 0; i < count; ++i) {
        GameObject* copy = Object::Instantiate(emotPrefab.get(), parent);
        copy->name = "Emote" + std::to_string(i);  // one name per emote, so a scripted click can pick it
        auto* button = copy->GetComponent<EmotUIButton>();
        if (!button) button = copy->AddComponent<EmotUIButton>();
        emotUIButtonsList.push_back(button);
        // This index is what a click hands on as the emote to play. The default of -1 would be
        // refused by PlayEmots().
        button->buttonIndex = i;
        const auto at = static_cast<size_t>(i);
        // The icon list may be shorter than the emote count: with 27 emotes and 25 icons, buttons
        // 25 and 26 are still made and can be clicked, and each logs the error.
        if (at < emotsSpriteListInSequence.size() && emotsSpriteListInSequence[at]) {
            if (button->iconImage) button->iconImage->sprite = emotsSpriteListInSequence[at];
        } else {
            LumenDebugExtensions::LogError("Check emotsSpriteListInSequence", this);
        }
    }
    // New copies carry the template's marker state, and the static counter may already stand at 1
    // from an earlier scene, so the markers are set once here.
    UpdaateEmotStatus();
}

void EmotUIHandler::UpdaateEmotStatus() {
    // The counter goes 0, 1, then back to 0 with an advert. A value of 1 therefore means that the
    // next panel emote brings it to 2 and triggers the advert.
    const bool advertNext = EmotsController::totalEmotsPlayedCount == 1;
    for (const Ref<EmotUIButton>& button : emotUIButtonsList)
        if (button && button->adIcon) button->adIcon->SetActive(advertNext);
}

void EmotUIHandler::DisableEmotsPanel() {
    auto* ui = UIObjectsContainer::Instance();
    if (ui && ui->emotPanel) ui->emotPanel->gameObject()->SetActive(false);
}

static Registrar reg([] {
    Class<EmotUIButton, Behaviour>("EmotUIButton")
        .Field("buttonIndex", &EmotUIButton::buttonIndex)
        .Field("uiButton", &EmotUIButton::uiButton)
        .Field("iconImage", &EmotUIButton::iconImage)
        .Field("adIcon", &EmotUIButton::adIcon)
        .Method("OnButtonClick", &EmotUIButton::OnButtonClick);
    Class<EmotUIHandler, Behaviour>("EmotUIHandler")
        .Field("emotsSpriteListInSequence", &EmotUIHandler::emotsSpriteListInSequence)
        .Field("emotPrefab", &EmotUIHandler::emotPrefab)
        .Field("emotsContainer", &EmotUIHandler::emotsContainer)
        .Method("InitializeEmotUI", &EmotUIHandler::InitializeEmotUI)
        .Method("UpdaateEmotStatus", &EmotUIHandler::UpdaateEmotStatus)
        .Method("DisableEmotsPanel", &EmotUIHandler::DisableEmotsPanel);
});

}  // namespace game
