#pragma once
// The player's ammunition, counted per bullet type: the live count of every type during play, and the
// count of the gun in hand (the type RaycastFireController::currentWeaponBulletTypes names). A count is
// everything the player owns of a type, the bullets loaded in a gun's clip included.
//
// The live counts and the saved ones are one truth: every write of the current count is written through
// to the store at once, and every write of the store from elsewhere (a pick-up, a purchase, a reward)
// reloads the live counts from it. So a mid-level pick-up never brings back spent bullets, and a crash
// loses nothing. Counts never go below 0.
#include <vector>

#include "game/combat/guns/BulletType.h"
#include "game/core/helpers/Singleton.h"

namespace game {

class BulletCountController : public Singleton<BulletCountController> {
public:
    std::vector<int> bulletsArrays = std::vector<int>(kBulletTypeCount, 0);  ///< live count per type
    Event<> onCurrentBulletsValueChange;  ///< after every write of the current count

    /// The live count of `bulletType`; -1 outside the eight types.
    int GetBulletsByType(BulletType bulletType) const;
    /// The live count of the current gun's type (-1 when the current type is not one of the eight).
    int currentBullets() const;
    /// Writes the current type's count (cut to 0 at the bottom) and saves it; then, in every case, raises
    /// onCurrentBulletsValueChange so listeners refresh.
    void SetCurrentBullets(int value);
    /// One slot per type, each from the store (its saved count or the new-player default).
    void InitializedAmmoArrayFromDataBase();
    /// Saves every slot, in type order.
    void PushAmmoArrayValuesToDataBase();
    /// Adds to the saved count; the store's change event then reloads the live counts.
    void PickAmmo(BulletType bulletsType, int amountAmmo);

    /// The bullet type of the gun in hand (that of the scene's hit-scan firer; the first type without one).
    static BulletType CurrentType();

    void OnEnable() override;
    void OnDisable() override;

private:
    ListenerId storeListener_ = 0;
    bool writing_ = false;  ///< our own write-through is under way: the store's event needs no reload
};

}  // namespace game
