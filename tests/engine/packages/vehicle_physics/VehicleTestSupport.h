#pragma once
// Shared by the vehicle tests: a flat 8 km ground and the vehicle templates dropped onto it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace vehicle_test {

using namespace engine;

class VehicleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* ground = new GameObject("Ground");
        auto* box = ground->AddComponent<BoxCollider>();
        box->size = {8000.0f, 1.0f, 8000.0f};
        box->center = {0.0f, -0.5f, 0.0f};
    }
    /// A copy of template `name` standing at `at` facing `yaw` degrees, after it has settled for 1 s.
    GameObject* Spawn(const std::string& name, Vector3 at = {}, float yaw = 0.0f, bool settle = true) {
        const auto* proto = Resources::Load<GameObject>(name);
        EXPECT_NE(proto, nullptr) << name;
        if (!proto) return nullptr;
        GameObject* go =
            Object::Instantiate(proto, at + Vector3{0.0f, 0.05f, 0.0f}, Quaternion::Euler(0, yaw, 0));
        if (settle) Seconds(1.0f);
        return go;
    }
    /// Runs whole frames of 1/50 s (one physics step each) for `s` seconds of game time.
    void Seconds(float s) { Step(static_cast<int>(s * 50.0f + 0.5f), 0.02f); }
};

}  // namespace vehicle_test
