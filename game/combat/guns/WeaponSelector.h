#pragma once
// The player's row of guns for shooting mode (Weapons, in selection order; entry 0 is owned by every
// player): which are owned, switching on the weapon buttons ("CycleWeapons", "Select Next Weapon",
// "Select Previous Weapon"), after a request from the menus and when the trigger is pulled on an empty
// gun; hiding and showing the gun in hand on mode changes (hideweapons); the grenade count, the HUD's
// medical-kit and grenade texts, and the ammunition text ("remainder/clips") and bar of the gun in hand.
//
// Switches are at least selectInterval apart and refused while a gun reloads or throws (canswitch).
// Every index into Weapons is checked: a saved gun number outside the row selects entry 0.
#include <vector>

#include "game/core/enums/GunTypeInSelection.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class PlayerGunsBaseInformation;

class WeaponSelector : public Behaviour {
public:
    std::vector<Ref<Transform>> Weapons;  ///< the gun objects, in selection order
    std::vector<bool> HaveWeapons;        ///< owned flag per entry of Weapons (built at start)
    int weaponStartingIndexAsZero = 18;   ///< gun number of entry 0; gun number = index + this
    int currentWeapon = 0;                ///< index of the gun in hand
    int previousWeapon = 0;               ///< index in hand before the last switch
    float selectInterval = 2.0f;          ///< seconds between two switches
    float nextselect = 2.0f;              ///< game time before which no switch starts
    bool canswitch = true;                ///< cleared by a gun while it reloads or throws
    bool hideweapons = false;             ///< request to hide the gun in hand (mode changes); true at start
    bool oldhideweapons = false;          ///< the hidden state last applied; true at start (all put away)
    float lastGrenade = -1000.0f;         ///< game time of the last grenade throw (written by the guns)
    Event<> onGunChange;                  ///< after every switch attempt

    /// The saved grenade count ("Gernades").
    int grenade() const;
    void SetGrenade(int value);

    /// The gun on entry currentWeapon; null when there is none.
    PlayerGunsBaseInformation* GetCurrentWeapon() const;
    /// The gun saved for a selection slot; null when that gun is outside the row.
    PlayerGunsBaseInformation* GetWeaponByTypeForUIPurpose(GunTypeInSelection gunTypeIn) const;
    /// Switch request for index gunNo of Weapons (see the header comment).
    void SelectWeapon_Func(int gunNo);
    /// Marks as owned every entry whose gun number is unlocked in the save; never clears a flag.
    void RecheckHaveWeaponsList();
    /// The ammunition text "remainder/clips" and bar of the gun in hand.
    void UpdateAmmoTextAndBar();
    void UpdateHealthUi();
    void UpdateGernadeUi();
    /// Shows the crosshair (true); false leaves it as it is.
    void showAIM(bool show);
    void playSwithSound();
    /// Selects the next owned entry (wrapping to entry 0), as the next-weapon button does.
    void SelectNext();
    /// The text the ammunition display shows for `stored` bullets and a clip of `clipSize`.
    static std::string AmmoText(int stored, int clipSize);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Valid(int index) const { return index >= 0 && index < static_cast<int>(Weapons.size()); }
    GameObject* Entry(int index) const;
    void SwitchTo(int k);
    Coroutine SwitchStep(int k);
    Coroutine HideStep(bool hide);
    ListenerId ammoListener_ = 0;
    bool hideStepRunning_ = false;
    bool uiWritten_ = false;
};

}  // namespace game
