#pragma once
// The base of every player gun: what the rest of the game needs to know about the gun in hand (bullet
// type, rays per shot, clip size, bullets in the clip) and its hook-up when it becomes active (it becomes
// the shooting controller's gun and sets the hit-scan firer's bullet type, so the stored count it spends
// is its own type's).
//
// Ammunition: the stored count of a type is everything the player owns of it, clip included. A shot
// lowers both the clip and the stored count; a reload raises only the clip, by
// max(0, min(clipSize, stored) - inClip), so a reload never creates bullets.
#include "game/combat/guns/BulletType.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class PlayerGunsBaseInformation : public Behaviour {
public:
    BulletType bulletType = BulletType::_5p56mm;  ///< ammunition the gun spends
    int projectilecount = 1;                      ///< rays per shot; default 1
    int _tempAmmo = 0;                            ///< bullets in the clip
    int clipSize = 20;                            ///< clip capacity; default 20

    /// Bullets in the clip.
    int tempAmmo() const { return _tempAmmo; }
    /// Stores the clip count and refreshes the ammunition display.
    void SetTempAmmo(int value);
    /// The stored count of this gun's type (clip included); 0 without an ammunition controller.
    int totalAmmosInDB() const;
    /// Writes the stored count of the current type (never below 0).
    void SetTotalAmmosInDB(int value);
    /// Stored count modulo clip size (sign of the stored count); a clip size of 0 gives the whole count.
    int ammoRemainderWithClipSize() const;
    /// Stored count divided by clip size, toward zero; a clip size of 0 gives 0.
    int clips() const;
    /// Bullets a reload adds now: max(0, min(clipSize, stored) - inClip).
    int RefillAmount() const;

    /// Gun name for the report (the gun object's name).
    std::string gunName() const;

protected:
    /// The becoming-active step every gun runs first when its object becomes active.
    void OnEnable() override;
};

}  // namespace game
