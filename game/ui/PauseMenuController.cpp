/*
 * Opens and closes the pause menu behind a timed fade and switches its pages and backgrounds.
 * EnableMainMenu and DisableMainMenu hand their work to AfterTransition, which starts the fade and
 * runs the work kTransitionSeconds later, counting it in pending_ meanwhile. The menu's own object
 * is what gets activated, so its OnEnable picks the page on opening. The pause itself is the
 * IsTimeScalePaused flag on GameStateController.
 */
#include "game/ui/PauseMenuController.h"

#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/flow/FadeInOutController.h"
#include "game/core/helpers/CoroutineExtensions.h"
#include "game/core/state/GameStateController.h"

namespace game {

namespace {
void SetPaused(bool paused) {
    // With no state controller the menu still opens and closes, but the pause flag is not touched.
    if (auto* state = GameStateController::Instance()) state->IsTimeScalePaused = paused;
}
}  // namespace

bool PauseMenuController::isOpen() const { return gameObject()->activeSelf(); }

void PauseMenuController::AfterTransition(std::function<void()> change) {
    if (auto* fade = FadeInOutController::Instance()) fade->AutoFadeInOut(1.0f, 1.5f, false);
    auto* callbacks = CoroutineExtensions::Instance();
    if (!callbacks) {
        Log::Warning(this, "no callback manager in the scene: the pause menu changes without its fade");
        // Runs at once, and pending_ is not raised because nothing is left waiting.
        change();
        return;
    }
    ++pending_;
    // The callback can outlive this menu; the captured Ref lets it notice that and do nothing.
    Ref<PauseMenuController> self = this;
    // Real time is needed because the game's time scale may be held paused when the menu closes.
    callbacks->ReturnEventAfterTime_RealTime(kTransitionSeconds, [self, change = std::move(change)] {
        if (!self) return;
        --self->pending_;
        change();
    });
}

void PauseMenuController::EnableMainMenu() {
    Ref<PauseMenuController> self = this;
    AfterTransition([self] {
        if (!self) return;
        self->gameObject()->SetActive(true);
        SetPaused(true);
        self->EnableBackground();
    });
}

void PauseMenuController::DisableMainMenu() {
    Ref<PauseMenuController> self = this;
    AfterTransition([self] {
        if (!self) return;
        SetPaused(false);
        self->DisableBackground();
        self->gameObject()->SetActive(false);
    });
}

void PauseMenuController::TogglePauseMenu() {
    // The check is made here and not in EnableMainMenu or DisableMainMenu, so calling those
    // directly during a change queues another.
    if (isChanging()) return;
    if (isOpen())
        DisableMainMenu();
    else
        EnableMainMenu();
}

void PauseMenuController::QuitGame() { Application::Quit(); }

// The number stays set after use, so later openings show the same page until it is changed.
void PauseMenuController::OnEnable() { SelectMenu(menuToSelectNumber); }

void PauseMenuController::SelectMenu(int panelIndexToSelect) {
    // Checked against the pages, not the tabs: with 6 pages 0 to 5 pass, and with no pages every
    // index is refused.
    if (panelIndexToSelect < 0 || panelIndexToSelect >= static_cast<int>(selectionPanels.size())) {
        Log::Warning(this, "page {} does not exist ({} pages); the page stays", panelIndexToSelect,
                     selectionPanels.size());
        return;
    }
    currentPauseMenuPanelState = static_cast<PauseMenuPanelState>(panelIndexToSelect);
    for (size_t i = 0; i < selectionButtons.size(); ++i) {
        Button* button = selectionButtons[i].get();
        // A tab with no button or no Image is passed over; its neighbours are still tinted.
        auto* image = button ? button->GetComponent<Image>() : nullptr;
        if (image)
            image->color = static_cast<int>(i) == panelIndexToSelect ? selectedColorForSelectionButton
                                                                     : normalColorForSelectionButton;
    }
    // Every page is hidden before one is shown, so no earlier page stays visible, whichever it
    // was.
    for (auto& page : selectionPanels)
        if (page) page->SetActive(false);
    if (auto& page = selectionPanels[static_cast<size_t>(panelIndexToSelect)]) page->SetActive(true);
}

void PauseMenuController::SetMenuToSelectNumber(int numberToSet) {
    // With 6 pages, 4 is kept while 6 and -1 become 0. The pages present at the call decide;
    // SelectMenu checks again on opening.
    menuToSelectNumber =
        numberToSet >= 0 && numberToSet < static_cast<int>(selectionPanels.size()) ? numberToSet : 0;
}

void PauseMenuController::EnableBackground() {
    for (auto& background : backgroundsInstances)
        if (background) background->SetActive(false);
    // An empty list leaves randomBackgroundIndex as it was, as there is no index to draw.
    if (backgroundsInstances.empty()) return;
    randomBackgroundIndex = Random::Range(0, static_cast<int>(backgroundsInstances.size()));
    if (auto& shown = backgroundsInstances[static_cast<size_t>(randomBackgroundIndex)])
        shown->SetActive(true);
}

void PauseMenuController::DisableBackground() {
    SetPaused(false);
    // The index is a public, registered field and may not fit the list, so it is checked before
    // use.
    if (randomBackgroundIndex >= 0 && randomBackgroundIndex < static_cast<int>(backgroundsInstances.size()))
        if (auto& shown = backgroundsInstances[static_cast<size_t>(randomBackgroundIndex)])
            shown->SetActive(false);
}

static Registrar reg([] {
    using C = PauseMenuController;
    using S = C::PauseMenuPanelState;
    Enum<S>("PauseMenuPanelState", {{"PausePanelState", S::PausePanelState},
                                    {"PlayerSettingsPanelState", S::PlayerSettingsPanelState},
                                    {"GameGuidePanelState", S::GameGuidePanelState},
                                    {"SettingsPanelState", S::SettingsPanelState},
                                    {"StorePanelState", S::StorePanelState},
                                    {"RateUsPanelState", S::RateUsPanelState}});
    Class<C, Behaviour>("PauseMenuController")
        .Field("currentPauseMenuPanelState", &C::currentPauseMenuPanelState)
        .Field("randomBackgroundIndex", &C::randomBackgroundIndex)
        .Field("backgroundsInstances", &C::backgroundsInstances)
        .Field("normalColorForSelectionButton", &C::normalColorForSelectionButton)
        .Field("selectedColorForSelectionButton", &C::selectedColorForSelectionButton)
        .Field("selectionButtons", &C::selectionButtons)
        .Field("selectionPanels", &C::selectionPanels)
        .Field("menuToSelectNumber", &C::menuToSelectNumber)
        .Method("EnableMainMenu", &C::EnableMainMenu)
        .Method("DisableMainMenu", &C::DisableMainMenu)
        .Method("SelectMenu", &C::SelectMenu)
        .Method("SetMenuToSelectNumber", &C::SetMenuToSelectNumber)
        .Method("EnableBackground", &C::EnableBackground)
        .Method("DisableBackground", &C::DisableBackground)
        .Method("TogglePauseMenu", &C::TogglePauseMenu)
        .Method("QuitGame", &C::QuitGame);
});

}  // namespace game
