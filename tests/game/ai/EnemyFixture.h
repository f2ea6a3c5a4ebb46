#pragma once
// Enemies around a player at the origin, with the enemy lists and the run's figures emptied before and
// after each test (they are static and outlive scenes).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/ai/enemies/EnemyAI.h"
#include "game/ai/enemies/EnemyManager.h"
#include "game/ai/enemies/EnemyWaveSystem.h"
#include "game/combat/damage/DamageObject.h"
#include "tests/game/GameTest.h"

namespace game_testing {

/// `g` is an entry of the enemy list.
inline bool In(const game::EnemyManager::List& list, const engine::GameObject* g) {
    return std::any_of(list.begin(), list.end(),
                       [g](const engine::Ref<engine::GameObject>& e) { return e.get() == g; });
}

class EnemyTest : public GameTest {
protected:
    void SetUp() override {
        ResetEnemies();
        GameTest::SetUp();
        player = new engine::GameObject("Player");
        player->tag = "Player";
    }
    void TearDown() override {
        GameTest::TearDown();
        ResetEnemies();
    }
    static void ResetEnemies() {
        game::EnemyManager::ResetRun();
        game::EnemyWaveSystem::ResetRun();
    }
    /// A fighting unit at `at`, registered with the enemy manager unless `init` is false.
    static game::EnemyAI* Unit(const std::string& name, engine::Vector3 at, bool init = true) {
        auto* go = new engine::GameObject(name);
        go->transform()->SetPosition(at);
        auto* unit = go->AddComponent<game::EnemyAI>();
        if (init) unit->Init();
        return unit;
    }

    /// An attack description; kept alive by the test.
    game::DamageObject Blow(const std::string& trigger, int damage, float duration = 0.5f) {
        auto& dc = descriptions.emplace_back(std::make_unique<game::DamageObject_DC>());
        dc->animTrigger = trigger;
        dc->damage = damage;
        dc->duration = duration;
        dc->CollSize = 1.0f;
        dc->collDistance = 1.0f;
        dc->collHeight = 1.0f;
        dc->hitRecoveryTime = 0.3f;
        game::DamageObject d;
        d.damageObject_DC = dc.get();
        d.inflictor = player;
        return d;
    }

    engine::GameObject* player = nullptr;
    std::vector<std::unique_ptr<game::DamageObject_DC>> descriptions;
};

}  // namespace game_testing
