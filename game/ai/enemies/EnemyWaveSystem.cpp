#include "game/ai/enemies/EnemyWaveSystem.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "game/ai/enemies/AreaColliderTrigger.h"
#include "game/ai/enemies/EnemyActions.h"
#include "game/core/helpers/LumenDebugExtensions.h"

namespace game {

void EnemyWaveSystem::Awake() {
    // Every wave's enemies wait inactive until their wave is released.
    for (EnemyWave& wave : EnemyWaves) {
        std::erase_if(wave.EnemyList, [](const Ref<GameObject>& e) { return !e; });
        for (const Ref<GameObject>& e : wave.EnemyList) e->SetActive(false);
    }
}

void EnemyWaveSystem::OnEnable() {
    if (_listener == 0)
        _listener =
            EnemyActions::OnUnitDestroy().AddListener(this, [this](GameObject* g) { OnUnitDestroyed(g); });
}

void EnemyWaveSystem::OnDisable() {
    EnemyActions::OnUnitDestroy().RemoveListener(_listener);
    _listener = 0;
}

void EnemyWaveSystem::Start() {
    currentWave = 0;
    _releasedUpTo = -1;
    UpdateAreas();
    StartWave();
    // A first wave without enemies is cleared at once; the player then releases the next through its area.
    AdvanceOverClearedWaves();
}

void EnemyWaveSystem::StartWave() {
    if (allWavesCompleted()) return;
    for (const Ref<GameObject>& e : EnemyWaves[currentWave].EnemyList)
        if (e) e->SetActive(true);
    if (currentWave > _releasedUpTo) {
        _releasedUpTo = currentWave;
        ++_wavesReleased;
    }
}

void EnemyWaveSystem::UpdateAreas() {
    if (currentWave > 0 && currentWave - 1 < static_cast<int>(EnemyWaves.size())) {
        BoxCollider* area = EnemyWaves[currentWave - 1].AreaCollider;
        if (!area) {
            // With no area to walk through the player could never release the next wave: it comes at once.
            StartWave();
        } else {
            area->SetEnabled(true);
            area->SetIsTrigger(true);
            GameObject* areaObject = area->gameObject();
            auto* trigger = areaObject->GetComponent<AreaColliderTrigger>();
            if (!trigger) trigger = areaObject->AddComponent<AreaColliderTrigger>();
            trigger->EnemyWaveSystem = this;
        }
    }
    if (!allWavesCompleted())
        if (BoxCollider* area = EnemyWaves[currentWave].AreaCollider) area->gameObject()->SetActive(true);
}

void EnemyWaveSystem::OnUnitDestroyed(GameObject* g) {
    if (allWavesCompleted() || !g) return;
    // A unit of a later wave (killed before its release) leaves that wave too, so the wave does not wait
    // for it; only the current wave's deaths move the waves on.
    bool inCurrent = false;
    for (int i = currentWave; i < static_cast<int>(EnemyWaves.size()); ++i)
        if (EnemyWaves[i].RemoveEnemyFromWave(g) && i == currentWave) inCurrent = true;
    if (!inCurrent) return;
    AdvanceOverClearedWaves();
}

void EnemyWaveSystem::AdvanceOverClearedWaves() {
    bool advanced = false;
    while (!allWavesCompleted() && EnemyWaves[currentWave].waveComplete()) {
        ++currentWave;
        advanced = true;
        UpdateAreas();
    }
    if (advanced && allWavesCompleted()) StartCoroutine(CompletionRoutine());
}

Coroutine EnemyWaveSystem::CompletionRoutine() {
    co_await WaitForSeconds(0.1f);
    LumenDebugExtensions::LogDebug("allWavesCompleted", this);
}

static Registrar reg([] {
    Class<EnemyWaveSystem, Behaviour>("EnemyWaveSystem")
        .Field("MaxAttackers", &EnemyWaveSystem::MaxAttackers)
        .Field("EnemyWaves", &EnemyWaveSystem::EnemyWaves)
        .Field("currentWave", &EnemyWaveSystem::currentWave);
});

}  // namespace game
