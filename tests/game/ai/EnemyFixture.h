#pragma once
// Enemies around a player at the origin, with the enemy lists and the run's figures emptied before and
// after each test (they are static and outlive scenes).
#include <algorithm>
#include <string>

#include "game/ai/enemies/EnemyAI.h"
#include "game/ai/enemies/EnemyManager.h"
#include "game/ai/enemies/EnemyWaveSystem.h"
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

    engine::GameObject* player = nullptr;
};

}  // namespace game_testing
