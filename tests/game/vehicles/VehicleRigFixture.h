#pragma once
// Small vehicle rigs built in code for the vehicle tests: flat ground, a player hub, a helicopter, a
// wreck template in an object pool.
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/helpers/ObjectPool.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/vehicles/HelicopterControls.h"
#include "game/vehicles/TransformStateReinitializerOnEnable.h"
#include "game/vehicles/VehicleExplosionForce.h"
#include "tests/game/GameTest.h"

namespace game_testing {

class VehicleRigTest : public GameTest {
protected:
    void TearDown() override {
        for (const char* axis : {"Horizontal", "Vertical", "UpDown"}) engine::Input::SetAxis(axis, 0.0f);
        engine::Input::SetButton("Sprint", false);
        engine::Input::SetButton("Fire1", false);
        GameTest::TearDown();
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }

    /// A static slab whose top is at y = `top`.
    static engine::GameObject* Ground(float top = 0.0f, const std::string& tag = "Untagged") {
        auto* go = new engine::GameObject("Ground");
        go->tag = tag;
        go->transform()->SetPosition({0.0f, top - 0.5f, 0.0f});
        go->AddComponent<engine::BoxCollider>()->size = engine::Vector3(200.0f, 1.0f, 200.0f);
        return go;
    }
    /// The player's hub with a health store of 100.
    static game::PlayerCharacterScriptsContainer* Player() {
        auto* go = new engine::GameObject("Player");
        go->tag = "Player";
        go->SetActive(false);
        auto* hub = go->AddComponent<game::PlayerCharacterScriptsContainer>();
        auto* health = go->AddComponent<game::HealthSystem>();
        health->MaxHp = health->CurrentHp = 100;
        hub->healthSystem = health;
        go->SetActive(true);
        return hub;
    }
    /// A helicopter of 1 t standing at `at` (its skids' bottom), health 100, three smoke objects, flying
    /// at about 10 m/s (walkSpeed 500 times the fixed step).
    static game::HelicopterControls* Helicopter(engine::Vector3 at) {
        auto* go = new engine::GameObject("Helicopter");
        go->tag = "Vehicle";
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->mass = 1000.0f;
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->size = engine::Vector3(2.0f, 1.5f, 4.0f);
        box->center = engine::Vector3(0.0f, 0.75f, 0.0f);
        auto* health = go->AddComponent<game::HealthSystem>();
        health->MaxHp = health->CurrentHp = 100;
        auto* ray = new engine::GameObject("GroundRay");
        ray->transform()->SetParent(go->transform(), false);
        ray->transform()->SetLocalPosition({0.0f, 0.05f, 0.0f});
        auto* copter = go->AddComponent<game::HelicopterControls>();
        copter->rb = rb;
        copter->healthSystem = health;
        copter->transformToThrowRayCast = ray->transform();
        copter->walkSpeed = 500.0f;
        copter->runSpeed = 1000.0f;
        for (int i = 0; i < 3; ++i) {
            auto* smoke = new engine::GameObject("Smoke" + std::to_string(i));
            smoke->transform()->SetParent(go->transform(), false);
            smoke->SetActive(false);
            copter->smokeObjectList[static_cast<size_t>(i)] = smoke;
        }
        go->SetActive(true);
        return copter;
    }
    /// An object pool whose pool 0 holds `copies` copies of a wreck: a blast of radius 5 and power 200
    /// with one loose piece, gone after `waitTime` seconds.
    static game::ObjectPool* WreckPool(int copies = 2, float waitTime = 5.0f) {
        auto* wreck = new engine::GameObject("Wreck");
        wreck->SetActive(false);
        auto* blast = wreck->AddComponent<game::VehicleExplosionForce>();
        blast->waitTime = waitTime;
        auto* piece = new engine::GameObject("Door");
        piece->transform()->SetParent(wreck->transform(), false);
        piece->transform()->SetLocalPosition({1.0f, 0.5f, 0.0f});
        piece->AddComponent<engine::BoxCollider>()->size = engine::Vector3(0.1f, 1.0f, 1.0f);
        piece->AddComponent<engine::Rigidbody>();
        piece->AddComponent<game::TransformStateReinitializerOnEnable>();
        auto* go = new engine::GameObject("Pool");
        go->SetActive(false);
        auto* pool = go->AddComponent<game::ObjectPool>();
        pool->pools.push_back({wreck, copies});
        go->SetActive(true);
        return pool;
    }
};

}  // namespace game_testing
