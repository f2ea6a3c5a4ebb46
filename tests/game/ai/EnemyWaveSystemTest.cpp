// Enemy waves: the first wave is out from the start, later waves wait inactive until the player walks
// through the area of the wave just cleared. Deaths outside the wave being fought and waves without
// enemies never stall the arena.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/enemies/AreaColliderTrigger.h"
#include "game/ai/enemies/EnemyManager.h"
#include "game/ai/enemies/EnemyWaveSystem.h"
#include "tests/game/ai/EnemyFixture.h"

using namespace game;

// Drives a wave system from outside by killing units, moving the player and stepping frames, then
// reads which wave is current and which units are active. Wave builds the data, System hands it to
// a live component, and KillAll and Active act on the waves held by that component. A wave that is
// cleared makes the next one current at once, but its units stay inactive until the cleared area
// is crossed, if there is one. The count of released waves is static, so it outlives a single
// system.
class EnemyWaveSystemTest : public game_testing::EnemyTest {
protected:
    /// A wave with `enemies` fighters along z = `z` and a switched-off area box around them.
    EnemyWave Wave(const std::string& name, int enemies, float z, bool withArea = true) {
        EnemyWave wave;
        wave.WaveName = name;
        // Units stand 1 m apart along x and are named by wave and index, such as First0 and
        // First1.
        for (int i = 0; i < enemies; ++i)
            wave.EnemyList.push_back(
                Unit(name + std::to_string(i), {static_cast<float>(i), 0, z})->gameObject());
        if (withArea) {
            auto* area = new GameObject(name + "Area");
            area->transform()->SetPosition({0, 1, z});
            auto* box = area->AddComponent<BoxCollider>();
            box->size = Vector3(6, 2, 6);
            box->SetEnabled(false);
            wave.AreaCollider = box;
        }
        return wave;
    }
    EnemyWaveSystem* System(std::vector<EnemyWave> waves) {
        auto* go = new GameObject("Waves");
        // Kept inactive until the waves are assigned, so the component does not wake with an empty
        // list. The waves are moved in, so tests must read them back from the returned system, not
        // from their own copies.
        go->SetActive(false);
        auto* system = go->AddComponent<EnemyWaveSystem>();
        system->EnemyWaves = std::move(waves);
        go->SetActive(true);
        Step(1);
        return system;
    }
    /// The player as a kinematic body with a capsule, so trigger areas notice it.
    void MakePlayerSolid() {
        auto* body = player->AddComponent<Rigidbody>();
        body->useGravity = false;
        // Kinematic and without gravity, the body stays where SetPosition puts it. The capsule's
        // centre at 0.9 lies inside an area box, which spans heights 0 to 2.
        body->SetIsKinematic(true);
        player->AddComponent<CapsuleCollider>()->center = Vector3(0, 0.9f, 0);
    }
    static void KillAll(const EnemyWave& wave) {
        // A death takes the unit out of its wave's list, so the loop runs over a copy; walking the
        // live list would break as it shrinks.
        std::vector<Ref<GameObject>> copy = wave.EnemyList;
        for (const Ref<GameObject>& e : copy) e->GetComponent<EnemyAI>()->Death();
    }
    static bool Active(const EnemyWave& wave) {
        for (const Ref<GameObject>& e : wave.EnemyList)
            if (!e->activeSelf()) return false;
        // An empty wave counts as not active, so a check on a wave that has lost its units cannot
        // pass by accident.
        return !wave.EnemyList.empty();
    }
};

TEST_F(EnemyWaveSystemTest, TheNextWaveIsReleasedWhenThePlayerCrossesTheClearedWavesArea) {
    MakePlayerSolid();
    EnemyWave first = Wave("First", 2, 0);
    first.EnemyList.push_back(nullptr);
    EnemyWaveSystem* waves = System({first, Wave("Second", 2, 20)});
    EXPECT_EQ(waves->EnemyWaves[0].EnemyList.size(), 2u);  // the empty entry is gone
    EXPECT_TRUE(Active(waves->EnemyWaves[0]));
    EXPECT_FALSE(waves->EnemyWaves[1].EnemyList[0]->activeSelf());
    EXPECT_EQ(EnemyWaveSystem::wavesReleased(), 1);

    // The first area spans z from -3 to 3 and would hold a player at the origin, so the player is
    // moved well outside before the wave is cleared.
    player->transform()->SetPosition({0, 0, -20});
    KillAll(waves->EnemyWaves[0]);
    EXPECT_EQ(waves->currentWave, 1);
    GameObject* area = waves->EnemyWaves[0].AreaCollider->gameObject();
    ASSERT_NE(area->GetComponent<AreaColliderTrigger>(), nullptr);
    EXPECT_TRUE(waves->EnemyWaves[0].AreaCollider->isTrigger());
    Step(3);
    EXPECT_FALSE(waves->EnemyWaves[1].EnemyList[0]->activeSelf());  // not yet: the player is elsewhere

    // The area object is destroyed when the wave is released. The Ref then tests false, where a
    // raw pointer would dangle.
    Ref<GameObject> areaRef = area;
    player->transform()->SetPosition({0, 0, 0});
    Step(3);
    EXPECT_TRUE(Active(waves->EnemyWaves[1]));
    EXPECT_FALSE(areaRef);
    EXPECT_EQ(EnemyWaveSystem::wavesReleased(), 2);

    KillAll(waves->EnemyWaves[1]);
    EXPECT_TRUE(waves->allWavesCompleted());
    // Two units from each wave; the null entry adds nothing.
    EXPECT_EQ(EnemyManager::kills(), 4);
}

TEST_F(EnemyWaveSystemTest, ADeathOutsideTheCurrentWaveDoesNotAdvanceIt) {
    EnemyAI* stray = Unit("Stray", {5, 0, 5});
    EnemyWaveSystem* waves = System({Wave("First", 1, 0), Wave("Second", 1, 20)});
    stray->Death();
    EXPECT_EQ(waves->currentWave, 0);
    // A unit of a later wave killed early leaves that wave, which then does not wait for it.
    waves->EnemyWaves[1].EnemyList[0]->GetComponent<EnemyAI>()->Death();
    EXPECT_EQ(waves->currentWave, 0);
    // The second wave is empty while the first is still being fought, so clearing the first passes
    // over it and ends the run.
    EXPECT_TRUE(waves->EnemyWaves[1].waveComplete());
    KillAll(waves->EnemyWaves[0]);
    EXPECT_TRUE(waves->allWavesCompleted());
}

TEST_F(EnemyWaveSystemTest, AWaveWithoutEnemiesCompletesAtOnce) {
    EnemyWave empty = Wave("Empty", 0, 10);
    // The list holds one entry but no unit, so it must count as empty.
    empty.EnemyList.push_back(nullptr);
    {
        EnemyWaveSystem* waves = System({Wave("First", 1, 0), empty, Wave("Third", 1, 20)});
        KillAll(waves->EnemyWaves[0]);
        // Clearing wave 0 moves straight to wave 2, since wave 1 has nobody to fight.
        EXPECT_EQ(waves->currentWave, 2);
        // Releases the current wave directly, in place of the walk through the area.
        waves->StartWave();
        EXPECT_TRUE(Active(waves->EnemyWaves[2]));
        // Destroyed at once, so that this system does not hear the second half of the test.
        Object::DestroyImmediate(waves->gameObject());
    }
    EnemyWaveSystem::ResetRun();
    EnemyWaveSystem* waves = System({Wave("Empty", 0, 0), Wave("Next", 1, 20)});
    EXPECT_EQ(waves->currentWave, 1);
    // The empty first wave is passed during start-up, yet its area is still armed, so the next
    // wave waits for the player to cross it.
    EXPECT_NE(waves->EnemyWaves[0].AreaCollider->gameObject()->GetComponent<AreaColliderTrigger>(), nullptr);
}

TEST_F(EnemyWaveSystemTest, AClearedWaveWithoutAnAreaReleasesTheNextAtOnce) {
    EnemyWaveSystem* waves = System({Wave("First", 1, 0, /*withArea=*/false), Wave("Second", 1, 20)});
    KillAll(waves->EnemyWaves[0]);
    EXPECT_EQ(waves->currentWave, 1);
    // No frame is stepped after the kill, so the release must happen within the death itself.
    EXPECT_TRUE(Active(waves->EnemyWaves[1]));
}

TEST_F(EnemyWaveSystemTest, DeathsAfterTheLastWaveChangeNothing) {
    EnemyAI* late = Unit("Late", {5, 0, 5});
    EnemyWaveSystem* waves = System({Wave("Only", 1, 0)});
    KillAll(waves->EnemyWaves[0]);
    // With one wave the index ends at 1, one past the last entry. A later death must neither move
    // it nor look up a wave there.
    EXPECT_EQ(waves->currentWave, 1);
    late->Death();
    EXPECT_EQ(waves->currentWave, 1);
    Step(10);
    EXPECT_EQ(EnemyWaveSystem::wavesReleased(), 1);
}

TEST_F(EnemyWaveSystemTest, ADisabledSystemIgnoresDeaths) {
    EnemyWaveSystem* waves = System({Wave("First", 1, 0), Wave("Second", 1, 20)});
    waves->SetEnabled(false);
    KillAll(waves->EnemyWaves[0]);
    EXPECT_EQ(waves->currentWave, 0);
}
