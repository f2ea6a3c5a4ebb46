/*
 * Mirrors the saved ammunition in bulletsArrays and keeps both sides in step. SetCurrentBullets
 * changes the slot and then the store; PickAmmo changes only the store, whose event brings the new
 * count back through InitializedAmmoArrayFromDataBase. The writing_ flag marks this object's own
 * saves, so their event does not reload the array. The listener is held from OnEnable to
 * OnDisable.
 */
#include "game/combat/guns/BulletCountController.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "game/combat/guns/RaycastFireController.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"

namespace game {

namespace {
bool InRange(BulletType t) {
    const int n = static_cast<int>(t);
    return n >= 0 && n < kBulletTypeCount;
}
}  // namespace

BulletType BulletCountController::CurrentType() {
    if (RaycastFireController* firer = RaycastFireController::Current())
        return firer->currentWeaponBulletTypes;
    return BulletType::_5p56mm;
}

int BulletCountController::GetBulletsByType(BulletType bulletType) const {
    const int n = static_cast<int>(bulletType);
    // Tests the array's real length, not kBulletTypeCount, because bulletsArrays is a public,
    // registered field and may have another size.
    if (n < 0 || n >= static_cast<int>(bulletsArrays.size())) return -1;
    return bulletsArrays[static_cast<size_t>(n)];
}

int BulletCountController::currentBullets() const { return GetBulletsByType(CurrentType()); }

void BulletCountController::SetCurrentBullets(int value) {
    const BulletType type = CurrentType();
    const int n = static_cast<int>(type);
    if (InRange(type) && n < static_cast<int>(bulletsArrays.size())) {
        bulletsArrays[static_cast<size_t>(n)] = std::max(0, value);
        // Must be set before the save, so that a store event raised during it makes the reload
        // return at once.
        writing_ = true;
        PlayerPrefsHandler::SetBackUpBullets(type, bulletsArrays[static_cast<size_t>(n)]);
        writing_ = false;
    }
    onCurrentBulletsValueChange.Invoke();
}

void BulletCountController::InitializedAmmoArrayFromDataBase() {
    if (writing_) return;  // the store already holds what we hold
    // Built aside with one slot per type and then moved in whole, so the array regains its full
    // length whatever it held before. A negative saved count becomes 0.
    std::vector<int> fresh(kBulletTypeCount, 0);
    for (int i = 0; i < kBulletTypeCount; ++i)
        fresh[static_cast<size_t>(i)] =
            std::max(0, PlayerPrefsHandler::GetBackUpBullets(static_cast<BulletType>(i)));
    bulletsArrays = std::move(fresh);
    onCurrentBulletsValueChange.Invoke();
}

void BulletCountController::PushAmmoArrayValuesToDataBase() {
    // Without the flag, a reload set off by saving slot 0 would replace slots 1 to 7, not yet
    // saved, with the older stored counts.
    writing_ = true;
    for (int i = 0; i < kBulletTypeCount && i < static_cast<int>(bulletsArrays.size()); ++i)
        PlayerPrefsHandler::SetBackUpBullets(static_cast<BulletType>(i),
                                             bulletsArrays[static_cast<size_t>(i)]);
    writing_ = false;
}

void BulletCountController::PickAmmo(BulletType bulletsType, int amountAmmo) {
    // Leaves writing_ alone on purpose of the reload: the array changes only through the store's
    // event.
    PlayerPrefsHandler::IncreaseBackUpBullets(bulletsType, amountAmmo);
}

void BulletCountController::OnEnable() {
    storeListener_ = PlayerPrefsHandler::onBulletsUpdateInDataBase.AddListener(
        this, [this] { InitializedAmmoArrayFromDataBase(); });
    // The listener reports only later changes, so this call fetches what was saved before or while
    // this object was disabled.
    InitializedAmmoArrayFromDataBase();
}

void BulletCountController::OnDisable() {
    PlayerPrefsHandler::onBulletsUpdateInDataBase.RemoveListener(storeListener_);
    storeListener_ = 0;
    PushAmmoArrayValuesToDataBase();
}

static Registrar reg([] {
    using B = BulletCountController;
    Class<B, SingletonBase>("BulletCountController")
        .Field("bulletsArrays", &B::bulletsArrays)
        .Method("InitializedAmmoArrayFromDataBase", &B::InitializedAmmoArrayFromDataBase)
        .Method("PushAmmoArrayValuesToDataBase", &B::PushAmmoArrayValuesToDataBase);
});

}  // namespace game
