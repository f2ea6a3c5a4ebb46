#include "game/combat/pickups/TargetDummy.h"

#include "app/ReportHooks.h"
#include "engine/core/Reflect.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/state/AICharacterScriptsContainer.h"

namespace game {

HealthSystem* TargetDummy::health() const {
    if (auto* hub = GetComponent<AICharacterScriptsContainer>())
        if (hub->healthSystem) return hub->healthSystem.get();
    return GetComponent<HealthSystem>();
}

void TargetDummy::Start() {
    HealthSystem* h = health();
    if (!h) return;
    h->onHealthChnageLocalEvent.AddListener(this, [this](float amount, bool) {
        if (amount > 0.0f) damageTaken += static_cast<int>(amount);
    });
    started_ = true;
}

void TargetDummy::Hit(DamageObject d, bool isDamageByPlayer) {
    ++hitsTaken;
    HealthSystem* h = health();
    // The health store's change event counts the damage (gunfire and blasts reach the store directly).
    if (!started_) damageTaken += d.damage();
    if (h) h->SubstractHealth(d.damage(), isDamageByPlayer);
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
    if (list.empty()) return nullptr;
    return list;
}

}  // namespace

static Registrar reg([] {
    app::ReportHooks::Set("dummies", &DummiesReport);
    Class<TargetDummy, Behaviour>("TargetDummy");
});

}  // namespace game
