/*
 * Resolves a record's damage and sound, override first and shared description second, and finds
 * the component that receives such records.
 */
#include "game/combat/damage/DamageObject.h"

#include "engine/core/Reflect.h"

namespace game {

// No description is attached, so a record built with 0 or -1 reports 0 damage.
DamageObject::DamageObject(int damage, bool /*isDamageByPlayer*/, GameObject* inflictorObject)
    : _damage(damage), inflictor(inflictorObject) {}

int DamageObject::damage() const {
    // With a description of 10, an override of 25 gives 25 and -1 gives 10.
    if (_damage == 0 || _damage == -1) return damageObject_DC ? damageObject_DC->damage : 0;
    return _damage;
}

std::string DamageObject::hitSFX() const {
    if (!_hitSFX.empty() || !damageObject_DC) return _hitSFX;
    return damageObject_DC->hitSFX;
}

IDamagable<DamageObject>* DamageReceiverOn(const GameObject* go) {
    if (!go) return nullptr;
    // The cast crosses from Component to an unrelated interface, so it needs the run-time type;
    // the first match in component order wins.
    for (Component* c : go->components())
        if (auto* receiver = dynamic_cast<IDamagable<DamageObject>*>(c)) return receiver;
    return nullptr;
}

static Registrar reg([] {
    Struct<DamageObject>("DamageObject")
        .Field("damageObject_DC", &DamageObject::damageObject_DC)
        .Field("_damage", &DamageObject::_damage)
        .Field("_hitSFX", &DamageObject::_hitSFX)
        .Field("inflictor", &DamageObject::inflictor);
    Struct<Combo>("Combo")
        .Field("comboName", &Combo::comboName)
        .Field("currentHitIndex", &Combo::currentHitIndex)
        .Field("hitsList", &Combo::hitsList);
});

}  // namespace game
