#pragma once
// What the weapon selector asks of every gun and special weapon: restart as freshly drawn.
namespace game {

class PlayerGunInterface {
public:
    virtual ~PlayerGunInterface() = default;
    /// Restart this gun as freshly drawn (selected, or shown again after being hidden).
    virtual void doNormal() = 0;
};

}  // namespace game
