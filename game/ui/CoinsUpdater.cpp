#include "game/ui/CoinsUpdater.h"

#include <exception>

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/saves/Data_Container.h"

namespace game {

void CoinsUpdater::Awake() {
    // One label kind serves both roles here: with neither set, the first label below this object is used.
    if (!coinsText && !coinsText_TMP) coinsText = GetComponentInChildren<Text>(true);
}

void CoinsUpdater::UpdateCoins() {
    try {
        // Without the run's data container (a scene started on its own) the saved balance still shows;
        // it just is not refreshed on changes.
        auto* data = Data_Container::Instance();
        const int coins = data ? data->Coins() : PlayerPrefs::GetInt("Coins", Data_Container::kCoinsDefault);
        const std::string shown = leftExtensionText + std::to_string(coins) + rightExtensionText;
        if (coinsText) coinsText->text = shown;
        if (coinsText_TMP) coinsText_TMP->text = shown;
    } catch (const std::exception& e) {
        LumenDebugExtensions::LogError(e.what(), this);
    }
}

void CoinsUpdater::OnEnable() {
    UpdateCoins();
    auto* data = Data_Container::Instance();
    if (!data) return;
    subscribed_ = data;
    listener_ = data->onCoinsUpdate.AddListener(this, [this] { UpdateCoins(); });
}

void CoinsUpdater::OnDisable() {
    if (subscribed_) subscribed_->onCoinsUpdate.RemoveListener(listener_);
    subscribed_ = nullptr;
    listener_ = 0;
}

static Registrar reg([] {
    using C = CoinsUpdater;
    Class<C, Behaviour>("CoinsUpdater")
        .Field("coinsText", &C::coinsText)
        .Field("coinsText_TMP", &C::coinsText_TMP)
        .Field("leftExtensionText", &C::leftExtensionText)
        .Field("rightExtensionText", &C::rightExtensionText)
        .Method("UpdateCoins", &C::UpdateCoins);
});

}  // namespace game
