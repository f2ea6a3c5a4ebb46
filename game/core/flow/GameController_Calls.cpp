// The game controller's part of the incoming mission call and of the phone's cheat keypad.
#include "game/core/flow/CallReceiverController.h"
#include "game/core/flow/FadeInOutController.h"
#include "game/core/flow/GameController.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/missions/LevelController.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/ui/phone/CheatsCodePrefabsContainer.h"
#include "game/ui/phone/MobilePhoneInterfaceController.h"

namespace game {

namespace {

PlayerAdvanceController* Advance() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    return hub ? hub->playerAdvanceController.get() : nullptr;
}

constexpr float kNextCallMin = 60.0f;
constexpr float kNextCallMax = 120.0f;

}  // namespace

void GameController::StartPhoneCalling() {
    auto* advance = Advance();
    if (!advance) return;
    advance->TakeMobileOutOfPocket();
    if (auto* phone = MobilePhoneInterfaceController::Instance())
        phone->OpenPanel(MobilePhoneInterfaceController::MobileInterfacePanelType::IncomingCall);
}

void GameController::CallIsAccepted_StartLevel() {
    if (auto* advance = Advance()) advance->CallAccepted();
    auto* objects = GameObjectsContainer::Instance();
    if (!objects) return;
    const int k = PlayerPrefsHandler::LevelUnlocked() - 4;
    if (k >= 0 && k < static_cast<int>(objects->levelsVocalSoundList.size()))
        if (auto& voice = objects->levelsVocalSoundList[static_cast<size_t>(k)]) voice->SetActive(true);
}

void GameController::RejectCall() {
    if (auto* calls = CallReceiverController::Instance())
        calls->StartCounterToReceiveCall(kNextCallMin, kNextCallMax);
}

void GameController::DisconnectCall() {
    if (auto* fades = FadeInOutController::Instance()) fades->AutoFadeInOut(1.0f, 10.0f, true);
    if (auto* advance = Advance()) advance->CallRejected();
    if (postDisconnectCall_) StopCoroutine(postDisconnectCall_);
    postDisconnectCall_ = StartCoroutine(AfterDisconnectCall());
}

Coroutine GameController::AfterDisconnectCall() {
    auto* objects = GameObjectsContainer::Instance();
    const int level = PlayerPrefsHandler::CurrentLevel();
    if (!objects || level < 0 || level >= static_cast<int>(objects->levelsPrefabsNameStrings.size()))
        co_return;
    // The running level goes first, so two levels never run their tasks side by side.
    for (LevelController* running : FindObjectsOfType<LevelController>()) Destroy(running->gameObject());
    co_await WaitForEndOfFrame();
    co_await WaitForSeconds(1.0f);
    LoadLevelFromResourcesAndInstantiate(objects->levelsPrefabsNameStrings[static_cast<size_t>(level)]);
}

void GameController::InstantiateOnCheatCode(int64_t code) { StartCoroutine(SpawnOnCheatCode(code)); }

Coroutine GameController::SpawnOnCheatCode(int64_t code) {
    co_await WaitForSeconds(kCheatSpawnDelay);
    auto* cheats = CheatsCodePrefabsContainer::Instance();
    auto* objects = GameObjectsContainer::Instance();
    Transform* player =
        objects && objects->CurrentPlayer() ? objects->CurrentPlayer()->PlayerTransform() : nullptr;
    if (!cheats || !player) co_return;
    const std::string resource = cheats->PrefabForCode(code);
    if (resource.empty()) {
        Log::Warning(
            this, "cheat code {} has no template to spawn (its list in CheatsCodePrefabsContainer is empty)",
            code);
        co_return;
    }
    const bool helicopter = std::to_string(code).size() == 8;
    Vector3 at = player->position() + player->forward() * 4.0f + Vector3::up() * 2.0f;
    if (helicopter) at += player->forward() * 10.0f + Vector3::up() * 12.0f;
    LoadVehiclesFromResourcesAndInstantiate(resource, at, player->rotation());
}

}  // namespace game
