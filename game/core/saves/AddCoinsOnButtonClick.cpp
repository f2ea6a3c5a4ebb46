/*
 * Hooks a click listener onto the button of the same object, so that each click pays a fixed sum
 * into the wallet.
 */
#include "game/core/saves/AddCoinsOnButtonClick.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "game/core/saves/Data_Container.h"

namespace game {

void AddCoinsOnButtonClick::Start() {
    auto* button = gameObject()->GetComponent<Button>();
    if (!Check(LogLevel::Warning, button != nullptr, this, "AddCoinsOnButtonClick: no button on {}",
               gameObject()->name))
        return;
    // The lambda captures nothing and CoinsAddition is static, so a click needs no wallet
    // instance.
    button->onClick.AddListener(this, [] { Data_Container::CoinsAddition(kCoinsPerClick); });
}

static Registrar reg([] { Class<AddCoinsOnButtonClick, DeveloperOnlyBehaviour>("AddCoinsOnButtonClick"); });

}  // namespace game
