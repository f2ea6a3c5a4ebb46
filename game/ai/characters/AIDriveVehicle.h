#pragma once
// Keeps an AI character seated in a vehicle (as its driver or a passenger) and plays its way out: a
// moment's wait, the left- or right-side getting-out animation, pinned to the seat for its first part,
// then free of the vehicle and drawn toward the door, and at the end its senses woken against the player.
//   request --delayInGettingOut--> animation starts (isGettingKickOutOfVehicle)
//   progress < 0.4                 pinned to the seat (follows the vehicle)
//   progress >= 0.4                unparented (isGetOutOfVehicleCalled), drawn toward the handle
//   1 <= progress <= 1.1           its senses are woken against the player each frame
// Progress is the normalised time of the getting-out state on layerIndexOnAnimator; without an animator
// that can play it, the character's own clock times a clip of kFallbackClipSeconds instead, so it still
// gets out.
// While seated its hands hold the vehicle's wheel through CharactersSittingIKsController; they let go when
// the getting-out animation starts.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
}

namespace game {

class AIAdvanceController;
class AICharacterScriptsContainer;
class CharactersSittingIKsController;
class HandleTriggerType;
class TwoWheelerHandReferences;

class AIDriveVehicle : public Behaviour {
public:
    static constexpr float kDetachAt = 0.4f;             ///< progress at which it leaves the seat
    static constexpr float kSensesFrom = 1.0f;           ///< progress from which its senses wake
    static constexpr float kSensesUntil = 1.1f;          ///< progress after which nothing more happens
    static constexpr float kHandleApproachRate = 10.0f;  ///< share of the way to the door per second
    static constexpr float kFallbackClipSeconds = 1.5f;  ///< length timed without a playable state
    static constexpr const char* kLeftState = "KickOutOfCar";
    static constexpr const char* kRightState = "KickOutOfCarRight";

    Ref<AICharacterScriptsContainer> _aiCharacterScriptsContainer;
    int layerIndexOnAnimator = 8;  ///< the layer whose current state times the getting-out animation
    bool layerWeightSetted = false;
    std::vector<int> layersToEnable;           ///< the driving pose layers
    bool isSittingInCar = false;               ///< one-shot: put the animator into the seated pose
    bool isGetOutOfVehicleCalled = false;      ///< detached from the vehicle
    float delayInGettingOut = 0.6f;            ///< seconds from the request to the animation
    Vector3 driverPositionOffset;              ///< the seat offset kept while still seated
    bool isGettingKickOutOfVehicle = false;    ///< the getting-out animation plays
    Ref<HandleTriggerType> handleTriggerType;  ///< the door the character is drawn toward once detached

    /// A new seated phase (the hub's behaviour became driving).
    void Init();
    void SittingInCar();
    /// Starts getting out: `offset` is the seat offset kept until detachment, `outFromRight` the side.
    void GetOutOfVehicleAnimator(Vector3 offset, bool outFromRight);
    /// The layer pass after a behaviour change.
    void AnimationLayerSetter();

    /// The hub's behaviour controller (null without a hub).
    AIAdvanceController* AIAdvanceControllerInstance();
    /// The character's animator: the hub's, else the one on this object (looked up once).
    Animator* animator();
    /// Progress of the getting-out animation now (see the header comment); 0 before it starts.
    float GetOutProgress();
    /// The side of the animation playing (or last played): true for the right door.
    bool outFromRight() const { return _outFromRight; }
    /// Where the character is in its way out: "seated", "gettingOut" (still pinned to the seat),
    /// "detached" (free, drawn toward the door) or "out" (the animation is over or its senses are woken).
    const char* Phase() const;
    /// The progress at which it left the seat (negative while it has not).
    float detachedAt() const { return _detachedAt; }
    /// Its senses have been woken by this getting-out.
    bool sensesWoken() const { return _sensesWoken; }
    /// The point a character drawn out through `handle` heads for: one unit back from the handle along
    /// the handle's forward direction.
    static Vector3 HandleExitPoint(const Transform* handle);
    /// Makes `character` the seated driver of a vehicle: an AI character (one with a hub) gets its
    /// seated-driver component (added, with the getting-out layer as its pose layer, when its template has
    /// none), its behaviour set to driving and its hands on `hands` (the vehicle's wheel; null for none).
    /// Returns the component, null for a character without a hub (a plain prop driver).
    static AIDriveVehicle* SeatIn(GameObject* character, const TwoWheelerHandReferences* hands);

    void Awake() override;
    void Update() override;

private:
    struct PendingStart {
        float remaining;
        bool fromRight;
    };
    AICharacterScriptsContainer* Hub();
    void StartGettingOut(bool fromRight);
    bool AnimatorPlays(const char* state);
    CharactersSittingIKsController* SittingIKs();
    std::vector<PendingStart> _pending;  ///< requests waiting out delayInGettingOut
    Ref<Animator> _animator;
    Ref<GameObject> _player;  ///< the player, found at the first awakening
    bool _animatorLooked = false;
    bool _outFromRight = false;
    bool _stateSeen = false;    ///< the animator has entered the getting-out state
    bool _done = false;         ///< past the animation's window
    bool _sensesWoken = false;  ///< woken at least once this getting-out
    float _clock = 0.0f;        ///< seconds since the animation started
    float _detachedAt = -1.0f;  ///< progress when it left the seat
};

}  // namespace game
