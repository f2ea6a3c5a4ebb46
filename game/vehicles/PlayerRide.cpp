/*
 * Holds one program-wide record of the ride in progress and the totals of finished rides, and
 * offers both to the report. Begin fills the record, End turns it into a count and a distance, and
 * the readers take whatever stands there. The record is a function-local static, so it is built on
 * first use, even by another static initialiser.
 */
#include "game/vehicles/PlayerRide.h"

#include <algorithm>

#include "app/ReportHooks.h"
#include "engine/core/Reflect.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {

struct State {
    Ref<GameObject> vehicle;
    std::string kind;
    Vector3 start;
    int count = 0;
    float lastDistance = 0.0f;
};

State& S() {
    static State s;
    return s;
}

// Kind returns a reference, so its on-foot answer must be a string that outlives the call.
const std::string kNone;

}  // namespace

void PlayerRide::Begin(GameObject* vehicle, std::string_view kind) {
    if (!vehicle) {
        Log::Warning("PlayerRide::Begin without a vehicle; ignored");
        return;
    }
    // End measures from the old start point, so it has to run before the fields below are
    // overwritten.
    if (S().vehicle) End();
    if (std::find(std::begin(kKinds), std::end(kKinds), kind) == std::end(kKinds))
        Log::Warning("PlayerRide::Begin: unknown vehicle kind \"{}\" for {}", kind, vehicle->name);
    S().vehicle = vehicle;
    S().kind = std::string(kind);
    S().start = vehicle->transform()->position();
}

void PlayerRide::End() {
    State& s = S();
    GameObject* v = s.vehicle.get();
    // The kind outlasts a destroyed vehicle, so only a null vehicle with an empty kind means there
    // is no ride to close.
    if (!v && s.kind.empty()) return;
    // A vehicle destroyed under the player still ends a ride, measured as none.
    s.lastDistance = v ? Vector3::Distance(s.start, v->transform()->position()) : 0.0f;
    ++s.count;
    s.vehicle.reset();
    s.kind.clear();
}

GameObject* PlayerRide::Vehicle() { return S().vehicle.get(); }

const std::string& PlayerRide::Kind() { return S().vehicle ? S().kind : kNone; }

int PlayerRide::Count() { return S().count; }

float PlayerRide::LastDistance() { return S().lastDistance; }

void PlayerRide::Reset() { S() = State{}; }

nlohmann::json PlayerRide::VehicleJson() {
    GameObject* v = Vehicle();
    if (!v) return nullptr;
    float speed = 0.0f;
    // Velocity is in metres per second: 10 m/s is reported as 36 km/h. A vehicle with neither
    // component reports 0.
    if (const auto* body = v->GetComponent<Rigidbody>())
        speed = body->velocity().magnitude() * 3.6f;
    else if (const auto* walker = v->GetComponent<CharacterController>())
        speed = walker->velocity().magnitude() * 3.6f;  // the horse
    const Vector3 p = v->transform()->position();
    return {{"name", v->name}, {"kind", S().kind}, {"speedKmh", speed}, {"position", {p.x, p.y, p.z}}};
}

nlohmann::json PlayerRide::RidesJson() { return {{"count", Count()}, {"lastDistance", LastDistance()}}; }

static Registrar reg([] {
    app::ReportHooks::Set("player.vehicle", &PlayerRide::VehicleJson);
    app::ReportHooks::Set("player.rides", &PlayerRide::RidesJson);
});

}  // namespace game
