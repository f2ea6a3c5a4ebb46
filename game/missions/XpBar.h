#pragma once
// What the two XP displays share: the progress figures of the saved XP against the table, and the bar
// that eases towards its target. The bar runs on unscaled time so it still moves behind the pause menu.
#include <string>

#include "game/core/helpers/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class XpUpgradeDC;

struct XpProgress {
    int progress = 0;   ///< XP earned inside the current level
    int needed = 0;     ///< XP the current level asks for
    float fill = 0.0f;  ///< progress / needed, 0..1; 1 when the level asks for nothing (the table's end)
    std::string label() const;  ///< "progress / needed", e.g. "15 / 60"
};

/// The saved total and level read against `table` (null: an empty table, everything 0).
XpProgress CurrentXpProgress(const XpUpgradeDC* table);

/// One bar routine: every 0.01 s of real time the fill moves (target - fill) * clamp(dt * speed, 0, 1)
/// of the way, and ends on the target once within 0.001 of it.
Coroutine AnimateXpBar(Ref<engine::Image> bar, float target, float speed);

/// Stops `owner`'s running bar routine `handle` (if any) and starts a new one towards `target` while
/// the owner's object is active, so a display runs one bar routine at a time.
void RestartXpBar(Behaviour& owner, CoroutineHandle& handle, Ref<engine::Image> bar, float target,
                  float speed);

}  // namespace game
