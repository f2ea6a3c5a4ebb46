/*
 * Takes blows, counts them and shows them on a body that swings like a damped spring. Start
 * listens to the health store's change event, which totals damage from every source that reaches
 * the store; Hit subtracts the blow there and adds to the total itself only when that listener is
 * missing. ShowHit then adds to the sway speed, and Update turns the speed into a lean on top of
 * the rest rotation saved in Start.
 */
#include "game/combat/pickups/TargetDummy.h"

#include <algorithm>

#include "app/ReportHooks.h"
#include "engine/core/Reflect.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/combat/damage/DamageTextController.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/damage/ParticleEffectsController.h"
#include "game/core/state/AICharacterScriptsContainer.h"

namespace game {

HealthSystem* TargetDummy::health() const {
    if (auto* hub = GetComponent<AICharacterScriptsContainer>())
        if (hub->healthSystem) return hub->healthSystem.get();
    return GetComponent<HealthSystem>();
}

void TargetDummy::Start() {
    if (body) bodyRest_ = body->localRotation();
    HealthSystem* h = health();
    if (!h) return;
    // A positive amount is counted as damage and other changes are left out. Fractions are cut off
    // for each change, so 4.7 adds 4.
    h->onHealthChnageLocalEvent.AddListener(this, [this](float amount, bool) {
        if (amount > 0.0f) damageTaken += static_cast<int>(amount);
    });
    // Stays false when there is no health store, which makes Hit count the damage directly.
    started_ = true;
}

void TargetDummy::Hit(DamageObject d, bool isDamageByPlayer) {
    ++hitsTaken;
    HealthSystem* h = health();
    // The health store's change event counts the damage (gunfire and blasts reach the store directly).
    if (!started_) damageTaken += d.damage();
    if (h) h->SubstractHealth(d.damage(), isDamageByPlayer);
    ShowHit(d, isDamageByPlayer);
}

void TargetDummy::ShowHit(const DamageObject& d, bool isDamageByPlayer) {
    const Vector3 here = transform()->position();
    // Defaults for a blow without an inflictor: the body leans backwards and the hit point is 1.3
    // above the foot.
    Vector3 away = transform()->forward() * -1.0f;
    Vector3 at = here + Vector3(0, 1.3f, 0);
    if (GameObject* by = d.inflictor.get()) {
        const Vector3 from = by->transform()->position();
        // The height difference is dropped so that the push is level. An attacker on practically
        // the same spot gives no direction, and the default is kept.
        const Vector3 flat(here.x - from.x, 0, here.z - from.z);
        if (flat.magnitude() > 1e-4f) away = flat.normalized();
        const float height = d.damageObject_DC ? d.damageObject_DC->collHeight : 1.3f;
        // The near side of the post at the blow's height: where the fist or foot met it.
        at = Vector3(here.x, from.y + height, here.z) - away * 0.2f;
    }
    if (isDamageByPlayer)
        if (auto* texts = DamageTextController::Instance())
            texts->ShowFloatingText("-" + std::to_string(d.damage()), here + Vector3(0, kTextHeight, 0),
                                    Color(1, 1, 1, 1));
    // Leaning away from the attacker: about the horizontal axis across the blow.
    swayAxis_ = Vector3::Cross(Vector3::up(), away);
    // Up crossed with an away of (0, 0, 1) gives (1, 0, 0). The result is near zero only when away
    // is vertical, and it could not be normalized then.
    if (swayAxis_.magnitude() < 1e-4f) swayAxis_ = Vector3::right();
    swayAxis_ = swayAxis_.normalized();
    // With the defaults, 5 damage gives 12.5 degrees, times 8 a kick of 100 degrees per second;
    // from 10 damage on the kick stays at 200. It adds to the present speed, so quick blows build
    // up.
    swaySpeed_ += std::min(maxSway, swayPerDamage * static_cast<float>(d.damage())) * 8.0f;
    auto* hub = GetComponent<AICharacterScriptsContainer>();
    ParticleEffectsController* effects = hub ? hub->particleEffectsController.get() : nullptr;
    if (!effects) effects = GetComponentInChildren<ParticleEffectsController>();
    if (effects) effects->PlayPunchHitEffect(at, Quaternion::LookRotation(away * -1.0f), away * -1.0f);
    const std::string sfx = d.hitSFX();
    if (!sfx.empty()) GlobalAudioPlayer::PlaySFXAtPosition(sfx, at);
}

void TargetDummy::Update() {
    if (!body || (sway_ == 0.0f && swaySpeed_ == 0.0f)) return;
    // A damped spring back to upright; the lean is held within maxSway.
    const float dt = Time::deltaTime();
    // The speed is updated before the lean that uses it, which keeps the spring steadier than the
    // reverse order. The default damping of 9 is below the critical 2 * sqrt(60), about 15.5, so
    // the body swings past upright before it settles.
    swaySpeed_ += (-swaySpring * sway_ - swayDamping * swaySpeed_) * dt;
    sway_ = std::clamp(sway_ + swaySpeed_ * dt, -maxSway, maxSway);
    // Both must be small, as a body swinging through upright has almost no lean but plenty of
    // speed. Exact zeros let the test at the top skip later frames.
    if (std::abs(sway_) < 0.05f && std::abs(swaySpeed_) < 0.5f) sway_ = swaySpeed_ = 0.0f;
    // The axis is kept in world space, while the body's rotation is relative to its parent, so it
    // is converted each frame.
    const Vector3 localAxis = transform()->InverseTransformDirection(swayAxis_);
    body->SetLocalRotation(Quaternion::AngleAxis(sway_, localAxis) * bodyRest_);
}

namespace {

// The end-state report: every training dummy with its health and the blows it took.
nlohmann::json DummiesReport() {
    nlohmann::json list = nlohmann::json::array();
    for (TargetDummy* dummy : FindObjectsOfType<TargetDummy>()) {
        const HealthSystem* h = dummy->health();
        list.push_back({{"name", dummy->gameObject()->name},
                        {"health", h ? h->CurrentHp : 0},
                        {"max", h ? h->MaxHp : 0},
                        {"hits", dummy->hitsTaken},
                        {"damage", dummy->damageTaken}});
    }
    // A scene without dummies reports null instead of an empty list.
    if (list.empty()) return nullptr;
    return list;
}

}  // namespace

static Registrar reg([] {
    app::ReportHooks::Set("dummies", &DummiesReport);
    using C = TargetDummy;
    Class<C, Behaviour>("TargetDummy")
        .Field("body", &C::body)
        .Field("swayPerDamage", &C::swayPerDamage)
        .Field("maxSway", &C::maxSway)
        .Field("swaySpring", &C::swaySpring)
        .Field("swayDamping", &C::swayDamping);
});

}  // namespace game
