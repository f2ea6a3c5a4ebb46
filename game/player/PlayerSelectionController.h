#pragma once
// Character selection: the two playable characters that are not the player sit on two chairs. Walking
// into a chair's trigger stands its character up and shows the selection panel; accepting fades to black,
// clears the police chase, makes the seated character the player at the chair's placement spot with full
// health and seats the previous one on the chair. The choice is saved ("currentSelectedPlayer").
#include <vector>

#include "game/core/helpers/Singleton.h"

namespace game {

/// One chair: which character (0, 1 or 2) sits on it, the seated models and where a new player stands.
class ChairPositionInPlayerSelection : public Behaviour {
public:
    int positionIndex = 0;                 ///< the chair's slot in the controller's list
    int playerContainingIndex = -1;        ///< the seated character
    std::vector<Ref<GameObject>> players;  ///< one seated model per character, in character order
    Ref<Transform> playerPositionToAssignOnPlayerChange;
    float lastTimePlayerChange = -1000.0f;          ///< game time of the last switch here
    static constexpr float kRetriggerDelay = 1.0f;  ///< game seconds after a switch the trigger rests
    /// The chair's own zone, a box in the chair's local space (centre and size in metres): the player
    /// stepping in and out of it is the trigger's enter and exit, measured each frame without a collider,
    /// so the chair adds nothing to the physics world. A zero size leaves it to a trigger collider's events.
    Vector3 triggerCenter = Vector3::zero();
    Vector3 triggerSize = Vector3::zero();

    /// Seats character `playerIndexToHave`: only its model is active.
    void InitializeChairWithIndex(int playerIndexToHave);
    void TriggeredEntered();  ///< the chair trigger's enter event
    void TriggeredExited();   ///< the chair trigger's exit event
    /// Switches to the seated character behind a fade (see the file's comment).
    void ChangeCharacter();
    void DontChangeCharacter();  ///< the panel is hidden

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    void Update() override;

private:
    bool inZone_ = false;  ///< the player stood in the zone last frame
    GameObject* SeatedModel() const;
    void SwitchWhileBlack();
};

class PlayerSelectionController : public Singleton<PlayerSelectionController> {
public:
    static constexpr int kRewardedAdId = 301;
    int currentlyPositionInTrigger = -1;  ///< the chair the player stands at, or -1
    Ref<GameObject> playerSelectionContainer;
    std::vector<Ref<ChairPositionInPlayerSelection>> chairPositionInPlayerSelections{{}, {}};

    /// Accept: without internet the turn-on-internet panel; else reward id 301, an interstitial, and the
    /// switch at once.
    void ChangeCharacter();
    void DontChangeCharacter();
    void RewardedAdCallBack();
    /// true while the player stands at a chair; otherwise every chair hides the panel.
    bool SafeConditionToCheck();

    void Start() override;

private:
    /// The saved character becomes the player at the scene's starting character's place.
    void PlaySavedCharacter(int current);
};

/// The selection panel's two buttons.
class PlayerSelectionUIHandler : public Behaviour {
public:
    void ChangeCharacter();
    void DontChangeCharacter();
};

}  // namespace game
