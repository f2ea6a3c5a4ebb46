/*
 * Runs a timed pass that first retires cars and then refills the road, so a car retired in a pass
 * can return to traffic in the same one. Update drives it: Recycle deactivates cars, then TrySpawn
 * finds a waypoint and asks TakeVehicle for a car to put there. The list spawnedTrafficVehicles is
 * both the register of driving cars and the pool, told apart by each car's active flag, so no
 * separate free list has to be kept in step. Recycle and TrySpawn read the centre afresh, so
 * traffic moves along with the player.
 */
#include "engine/packages/traffic/Kelp_TrafficSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/traffic/Kelp_Waypoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"

namespace engine {

namespace {

Ref<Kelp_TrafficSpawner> current;

constexpr int kTriesPerSpawn = 24;
// With the default interval of 0.25 s this allows at most 8 new cars a second, so an empty road
// needs five passes to reach the default cap of 10.
constexpr int kSpawnsPerPass = 2;
constexpr float kFreeRadius = 12.0f;  ///< metres kept clear of other cars around a new one
constexpr float kViewRadius = 4.0f;   ///< a car's size as the view test sees it

// A car whose controller is disabled gives null like an inactive one: it does not count toward the
// cap, Recycle leaves it alone and TrySpawn keeps no distance from it.
Kelp_CarController* TrafficControllerOf(GameObject* go) {
    if (!go || !go->activeInHierarchy()) return nullptr;
    auto* k = go->GetComponent<Kelp_CarController>();
    return k && k->enabled() ? k : nullptr;
}

}  // namespace

Kelp_TrafficSpawner* Kelp_TrafficSpawner::Instance() { return current.get(); }

void Kelp_TrafficSpawner::Awake() {
    if (current && current.get() != this) {
        Log::Warning("{}: a second Kelp_TrafficSpawner; the first one keeps the traffic", gameObject()->name);
        SetEnabled(false);
        return;
    }
    current = this;
    if (!spawnedTrafficVehicles_Container) spawnedTrafficVehicles_Container = transform();
    for (const TrafficVehicle& v : trafficVehicles)
        if (!Resources::Exists(v.trafficVehicle))
            Log::Error("{}: traffic vehicle \"{}\" is not a template in resources; it is skipped",
                       gameObject()->name, v.trafficVehicle);
    // Removed only after the loop above has named them in the log. TakeVehicle then cycles over
    // kinds that exist.
    std::erase_if(trafficVehicles,
                  [](const TrafficVehicle& v) { return !Resources::Exists(v.trafficVehicle); });
    maximumActiveVehicles = std::max(0, maximumActiveVehicles);
}

void Kelp_TrafficSpawner::OnDestroy() {
    // A disabled duplicate also gets here when it is destroyed, and must not clear the first
    // spawner's registration.
    if (current.get() == this) current = {};
}

void Kelp_TrafficSpawner::CollectWaypoints() {
    waypoints_.clear();
    // A waypoint without a next one is left out, because a new car needs it for its heading and
    // its first goal.
    for (Kelp_Waypoint* w : FindObjectsOfType<Kelp_Waypoint>())
        if (w->nextWaypoint) waypoints_.emplace_back(w);
}

Vector3 Kelp_TrafficSpawner::Centre() const {
    if (GameObject* p = GameObject::FindWithTag("Player")) return p->transform()->position();
    if (Camera* c = Camera::main()) return c->transform()->position();
    return transform()->position();
}

bool Kelp_TrafficSpawner::IsInView(Vector3 point, float radius) {
    // The box encloses the sphere (8 m wide for a radius of 4), so the test errs toward "in view"
    // near the edges of the frustum.
    const engine::Bounds box(point, Vector3::one() * (2.0f * radius));
    for (Camera* c : Camera::allCameras())
        if (c->isActiveAndEnabled() && GeometryUtility::TestPlanesAABB(c->frustumPlanes(), box)) return true;
    return false;
}

std::vector<Kelp_CarController*> Kelp_TrafficSpawner::ActiveTrafficCars() const {
    std::vector<Kelp_CarController*> out;
    for (const Ref<GameObject>& g : spawnedTrafficVehicles)
        if (Kelp_CarController* k = TrafficControllerOf(g.get())) out.push_back(k);
    return out;
}

void Kelp_TrafficSpawner::Recycle() {
    const Vector3 centre = Centre();
    for (const Ref<GameObject>& g : spawnedTrafficVehicles) {
        Kelp_CarController* k = TrafficControllerOf(g.get());
        if (!k) continue;
        const Vector3 p = g->transform()->position();
        const bool far = Vector3::Distance(p, centre) > despawnDistance;
        // Distance alone retires a car even in full view. A car without a waypoint, or one
        // standing too long for no reason, must also be out of view: with the defaults, one stuck
        // for 31 s at 60 m stays until no camera sees it.
        const bool lost =
            (!k->currentWaypoint || (k->stoppedTime > stuckRecycleTime && !k->stoppedForReason)) &&
            !IsInView(p, kViewRadius);
        if (far || lost) g->SetActive(false);
    }
    // Drops only the entries whose car no longer exists. Inactive cars stay, since they are the
    // pool. This waits until the loop is over because erasing would invalidate its iterator.
    std::erase_if(spawnedTrafficVehicles, [](const Ref<GameObject>& g) { return !g; });
}

GameObject* Kelp_TrafficSpawner::TakeVehicle() {
    // Tests the car's own flag, so a car that is hidden only because a parent is inactive is not
    // taken for a pooled one.
    for (const Ref<GameObject>& g : spawnedTrafficVehicles)
        if (g && !g->activeSelf()) return g.get();
    if (trafficVehicles.empty()) return nullptr;
    // Kinds are taken in rotation: three kinds give 0, 1, 2, 0 and so on. Reusing a pooled car
    // does not advance the counter, while a failed load does, so the next call tries the next
    // kind.
    const TrafficVehicle& kind = trafficVehicles[nextKind_++ % trafficVehicles.size()];
    const auto* proto = Resources::Load<GameObject>(kind.trafficVehicle);
    if (!proto) return nullptr;
    GameObject* go = Instantiate(proto, spawnedTrafficVehicles_Container.get());
    // New and pooled cars are both handed over inactive, and TrySpawn activates them once they are
    // placed.
    go->SetActive(false);
    spawnedTrafficVehicles.emplace_back(go);
    return go;
}

bool Kelp_TrafficSpawner::TrySpawn() {
    if (waypoints_.empty()) return false;
    const Vector3 centre = Centre();
    // Taken anew on each call, so the second spawn of a pass also keeps its distance from the
    // first.
    const std::vector<Kelp_CarController*> cars = ActiveTrafficCars();
    auto fits = [&](Kelp_Waypoint* w) {
        if (!w || !w->nextWaypoint || !w->gameObject()->activeInHierarchy()) return false;
        const Vector3 p = w->transform()->position();
        const float d = Vector3::Distance(p, centre);
        // The cheap distance test comes first and spares the camera test for waypoints outside the
        // band.
        if (d < minimumSpawnDistance || d > maximumSpawnDistance || IsInView(p, kViewRadius)) return false;
        return std::none_of(cars.begin(), cars.end(), [&](Kelp_CarController* k) {
            return Vector3::Distance(k->transform()->position(), p) < kFreeRadius;
        });
    };
    const int count = static_cast<int>(waypoints_.size());
    Kelp_Waypoint* w = nullptr;
    for (int attempt = 0; attempt < kTriesPerSpawn && !w; ++attempt) {
        Kelp_Waypoint* pick = waypoints_[static_cast<size_t>(Random::Range(0, count))].get();
        if (fits(pick)) w = pick;
    }
    // A car that just went back to the pool is replaced at once: when the random picks all miss (few
    // waypoints lie in the band out of sight), every waypoint is tried in turn from a random one.
    for (int i = 0, from = Random::Range(0, count); i < count && !w; ++i) {
        // The index wraps round: with 10 waypoints and a start of 7 it visits 7, 8, 9, then 0 to
        // 6.
        Kelp_Waypoint* pick = waypoints_[static_cast<size_t>((from + i) % count)].get();
        if (fits(pick)) w = pick;
    }
    if (w) {
        const Vector3 p = w->transform()->position();
        // Asked for only once a place is found, so a failed search never makes a copy.
        GameObject* go = TakeVehicle();
        if (!go) return false;
        Vector3 dir = w->nextWaypoint->transform()->position() - p;
        // Height is dropped so that the car starts level even where the lane climbs.
        dir.y = 0.0f;
        // Points less than 1 cm apart on the ground give no usable direction, so the car then
        // faces world forward.
        const Quaternion rot =
            Quaternion::LookRotation(dir.sqrMagnitude() > 1e-4f ? dir : Vector3::forward());
        go->transform()->SetPositionAndRotation(p + Vector3::up() * 0.3f, rot);
        // Activated only after it has been moved, so a reused car does not reappear where it was
        // retired.
        go->SetActive(true);
        if (auto* rb = go->GetComponent<Rigidbody>()) {
            // Converts km/h to m/s: the default 25 becomes about 6.9 m/s along the car's heading.
            rb->SetVelocity(rot * Vector3::forward() * (spawnSpeed / 3.6f));
            rb->SetAngularVelocity({});
        }
        if (auto* k = go->GetComponent<Kelp_CarController>()) {
            k->SetEnabled(true);
            // A reused car still carries the state of its last trip. Without a current waypoint,
            // or with an old stoppedTime above the limit, the next Recycle could retire it again.
            k->previousWaypoint = w;
            k->currentWaypoint = w->nextWaypoint;
            k->stoppedTime = 0.0f;
        }
        onVehicleSpawned.Invoke(go);
        return true;
    }
    return false;
}

void Kelp_TrafficSpawner::Update() {
    timer_ -= Time::deltaTime();
    if (timer_ > 0.0f) return;
    // Set afresh rather than added to, so one long frame causes a single pass and not a burst of
    // them.
    timer_ = spawnInterval;
    // Once some waypoints are found the list is kept, so fits checks again that each still exists
    // and is active. A scene with none is searched again on each pass.
    if (waypoints_.empty()) CollectWaypoints();
    Recycle();
    for (int i = 0; i < kSpawnsPerPass; ++i) {
        // Counted again before each spawn, because the previous turn may have added a car.
        if (static_cast<int>(ActiveTrafficCars().size()) >= maximumActiveVehicles) break;
        if (!TrySpawn()) break;
    }
}

static Registrar reg([] {
    using S = Kelp_TrafficSpawner;
    Struct<S::TrafficVehicle>("Kelp_TrafficSpawner.TrafficVehicle")
        .Field("trafficVehicle", &S::TrafficVehicle::trafficVehicle);
    Class<S, Behaviour>("Kelp_TrafficSpawner")
        .Field("maximumActiveVehicles", &S::maximumActiveVehicles)
        .Field("spawnedTrafficVehicles", &S::spawnedTrafficVehicles)
        .Field("spawnedTrafficVehicles_Container", &S::spawnedTrafficVehicles_Container)
        .Field("trafficVehicles", &S::trafficVehicles)
        .Field("minimumSpawnDistance", &S::minimumSpawnDistance)
        .Field("maximumSpawnDistance", &S::maximumSpawnDistance)
        .Field("despawnDistance", &S::despawnDistance)
        .Field("spawnInterval", &S::spawnInterval)
        .Field("spawnSpeed", &S::spawnSpeed)
        .Field("stuckRecycleTime", &S::stuckRecycleTime);
});

}  // namespace engine
