// Physics: our layer against the same work done directly in Bullet (and, for rays, in Embree 3, a
// dedicated ray-tracing kernel), in the same binary.
//   BM_CityRaycasts_*: 1,000 closest-hit rays through a city of 2,000 static boxes on a 1 km grid
//                      (goal: under 0.3 ms, and within 2x of Embree on the same boxes).
//   BM_TrafficStep_*:  one 20 ms step of 200 dynamic bodies and 20 four-wheel cars (goal: under 2 ms).
//   BM_TriggerStep:    one step of 100 bodies moving through 500 static triggers (goal: under 0.3 ms).
//   BM_CityWorkload/k: one frame of the city with 200k falling bodies and 1,000k rays; the frame
//                      grows at most linearly with k = 1, 2, 4.
// The layer's cost is the ratio Engine / Bullet of each pair (goal: at most 1.2). The Bullet side
// uses Bullet's own raycast vehicle for the cars; ours is the WheelCollider model.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <embree3/rtcore.h>

#include <memory>
#include <random>
#include <vector>

#include "bench/BulletReferenceWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/detail/PhysicsModule.h"

namespace {

using namespace engine;

// Builds matching scenes in the engine, in Bullet and, for rays, in Embree, then times one batch
// of rays, one physics step or one mixed frame. City() and Rays() hold seeded data that the ray
// benchmarks share, so those sides differ in who does the work and not in what is asked. A
// benchmark sets up its scene, runs warm-up steps where bodies have to settle, and then enters the
// loop over state, whose body is what gets timed. Totals gathered in that loop are turned into
// per-iteration or per-step counters afterwards. The traffic, trigger and workload loops step the
// physics module directly, which keeps the rest of an engine frame out of their times.
constexpr int kBuildings = 2000;
constexpr int kRays = 1000;
constexpr int kBodies = 200;
constexpr int kCars = 20;
// Seconds. It serves both as the frame time and as the fixed step, so 150 warm-up steps stand for
// 3 simulated seconds.
constexpr float kStep = 0.02f;

// ---------------------------------------------------------------------------------------------
// The same city and rays for both sides
// ---------------------------------------------------------------------------------------------
struct Building {
    // size is the full extent along the axes. Bullet and the Embree vertices need half extents, so
    // those sides halve it.
    Vector3 center, size;
};
struct CityRay {
    // direction has unit length. The Bullet end point and Embree's tfar both rely on that to make
    // kRayLength a distance in metres.
    Vector3 origin, direction;
};

// Built on the first call and kept for the whole process. The library may call a benchmark
// function several times while it looks for an iteration count, and the fixed seed and the static
// give those calls, and all sides, the same boxes.
const std::vector<Building>& City() {
    static const std::vector<Building> city = [] {
        std::vector<Building> out;
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> foot(8.0f, 16.0f), height(5.0f, 60.0f);
        const int side = 45;  // 45 x 45 blocks of 20 m, the first 2,000 built on
        for (int i = 0; i < side * side && static_cast<int>(out.size()) < kBuildings; ++i) {
            // Separate declarators are evaluated in order, so the draws go width, depth, height.
            // Reordering them changes the whole city and makes timings incomparable with earlier
            // runs.
            float w = foot(rng), d = foot(rng), h = height(rng);
            // Building 47 is column 2, row 1, so its centre lies at x = -410, z = -430. Half the
            // height as y puts the base at 0, the top of the ground box. Footprints are at most 16
            // m on a 20 m pitch, so neighbours keep at least 4 m between them.
            Vector3 c((i % side) * 20.0f - 450.0f, h * 0.5f, (i / side) * 20.0f - 450.0f);
            out.push_back({c, {w, h, d}});
        }
        return out;
    }();
    return city;
}

// Same scheme as City(), with its own seed, so changing one set leaves the other alone. Origins
// lie 1.5 m above the ground within the built area, and most rays dip a little.
const std::vector<CityRay>& Rays() {
    static const std::vector<CityRay> rays = [] {
        std::vector<CityRay> out;
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> pos(-450.0f, 450.0f), angle(0.0f, 6.2831853f),
            dip(-0.3f, 0.05f);
        for (int i = 0; i < kRays; ++i) {
            // Drawn before the push_back. Inside its braces the remaining draws run left to right
            // (x, z, dip), so the sequence does not depend on the compiler. The steepest dip,
            // -0.3, reaches the floor after 1.5 / 0.3 = 5 m of level distance unless a building is
            // in the way.
            float a = angle(rng);
            out.push_back(
                {{pos(rng), 1.5f, pos(rng)}, Vector3(std::cos(a), dip(rng), std::sin(a)).normalized()});
        }
        return out;
    }();
    return rays;
}

constexpr float kRayLength = 200.0f;

EngineConfig QuietEngine() {
    EngineConfig c;
    c.logLevel = LogLevel::Off;
    c.logToConsole = false;
    return c;
}

// The city's buildings and its 1 km floor as static colliders.
void PlaceCity() {
    // Needs a running Engine: both callers construct one first. The pointers are not kept here, so
    // nothing in the benchmarks deletes these objects.
    for (const Building& b : City()) {
        auto* go = new GameObject("Building");
        go->transform()->SetPosition(b.center);
        go->AddComponent<BoxCollider>()->size = b.size;
    }
    auto* ground = new GameObject("Ground");
    // A box 1 m thick centred at -0.5 has its top face at y = 0, where the buildings stand.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {1000, 1, 1000};
}

void BM_CityRaycasts_Engine(benchmark::State& state) {
    Engine engine(QuietEngine());
    PlaceCity();
    // The colliders get two frames before the first query, outside the timed loop. The Bullet side
    // takes two steps to match.
    engine.Frame(kStep);
    engine.Frame(kStep);
    int hits = 0;
    RaycastHit hit;
    for (auto _ : state) {
        // Raycast's result adds 1 for a hit and 0 for a miss.
        for (const CityRay& r : Rays()) hits += Physics::Raycast(r.origin, r.direction, hit, kRayLength);
        benchmark::DoNotOptimize(hit);
    }
    // Hits per batch, at most 1,000. Comparing this counter between the ray benchmarks shows
    // whether they found similar things; a time from a side that misses more is no fair match.
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CityRaycasts_Engine)->Unit(benchmark::kMicrosecond);

void BM_CityRaycasts_Bullet(benchmark::State& state) {
    BulletReferenceWorld reference;  // gravity plays no part in ray queries
    btDiscreteDynamicsWorld& world = reference.world;
    // Bullet keeps raw pointers to shapes and objects. Holding them through unique_ptr keeps their
    // addresses fixed while the vectors grow.
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    auto add = [&](Vector3 center, Vector3 size) {
        // btBoxShape takes half extents, hence the 0.5: the 1,000 m floor becomes 500 m to either
        // side of its centre.
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f));
        objects.push_back(std::make_unique<btCollisionObject>());
        objects.back()->setCollisionShape(shapes.back().get());
        objects.back()->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(center.x, center.y, center.z)));
        // A plain btCollisionObject is static by default, so it needs no mass or body.
        world.addCollisionObject(objects.back().get());
    };
    for (const Building& b : City()) add(b.center, b.size);
    add({0, -0.5f, 0}, {1000, 1, 1000});
    // With a maximum of 0 substeps Bullet advances by exactly the time given, in a single step,
    // with no accumulator or interpolation.
    world.stepSimulation(kStep, 0, kStep);
    world.stepSimulation(kStep, 0, kStep);
    int hits = 0;
    btVector3 point;
    for (auto _ : state) {
        for (const CityRay& r : Rays()) {
            btVector3 from(r.origin.x, r.origin.y, r.origin.z);
            btVector3 to = from + btVector3(r.direction.x, r.direction.y, r.direction.z) * kRayLength;
            // Made anew for each ray, because the callback remembers the closest fraction so far.
            // Reused, it would reject hits farther away than an earlier ray's hit.
            btCollisionWorld::ClosestRayResultCallback cb(from, to);
            world.rayTest(from, to, cb);
            if (cb.hasHit()) {
                ++hits;
                point = cb.m_hitPointWorld;
            }
        }
        benchmark::DoNotOptimize(point);
    }
    // The objects are destroyed before the world, as they were declared after it, so the world
    // must let go of them first.
    for (auto& o : objects) world.removeCollisionObject(o.get());
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CityRaycasts_Bullet)->Unit(benchmark::kMicrosecond);

// The same boxes as triangles (twelve a box) in one Embree scene; the same 1,000 closest-hit rays.
void BM_CityRaycasts_Embree(benchmark::State& state) {
    // Released at the end together with the scene. The check below returns before anything else
    // has been created, so that path has nothing to free.
    RTCDevice device = rtcNewDevice(nullptr);
    if (!device) {
        state.SkipWithError("Embree gave no device");
        return;
    }
    RTCScene scene = rtcNewScene(device);
    std::vector<Building> boxes = City();
    // The floor joins a copy of the city, so the shared list stays as it is. The mesh then holds
    // 2,001 boxes: 16,008 vertices and 24,012 triangles.
    boxes.push_back({{0, -0.5f, 0}, {1000, 1, 1000}});
    RTCGeometry mesh = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_TRIANGLE);
    // Embree allocates and owns both buffers. They are filled through these pointers and must be
    // complete before rtcCommitGeometry.
    auto* vertices = static_cast<float*>(rtcSetNewGeometryBuffer(
        mesh, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, 3 * sizeof(float), boxes.size() * 8));
    auto* triangles = static_cast<unsigned*>(rtcSetNewGeometryBuffer(
        mesh, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, 3 * sizeof(unsigned), boxes.size() * 12));
    // Corner k has +x, +y, +z halves at bits 0, 1, 2; two triangles a face.
    static const unsigned kFaces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                           {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
    for (size_t b = 0; b < boxes.size(); ++b) {
        const Vector3 h = boxes[b].size * 0.5f, c = boxes[b].center;
        for (unsigned k = 0; k < 8; ++k) {
            float* v = vertices + (b * 8 + k) * 3;
            // Corner 5 is binary 101, so it takes +x, -y and +z. kFaces counts on this numbering:
            // its first two triangles use corners 0 to 3, which share -z.
            v[0] = c.x + (k & 1 ? h.x : -h.x);
            v[1] = c.y + (k & 2 ? h.y : -h.y);
            v[2] = c.z + (k & 4 ? h.z : -h.z);
        }
        for (unsigned f = 0; f < 12; ++f)
            for (unsigned i = 0; i < 3; ++i)
                triangles[(b * 12 + f) * 3 + i] = static_cast<unsigned>(b * 8) + kFaces[f][i];
    }
    rtcCommitGeometry(mesh);
    // The scene takes its own reference, so the local handle can be released straight after.
    // Committing the scene builds the acceleration structure and has to come after the attach.
    rtcAttachGeometry(scene, mesh);
    rtcReleaseGeometry(mesh);
    rtcCommitScene(scene);
    int hits = 0;
    float nearest = 0;
    for (auto _ : state) {
        RTCIntersectContext context;
        rtcInitIntersectContext(&context);
        for (const CityRay& r : Rays()) {
            // Starts uninitialised, so the fields the query reads are set by hand. A fresh one per
            // ray is needed anyway, as a hit overwrites tfar and the IDs.
            RTCRayHit rh;
            rh.ray.org_x = r.origin.x;
            rh.ray.org_y = r.origin.y;
            rh.ray.org_z = r.origin.z;
            rh.ray.dir_x = r.direction.x;
            rh.ray.dir_y = r.direction.y;
            rh.ray.dir_z = r.direction.z;
            rh.ray.tnear = 0.0f;
            rh.ray.tfar = kRayLength;
            rh.ray.mask = ~0u;
            rh.ray.flags = 0;
            rh.ray.time = 0.0f;
            // Embree leaves this untouched on a miss, so the test after the query works only if it
            // starts as invalid.
            rh.hit.geomID = RTC_INVALID_GEOMETRY_ID;
            rh.hit.instID[0] = RTC_INVALID_GEOMETRY_ID;
            rtcIntersect1(scene, &context, &rh);
            if (rh.hit.geomID != RTC_INVALID_GEOMETRY_ID) {
                ++hits;
                // After a hit tfar holds the hit distance, no longer the 200 m limit.
                nearest = rh.ray.tfar;
            }
        }
        benchmark::DoNotOptimize(nearest);
    }
    rtcReleaseScene(scene);
    rtcReleaseDevice(device);
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CityRaycasts_Embree)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------------
// Traffic: 200 props at rest (kept awake) and 20 cars driving circles
// ---------------------------------------------------------------------------------------------
Vector3 PropAt(int i) { return {(i % 20) * 2.0f - 20.0f, 0.5f, (i / 20) * 2.0f - 100.0f}; }
// Five columns and four rows, 60 m apart: car 7 is column 2, row 1, at x = 0, z = 80. The cars
// start at z = 20 or beyond, while the props end at z = -82.
Vector3 CarAt(int i) { return {(i % 5) * 60.0f - 120.0f, 0.2f, (i / 5) * 60.0f + 20.0f}; }

constexpr float kCarMass = 1500.0f, kWheelRadius = 0.35f, kWheelbase = 2.6f;
// Front pair first, then the rear pair. Both traffic benchmarks steer wheels with w < 2, so this
// order decides which axle turns.
const Vector3 kWheelSpots[4] = {{-0.8f, 0.35f, kWheelbase / 2},
                                {0.8f, 0.35f, kWheelbase / 2},
                                {-0.8f, 0.35f, -kWheelbase / 2},
                                {0.8f, 0.35f, -kWheelbase / 2}};

void BM_TrafficStep_Engine(benchmark::State& state) {
    Engine engine(QuietEngine());
    Time::SetFixedDeltaTime(kStep);
    auto* ground = new GameObject("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {2000, 1, 2000};
    for (int i = 0; i < kBodies; ++i) {
        auto* go = new GameObject("Prop");
        go->transform()->SetPosition(PropAt(i));
        // Odd props are boxes and even ones spheres, 100 of each, as on the Bullet side.
        if (i % 2)
            go->AddComponent<BoxCollider>();
        else
            go->AddComponent<SphereCollider>()->radius = 0.5f;
        auto* rb = go->AddComponent<Rigidbody>();
        rb->mass = 20.0f;
        // With no threshold to fall below, resting props stay in the simulation and keep costing
        // time. Bullet gets the same through DISABLE_DEACTIVATION.
        rb->sleepThreshold = 0.0f;
    }
    for (int i = 0; i < kCars; ++i) {
        auto* car = new GameObject("Car");
        car->transform()->SetPosition(CarAt(i));
        auto* rb = car->AddComponent<Rigidbody>();
        rb->mass = kCarMass;
        rb->drag = 0.1f;
        rb->sleepThreshold = 0.0f;
        auto* box = car->AddComponent<BoxCollider>();
        box->size = {1.8f, 0.6f, 4.2f};
        box->center = {0, 0.75f, 0};
        for (int w = 0; w < 4; ++w) {
            auto* wheel = new GameObject("Wheel");
            wheel->transform()->SetParent(car->transform(), false);
            wheel->transform()->SetLocalPosition(kWheelSpots[w]);
            auto* wc = wheel->AddComponent<WheelCollider>();
            wc->radius = kWheelRadius;
            wc->suspensionDistance = 0.3f;
            wc->motorTorque = 150.0f;
            // Degrees here, radians in Bullet. With a 2.6 m wheelbase, 15 degrees gives a circle
            // of about 2.6 / tan(15) = 9.7 m radius, if the wheels do not slip, which is small
            // against the 60 m spacing.
            wc->steerAngle = w < 2 ? 15.0f : 0.0f;
        }
        // The box centre at 0.75 thus lies 0.45 above the centre of mass. The Bullet chassis is
        // built from that difference.
        rb->SetCenterOfMass({0, 0.3f, 0});
    }
    auto* physics = engine.GetModule<detail::PhysicsModule>();
    for (int i = 0; i < 150; ++i) engine.Frame(kStep);  // settled props, cars up to speed
    for (auto _ : state) physics->OnFixedStep(kStep);
}
BENCHMARK(BM_TrafficStep_Engine)->Unit(benchmark::kMicrosecond);

void BM_TrafficStep_Bullet(benchmark::State& state) {
    BulletReferenceWorld reference;
    btDiscreteDynamicsWorld& world = reference.world;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;
    btDefaultVehicleRaycaster raycaster(&world);

    shapes.push_back(std::make_unique<btBoxShape>(btVector3(1000, 0.5f, 1000)));
    btCollisionObject groundObject;
    groundObject.setCollisionShape(shapes.back().get());
    groundObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    world.addCollisionObject(&groundObject);

    // Adds a body with the given shape and returns a pointer that stays owned by bodies. There is
    // no motion state, so the start transform goes in through the construction info. Inertia must
    // be computed from the shape first, or the body would not rotate.
    auto addBody = [&](btCollisionShape* shape, float mass, const btTransform& at) {
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = at;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        bodies.back()->forceActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    };
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
    btCollisionShape* box = shapes.back().get();
    shapes.push_back(std::make_unique<btSphereShape>(0.5f));
    btCollisionShape* sphere = shapes.back().get();
    for (int i = 0; i < kBodies; ++i) {
        Vector3 p = PropAt(i);
        addBody(i % 2 ? box : sphere, 20.0f,
                btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    }

    // The chassis as a compound with its box above the centre of mass, like the engine's.
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.9f, 0.3f, 2.1f)));
    btCollisionShape* chassisBox = shapes.back().get();
    // Kept outside shapes because all 20 cars share it. The compound refers to its child box
    // without owning it, so chassisBox stays in shapes.
    auto chassis = std::make_unique<btCompoundShape>();
    chassis->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.45f, 0)), chassisBox);
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = 23.0f;
    tuning.m_suspensionCompression = 2.4f;
    tuning.m_suspensionDamping = 3.0f;
    tuning.m_frictionSlip = 1.0f;
    // Centimetres: 30 matches the engine's suspensionDistance of 0.3 m.
    tuning.m_maxSuspensionTravelCm = 30.0f;
    for (int i = 0; i < kCars; ++i) {
        Vector3 p = CarAt(i);
        // A Bullet body's origin is its centre of mass, so it starts 0.3 m above the car's
        // position. The wheel mounts drop by the same 0.3 to stay in the same place in the world.
        btRigidBody* rb = addBody(chassis.get(), kCarMass,
                                  btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y + 0.3f, p.z)));
        rb->setDamping(0.1f, 0.05f);
        auto vehicle = std::make_unique<btRaycastVehicle>(tuning, rb, &raycaster);
        // Axis indices for right, up and forward: x, y, z. The wheel spots use the same layout,
        // with the front at +z.
        vehicle->setCoordinateSystem(0, 1, 2);
        for (int w = 0; w < 4; ++w) {
            Vector3 s = kWheelSpots[w];
            vehicle->addWheel(btVector3(s.x, s.y - 0.3f, s.z), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f,
                              kWheelRadius, tuning, w < 2);
            // Bullet takes a force where the engine takes a torque: 150 / 0.35 is about 429 N at
            // the rim. Force and steering stay set on the wheel, so giving them once before the
            // run is enough.
            vehicle->applyEngineForce(150.0f / kWheelRadius, w);
            if (w < 2) vehicle->setSteeringValue(15.0f * 3.14159265f / 180.0f, w);
        }
        // As an action, the vehicle is updated inside stepSimulation, so its suspension rays and
        // tyre forces count in the timed step.
        world.addAction(vehicle.get());
        vehicles.push_back(std::move(vehicle));
    }
    for (int i = 0; i < 150; ++i) world.stepSimulation(kStep, 0, kStep);
    for (auto _ : state) world.stepSimulation(kStep, 0, kStep);
    // Vehicles, bodies and ground are all destroyed before the world, so they are taken out first;
    // vehicles lead, as they refer to the bodies.
    for (auto& v : vehicles) world.removeAction(v.get());
    for (auto& b : bodies) world.removeRigidBody(b.get());
    world.removeCollisionObject(&groundObject);
}
BENCHMARK(BM_TrafficStep_Bullet)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------------
// Triggers: 500 static zones and 100 bodies driven through them
// ---------------------------------------------------------------------------------------------
constexpr int kTriggers = 500, kMovers = 100;

// Counts what the movers are told, so the step's callbacks are part of the cost.
class TriggerCounter : public Behaviour {
public:
    // Running totals since the component was made, warm-up included, so a reader must subtract a
    // starting value.
    long enters = 0, exits = 0;
    void OnTriggerEnter(Collider*) override { ++enters; }
    void OnTriggerExit(Collider*) override { ++exits; }
};
// Constructed during static initialisation, so the registration is handed over before main runs a
// benchmark that adds the component.
const Registrar triggerCounterType([] { Class<TriggerCounter, Behaviour>("TriggerCounter"); });

void BM_TriggerStep(benchmark::State& state) {
    Engine engine(QuietEngine());
    Time::SetFixedDeltaTime(kStep);
    // 25 x 20 zones of 6 x 4 x 6 m, 10 m apart.
    for (int i = 0; i < kTriggers; ++i) {
        auto* zone = new GameObject("Zone");
        // Zones reach from y = 0 to 4, and the movers travel at y = 1. The 4 m gaps between zones
        // are wider than a mover, so it can leave one zone before it enters the next.
        zone->transform()->SetPosition({(i % 25) * 10.0f - 125.0f, 2.0f, (i / 25) * 10.0f - 100.0f});
        auto* box = zone->AddComponent<BoxCollider>();
        box->size = {6, 4, 6};
        box->SetIsTrigger(true);
    }
    // Kinematic movers on circles of 20..60 m, 8 m/s, each crossing a few zones a second.
    struct Mover {
        Rigidbody* body;
        Vector3 center;
        float radius, phase;
    };
    std::vector<Mover> movers;
    std::vector<TriggerCounter*> counters;
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> cx(-80.0f, 80.0f), cz(-60.0f, 60.0f), rad(20.0f, 60.0f),
        ph(0.0f, 6.2831853f);
    for (int i = 0; i < kMovers; ++i) {
        auto* go = new GameObject("Mover");
        // Braces fix the order of the draws: x, z, radius, phase. The body is filled in once the
        // component exists.
        Mover m{nullptr, {cx(rng), 1.0f, cz(rng)}, rad(rng), ph(rng)};
        go->transform()->SetPosition(m.center +
                                     Vector3(m.radius * std::cos(m.phase), 0, m.radius * std::sin(m.phase)));
        go->AddComponent<SphereCollider>()->radius = 0.5f;
        m.body = go->AddComponent<Rigidbody>();
        // Kinematic bodies go where MovePosition sends them and do not fall, so this scene needs
        // no floor.
        m.body->SetIsKinematic(true);
        counters.push_back(go->AddComponent<TriggerCounter>());
        movers.push_back(m);
    }
    auto* physics = engine.GetModule<detail::PhysicsModule>();
    long steps = 0;
    auto step = [&] {
        for (Mover& m : movers) {
            // Angle per step is speed / radius * time: at 20 m it is 0.008 rad, at 60 m about
            // 0.0027. Either way the arc is 0.16 m, far less than a zone's 6 m, so a mover cannot
            // jump across one. The radius is at least 20, so the division is sound.
            m.phase += 8.0f / m.radius * kStep;
            m.body->MovePosition(m.center +
                                 Vector3(m.radius * std::cos(m.phase), 0, m.radius * std::sin(m.phase)));
        }
        // Comes after all the moves, so one step handles the new targets of all 100 movers.
        physics->OnFixedStep(kStep);
        ++steps;
    };
    // One simulated second. Enters from movers that start inside a zone fall in here and stay out
    // of the counter.
    for (int i = 0; i < 50; ++i) step();
    long enters0 = 0;
    for (auto* c : counters) enters0 += c->enters;
    const long steps0 = steps;
    for (auto _ : state) step();
    // Starts at minus the warm-up total, so adding the final totals leaves the timed enters. With
    // 180 before and 200 at the end over 10 steps, the counter reads 2.
    long enters = -enters0;
    for (auto* c : counters) enters += c->enters;
    state.counters["entersPerStep"] = static_cast<double>(enters) / static_cast<double>(steps - steps0);
}
BENCHMARK(BM_TriggerStep)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------------
// The city workload: 2,000 buildings, 200k falling bodies, 1,000k rays and one step a frame
// ---------------------------------------------------------------------------------------------
constexpr int kCityWorkloadWarmUp = 300;  // steps: six seconds, the first crates have landed

void BM_CityWorkload(benchmark::State& state) {
    // Scales bodies and ray passes together, while the city stays the same size.
    const int k = static_cast<int>(state.range(0));
    Engine engine(QuietEngine());
    Time::SetFixedDeltaTime(kStep);
    PlaceCity();
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> pos(-450.0f, 450.0f), up(70.0f, 120.0f);
    std::vector<Rigidbody*> crates;
    for (int i = 0; i < kBodies * k; ++i) {
        auto* go = new GameObject("Crate");
        // The lowest drop height, 70 m, clears the tallest possible roof at 60 m, so no crate
        // starts inside a building.
        go->transform()->SetPosition({pos(rng), up(rng), pos(rng)});
        go->AddComponent<BoxCollider>();
        crates.push_back(go->AddComponent<Rigidbody>());
        crates.back()->mass = 20.0f;
    }
    auto* physics = engine.GetModule<detail::PhysicsModule>();
    engine.Frame(kStep);
    // Fetched before the loop, so the first-use construction of the rays is not timed.
    const std::vector<CityRay>& rays = Rays();
    int hits = 0;
    RaycastHit hit;
    // Every k measures the same stretch of the crates' life: landed, resting, dropped again.
    for (int i = 0; i < kCityWorkloadWarmUp; ++i) physics->OnFixedStep(kStep);
    for (auto _ : state) {
        // A crate that came to rest falls again, so the bodies keep falling however long the run.
        for (Rigidbody* c : crates)
            if (c->IsSleeping()) {
                // Moved before it is woken: a sleeping body is left out of the motion, so without
                // WakeUp it would hang at its new height. The fresh random spot keeps crates from
                // piling up in one place.
                c->SetPosition({pos(rng), up(rng), pos(rng)});
                c->WakeUp();
            }
        physics->OnFixedStep(kStep);
        // Repeats the same 1,000 rays k times, so ray work grows exactly with k and the hits
        // counter can reach 1,000k.
        for (int pass = 0; pass < k; ++pass)
            for (const CityRay& r : rays) hits += Physics::Raycast(r.origin, r.direction, hit, kRayLength);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
// The iteration count is fixed because the scene changes as it runs. Left to choose, the library
// would time more steps for a small k than for a large one, and so a different mix of falling and
// resting crates. Here 300 steps, or 6 simulated seconds, are timed after the warm-up, and each
// repetition builds the scene again.
BENCHMARK(BM_CityWorkload)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(300)
    ->Repetitions(3)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
