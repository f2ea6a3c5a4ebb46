/*
 * Deletes the configured key from the preferences on each activation, so later reads of it fall
 * back to their callers' defaults.
 */
#include "game/core/saves/PlayerPrefValueReseter.h"

#include "engine/core/Reflect.h"

namespace game {

void PlayerPrefValueReseter::OnEnable() {
    if (playerPrefsKeyToReset.empty()) return;
    PlayerPrefs::DeleteKey(playerPrefsKeyToReset);
}

static Registrar reg([] {
    Class<PlayerPrefValueReseter, Behaviour>("PlayerPrefValueReseter")
        .Field("playerPrefsKeyToReset", &PlayerPrefValueReseter::playerPrefsKeyToReset);
});

}  // namespace game
