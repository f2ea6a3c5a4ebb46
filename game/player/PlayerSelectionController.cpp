/*
 * Swaps the active player character with one seated on a chair. A chair notices the player through
 * its own box test in Update or through collider events; both end in TriggeredEntered and
 * TriggeredExited, which share the controller's currentlyPositionInTrigger. The panel's buttons
 * reach the controller through PlayerSelectionUIHandler, and that index tells the controller which
 * chair gets the choice. The chair fades the screen, and SwitchWhileBlack then changes the active
 * hub, the saved index and the chair's own model. Before that, Start restores the saved character
 * and deals the others out to the chairs.
 */
#include "game/player/PlayerSelectionController.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/ai/population/PoliceChaseController.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/flow/FadeInOutController.h"
#include "game/core/helpers/CoroutineExtensions.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/services/ShowAdsController.h"

namespace game {

namespace {

// Does nothing when the UI container or its panel is missing, so callers need no check of their
// own.
void ShowPanel(bool on) {
    auto* ui = UIObjectsContainer::Instance();
    if (ui && ui->characterSelectionUIPanel) ui->characterSelectionUIPanel->SetActive(on);
}

// Comparing roots lets a collider on any child of the player's hierarchy count as the player, not
// just one on the hub's own object.
bool IsThePlayer(Collider* other) {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    return hub && other && other->transform()->root() == hub->transform()->root();
}

}  // namespace

// ---- one chair ----

GameObject* ChairPositionInPlayerSelection::SeatedModel() const {
    // An index of -1 or one past the models gives null, and so does an empty entry. The trigger
    // methods then skip the animation but still handle the panel.
    if (playerContainingIndex < 0 || playerContainingIndex >= static_cast<int>(players.size()))
        return nullptr;
    return players[static_cast<size_t>(playerContainingIndex)].get();
}

void ChairPositionInPlayerSelection::InitializeChairWithIndex(int playerIndexToHave) {
    playerContainingIndex = playerIndexToHave;
    // Each model is set on or off, so an index outside the list, such as -1, leaves the chair
    // visibly empty.
    for (size_t k = 0; k < players.size(); ++k)
        if (players[k]) players[k]->SetActive(static_cast<int>(k) == playerIndexToHave);
}

void ChairPositionInPlayerSelection::TriggeredEntered() {
    // The new player may be placed inside this trigger, and the rest period keeps the panel from
    // opening again at once. After a switch at 20.0 s an enter at 20.6 s is ignored and one at
    // 21.0 s is accepted. The box test reports an enter once, so an ignored one comes again only
    // after the player has stepped out and back in.
    if (Time::time() < lastTimePlayerChange + kRetriggerDelay) return;
    if (GameObject* model = SeatedModel())
        if (auto* animator = model->GetComponentInChildren<Animator>()) animator->SetBool("Stand", true);
    // From here on the panel's buttons act on this chair.
    if (auto* controller = PlayerSelectionController::Instance())
        controller->currentlyPositionInTrigger = positionIndex;
    ShowPanel(true);
}

void ChairPositionInPlayerSelection::TriggeredExited() {
    if (GameObject* model = SeatedModel())
        if (auto* animator = model->GetComponentInChildren<Animator>()) animator->SetBool("Stand", false);
    auto* controller = PlayerSelectionController::Instance();
    // Walking from one chair's trigger straight into the next can report this exit after the next chair's
    // enter: the panel then belongs to the other chair and stays.
    if (controller && controller->currentlyPositionInTrigger != -1 &&
        controller->currentlyPositionInTrigger != positionIndex)
        return;
    // Reached when this chair is the current one or none is. The -1 makes SafeConditionToCheck
    // turn down a button press that arrives later.
    if (controller) controller->currentlyPositionInTrigger = -1;
    ShowPanel(false);
}

void ChairPositionInPlayerSelection::OnTriggerEnter(Collider* other) {
    if (IsThePlayer(other)) TriggeredEntered();
}

void ChairPositionInPlayerSelection::OnTriggerExit(Collider* other) {
    if (IsThePlayer(other)) TriggeredExited();
}

void ChairPositionInPlayerSelection::Update() {
    if (triggerSize == Vector3::zero()) return;
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    bool inside = false;
    if (hub) {
        // Measured in the chair's local space, so the box turns and scales with the chair.
        // triggerCenter is the middle, hence the half sizes: a size of 2 on x accepts offsets from
        // -1 to 1, both ends included.
        const Vector3 d = transform()->InverseTransformPoint(hub->transform()->position()) - triggerCenter;
        inside = std::abs(d.x) <= triggerSize.x * 0.5f && std::abs(d.y) <= triggerSize.y * 0.5f &&
                 std::abs(d.z) <= triggerSize.z * 0.5f;
    }
    // Only a change of side is passed on, so the enter runs once per visit and not in each frame.
    // A missing hub counts as outside and therefore gives an exit if the player was in the zone.
    if (inside == inZone_) return;
    inZone_ = inside;
    if (inside)
        TriggeredEntered();
    else
        TriggeredExited();
}

void ChairPositionInPlayerSelection::DontChangeCharacter() { ShowPanel(false); }

void ChairPositionInPlayerSelection::ChangeCharacter() {
    ShowPanel(false);
    auto* fades = FadeInOutController::Instance();
    if (fades) fades->AutoFadeInOut(1.0f, 2.0f, false);
    if (auto* police = PoliceChaseController::Instance()) police->PlayerAvadedFromPolice();  // no stars
    // The callback can run after this method has returned, so it holds a Ref and tests it before
    // the call instead of relying on a bare pointer to the chair.
    Ref<ChairPositionInPlayerSelection> self = this;
    auto* routines = CoroutineExtensions::Instance();
    if (fades && fades->screenFadeImage && routines)
        routines->ReturnEventWhenScreenIsBlack(fades->screenFadeImage.get(), [self] {
            if (self) self->SwitchWhileBlack();
        });
    else
        SwitchWhileBlack();  // nothing to fade behind: at once
}

// The checks all come before the first change: with a bad index or an empty list entry the present
// player stays active and the saved choice stays as it was.
void ChairPositionInPlayerSelection::SwitchWhileBlack() {
    auto* objects = GameObjectsContainer::Instance();
    if (!objects) return;
    const auto& list = objects->playersListInScene;
    if (!Check(LogLevel::Warning,
               playerContainingIndex >= 0 && playerContainingIndex < static_cast<int>(list.size()), this,
               "character {} is not among the scene's {} playable characters", playerContainingIndex,
               list.size()))
        return;
    PlayerCharacterScriptsContainer* next = list[static_cast<size_t>(playerContainingIndex)].get();
    if (!next) return;
    // Off first, so the newest active hub is the new player.
    for (size_t k = 0; k < list.size(); ++k)
        if (list[k] && static_cast<int>(k) != playerContainingIndex) list[k]->gameObject()->SetActive(false);
    next->gameObject()->SetActive(true);
    if (next->healthSystem) next->healthSystem->CurrentHp = next->healthSystem->MaxHp;
    if (Transform* at = playerPositionToAssignOnPlayerChange.get())
        next->transform()->SetPositionAndRotation(at->position(), at->rotation());
    // The old index has to be read before the new one overwrites it, because this chair seats that
    // character next. With 0 playing and 2 on the chair, 2 is saved and the chair then shows 0.
    const int old = PlayerPrefsHandler::CurrentSelectedPlayer();
    PlayerPrefsHandler::SetCurrentSelectedPlayer(playerContainingIndex);
    InitializeChairWithIndex(old);
    // Starts the rest period that TriggeredEntered tests.
    lastTimePlayerChange = Time::time();
}

// ---- the controller ----

void PlayerSelectionController::Start() {
    // A duplicate controller stops here, so only the registered one restores the player and fills
    // the chairs.
    if (!IsRegisteredInstance()) return;
    auto* objects = GameObjectsContainer::Instance();
    // Three characters are assumed when there is no container. The range test below allows at
    // least one, so with an empty list a saved 0 passes without a warning, while a saved 2 is
    // reset to 0.
    const int count = objects ? static_cast<int>(objects->playersListInScene.size()) : 3;
    int current = PlayerPrefsHandler::CurrentSelectedPlayer();
    // A saved choice beyond the characters that exist falls back to the first.
    if (current < 0 || current >= std::max(count, 1)) {
        Log::Warning(this, "saved character {} does not exist ({} characters): character 0 is used", current,
                     count);
        current = 0;
        PlayerPrefsHandler::SetCurrentSelectedPlayer(0);
    }
    PlaySavedCharacter(current);
    size_t slot = 0;
    // Characters other than the current one take the slots in ascending order: with 1 playing,
    // slot 0 gets 0 and slot 1 gets 2. An empty slot still uses up its character, so the next
    // chair's character does not depend on it.
    for (int character = 0; character < 3 && slot < chairPositionInPlayerSelections.size(); ++character) {
        if (character == current) continue;
        if (ChairPositionInPlayerSelection* chair = chairPositionInPlayerSelections[slot].get()) {
            chair->InitializeChairWithIndex(character);
            // Must equal the slot in the list, because the controller later uses this number as an
            // index into that same list.
            chair->positionIndex = static_cast<int>(slot);
        }
        ++slot;
    }
}

void PlayerSelectionController::PlaySavedCharacter(int current) {
    auto* objects = GameObjectsContainer::Instance();
    if (!objects) return;
    const auto& list = objects->playersListInScene;
    if (current < 0 || current >= static_cast<int>(list.size()) || !list[static_cast<size_t>(current)])
        return;
    PlayerCharacterScriptsContainer* saved = list[static_cast<size_t>(current)].get();
    // With the saved character already active nothing is moved, and the other hubs are left as
    // they are.
    if (saved->gameObject()->activeSelf()) return;
    // The scene starts with its first character; the saved one takes its place, so that no character is
    // both played and seated on a chair.
    bool placed = false;
    // The first active hub found gives its place to the saved character, and each other hub is
    // switched off. If none was active, the saved character keeps its own position.
    for (const Ref<PlayerCharacterScriptsContainer>& hub : list) {
        if (!hub || hub.get() == saved) continue;
        if (!placed && hub->gameObject()->activeSelf()) {
            saved->transform()->SetPositionAndRotation(hub->transform()->position(),
                                                       hub->transform()->rotation());
            placed = true;
        }
        hub->gameObject()->SetActive(false);
    }
    // Switched on last, when the other hubs are off, so that two characters are not active
    // together.
    saved->gameObject()->SetActive(true);
}

void PlayerSelectionController::ChangeCharacter() {
    // Offline, the selection panel and the current chair stay untouched, so the player can accept
    // again once connected.
    if (!ShowAdsController::IsInternetAvailable()) {
        auto* ui = UIObjectsContainer::Instance();
        if (ui && ui->turnOnInternetConnectionPanel) ui->turnOnInternetConnectionPanel->SetActive(true);
        return;
    }
    Data_Container::currentRewardedAdId = kRewardedAdId;
    if (auto* ads = ShowAdsController::Instance()) ads->ShowInterstitialAd(true, false);
    // Called directly, with or without an ads controller; the chair index is checked again inside.
    RewardedAdCallBack();
}

void PlayerSelectionController::DontChangeCharacter() {
    // This check must precede the indexing, as it guarantees an index within the list. The entry
    // itself may still be null.
    if (!SafeConditionToCheck()) return;
    if (auto* chair = chairPositionInPlayerSelections[static_cast<size_t>(currentlyPositionInTrigger)].get())
        chair->DontChangeCharacter();
}

void PlayerSelectionController::RewardedAdCallBack() {
    if (!SafeConditionToCheck()) return;
    if (auto* chair = chairPositionInPlayerSelections[static_cast<size_t>(currentlyPositionInTrigger)].get())
        chair->ChangeCharacter();
}

// Also acts when it fails: a button pressed with no chair current closes the panel through the
// chairs. With two chairs, 0 and 1 pass, while -1 and 2 fail.
bool PlayerSelectionController::SafeConditionToCheck() {
    if (currentlyPositionInTrigger >= 0 &&
        currentlyPositionInTrigger < static_cast<int>(chairPositionInPlayerSelections.size()))
        return true;
    for (const Ref<ChairPositionInPlayerSelection>& chair : chairPositionInPlayerSelections)
        if (chair) chair->DontChangeCharacter();
    return false;
}

// ---- the panel's buttons ----

void PlayerSelectionUIHandler::ChangeCharacter() {
    // With no controller to forward to, the handler destroys itself.
    if (auto* controller = PlayerSelectionController::Instance())
        controller->ChangeCharacter();
    else
        Destroy(this);
}

void PlayerSelectionUIHandler::DontChangeCharacter() {
    if (auto* controller = PlayerSelectionController::Instance())
        controller->DontChangeCharacter();
    else
        Destroy(this);
}

static Registrar reg([] {
    using Chair = ChairPositionInPlayerSelection;
    // The time of the last switch and the in-zone flag are left out: they are run-time state that
    // the chair keeps for itself.
    Class<Chair, Behaviour>("ChairPositionInPlayerSelection")
        .Field("positionIndex", &Chair::positionIndex)
        .Field("playerContainingIndex", &Chair::playerContainingIndex)
        .Field("players", &Chair::players)
        .Field("playerPositionToAssignOnPlayerChange", &Chair::playerPositionToAssignOnPlayerChange)
        .Field("triggerCenter", &Chair::triggerCenter)
        .Field("triggerSize", &Chair::triggerSize)
        .Method("TriggeredEntered", &Chair::TriggeredEntered)
        .Method("TriggeredExited", &Chair::TriggeredExited);
    using C = PlayerSelectionController;
    Class<C, SingletonBase>("PlayerSelectionController")
        .Field("playerSelectionContainer", &C::playerSelectionContainer)
        .Field("chairPositionInPlayerSelections", &C::chairPositionInPlayerSelections);
    Class<PlayerSelectionUIHandler, Behaviour>("PlayerSelectionUIHandler")
        .Method("ChangeCharacter", &PlayerSelectionUIHandler::ChangeCharacter)
        .Method("DontChangeCharacter", &PlayerSelectionUIHandler::DontChangeCharacter);
});

}  // namespace game
