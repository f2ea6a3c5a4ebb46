/*
 * Turns button presses, menu requests and an empty gun into a change of currentWeapon, then lets a
 * coroutine swap the gun objects half a second later. The index therefore runs ahead of what is on
 * screen, and previousWeapon must stay put until the coroutine has read it. nextselect is the
 * shared clock that spaces the requests. Hiding runs on its own path: Update compares the wanted
 * state with the applied one and starts a short step when they differ. Ownership is rebuilt from
 * the save in Awake and topped up in OnEnable.
 */
#include "game/combat/guns/WeaponSelector.h"

#include <algorithm>
#include <string>

#include "app/ReportHooks.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/combat/guns/BulletCountController.h"
#include "game/combat/guns/PlayerGunInterface.h"
#include "game/combat/guns/PlayerGunsBaseInformation.h"
#include "game/combat/guns/PlayerShootingController.h"
#include "game/combat/guns/RaycastFireController.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/ui/WeaponPricesContainer_SO.h"

namespace game {

namespace {
// Runs doNormal on the first gun component found and stops there; a null object or one without
// such a component is passed over.
void Restart(GameObject* go) {
    if (!go) return;
    for (Component* c : go->components())
        if (auto* gun = dynamic_cast<PlayerGunInterface*>(c)) {
            gun->doNormal();
            return;
        }
}
}  // namespace

int WeaponSelector::grenade() const { return PlayerPrefsHandler::Grenades(); }
void WeaponSelector::SetGrenade(int value) { PlayerPrefsHandler::SetGrenades(value); }

GameObject* WeaponSelector::Entry(int index) const {
    return Valid(index) && Weapons[static_cast<size_t>(index)]
               ? Weapons[static_cast<size_t>(index)]->gameObject()
               : nullptr;
}

PlayerGunsBaseInformation* WeaponSelector::GetCurrentWeapon() const {
    GameObject* go = Entry(currentWeapon);
    return go ? go->GetComponent<PlayerGunsBaseInformation>() : nullptr;
}

// Gun numbers in the save count from weaponStartingIndexAsZero, so with 18 a saved 20 gives index
// 2; a saved 0 gives -18, which Entry turns into null.
PlayerGunsBaseInformation* WeaponSelector::GetWeaponByTypeForUIPurpose(GunTypeInSelection gunTypeIn) const {
    const int index = PlayerPrefsHandler::GetCurrentSelectedGun(gunTypeIn) - weaponStartingIndexAsZero;
    GameObject* go = Entry(index);
    return go ? go->GetComponent<PlayerGunsBaseInformation>() : nullptr;
}

void WeaponSelector::RecheckHaveWeaponsList() {
    HaveWeapons.resize(Weapons.size(), false);
    if (!HaveWeapons.empty()) HaveWeapons[0] = true;
    for (size_t i = 0; i < HaveWeapons.size(); ++i)
        if (PlayerPrefsHandler::IsGunUnlocked(weaponStartingIndexAsZero + static_cast<int>(i)))
            HaveWeapons[i] = true;
}

// Setting both hide flags alike keeps Update from starting a hide step on the first frame. Free
// guns must be unlocked before the last call, which copies the unlocked state into HaveWeapons.
void WeaponSelector::Awake() {
    for (size_t i = 0; i < Weapons.size(); ++i)
        if (GameObject* go = Entry(static_cast<int>(i))) go->SetActive(false);
    // Every gun starts put away; taking one out (shooting mode) shows the one in hand.
    hideweapons = oldhideweapons = true;
    currentWeapon =
        PlayerPrefsHandler::GetCurrentSelectedGun(GunTypeInSelection::TwoHanded) - weaponStartingIndexAsZero;
    // A saved gun outside the row (the seeded slots read -18 and -1 here) selects the first gun.
    if (!Valid(currentWeapon)) currentWeapon = 0;
    canswitch = true;
    HaveWeapons.assign(Weapons.size(), false);
    if (!HaveWeapons.empty()) HaveWeapons[0] = true;
    if (!PlayerPrefsHandler::IsGunsWithZeroPriceAlreadyPurchased()) {
        auto* objects = GameObjectsContainer::Instance();
        if (objects && objects->weaponPricesContainer_SO) {
            const auto& prices = objects->weaponPricesContainer_SO->priceListForWeapons;
            // The place in the price list is the gun number itself, not an index into Weapons:
            // with a start of 18, a free entry 20 is the gun at index 2.
            for (size_t j = 0; j < prices.size(); ++j)
                if (prices[j].price == 0.0f) PlayerPrefsHandler::UnlockGunWithID(static_cast<int>(j));
        }
        PlayerPrefsHandler::SetIsGunsWithZeroPriceAlreadyPurchased(true);
    }
    RecheckHaveWeaponsList();
}

void WeaponSelector::Start() {
    if (uiWritten_) return;
    uiWritten_ = true;
    UpdateHealthUi();
    UpdateGernadeUi();
}

// Guns unlocked while this component was off are picked up here. The listener id is kept so that
// OnDisable can remove this listener and a disabled selector gets no ammunition events.
void WeaponSelector::OnEnable() {
    RecheckHaveWeaponsList();
    if (auto* ammo = BulletCountController::Instance())
        ammoListener_ =
            ammo->onCurrentBulletsValueChange.AddListener(this, [this] { UpdateAmmoTextAndBar(); });
}

void WeaponSelector::OnDisable() {
    if (auto* ammo = BulletCountController::Instance())
        ammo->onCurrentBulletsValueChange.RemoveListener(ammoListener_);
    ammoListener_ = 0;
}

// The search runs upward and leaves k at 0 when nothing further is owned, which is the wrap: with
// entries 0, 2 and 3 owned, 2 goes to 3 and 3 goes to 0. onGunChange is raised even when the gun
// stays the same.
void WeaponSelector::SelectNext() {
    int k = 0;
    for (int i = currentWeapon + 1; i < static_cast<int>(HaveWeapons.size()); ++i)
        if (HaveWeapons[static_cast<size_t>(i)]) {
            k = i;
            break;
        }
    SwitchTo(k);
    onGunChange.Invoke();
}

void WeaponSelector::Update() {
    const float now = Time::time();
    const float cycle = Input::GetAxis("CycleWeapons");
    // This form also works while the guns are put away; SwitchStep then changes the gun without
    // showing it. nextForm2 and the previous-weapon branch need the guns out.
    const bool nextForm1 =
        (cycle > 0.0f || Input::GetButtonDown("Select Next Weapon")) && now > nextselect && canswitch;
    const bool nextForm2 =
        Input::GetButtonDown("CycleWeapons") && now > nextselect && canswitch && !hideweapons;
    if (nextForm1 || nextForm2) {
        nextselect = now + selectInterval;
        SelectNext();
    } else if ((cycle < 0.0f || Input::GetButtonDown("Select Previous Weapon")) && now > nextselect &&
               canswitch && !hideweapons) {
        nextselect = now + selectInterval;
        if (currentWeapon == 0) {
            playSwithSound();
            StartCoroutine(SwitchStep(currentWeapon));
        } else {
            int k = 0;
            // Searches down to 1, as k already holds 0 for when nothing between is owned. With 0,
            // 1 and 4 owned, 4 goes to 1 and 1 goes to 0.
            for (int i = currentWeapon - 1; i > 0; --i)
                if (Valid(i) && i < static_cast<int>(HaveWeapons.size()) &&
                    HaveWeapons[static_cast<size_t>(i)]) {
                    k = i;
                    break;
                }
            SwitchTo(k);
        }
        onGunChange.Invoke();
    }
    auto* ammo = BulletCountController::Instance();
    // A switch made earlier in this frame has already pushed nextselect past now, so the trigger
    // cannot add a second one: at 10 s with an interval of 2 s, nextselect is 12.
    if (Input::GetButtonDown("Fire") && ammo && ammo->currentBullets() <= 0 && now > nextselect &&
        canswitch) {
        nextselect = now + selectInterval;
        SelectNext();
    }
    // One step at a time: a request that flips during the wait is noticed afterwards, since the
    // finished step records the state it applied and the two flags differ again.
    if (hideweapons != oldhideweapons && !hideStepRunning_) StartCoroutine(HideStep(hideweapons));
}

void WeaponSelector::SwitchTo(int k) {
    if (!Valid(k)) return;
    previousWeapon = currentWeapon;
    currentWeapon = k;
    if (k != previousWeapon) {
        playSwithSound();
        StartCoroutine(SwitchStep(k));
    }
}

// The shooting controller gets the new gun's data before the wait, the objects change after it.
// The gun number is saved last, so a step cut short leaves the earlier choice in the save.
Coroutine WeaponSelector::SwitchStep(int k) {
    if (auto* hub = PlayerCharacterScriptsContainer::Instance())
        if (hub->shootingController)
            if (GameObject* go = Entry(k))
                hub->shootingController->playerGunsBaseInformation =
                    go->GetComponent<PlayerGunsBaseInformation>();
    co_await WaitForSeconds(0.5f);
    // previousWeapon is read after the wait, so an interval above 0.5 s is needed to put away the
    // right gun. The old gun goes off first because both indices may name the same gun, which must
    // end up shown.
    if (GameObject* old = Entry(previousWeapon)) old->SetActive(false);
    // With the guns put away (on foot, flying, swimming) the new gun waits to be shown by the next show.
    GameObject* go = Entry(k);
    // Both flags must be clear: with a show still pending, HideStep shows the gun instead.
    if (go && !hideweapons && !oldhideweapons) {
        go->SetActive(true);
        Restart(go);
    }
    onGunChange.Invoke();
    if (Valid(k)) PlayerPrefsHandler::SetCurrentSelectedGun(k + weaponStartingIndexAsZero);
}

Coroutine WeaponSelector::HideStep(bool hide) {
    hideStepRunning_ = true;
    co_await WaitForSeconds(0.15f);
    if (GameObject* go = Entry(currentWeapon)) {
        go->SetActive(!hide);
        if (!hide) Restart(go);
    }
    oldhideweapons = hide;
    hideStepRunning_ = false;
}

// The interval is used up before gunNo is checked. A gun not owned or outside the row leaves
// currentWeapon as it is, and the step reruns for the gun in hand; choosing the gun already in
// hand raises onGunChange and starts no step.
void WeaponSelector::SelectWeapon_Func(int gunNo) {
    const float now = Time::time();
    if (!(now > nextselect && canswitch && !hideweapons)) return;
    nextselect = now + selectInterval;
    if (gunNo >= 0 && gunNo < static_cast<int>(HaveWeapons.size()) &&
        HaveWeapons[static_cast<size_t>(gunNo)]) {
        previousWeapon = currentWeapon;
        currentWeapon = gunNo;
        if (gunNo == previousWeapon) {
            onGunChange.Invoke();
            return;
        }
    }
    playSwithSound();
    if (gameObject()->activeInHierarchy() && enabled()) StartCoroutine(SwitchStep(currentWeapon));
    onGunChange.Invoke();
}

// 95 stored bullets with a clip of 30 give 5/3, and 90 give 0/3. A clip size of 0 or less skips
// the division.
std::string WeaponSelector::AmmoText(int stored, int clipSize) {
    if (clipSize <= 0) return std::to_string(stored) + "/0";
    return std::to_string(stored % clipSize) + "/" + std::to_string(stored / clipSize);
}

void WeaponSelector::UpdateAmmoTextAndBar() {
    PlayerGunsBaseInformation* gun = GetCurrentWeapon();
    auto* ammo = BulletCountController::Instance();
    auto* ui = UIObjectsContainer::Instance();
    if (!gun || !ammo || !ui) return;
    const int n = ammo->GetBulletsByType(gun->bulletType);
    const int c = gun->clipSize;
    const std::string text = AmmoText(n, c);
    for (auto& t : ui->ammoText)
        if (t) t->text = text;
    // A clip size of 0 or less has no fraction to show: the bar stays empty rather than dividing by it.
    if (ui->ammoFillerBar)
        ui->ammoFillerBar->fillAmount = c > 0 ? static_cast<float>(n % c) / static_cast<float>(c) : 0.0f;
}

void WeaponSelector::UpdateHealthUi() {
    if (auto* ui = UIObjectsContainer::Instance())
        if (ui->healthKitText) ui->healthKitText->text = std::to_string(PlayerPrefsHandler::HealthKits());
}

void WeaponSelector::UpdateGernadeUi() {
    if (auto* ui = UIObjectsContainer::Instance())
        if (ui->grenadeText) ui->grenadeText->text = std::to_string(grenade());
}

void WeaponSelector::showAIM(bool show) {
    if (!show) return;
    if (auto* ui = UIObjectsContainer::Instance())
        if (ui->aimImage) ui->aimImage->gameObject()->SetActive(true);
}

void WeaponSelector::playSwithSound() { GlobalAudioPlayer::PlaySFX("SwitchWeapon"); }

namespace {

// The end-state report: the gun in hand (null while none is out) and the shots of this run.
nlohmann::json WeaponReport() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    WeaponSelector* selector = hub ? hub->weaponSelector.get() : nullptr;
    PlayerGunsBaseInformation* gun = selector ? selector->GetCurrentWeapon() : nullptr;
    if (!gun || !gun->gameObject()->activeInHierarchy()) return nullptr;
    return {{"name", gun->gunName()},
            {"bulletType", std::string(PlayerPrefsHandler::BulletKey(gun->bulletType))},
            {"inClip", gun->tempAmmo()},
            {"stored", PlayerPrefsHandler::GetBackUpBullets(gun->bulletType)},
            {"grenades", selector->grenade()}};
}

// Every gun of the row: its clip and the stored count of its type, whether in hand or not.
nlohmann::json WeaponsReport() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    WeaponSelector* selector = hub ? hub->weaponSelector.get() : nullptr;
    nlohmann::json list = nlohmann::json::array();
    if (!selector) return list;
    for (size_t i = 0; i < selector->Weapons.size(); ++i) {
        const auto& entry = selector->Weapons[i];
        auto* gun = entry ? entry->gameObject()->GetComponent<PlayerGunsBaseInformation>() : nullptr;
        if (!gun) continue;
        // With 30 rounds in this gun's clip and 12 left in the store, the clip is reported as 12.
        const int stored = PlayerPrefsHandler::GetBackUpBullets(gun->bulletType);
        // Guns sharing a type: rounds a gun put away had loaded that another has since spent are gone when
        // it is drawn again, so its clip reads as what the store still holds.
        list.push_back({{"name", gun->gunName()},
                        {"bulletType", std::string(PlayerPrefsHandler::BulletKey(gun->bulletType))},
                        {"owned", i < selector->HaveWeapons.size() && selector->HaveWeapons[i]},
                        {"inClip", std::min(gun->tempAmmo(), stored)},
                        {"stored", stored}});
    }
    return list;
}

}  // namespace

// The hooks are functions, so each report reads the state at the moment it is asked for.
static Registrar reg([] {
    app::ReportHooks::Set("player.weapon", &WeaponReport);
    app::ReportHooks::Set("player.weapons", &WeaponsReport);
    app::ReportHooks::Set("player.shots", [] { return nlohmann::json(RaycastFireController::shotsFired); });
    using W = WeaponSelector;
    Class<W, Behaviour>("WeaponSelector")
        .Field("Weapons", &W::Weapons)
        .Field("weaponStartingIndexAsZero", &W::weaponStartingIndexAsZero)
        .Field("selectInterval", &W::selectInterval)
        .Field("nextselect", &W::nextselect)
        .Field("hideweapons", &W::hideweapons)
        .Method("SelectWeapon_Func", &W::SelectWeapon_Func)
        .Method("RecheckHaveWeaponsList", &W::RecheckHaveWeaponsList)
        .Method("UpdateAmmoTextAndBar", &W::UpdateAmmoTextAndBar)
        .Method("UpdateHealthUi", &W::UpdateHealthUi)
        .Method("UpdateGernadeUi", &W::UpdateGernadeUi)
        .Method("playSwithSound", &W::playSwithSound);
});

}  // namespace game
