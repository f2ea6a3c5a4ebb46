/*
 * Counts down a hand weapon's remaining uses, switches its hit sound for the last hit, and spawns
 * its broken version. None of these methods calls another, so the calling code decides when each
 * one runs.
 */
#include "game/combat/melee/Weapon.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

// Takes a use whatever degenerateType says, so the caller must check the type first. At 0 it stays
// 0.
void Weapon::useWeapon() { timesToUse = std::clamp(timesToUse - 1, 0, kMaxTimesToUse); }

void Weapon::onHitSomething() {
    // The wear comes before the test for one use left: going from 2 to 1 here already sets
    // breakSound for the next hit.
    if (degenerateType == DEGENERATETYPE::DEGENERATEONHIT)
        timesToUse = std::clamp(timesToUse - 1, 0, kMaxTimesToUse);
    // The record is this weapon's own copy, so the shared attack description keeps its sound.
    if (timesToUse == 1) damageObject.SetHitSFX(breakSound);
}

// Only spawns; the hand model and timesToUse stay as they are.
GameObject* Weapon::BreakWeapon() {
    if (!WeaponEndState) return nullptr;
    const Vector3 at = playerHandPrefab ? playerHandPrefab->transform()->position() : Vector3::zero();
    return Object::Instantiate(WeaponEndState.get(), at, Quaternion::identity());
}

constexpr EnumName<DEGENERATETYPE> kDegenerateTypeNames[] = {
    {"DEGENERATEONUSE", DEGENERATETYPE::DEGENERATEONUSE},
    {"DEGENERATEONHIT", DEGENERATETYPE::DEGENERATEONHIT}};

const char* ToString(DEGENERATETYPE value) { return NameIn(kDegenerateTypeNames, value); }

static Registrar reg([] {
    RegisterEnum("DEGENERATETYPE", kDegenerateTypeNames);
    Struct<Weapon>("Weapon")
        .Field("weaponName", &Weapon::weaponName)
        .Field("playerHandPrefab", &Weapon::playerHandPrefab)
        .Field("WeaponEndState", &Weapon::WeaponEndState)
        .Field("timesToUse", &Weapon::timesToUse)
        .Field("degenerateType", &Weapon::degenerateType)
        .Field("damageObject", &Weapon::damageObject)
        .Field("useSound", &Weapon::useSound)
        .Field("breakSound", &Weapon::breakSound);
});

}  // namespace game
