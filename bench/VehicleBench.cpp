// Vehicles: 30 traffic cars and the player's car on two loops of lanes, 600 frames of 20 ms.
//   BM_VehicleTraffic_Engine: the traffic package driving 30 cars along their waypoints (forward rays,
//     steering, speed) and the player's car under full throttle, with our wheels and Bullet's step
//     (goal: under 0.5 ms per frame of vehicle and traffic work).
//   BM_VehicleTraffic_Bullet: the same 31 four-wheel cars as Bullet's own raycast vehicles, driven with
//     constant engine force and steering (goal: ours at most 1.2 times this).
// Both report per_frame: the time of one frame.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/BulletReferenceWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/traffic/Kelp_Waypoint.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/physics/BoxCollider.h"

namespace {

using namespace engine;

constexpr int kTrafficCars = 30;
constexpr int kFrames = 600;
// One value serves as the engine's fixed step, its frame length and Bullet's step, so one
// iteration of either benchmark simulates 600 * 0.02 = 12 s.
constexpr float kStep = 0.02f;
constexpr float kHalf = 200.0f;  ///< the loops are squares of 400 m

EngineConfig Quiet() {
    EngineConfig c;
    c.logLevel = LogLevel::Off;
    c.logToConsole = false;
    return c;
}

/// A square loop of waypoints 10 m apart, `lane` metres out from the road centre, anticlockwise or not.
std::vector<Kelp_Waypoint*> Loop(float offset, bool anticlockwise) {
    std::vector<Vector3> pts;
    // Half the side of this loop: an offset of -2 gives 198 m and 2 gives 202 m. Each side is cut
    // into 80 steps, of 4.95 m or 5.05 m. Since k / 80 stops short of 1, a corner enters once, as
    // the first point of the next side, which makes 320 points.
    const float h = kHalf + offset;
    const Vector3 corners[4] = {{-h, 0.2f, -h}, {h, 0.2f, -h}, {h, 0.2f, h}, {-h, 0.2f, h}};
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 80; ++k)
            pts.push_back(Vector3::Lerp(corners[c], corners[(c + 1) % 4], k / 80.0f));
    if (!anticlockwise) std::reverse(pts.begin(), pts.end());
    std::vector<Kelp_Waypoint*> out;
    for (const Vector3& p : pts) {
        auto* go = new GameObject("WP");
        go->transform()->SetPosition(p);
        out.push_back(go->AddComponent<Kelp_Waypoint>());
    }
    // The modulo links point 319 back to point 0 and closes the ring. The links follow list order,
    // so the reversal above is what turns the direction of travel.
    for (size_t i = 0; i < out.size(); ++i) out[i]->nextWaypoint = out[(i + 1) % out.size()];
    return out;
}

void BM_VehicleTraffic_Engine(benchmark::State& state) {
    Engine engine(Quiet());
    Time::SetFixedDeltaTime(kStep);
    auto* ground = new GameObject("Ground");
    auto* box = ground->AddComponent<BoxCollider>();
    box->size = {1200, 1, 1200};
    box->center = {0, -0.5f, 0};
    const std::vector<Kelp_Waypoint*> loops[2] = {Loop(-2.0f, true), Loop(2.0f, false)};
    const char* kinds[4] = {"Vehicles/TrafficSedan", "Vehicles/TrafficHatchback", "Vehicles/TrafficVan",
                            "Vehicles/TrafficPickup"};
    for (int i = 0; i < kTrafficCars; ++i) {
        const auto& loop = loops[i % 2];
        // Even cars take the first loop and odd ones the second, 15 on each. Multiplying before
        // dividing keeps the spacing even: i = 2 gives 1 * 320 / 15 = point 21, and i = 28 gives
        // point 298.
        Kelp_Waypoint* at = loop[static_cast<size_t>(i / 2) * loop.size() / (kTrafficCars / 2)];
        const Vector3 p = at->transform()->position();
        const Vector3 dir = at->nextWaypoint->transform()->position() - p;
        GameObject* car = Object::Instantiate(Resources::Load<GameObject>(kinds[i % 4]),
                                              p + Vector3{0, 0.05f, 0}, Quaternion::LookRotation(dir));
        // The car starts at `at`, already facing the next point, so that next point is its first
        // target.
        car->GetComponent<Kelp_CarController>()->currentWaypoint = at->nextWaypoint;
    }
    GameObject* player = Object::Instantiate(Resources::Load<GameObject>("Vehicles/ReferenceCar"),
                                             Vector3{0, 0.05f, 0}, Quaternion::identity());
    auto* car = player->GetComponent<Torvo_CarController>();
    car->throttleInput = 0.6f;
    car->steerInput = 0.5f;
    for (int i = 0; i < 100; ++i) engine.Frame(kStep);  // up to speed
    for (auto _ : state)
        for (int i = 0; i < kFrames; ++i) engine.Frame(kStep);
    // The rate flag divides the frame count by the measured time and the invert flag turns that
    // into seconds per frame: 1,800 frames in 0.9 s are 2,000 per second, reported as 0.5 ms.
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VehicleTraffic_Engine)->Unit(benchmark::kMillisecond);

void BM_VehicleTraffic_Bullet(benchmark::State& state) {
    BulletReferenceWorld reference;
    btDiscreteDynamicsWorld& world = reference.world;
    btDefaultVehicleRaycaster raycaster(&world);
    // Bullet takes half extents, so this is a slab 1,200 m wide and 1 m thick. Centred at y =
    // -0.5, its top lies at y = 0.
    btBoxShape groundShape(btVector3(600, 0.5f, 600));
    btCollisionObject ground;
    ground.setCollisionShape(&groundShape);
    ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    world.addCollisionObject(&ground);
    btBoxShape bodyBox(btVector3(0.9f, 0.3f, 2.15f));
    btCompoundShape chassis;
    // The body's centre of mass is the compound's origin. Raising the box by its own half height
    // puts that origin at the box's underside, which keeps the car's weight low.
    chassis.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.3f, 0)), &bodyBox);
    btRaycastVehicle::btVehicleTuning tuning;
    // addWheel copies these values into the wheel it creates, so they have to be set before the
    // loop below. Suspension travel is in centimetres, unlike the metres used elsewhere.
    tuning.m_suspensionStiffness = 27.0f;
    tuning.m_suspensionDamping = 3.0f;
    tuning.m_suspensionCompression = 2.4f;
    tuning.m_frictionSlip = 1.05f;
    tuning.m_maxSuspensionTravelCm = 25.0f;
    // The world and the vehicles keep raw pointers to these bodies. Declared first, the bodies
    // outlive the vehicles built on them.
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;
    // The inclusive bound makes 31 cars: the 30 of the traffic plus one for the player's.
    for (int i = 0; i <= kTrafficCars; ++i) {
        const float angle = 6.2831853f * i / (kTrafficCars + 1);
        const btVector3 at(kHalf * std::cos(angle), 0.6f, kHalf * std::sin(angle));
        btVector3 inertia;
        chassis.calculateLocalInertia(1400.0f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1400.0f, nullptr, &chassis, inertia);
        // Turning by -angle about y points the car's +z along the circle: at 90 degrees it stands
        // at z = 200 and faces -x. The 31 cars start about 40 m apart.
        info.m_startWorldTransform = btTransform(btQuaternion(btVector3(0, 1, 0), -angle), at);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        // A body that went to sleep would drop out of the step's work and make the measured frames
        // cheaper.
        bodies.back()->forceActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(bodies.back().get());
        auto v = std::make_unique<btRaycastVehicle>(tuning, bodies.back().get(), &raycaster);
        // Right, up and forward are x, y and z. The wheel positions, the downward ray and the axle
        // below rely on this choice.
        v->setCoordinateSystem(0, 1, 2);
        const float x = 0.9f, z = 1.3f;
        const btVector3 spots[4] = {{-x, 0.1f, z}, {x, 0.1f, z}, {-x, 0.1f, -z}, {x, 0.1f, -z}};
        for (int w = 0; w < 4; ++w) {
            // Wheels 0 and 1, at +z, are the front pair and steer; 2 and 3 drive. Force and
            // steering stay on a wheel until changed, so setting them once lasts the whole run.
            v->addWheel(spots[w], btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.25f, 0.34f, tuning, w < 2);
            if (w >= 2) v->applyEngineForce(1200.0f, w);
            if (w < 2) v->setSteeringValue(0.05f, w);
        }
        world.addAction(v.get());
        vehicles.push_back(std::move(v));
    }
    // With zero substeps allowed, Bullet advances exactly one step of the time given, without
    // accumulating or interpolating. These 100 steps run before timing starts.
    for (int i = 0; i < 100; ++i) world.stepSimulation(kStep, 0, kStep);
    for (auto _ : state)
        for (int i = 0; i < kFrames; ++i) world.stepSimulation(kStep, 0, kStep);
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The world outlives these locals, so everything it points to is taken out before they are
    // destroyed.
    for (auto& v : vehicles) world.removeAction(v.get());
    for (auto& b : bodies) world.removeRigidBody(b.get());
    world.removeCollisionObject(&ground);
}
BENCHMARK(BM_VehicleTraffic_Bullet)->Unit(benchmark::kMillisecond);

}  // namespace
