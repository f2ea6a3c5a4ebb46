/*
 * Loads, cleans and stores the player's display name. OnEnable fills the field from the saved
 * preferences; SavePlayerUserName runs the typed text through CleanUserName and then either shows
 * the warning and leaves the page open, or stores the name, updates the XP display and closes the
 * page.
 */
#include "game/ui/PlayerInfoController.h"

#include "engine/core/Reflect.h"
#include "engine/ui/InputField.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/missions/ExperienceSystemUI.h"

namespace game {

std::string PlayerInfoController::CleanUserName(std::string_view name) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const size_t first = name.find_first_not_of(kSpace);
    // A name of nothing but white space ends here, before npos could enter the length arithmetic
    // below.
    if (first == std::string_view::npos) return {};
    name = name.substr(first, name.find_last_not_of(kSpace) - first + 1);
    size_t characters = 0, end = 0;
    while (end < name.size() && characters < kMaxUserNameLength) {
        // Counts code points while `end` counts bytes: sixteen two-byte letters give end = 32 and
        // are all kept.
        ++end;  // past the lead byte, then past its continuation bytes
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
        ++characters;
    }
    return std::string(name.substr(0, end));
}

void PlayerInfoController::OnEnable() {
    if (inputField) {
        inputField->characterLimit = static_cast<int>(kMaxUserNameLength);
        // Set without notifying, so filling in the saved name does not count as typing.
        inputField->SetTextWithoutNotify(PlayerPrefsHandler::PlayerUserName());
    }
    if (warningText) warningText->SetActive(false);
}

void PlayerInfoController::SavePlayerUserName() {
    const std::string userName = CleanUserName(inputField ? inputField->text() : std::string());
    if (userName.empty()) {
        if (warningText) warningText->SetActive(true);
        // Clears typed blanks, so the field really is empty beside the warning.
        if (inputField) inputField->SetText("");
        return;
    }
    PlayerPrefsHandler::SetPlayerUserName(userName);
    if (auto* display = FindObjectOfType<ExperienceSystemUI>()) display->UpdateUserNameUI();
    EnablePlayerInfoPanel(false);
}

void PlayerInfoController::CancelPlayerUserName() { EnablePlayerInfoPanel(false); }

void PlayerInfoController::EnablePlayerInfoPanel(bool value) { gameObject()->SetActive(value); }

static Registrar reg([] {
    using C = PlayerInfoController;
    Class<C, Behaviour>("PlayerInfoController")
        .Field("inputField", &C::inputField)
        .Field("warningText", &C::warningText)
        .Method("EnablePlayerInfoPanel", &C::EnablePlayerInfoPanel)
        .Method("SavePlayerUserName", &C::SavePlayerUserName)
        .Method("CancelPlayerUserName", &C::CancelPlayerUserName);
});

}  // namespace game
