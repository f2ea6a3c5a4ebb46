/*
 * Seats a character in a vehicle and steers its timed exit. A request waits in _pending until
 * Update has counted it down, then StartGettingOut sets the animator and releases the hands. After
 * that each Update asks GetOutProgress for one number and picks from it whether the body is
 * pinned, detached, pulled to the door or woken. The phase flags are shared by these steps and by
 * Phase and DriversReport, and Init has to clear them before the same character can go through
 * another exit.
 */
#include "game/ai/characters/AIDriveVehicle.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/ReportHooks.h"
#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/characters/AIBehavior.h"
#include "game/ai/characters/CharactersSittingIKsController.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/state/AICharacterScriptsContainer.h"
#include "game/vehicles/HandleTriggerType.h"
#include "game/vehicles/TwoWheelerHandReferences.h"

namespace game {

// Emptying _pending keeps a request left from an earlier ride from starting an exit in the new
// one. The seated pose itself is written by the next Update, through isSittingInCar.
void AIDriveVehicle::Init() {
    isGettingKickOutOfVehicle = false;
    isSittingInCar = true;
    isGetOutOfVehicleCalled = false;
    _pending.clear();
    _stateSeen = _done = _sensesWoken = false;
    _clock = 0.0f;
    _detachedAt = -1.0f;
}

void AIDriveVehicle::SittingInCar() { isSittingInCar = true; }

// The offset and the move direction are taken over at once, even when the request is then refused
// because the character has already detached. Before detachment, each call queues its own
// countdown.
void AIDriveVehicle::GetOutOfVehicleAnimator(Vector3 offset, bool outFromRight) {
    driverPositionOffset = offset;
    if (AICharacterScriptsContainer* hub = Hub(); hub && hub->enemyAI)
        hub->enemyAI->moveDirection = Vector3::forward();
    if (isGetOutOfVehicleCalled) {
        LumenDebugExtensions::LogDebug("Alreadyy Getting Out", gameObject());
        return;
    }
    _pending.push_back({delayInGettingOut, outFromRight});
}

// Sets the animator flags and, on a restart, plays the clip from its beginning. A switch from left
// to right at progress 0.3 goes back to 0 on the right-hand state. isGetOutOfVehicleCalled is not
// reset, so a switch after detachment replays the clip without seating the character again.
void AIDriveVehicle::StartGettingOut(bool fromRight) {
    // A repeated request for the side already playing only repeats the same settings: the clip that
    // plays goes on where it is.
    const bool restart = !isGettingKickOutOfVehicle || _done || fromRight != _outFromRight;
    _outFromRight = fromRight;
    if (Animator* a = animator()) {
        a->SetBool("KickOutOfCar", true);
        a->SetBool("KickOutFromRight", fromRight);
        a->SetBool("IsSittingInCar", false);
        // Only a state the animator has, on a layer it has: otherwise the fallback clock times the way out.
        const char* state = fromRight ? kRightState : kLeftState;
        if (restart && AnimatorPlays(state)) a->Play(state, layerIndexOnAnimator, 0.0f);
    }
    if (CharactersSittingIKsController* iks = SittingIKs()) iks->LetGo();
    isGettingKickOutOfVehicle = true;
    if (restart) {
        // _stateSeen has to fall with the restart: the animator enters the new state only at its
        // next update, and until then a leftover true would make GetOutProgress report a finished
        // clip.
        _stateSeen = _done = _sensesWoken = false;
        _clock = 0.0f;
    }
}

// Looks on the animator's object first, the same place where SeatIn adds the component, so both
// work on one instance.
CharactersSittingIKsController* AIDriveVehicle::SittingIKs() {
    Animator* a = animator();
    GameObject* on = a ? a->gameObject() : gameObject();
    return on->GetComponent<CharactersSittingIKsController>();
}

AIDriveVehicle* AIDriveVehicle::SeatIn(GameObject* character, const TwoWheelerHandReferences* hands) {
    if (!character) return nullptr;
    auto* hub = character->GetComponent<AICharacterScriptsContainer>();
    if (!hub) return nullptr;
    AIDriveVehicle* drive =
        hub->aiDriveVehicle ? hub->aiDriveVehicle.get() : character->GetComponent<AIDriveVehicle>();
    if (!drive) {
        drive = character->AddComponent<AIDriveVehicle>();
        if (!drive) return nullptr;
        drive->layersToEnable = {drive->layerIndexOnAnimator};
    }
    // Both links are set before the lines below: animator() goes through the hub, and whatever
    // reacts to the behaviour change can already reach this component.
    hub->aiDriveVehicle = drive;
    drive->_aiCharacterScriptsContainer = hub;
    if (hands) {
        Animator* a = drive->animator();
        GameObject* on = a ? a->gameObject() : character;
        auto* iks = on->GetComponent<CharactersSittingIKsController>();
        if (!iks) iks = on->AddComponent<CharactersSittingIKsController>();
        if (iks) iks->HoldTargets(*hands);
    }
    if (AIAdvanceController* ai = hub->aIAdvanceController.get();
        ai && ai->currentAIBehavior() != AIBehavior::Driving)
        ai->SetCurrentAIBehavior(AIBehavior::Driving);
    return drive;
}

// Runs until ApplyLayerRule reports success: a false result clears the flag again, so the next
// call retries. Without an animator the flag stays set and later calls return at once.
void AIDriveVehicle::AnimationLayerSetter() {
    if (layerWeightSetted) return;
    layerWeightSetted = true;
    Animator* a = animator();
    if (!a) return;
    a->applyRootMotion = true;
    const AIAdvanceController* ai = AIAdvanceControllerInstance();
    layerWeightSetted =
        AIAdvanceController::ApplyLayerRule(a, ai ? ai->totalNumberOfLayers : 1, layersToEnable);
}

AICharacterScriptsContainer* AIDriveVehicle::Hub() {
    if (!_aiCharacterScriptsContainer)
        _aiCharacterScriptsContainer = GetComponent<AICharacterScriptsContainer>();
    return _aiCharacterScriptsContainer.get();
}

AIAdvanceController* AIDriveVehicle::AIAdvanceControllerInstance() {
    AICharacterScriptsContainer* hub = Hub();
    return hub ? hub->aIAdvanceController.get() : nullptr;
}

// The hub's animator is asked for on each call and wins as soon as it is set. The search on this
// object happens once, and a failed search is remembered too.
Animator* AIDriveVehicle::animator() {
    if (AICharacterScriptsContainer* hub = Hub(); hub && hub->animator) return hub->animator.get();
    if (!_animatorLooked) {
        _animatorLooked = true;
        _animator = GetComponent<Animator>();
    }
    return _animator.get();
}

// The layer bounds are tested before HasState gets the index. With the default layer 8 the
// animator needs at least nine layers, otherwise the fallback clock is used.
bool AIDriveVehicle::AnimatorPlays(const char* state) {
    Animator* a = animator();
    return a && a->isActiveAndEnabled() && a->runtimeAnimatorController() && layerIndexOnAnimator >= 0 &&
           layerIndexOnAnimator < a->layerCount() &&
           a->HasState(layerIndexOnAnimator, Animator::StringToHash(state));
}

// Also records in _stateSeen that the clip was entered, which is how a clip not yet begun (0) is
// told from one already left (2.1, beyond every threshold). On the fallback clock of 1.5 seconds,
// detachment comes at 0.6 s, waking starts at 1.5 s and the exit is over after 1.65 s.
float AIDriveVehicle::GetOutProgress() {
    if (!isGettingKickOutOfVehicle) return 0.0f;
    if (_done) return kSensesUntil + 1.0f;
    const char* state = _outFromRight ? kRightState : kLeftState;
    if (!AnimatorPlays(state)) return _clock / kFallbackClipSeconds;
    const AnimatorStateInfo info = animator()->GetCurrentAnimatorStateInfo(layerIndexOnAnimator);
    if (info.IsName(state)) {
        _stateSeen = true;
        return info.normalizedTime;
    }
    // Not yet entered (the play is applied at the animator's next update), or already left for the
    // layer's next state: then the clip is over.
    return _stateSeen ? kSensesUntil + 1.0f : 0.0f;
}

// Used by both the pull in Update and the report's fromDoor, so the reported distance is measured
// to the point the character really heads for.
Vector3 AIDriveVehicle::HandleExitPoint(const Transform* handle) {
    return handle->position() - handle->forward();
}

void AIDriveVehicle::Awake() { Hub(); }

void AIDriveVehicle::Update() {
    const float dt = Time::deltaTime();
    // The index advances only past entries that stay, because erasing moves the next entry into
    // the current slot. The side is copied out before the erase destroys the entry.
    for (size_t i = 0; i < _pending.size();) {
        _pending[i].remaining -= dt;
        if (_pending[i].remaining > 0.0f) {
            ++i;
            continue;
        }
        const bool right = _pending[i].fromRight;
        _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
        StartGettingOut(right);
    }
    if (isSittingInCar) {
        if (Animator* a = animator()) {
            a->SetBool("KickOutOfCar", false);
            a->SetBool("IsSittingInCar", true);
        }
        isSittingInCar = false;
    }
    if (!isGettingKickOutOfVehicle || _done) return;
    // The clock runs even while the animator times the clip, so the elapsed time is at hand if the
    // state stops being playable midway.
    _clock += dt;
    const float t = GetOutProgress();
    AIAdvanceController* ai = AIAdvanceControllerInstance();
    // _sensesWoken is set even without a behaviour controller, so Phase still reaches "out". The
    // player is searched for again on later calls as long as none was found.
    const auto wake = [this, ai] {
        _sensesWoken = true;
        if (!ai) return;
        if (!_player) _player = GameObject::FindWithTag("Player");
        ai->AwakeSenses(false, _player.get());
    };
    // Tested first because a long frame can jump over the waking window, for example from 0.95 to
    // 1.15; the waking is then made up for here, once.
    if (t > kSensesUntil) {
        _done = true;
        // A clip that ended between two frames (or was cut short) still leaves a character awake, not
        // one standing idle beside the car.
        if (isGetOutOfVehicleCalled && !_sensesWoken) wake();
        return;
    }
    Transform* self = transform();
    // Happens in the first frame at or past 0.4, so _detachedAt may hold a little more, such as
    // 0.43. The pull toward the door begins one frame later.
    if (!isGetOutOfVehicleCalled && t >= kDetachAt) {
        self->SetParent(nullptr, true);
        isGetOutOfVehicleCalled = true;
        _detachedAt = t;
    } else {
        // Rewriting the local pose each frame keeps the body on the seat although
        // AnimationLayerSetter turns root motion on. The test is on the parent, not on the
        // detached flag.
        if (self->parent()) {
            self->SetLocalPosition(driverPositionOffset);
            self->SetLocalRotation(Quaternion::identity());
        } else if (handleTriggerType) {
            const Vector3 at = self->position();
            // Covers a share of the remaining distance, so the approach slows near the door: about
            // a sixth per frame at 60 frames per second. The clamp stops frames longer than 0.1 s
            // from overshooting.
            self->SetPosition(Vector3::Lerp(at, HandleExitPoint(handleTriggerType->transform()),
                                            std::clamp(kHandleApproachRate * dt, 0.0f, 1.0f)));
        }
        if (!isGetOutOfVehicleCalled) return;
    }
    // Repeats in each frame of the window from 1.0 to 1.1, not just once.
    if (t >= kSensesFrom) wake();
}

const char* AIDriveVehicle::Phase() const {
    if (!isGettingKickOutOfVehicle) return "seated";
    // Woken, the character is on foot in its own behaviour (which switches this component off).
    if (_done || _sensesWoken) return "out";
    return isGetOutOfVehicleCalled ? "detached" : "gettingOut";
}

namespace {

// Every seated or pulled-out driver and passenger: where it is in its way out, and what it does now.
nlohmann::json DriversReport() {
    // Values that do not apply yet are written as null rather than left out, so each entry has the
    // same keys: side before the exit starts, detachedAt while seated, fromDoor without a handle.
    nlohmann::json out = nlohmann::json::array();
    for (AIDriveVehicle* d : FindObjectsOfType<AIDriveVehicle>(true)) {
        if (d->gameObject()->destroyPending()) continue;
        const Vector3 p = d->transform()->position();
        const AIAdvanceController* ai = d->AIAdvanceControllerInstance();
        nlohmann::json entry = {
            {"name", d->gameObject()->name},
            {"phase", d->Phase()},
            {"side", d->isGettingKickOutOfVehicle ? nlohmann::json(d->outFromRight() ? "right" : "left")
                                                  : nlohmann::json(nullptr)},
            {"inVehicle", d->transform()->parent() != nullptr},
            {"detachedAt",
             d->detachedAt() >= 0.0f ? nlohmann::json(d->detachedAt()) : nlohmann::json(nullptr)},
            {"sensesWoken", d->sensesWoken()},
            {"behaviour", ai ? nlohmann::json(ToString(ai->currentAIBehavior())) : nlohmann::json(nullptr)},
            {"position", {p.x, p.y, p.z}},
            {"fromDoor", nullptr}};
        if (d->handleTriggerType)
            entry["fromDoor"] =
                (p - AIDriveVehicle::HandleExitPoint(d->handleTriggerType->transform())).magnitude();
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace

// Only setup values and links are listed as fields. The phase flags, the clock and the pending
// requests are runtime state and are left out.
static Registrar reg([] {
    app::ReportHooks::Set("drivers", &DriversReport);
    using C = AIDriveVehicle;
    Class<C, Behaviour>("AIDriveVehicle")
        .Field("_aiCharacterScriptsContainer", &C::_aiCharacterScriptsContainer)
        .Field("layerIndexOnAnimator", &C::layerIndexOnAnimator)
        .Field("layersToEnable", &C::layersToEnable)
        .Field("delayInGettingOut", &C::delayInGettingOut)
        .Field("driverPositionOffset", &C::driverPositionOffset)
        .Field("handleTriggerType", &C::handleTriggerType)
        .Method("Init", &C::Init)
        .Method("SittingInCar", &C::SittingInCar);
});

}  // namespace game
