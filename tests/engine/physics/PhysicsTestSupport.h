#pragma once
// Shared by the physics tests: an engine on the physics fixture assets (its layers: Player 8,
// Enemy 9, Debris 10, Vehicle 11), object builders and a behaviour that records the physics
// callbacks it receives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

namespace physics_test {

using namespace engine;

constexpr int kPlayer = 8, kEnemy = 9, kDebris = 10, kVehicle = 11;
constexpr float kStep = 0.02f;

/// One callback as a behaviour saw it: "TriggerEnter Zone" is OnTriggerEnter with the collider of "Zone".
struct Seen {
    std::string what;
    std::string other;
    Collision collision;
};

class EventLog : public Behaviour {
public:
    std::vector<Seen> seen;
    /// Called after recording, inside the callback (tests do harm here).
    std::function<void(const std::string& what, Collider* other)> react;

    void OnTriggerEnter(Collider* c) override { Record("TriggerEnter", c, nullptr); }
    void OnTriggerStay(Collider* c) override { Record("TriggerStay", c, nullptr); }
    void OnTriggerExit(Collider* c) override { Record("TriggerExit", c, nullptr); }
    void OnCollisionEnter(const Collision& c) override { Record("CollisionEnter", c.collider, &c); }
    void OnCollisionStay(const Collision& c) override { Record("CollisionStay", c.collider, &c); }
    void OnCollisionExit(const Collision& c) override { Record("CollisionExit", c.collider, &c); }

    int Count(const std::string& what) const {
        int n = 0;
        for (const Seen& s : seen) n += s.what == what;
        return n;
    }
    /// The callbacks in order with repeats of the same one folded: "TriggerEnter Zone", "TriggerStay Zone",
    /// ...
    std::vector<std::string> Folded() const {
        std::vector<std::string> out;
        for (const Seen& s : seen) {
            std::string line = s.what + " " + s.other;
            if (out.empty() || out.back() != line) out.push_back(line);
        }
        return out;
    }

private:
    void Record(const char* what, Collider* other, const Collision* c) {
        seen.push_back({what, other ? other->gameObject()->name : "?", c ? *c : Collision{}});
        if (react) react(what, other);
    }
};

class PhysicsTest : public testing_support::EngineTest {
protected:
    EngineConfig Config() override {
        EngineConfig c;
        c.assetsDir = testing_support::FixturesDir() + "/physics";
        return c;
    }
    void SetUp() override {
        EngineTest::SetUp();
        Time::SetFixedDeltaTime(kStep);
    }
    /// Whole physics steps: one per frame.
    void Steps(int n) { Step(n, kStep); }
    void Seconds(float s) { Steps(static_cast<int>(s / kStep + 0.5f)); }

    static GameObject* Make(const std::string& name, Vector3 position, int layer = 0) {
        auto* go = new GameObject(name);
        go->layer = layer;
        go->transform()->SetPosition(position);
        return go;
    }
    static BoxCollider* AddBox(GameObject* go, Vector3 size, Vector3 center = {}) {
        auto* b = go->AddComponent<BoxCollider>();
        b->size = size;
        b->center = center;
        return b;
    }
    static SphereCollider* AddSphere(GameObject* go, float radius, Vector3 center = {}) {
        auto* s = go->AddComponent<SphereCollider>();
        s->radius = radius;
        s->center = center;
        return s;
    }
    static Rigidbody* AddBody(GameObject* go, float mass = 1.0f) {
        auto* rb = go->AddComponent<Rigidbody>();
        rb->mass = mass;
        return rb;
    }
    /// A static 40 x 1 x 40 floor whose top is at y = 0.
    static GameObject* Ground(int layer = 0) {
        GameObject* g = Make("Ground", {0, -0.5f, 0}, layer);
        AddBox(g, {40, 1, 40});
        return g;
    }
    static EventLog* Log(GameObject* go) { return go->AddComponent<EventLog>(); }
};

}  // namespace physics_test
