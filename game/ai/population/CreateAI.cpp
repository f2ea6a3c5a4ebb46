/*
 * Keeps the streets around the player populated with pedestrians, traffic cars and police.
 * Pedestrian templates load one at a time into a pool of inactive figures, and Update places those
 * on nodes near the player while fewer than the cap are active. Traffic cars come from the traffic
 * spawner; here they are registered, watched and repaired. Police are created directly while the
 * player has stars. The counts and lists live in AIContoller and PoliceChaseController, so Update
 * prunes the pool before it places anyone. Searches are centred on this object's own position,
 * which can follow the player.
 */
#include "game/ai/population/CreateAI.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/traffic/Kelp_TrafficSpawner.h"
#include "engine/packages/traffic/Kelp_Waypoint.h"
#include "engine/packages/vehicle_physics/Torvo_AI.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Renderer.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/characters/AICharacterMovementController.h"
#include "game/ai/characters/PedestrianNode.h"
#include "game/ai/enemies/EnemyActions.h"
#include "game/ai/population/AIContoller.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/population/PoliceChaseController.h"
#include "game/ai/vehicles/AIVehicle.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/device/DeltaTimerPerformanceHandler.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/state/AICharacterScriptsContainer.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/HandleTriggerType.h"
#include "game/vehicles/PassengersInCarController.h"

namespace game {

namespace {

// These figures belong to the run, not to one CreateAI, so they last until ResetRun. A minimum of
// -1 means the population has not reached its cap yet.
int gMinPedestrians = -1;
int gMinTraffic = -1;
bool gPedestriansFull = false;
bool gTrafficFull = false;
/// How far behind the front seats the rear seats of a car are, in metres.
constexpr float kRearSeatBack = 0.85f;

// Combines layer names into one bit mask: layers 8 and 11 give 256 + 2048 = 2304. A name without a
// layer is skipped, because shifting by a negative number is undefined.
int MaskOf(std::initializer_list<const char*> names) {
    int mask = 0;
    for (const char* n : names)
        if (const int layer = LayerMask::NameToLayer(n); layer >= 0) mask |= 1 << layer;
    return mask;
}

// Seconds between pedestrian steps; without a performance handler in the scene the pace falls back
// to one second.
float CreateAIDeltaTime() {
    const auto* p = DeltaTimerPerformanceHandler::Instance();
    return p ? p->CreateAIDeltaTime() : 1.0f;
}
float CreatePoliceAIDeltaTime() {
    const auto* p = DeltaTimerPerformanceHandler::Instance();
    return p ? p->CreatePoliceAIDeltaTime() : 1.0f;
}
// Star checks fall back to a slower pace than spawning, 3 seconds.
float CheckToRemoveStarDeltaTime() {
    const auto* p = DeltaTimerPerformanceHandler::Instance();
    return p ? p->CheckToRemoveStarDeltaTime() : 3.0f;
}

/// Moves `timer` toward 0 by `dt`; exactly 0 once less than a frame remains.
void CountDown(float& timer, float dt) { timer = timer > dt ? timer - dt : 0.0f; }

// The list must not be empty; the callers check that first. The result refers into the list, so it
// must be used before the list goes away.
const std::string& RandomOf(const std::vector<std::string>& names) {
    return names[static_cast<size_t>(Random::Range(0, static_cast<int>(names.size())))];
}

/// Counts the figure once the population first reached its cap, the fewest seen since.
void TrackMin(int now, int cap, bool& full, int& minimum) {
    // Until the cap is first reached nothing is recorded, so the climb at the start does not count
    // as a low. With a cap of 8, the readings 3, 8, 6, 7 leave a minimum of 6.
    if (!full && cap > 0 && now >= cap) full = true;
    if (full) minimum = minimum < 0 ? now : std::min(minimum, now);
}

// Without a traffic spawner the scene simply counts as having no traffic.
int ActiveTraffic() {
    const auto* spawner = Kelp_TrafficSpawner::Instance();
    return spawner ? static_cast<int>(spawner->ActiveTrafficCars().size()) : 0;
}

}  // namespace

int CreateAI::minPedestriansSeen() { return gMinPedestrians; }
int CreateAI::minTrafficSeen() { return gMinTraffic; }
// The full flags must go down with the minimums, or the next run would record its first climb as a
// low.
void CreateAI::ResetRun() {
    gMinPedestrians = gMinTraffic = -1;
    gPedestriansFull = gTrafficFull = false;
}

// Fills in only the masks left at 0, so a mask set in the scene data is kept.
void CreateAI::ResolveMasks() {
    if (nodeMask == 0) nodeMask = MaskOf({"TrafficNode"});
    if (pedestrianNodeMask == 0) pedestrianNodeMask = MaskOf({"PedestrianNode"});
    if (groundLayerMask == 0) groundLayerMask = MaskOf({"Default", "Walls", "Environment"});
    if (vehicleLayerMask == 0) vehicleLayerMask = MaskOf({"Torvo_Vehicle"});
    if (aiHumanLayerMask == 0) aiHumanLayerMask = MaskOf({"Enemy"});
}

// The masks must be ready before the first physics query, and Awake comes ahead of Update.
void CreateAI::Awake() {
    Singleton<CreateAI>::Awake();
    ResolveMasks();
    createHumans = !createAllHumansOnStart;  // held until the first fill is over
}

void CreateAI::Start() {
    AIContoller* ai = AIContoller::Instance();
    // Passers-by placed by hand in the scene join the pool: they count against the cap like the
    // spawner's own, and those beyond the cap wait in the pool.
    if (ai)
        for (AIAdvanceController* c : FindObjectsOfType<AIAdvanceController>()) {
            // Gangsters, police and the dead are left out; only living passers-by are adopted.
            if (c->defaultAIIdentity != AIIdentity::Public || c->isDead) continue;
            GameObject* g = c->gameObject();
            // An object already in the pool must not be counted a second time.
            const bool listed = std::any_of(ai->humansInstancedList.begin(), ai->humansInstancedList.end(),
                                            [&](const Ref<GameObject>& h) { return h.get() == g; });
            if (listed) continue;
            ai->humansInstancedList.emplace_back(g);
            ++ai->CurrentInstantiatedHumansCount;
            // With a cap of 8 and ten passers-by found, eight stay in the world and two are
            // switched off until a node needs them.
            if (ai->currentHumans < ai->maxHumans) {
                ++ai->currentHumans;
                // Retired far away, it goes back to the pool like the spawner's own.
                if (auto* watch = g->GetComponent<DistanceFromPlayerController>())
                    watch->isAIGeneratedByCreateAI = true;
            } else {
                g->SetActive(false);
            }
        }
    // Traffic cars placed by hand join the traffic spawner's cars, so its cap counts every car on the
    // lanes; every traffic car is registered with the population as it comes.
    if (auto* spawner = Kelp_TrafficSpawner::Instance()) {
        // A reference to the spawner's own list, so cars added here count as its own.
        auto& cars = spawner->spawnedTrafficVehicles;
        for (Kelp_CarController* k : FindObjectsOfType<Kelp_CarController>()) {
            GameObject* g = k->gameObject();
            // Skips cars whose controller is off and cars the spawner already knows.
            if (!k->isActiveAndEnabled() ||
                std::any_of(cars.begin(), cars.end(), [&](const Ref<GameObject>& c) { return c.get() == g; }))
                continue;
            cars.emplace_back(g);
        }
        if (ai) {
            for (const Ref<GameObject>& c : cars) {
                RegisterVehicle(c.get());
                if (c->activeSelf()) OnTrafficPlaced(c.get());
            }
            // Cars that arrive later go through the same two steps as those already there.
            spawner->onVehicleSpawned.AddListener(this, [this](GameObject* car) {
                RegisterVehicle(car);
                OnTrafficPlaced(car);
            });
        }
        // Every traffic car gets a distance watcher as it comes, which retires it only out of view; the
        // spawner's own distance recycle would take cars away in plain sight.
        if (ai) spawner->despawnDistance = std::numeric_limits<float>::infinity();
    }
    // Placing is held back until the first fill ends; StartFill allows it at once when no such
    // fill is wanted.
    createHumans = false;
    StartFill();
}

// May be called repeatedly for the same car: a car already listed is ignored. The count is taken
// from the list's size, so the two stay equal after each addition.
void CreateAI::RegisterVehicle(GameObject* car) {
    AIContoller* ai = AIContoller::Instance();
    if (!ai || !car) return;
    auto& list = ai->vehicleInstancedList;
    if (std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& v) { return v.get() == car; }))
        return;
    list.emplace_back(car);
    ai->CurrentInstantiatedVehiclesCount = static_cast<int>(list.size());
}

// Gives back the car's one distance watcher, looking first in the hub, then on the car, and adding
// one only when both fail. Calling it again therefore returns the same watcher. The result is null
// only for a null car.
DistanceFromPlayerController* CreateAI::WatchVehicle(GameObject* car) {
    if (!car) return nullptr;
    auto* hub = car->GetComponent<VehicleScriptsContainer>();
    DistanceFromPlayerController* watch = hub ? hub->distanceFromPlayerController.get() : nullptr;
    if (!watch) watch = car->GetComponent<DistanceFromPlayerController>();
    if (!watch) watch = car->AddComponent<DistanceFromPlayerController>();
    watch->distanceFromPlayerObjectType = DistanceFromPlayerObjectType::Vehicle;
    if (!watch->myBody) {
        // The chassis is what the cameras must miss; a car without one is judged by its first visible part.
        Transform* chassis = car->transform()->Find("Body/Chassis");
        // The search for another renderer also takes in inactive children, so a part that is
        // currently hidden can serve.
        watch->myBody = chassis ? chassis->GetComponent<Renderer>() : nullptr;
        if (!watch->myBody) watch->myBody = car->GetComponentInChildren<Renderer>(true);
    }
    // Stored in the hub so that code going through the hub finds a watcher that was added here.
    if (hub) hub->distanceFromPlayerController = watch;
    return watch;
}

// Gives the car seats for passengers, worked out from the driver's seat. A car that already has a
// seat controller keeps it unchanged and crew is ignored. Null means there is no car or no
// driver's seat.
PassengersInCarController* CreateAI::SeatCrew(GameObject* car, int crew) {
    if (!car) return nullptr;
    auto* hub = car->GetComponent<VehicleScriptsContainer>();
    PassengersInCarController* seats = hub ? hub->passengersCarController.get() : nullptr;
    if (!seats) seats = car->GetComponent<PassengersInCarController>();
    if (seats) return seats;
    Transform* sit = car->transform()->Find("SitPoint");
    if (!sit) return nullptr;  // no driver's seat to place the others by
    HandleTriggerType* handles[2] = {};
    // Slot 0 is the left door and slot 1 takes every other handle. When several handles share a
    // side the last one found wins; a side without a handle stays null.
    for (HandleTriggerType* h : car->GetComponentsInChildren<HandleTriggerType>(true))
        handles[h->vehicleHandleType == VehicleHandleType::Left ? 0 : 1] = h;
    seats = car->AddComponent<PassengersInCarController>();
    // Beside the driver, then behind on either side; the seat stands a hand above the cushion, where the
    // seat offset brings the passenger's hips down.
    const Vector3 d = sit->localPosition();
    // The offset is negated here to raise the seat by as much as it lowers the passenger: an
    // offset of -0.4 gives a lift of 0.4.
    const float lift = -seats->driverPositionOffset.y;
    struct Place {
        const char* name;
        Vector3 at;
        bool left;
    };
    // The front passenger mirrors the driver across the car's middle. With the driver at x -0.4
    // and z 0.3, the front seat is at x 0.4 and uses the right door, while the rear seats are at x
    // -0.4 and 0.4 with z 0.3 - 0.85 = -0.55.
    const Place places[] = {
        {"PassengerSeatFront", {-d.x, d.y + lift, d.z}, d.x > 0.0f},
        {"PassengerSeatRearLeft", {-std::abs(d.x), d.y + lift, d.z - kRearSeatBack}, true},
        {"PassengerSeatRearRight", {std::abs(d.x), d.y + lift, d.z - kRearSeatBack}, false}};
    seats->currentPassengersSittingPositionsList.resize(std::size(places));
    for (size_t i = 0; i < std::size(places); ++i) {
        // Parented without keeping the world position, so the place set next is relative to the
        // car.
        auto* seat = new GameObject(places[i].name);
        seat->transform()->SetParent(car->transform(), false);
        seat->transform()->SetLocalPosition(places[i].at);
        PassengerPositionInCar& p = seats->currentPassengersSittingPositionsList[i];
        p.sittingPosition = seat->transform();
        p.targetPositionToGetOut = handles[places[i].left ? 0 : 1];
    }
    // The crew is limited to the seats made: 5 becomes 3 and -1 becomes 0.
    seats->passengersToContain = std::clamp(crew, 0, static_cast<int>(std::size(places)));
    if (hub) hub->passengersCarController = seats;
    return seats;
}

// A traffic car put on the road belongs to the pool again and comes back whole if it was a wreck.
void CreateAI::OnTrafficPlaced(GameObject* car) {
    if (!car) return;
    DistanceFromPlayerController* watch = WatchVehicle(car);
    // Marks the car as one of the pool's, unlike a police car, for which CreatePoliceVehicle
    // clears the flag.
    watch->isAIGeneratedByCreateAI = true;
    watch->waitTime = 0.0f;
    auto* hub = car->GetComponent<VehicleScriptsContainer>();
    if (!hub) return;
    if (AIVehicleAdvanceController* driving = hub->aIVehicleAdvanceController.get();
        driving && driving->isVehicleDestroyedEventSent) {
        // Only a car whose destruction was announced is rebuilt; its health is then set up again,
        // so it does not return as a repaired body with a wreck's health.
        driving->RecoverDestroyedVehicle();
        if (hub->healthSystem) hub->healthSystem->Init();
    }
}

// The player is looked up by tag only while no live one is held, so a replaced player is found
// again. The result is null while the scene has none.
GameObject* CreateAI::PlayerObject() {
    if (!_player) _player = GameObject::FindWithTag("Player");
    return _player.get();
}

// ---- the pool ----

bool CreateAI::MayLoadMore() const {
    const AIContoller* ai = AIContoller::Instance();
    if (!ai || ai->CurrentInstantiatedHumansCount >= ai->maxHumans) return false;
    return !OpenTemplates().empty();
}

// Templates that may still be loaded: the configured names minus those PollLoad has ruled out. A
// name listed twice stays in twice and so keeps its larger chance of being drawn.
std::vector<std::string> CreateAI::OpenTemplates() const {
    std::vector<std::string> open;
    if (const AIContoller* ai = AIContoller::Instance())
        for (const std::string& n : ai->humansPrefabsStrings)
            if (std::find(_cappedNames.begin(), _cappedNames.end(), n) == _cappedNames.end())
                open.push_back(n);
    return open;
}

// Only starts the load; PollLoad makes the pedestrian in a later step. The name is copied because
// callers pass a reference into a temporary list.
void CreateAI::CeateAIHuman(const std::string& templateName) {
    if (_request || templateName.empty()) return;  // one load at a time
    _requestName = templateName;
    _request = Resources::LoadAsync<GameObject>(templateName);
}

// Collects a finished load and frees the request so that the next can start. An asset that is not
// a GameObject is treated like a missing one.
void CreateAI::PollLoad() {
    if (!_request || !_request->isDone) return;
    auto* prefab = dynamic_cast<GameObject*>(_request->asset);
    const std::string loaded = _requestName;
    _request.reset();
    const AIContoller* ai = AIContoller::Instance();
    // Taken before the pedestrian is made; comparing it with the count afterwards shows whether
    // the pool grew.
    const int before = ai ? ai->CurrentInstantiatedHumansCount : 0;
    if (!prefab) {
        LumenDebugExtensions::LogDebug("CreateAI: no pedestrian template \"" + loaded + "\"", this);
        _cappedNames.push_back(loaded);  // a missing template is not asked for again
    } else {
        CeateAIHuman(prefab);
        // A template dropped by a full gangster cap is not loaded again this scene.
        if (ai && ai->CurrentInstantiatedHumansCount == before) _cappedNames.push_back(loaded);
    }
    // Counts failures in a row during a fill: one pedestrian made sets it back to 0, which keeps
    // StepFill going.
    if (_filling)
        _fillWithoutProgress =
            ai && ai->CurrentInstantiatedHumansCount > before ? 0 : _fillWithoutProgress + 1;
}

// Adds one inactive pedestrian to the pool, unless the pool or the gangster share is full. A
// refusal changes no counter, and PollLoad depends on that to notice it.
void CreateAI::CeateAIHuman(GameObject* prefab) {
    AIContoller* ai = AIContoller::Instance();
    if (!ai || !prefab || ai->CurrentInstantiatedHumansCount >= ai->maxHumans) return;
    if (const auto* brain = prefab->GetComponent<AIAdvanceController>();
        brain && brain->defaultAIIdentity == AIIdentity::Gangster) {
        int& count = brain->canShoot ? ai->CurrentInstantiatedGangstersShooterCount
                                     : ai->CurrentInstantiatedGangstersCount;
        // Shooters and other gangsters have separate caps. With 8 humans and 15 % the cap is 1:
        // the first gangster raises the count from 0 to 1 and the second is refused.
        const int cap = brain->canShoot ? ai->maxGangstersShooterInPublic() : ai->maxGangstersInPublic();
        if (count >= cap) return;
        ++count;
    }
    ++ai->CurrentInstantiatedHumansCount;
    GameObject* human = Instantiate(prefab, Vector3::zero(), Quaternion::identity(),
                                    Container(characterAIContainer, "Character AI Container")->transform());
    human->name = prefab->name + " " + std::to_string(ai->CurrentInstantiatedHumansCount);
    // Stays out of the world until PlacePedestrians finds a node for it, so pool size and active
    // count are separate figures.
    human->SetActive(false);
    ai->humansInstancedList.emplace_back(human);
}

// Also used by PrunePool for a refill. Then createHumans is already on and stays on, so placing
// continues while the pool is topped up.
void CreateAI::StartFill() {
    _filling = createAllHumansOnStart;
    _fillWithoutProgress = 0;
    if (!_filling) createHumans = true;
}

// The first fill: one load at a time until the pool is full, no template can add to it any more, or
// several loads in a row added nothing.
void CreateAI::StepFill() {
    if (!_filling || _request) return;
    if (!MayLoadMore() || _fillWithoutProgress >= kFillAttemptsWithoutProgress) {
        _filling = false;
        createHumans = true;
        return;
    }
    // The temporary list lives until this call returns, which is long enough for the name to be
    // copied.
    CeateAIHuman(RandomOf(OpenTemplates()));
}

// Destroyed entries leave the pool; the counts are taken again from what is left, so a destroyed
// gangster frees its slot and a dead pedestrian no longer holds a place in the world.
void CreateAI::PrunePool() {
    // Needs an AIContoller; Update returns early without one.
    AIContoller* ai = AIContoller::Instance();
    const size_t before = ai->humansInstancedList.size();
    std::erase_if(ai->humansInstancedList, [](const Ref<GameObject>& h) { return !h; });
    int active = 0, gangsters = 0, shooters = 0;
    for (const Ref<GameObject>& h : ai->humansInstancedList) {
        const auto* brain = h->GetComponent<AIAdvanceController>();
        // A figure without a brain cannot be dead here, so it counts as long as it is active.
        if (h->activeSelf() && (!brain || !brain->isDead)) ++active;
        if (brain && brain->defaultAIIdentity == AIIdentity::Gangster)
            ++(brain->canShoot ? shooters : gangsters);
    }
    // Recounted every time, so a pedestrian switched off elsewhere makes room under the cap
    // without having to report it.
    ai->currentHumans = active;
    // The remaining counters change only when entries were removed.
    if (ai->humansInstancedList.size() == before) return;
    ai->CurrentInstantiatedHumansCount = static_cast<int>(ai->humansInstancedList.size());
    ai->CurrentInstantiatedGangstersCount = gangsters;
    ai->CurrentInstantiatedGangstersShooterCount = shooters;
    // Waits one interval before the lost pedestrian is replaced.
    humanTimer = CreateAIDeltaTime();
    if (createHumans) StartFill();
}

// With the default band of 50 to 100, a speed of 12 searches out to 100, while a speed of 3 gives
// max(50, 75) = 75 and leaves the ring from 50 to 75 to place in.
float CreateAI::PedestrianSearchRadius(const AIContoller& ai, float playerSpeed) {
    const float far = ai.areaRadiusToGenerateHumanTrafficMax;
    if (playerSpeed > 10.0f) return far;
    // A slow player gets the nearer half of the band; half the outer radius alone would fall on or
    // inside the inner one with the defaults (50 of 50..100) and leave no room to place anyone.
    return std::max(far * 0.5f, (ai.areaRadiusToGenerateHumanTrafficMin + far) * 0.5f);
}

// Tests only the node's box against the camera's planes, so a node hidden behind a building still
// counts as in view. Without a main camera nothing is in view.
bool CreateAI::InView(const Collider* c) const {
    const Camera* cam = Camera::main();
    return cam && GeometryUtility::TestPlanesAABB(cam->frustumPlanes(), c->bounds());
}

// Offers each suitable node to one waiting pedestrian, so a single call can place several until
// the cap is met. With 6 of 8 active it places at most two.
void CreateAI::PlacePedestrians() {
    AIContoller* ai = AIContoller::Instance();
    createInCamera = currentPlayerVelocity > 10.0f;
    const float radius = PedestrianSearchRadius(*ai, currentPlayerVelocity);
    const Vector3 here = transform()->position();
    // The found nodes must survive the whole loop, while RepoolAIHumanNodeBased runs a query of
    // its own; that one writes to _near, so it does not overwrite this list.
    const int n = Physics::OverlapSphereNonAlloc(here, radius, _nodes, pedestrianNodeMask,
                                                 QueryTriggerInteraction::Collide);
    for (int i = 0; i < n && ai->currentHumans < ai->maxHumans; ++i) {
        Collider* node = _nodes[static_cast<size_t>(i)];
        if (!node) continue;
        const float d = Vector3::Distance(here, node->transform()->position());
        // Both limits are exclusive: with 50 and 75, a node at exactly 50 is passed over.
        if (!(radius > d && d > ai->areaRadiusToGenerateHumanTrafficMin)) continue;
        if (createInCamera && !InView(node)) continue;
        for (const Ref<GameObject>& h : ai->humansInstancedList) {
            if (!h || h->activeSelf()) continue;
            // A body taken out of the world stays out: it is destroyed, never placed again.
            if (const auto* brain = h->GetComponent<AIAdvanceController>(); brain && brain->isDead) continue;
            // The timer restarts only when someone was placed, so a pass without success does not
            // itself delay the next try.
            if (RepoolAIHumanNodeBased(node, h.get())) humanTimer = CreateAIDeltaTime();
            // One candidate per node, whatever the outcome; after a failure the same pedestrian is
            // offered to the next node.
            break;
        }
    }
}

// The ray starts half a metre above the node, so a length of 1 reaches half a metre below it. On a
// miss hit is left untouched.
bool CreateAI::OnGround(Vector3 node, float length, Vector3& hit) const {
    RaycastHit h;
    if (!Physics::Raycast(node + Vector3(0, 0.5f, 0), Vector3(0, -1, 0), h, length, groundLayerMask,
                          QueryTriggerInteraction::Ignore))
        return false;
    hit = h.point;
    return true;
}

// The character walks the node's route from the node on.
void CreateAI::GiveRoute(AICharacterScriptsContainer* hub, Collider* node) {
    if (!hub) return;
    // A node without a PedestrianNode leaves the route group as it was. The node's place among its
    // siblings serves as its index on the route: the third child gives 2.
    if (const auto* pn = node->GetComponent<PedestrianNode>()) hub->wayPointGroup = pn->wayPointGroup;
    if (hub->aICharacterMovementController)
        hub->aICharacterMovementController->SetCurrentWayPointNode(node->transform(),
                                                                   node->transform()->GetSiblingIndex());
}

// Moves a pooled pedestrian to a node and wakes it. The checks come before the first change, so
// false means the pedestrian was neither moved nor counted.
bool CreateAI::RepoolAIHumanNodeBased(Collider* node, GameObject* human) {
    AIContoller* ai = AIContoller::Instance();
    if (!ai || !node || !human || ai->currentHumans >= ai->maxHumans) return false;
    const Vector3 at = node->transform()->position();
    // Any vehicle or character this close blocks the spot; trigger volumes do not.
    if (Physics::OverlapSphereNonAlloc(at, offsetDistanceHuman, _near, vehicleLayerMask | aiHumanLayerMask,
                                       QueryTriggerInteraction::Ignore) > 0)
        return false;
    Vector3 ground;
    if (!OnGround(at, 1.0f, ground)) return false;
    human->transform()->SetPositionAndRotation(ground + Vector3(0, 0.1f, 0), Quaternion::identity());
    // Setup and route come before activation, so the pedestrian enters the world already knowing
    // where to walk.
    MakeAIReadyToFollowPath(human);
    GiveRoute(human->GetComponent<AICharacterScriptsContainer>(), node);
    human->SetActive(true);
    // Raised at once because the loop in PlacePedestrians checks the cap before its next node.
    ++ai->currentHumans;
    return true;
}

// Puts a pedestrian into its walking state: movement on, fighting off. Without a hub nothing is
// changed.
void CreateAI::MakeAIReadyToFollowPath(GameObject* human) {
    auto* hub = human->GetComponent<AICharacterScriptsContainer>();
    if (!hub) return;
    if (auto* watch = hub->distanceFromPlayerController.get()) watch->isAIGeneratedByCreateAI = true;
    if (hub->aICharacterMovementController) hub->aICharacterMovementController->SetEnabled(true);
    if (auto* brawler = human->GetComponent<EnemyActions>()) brawler->SetEnabled(false);
    if (AIAdvanceController* brain = hub->aIAdvanceController.get()) {
        brain->SetEnabled(true);
        // A pooled figure may have been used before, so the flag is lowered ahead of Init to start
        // its brain over.
        brain->isInitialized = false;
        brain->Init();
        brain->SetRigidbodyConstraints();
    }
    if (hub->animator) hub->animator->applyRootMotion = false;
}

// ---- police ----

GameObject* CreateAI::CreatePoliceVehicle(Transform* node) {
    PoliceChaseController* chase = PoliceChaseController::Instance();
    if (!chase || !node) return nullptr;
    const Vector3 at = node->position();
    if (Physics::OverlapSphereNonAlloc(at, offsetDistancePoliceVehicle, _near, vehicleLayerMask,
                                       QueryTriggerInteraction::Ignore) > 0)
        return nullptr;
    Vector3 ground;
    if (!OnGround(at, distanceToCheckGroundForPoliceVehicle, ground)) return nullptr;
    const std::vector<std::string>& names = chase->currentLevelPoliceVehiclesPrefabs();
    if (names.empty()) return nullptr;
    // Loaded on the spot, unlike pedestrians, so the car can be returned from this same call.
    auto* prefab = Resources::Load<GameObject>(RandomOf(names));
    if (!prefab) return nullptr;
    ++chase->policeVehiclesChasing;
    // Facing along the lane, so the car starts its chase down the street.
    Quaternion facing = Quaternion::identity();
    if (const auto* wp = node->GetComponent<Kelp_Waypoint>(); wp && wp->nextWaypoint) {
        Vector3 ahead = wp->nextWaypoint->transform()->position() - at;
        // Height is dropped so the car stands level on a slope. Points less than a centimetre
        // apart give no usable direction, and the car keeps its default facing.
        ahead.y = 0.0f;
        if (ahead.sqrMagnitude() > 1e-4f) facing = Quaternion::LookRotation(ahead);
    }
    GameObject* car = Instantiate(prefab, ground + Vector3(0, policeVehicleLift, 0), facing,
                                  Container(policeVehicleContainer, "Police Vehicle Container")->transform());
    chase->policeVehiclesInstancedList.emplace_back(car);
    car->name = "Police Vehicle " + std::to_string(chase->policeVehiclesChasing);
    // Left far behind out of view, a chasing car is retired; its crew gets out beside the player.
    DistanceFromPlayerController* watch = WatchVehicle(car);
    watch->isPolice = true;
    watch->isAIGeneratedByCreateAI = false;
    watch->SetEnabled(true);
    SeatCrew(car, policeCarCrew);
    if (auto* hub = car->GetComponent<VehicleScriptsContainer>()) {
        if (hub->aIVehicleAdvanceController) {
            // Status and identity are set on the new car itself; FindNearestPoliceVehicle accepts
            // it only with the police identity.
            hub->aIVehicleAdvanceController->vehicleStatus = VehicleStatus::Chasing;
            hub->aIVehicleAdvanceController->aIIdentity = AIIdentity::Police;
        }
        if (hub->healthSystem) hub->healthSystem->Init();
        Kelp_CarController* traffic = hub->fourWheeler.kelp_CarController.get();
        // A four-wheeler can be driven by either of two controllers, and each branch switches one
        // on and the other off, so they do not both steer the car. Other vehicle types pass
        // through untouched.
        if (hub->vehicleType == VehicleType::FourWheeler && traffic && car->GetComponent<AIVehicle>()) {
            // Its traffic driver chases: the traffic controller applies the driver's outputs.
            if (Torvo_CarController* torvo = hub->fourWheeler.torvo_CarController.get())
                torvo->SetEnabled(false);
            if (hub->aIVehicleAdvanceController) hub->aIVehicleAdvanceController->OnKelpEnable(true);
            traffic->SetEnabled(true);
        } else if (hub->vehicleType == VehicleType::FourWheeler) {
            if (traffic) traffic->SetEnabled(false);
            if (hub->aIVehicleAdvanceController) hub->aIVehicleAdvanceController->OnKelpEnable(false);
            if (Torvo_CarController* torvo = hub->fourWheeler.torvo_CarController.get()) {
                torvo->SetEnabled(true);
                torvo->canControl = true;
                auto* pursuit = car->GetComponent<Torvo_AI>();
                // A pursuit driver already on the car is reused.
                if (!pursuit) pursuit = car->AddComponent<Torvo_AI>();
                pursuit->SetEnabled(true);
                pursuit->navigationMode = Torvo_AI::NavigationMode::ChaseTarget;
                // The target list is emptied first so the player is the only target; without a
                // player it stays empty.
                pursuit->targetsInZone.clear();
                if (GameObject* player = PlayerObject())
                    pursuit->targetsInZone.emplace_back(player->transform());
            }
        }
    }
    // Puts the car in the list that the police search goes through.
    RegisterVehicle(car);
    car->SetActive(true);
    chase->Siren(car, true);
    return car;
}

// Creates one officer at a pedestrian node. Unlike a car he needs no ground check and stands just
// above the node itself; only other characters block the spot, not vehicles.
GameObject* CreateAI::CreatePoliceAIHumanNodeBased(Collider* node) {
    PoliceChaseController* chase = PoliceChaseController::Instance();
    const AIContoller* ai = AIContoller::Instance();
    if (!chase || !ai || !node) return nullptr;
    const Vector3 at = node->transform()->position();
    if (Physics::OverlapSphereNonAlloc(at, offsetDistanceHuman, _near, aiHumanLayerMask,
                                       QueryTriggerInteraction::Ignore) > 0)
        return nullptr;
    const std::vector<std::string>& names = chase->currentLevelPoliceMenPrefabs();
    if (names.empty()) return nullptr;
    auto* prefab = Resources::Load<GameObject>(RandomOf(names));
    if (!prefab) return nullptr;
    GameObject* man = Instantiate(prefab, at + Vector3(0, 0.1f, 0), Quaternion::identity(),
                                  Container(policeMenContainer, "Police Men AI Container")->transform());
    // The counter is raised at the end, so an officer's number is the count before him: the first
    // gets 0, while the first police car gets 1.
    man->name = prefab->name + " " + std::to_string(chase->policeMenChasing);
    chase->policeMenInstancedList.emplace_back(man);
    if (auto* hub = man->GetComponent<AICharacterScriptsContainer>()) {
        if (auto* watch = hub->distanceFromPlayerController.get()) {
            watch->isPolice = true;
            // Starts as if right beside the player, not at some distance left in the template.
            watch->distanceFromPlayerValue = 0.0f;
        }
        GiveRoute(hub, node);
    }
    if (auto* brain = man->GetComponent<AIAdvanceController>()) {
        // Sight and senses are set before the officer is activated below.
        brain->currentAIIdentity = AIIdentity::Police;
        brain->policeMenSightDistance = ai->policeMenSightDistance;
        brain->awakeAISensesOnStart = true;
    }
    if (auto* brawler = man->GetComponent<EnemyActions>())
        brawler->sightDistance = ai->policeMenSightDistance;
    man->SetActive(true);
    ++chase->policeMenChasing;
    return man;
}

// The police step of one frame. With no stars it returns before the timers move, so they stand
// still and resume from the same value in the next chase.
void CreateAI::PolicePass(float dt) {
    PoliceChaseController* chase = PoliceChaseController::Instance();
    const AIContoller* ai = AIContoller::Instance();
    if (!chase || chase->currentStars <= 0) return;
    CountDown(policeVehicleTimer, dt);
    CountDown(policeManTimer, dt);
    CountDown(checkToRemoveStarTimer, dt);
    if (checkToRemoveStarTimer <= 0.0f) {
        chase->CheckToRemoveStar();
        checkToRemoveStarTimer = CheckToRemoveStarDeltaTime();
    }
    const Vector3 here = transform()->position();
    if (policeVehicleTimer <= 0.0f) {
        // Destroyed cars keep using up the allowance: with a maximum of 3, two chasing and one
        // destroyed add up to 3 and no car comes.
        if (chase->policeVehiclesChasing + chase->policeVehiclesChasingKilled <
            chase->maxPoliceVehiclesToChase) {
            // The query reaches the band's far edge, so waypoints inside the band are found at all.
            const float reach = std::max(ai->areaRadiusToGeneratePoliceVehicleTraffic,
                                         ai->policeVehicleTrafficRangeMaxDistance);
            const int n = Physics::OverlapSphereNonAlloc(here, reach, _nodes, nodeMask,
                                                         QueryTriggerInteraction::Collide);
            for (int i = 0; i < n; ++i) {
                Collider* c = _nodes[static_cast<size_t>(i)];
                // The layer may hold other colliders; only traffic waypoints lead a car along a
                // lane.
                if (!c || !c->GetComponent<Kelp_Waypoint>()) continue;
                const Vector3 p = c->transform()->position();
                const float d = Vector3::Distance(here, p);
                if (!(d > ai->policeVehicleTrafficRangeMinDistance &&
                      d < ai->policeVehicleTrafficRangeMaxDistance))
                    continue;
                // Only a waypoint with a clear street to the player: the chase drives straight at them.
                if (Physics::Linecast(p + Vector3(0, 1, 0), here + Vector3(0, 1, 0), MaskOf({"Walls"}),
                                      QueryTriggerInteraction::Ignore))
                    continue;
                CreatePoliceVehicle(c->transform());
                // The first waypoint that passes ends the search and restarts the timer, whether
                // or not a car could be created there.
                policeVehicleTimer = CreatePoliceAIDeltaTime();
                break;
            }
        }
        if (chase->maxPoliceVehiclesToChase > 0 &&
            chase->policeVehiclesChasingKilled >= chase->maxPoliceVehiclesToChase) {
            // Once the whole allowance has been destroyed, the player gets 5 seconds of rest and
            // the allowance is free again. With a maximum of 3 this happens at the third loss.
            policeVehicleTimer = 5.0f;
            chase->policeVehiclesChasingKilled = 0;
        }
    }
    if (policeManTimer <= 0.0f) {
        if (chase->policeMenChasing + chase->policeMenChasingKilled < chase->maxPoliceMenToChase) {
            const float radius = ai->areaRadiusToGeneratePoliceMenTrafficMax;
            const int n = Physics::OverlapSphereNonAlloc(here, radius, _nodes, pedestrianNodeMask,
                                                         QueryTriggerInteraction::Collide);
            for (int i = 0; i < n; ++i) {
                Collider* c = _nodes[static_cast<size_t>(i)];
                if (!c) continue;
                const float d = Vector3::Distance(here, c->transform()->position());
                if (!(d > ai->areaRadiusToGeneratePoliceMenTrafficMin && d < radius)) continue;
                createInCamera = currentPlayerVelocity > 10.0f;
                // For a fast player only nodes in view are used, as for pedestrians.
                if (createInCamera && !InView(c)) continue;
                // A node that yields no officer is passed over and the next one tried; the timer
                // restarts only on success.
                if (CreatePoliceAIHumanNodeBased(c)) {
                    policeManTimer = CreatePoliceAIDeltaTime();
                    break;
                }
            }
        }
        if (chase->maxPoliceMenToChase > 0 && chase->policeMenChasingKilled >= chase->maxPoliceMenToChase) {
            // The same pause and fresh allowance as for cars, counted separately for officers.
            policeManTimer = 5.0f;
            chase->policeMenChasingKilled = 0;
        }
    }
}

void CreateAI::Update() {
    AIContoller* ai = AIContoller::Instance();
    if (!ai) return;
    // Loading runs ahead of the player checks, so the first fill advances even while there is no
    // player or the player is dead.
    PollLoad();
    StepFill();
    GameObject* player = PlayerObject();
    if (!player) return;
    if (const auto* health = player->GetComponent<HealthSystem>(); health && health->isDead()) return;
    // The node searches measure from this object, so it has to move before they run.
    if (followPlayer) transform()->SetPosition(player->transform()->position());
    const float dt = Time::deltaTime();
    // Comes before placing, so that the cap is compared with a fresh count and destroyed figures
    // are out of the list.
    PrunePool();
    CountDown(humanTimer, dt);
    if (humanTimer <= 0.0f && createHumans) {
        // A refill may already have a load under way; then this step leaves loading to it.
        if (!_request && MayLoadMore()) {
            CeateAIHuman(RandomOf(OpenTemplates()));
            // Restarting the timer does not stop the placing below, which still runs in this
            // frame.
            humanTimer = CreateAIDeltaTime();
        }
        if (ai->currentHumans < ai->maxHumans) PlacePedestrians();
    }
    ai->currentVehicles = ActiveTraffic();
    // The lows are not tracked while the first fill holds placing back.
    if (createHumans) {
        TrackMin(ai->currentHumans, ai->maxHumans, gPedestriansFull, gMinPedestrians);
        const auto* spawner = Kelp_TrafficSpawner::Instance();
        TrackMin(ActiveTraffic(), spawner ? spawner->maximumActiveVehicles : 0, gTrafficFull, gMinTraffic);
    }
    // Runs last because it searches into the same node buffer as the pedestrian step, which is
    // finished with it by now.
    PolicePass(dt);
}

// Makes the parent object on first use and again if it has been destroyed, so a new figure always
// has a parent.
GameObject* CreateAI::Container(Ref<GameObject>& slot, const char* containerName) {
    if (!slot) slot = new GameObject(containerName);
    return slot.get();
}

static Registrar reg([] {
    using C = CreateAI;
    // Only settings are listed; timers, the pending load and the fill state start fresh with the
    // scene.
    Class<C, SingletonBase>("CreateAI")
        .Field("nodeMask", &C::nodeMask)
        .Field("pedestrianNodeMask", &C::pedestrianNodeMask)
        .Field("groundLayerMask", &C::groundLayerMask)
        .Field("vehicleLayerMask", &C::vehicleLayerMask)
        .Field("aiHumanLayerMask", &C::aiHumanLayerMask)
        .Field("createAllHumansOnStart", &C::createAllHumansOnStart)
        .Field("followPlayer", &C::followPlayer)
        .Field("policeCarCrew", &C::policeCarCrew)
        .Field("offsetDistanceHuman", &C::offsetDistanceHuman)
        .Field("offsetDistancePoliceVehicle", &C::offsetDistancePoliceVehicle)
        .Field("distanceToCheckGroundForPoliceVehicle", &C::distanceToCheckGroundForPoliceVehicle)
        .Field("currentPlayerVelocity", &C::currentPlayerVelocity);
});

}  // namespace game
