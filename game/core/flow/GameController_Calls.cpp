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

// Null both without a hub and when the hub has no controller set, so callers need just one check.
PlayerAdvanceController* Advance() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    return hub ? hub->playerAdvanceController.get() : nullptr;
}

constexpr float kNextCallMin = 60.0f;
constexpr float kNextCallMax = 120.0f;

}  // namespace

// Without the player's controller nothing rings and the offer is not counted. The phone is taken
// out before the call panel opens on it.
void GameController::StartPhoneCalling() {
    auto* advance = Advance();
    if (!advance) return;
    advance->TakeMobileOutOfPocket();
    callCounts.offered += 1;
    Log::Info(this, "the phone rings at {:.1f} s of game time: the next mission calls", Time::time());
    if (auto* phone = MobilePhoneInterfaceController::Instance())
        phone->OpenPanel(MobilePhoneInterfaceController::MobileInterfacePanelType::IncomingCall);
}

// The acceptance is counted even when no player or container exists to react to it.
void GameController::CallIsAccepted_StartLevel() {
    callCounts.accepted += 1;
    if (auto* advance = Advance()) advance->CallAccepted();
    auto* objects = GameObjectsContainer::Instance();
    if (!objects) return;
    // Voice entries begin with the fourth unlocked level: LevelUnlocked 4 gives entry 0 and 6
    // gives entry 2. Below 4 the index is negative and past the list it is too large; both stay
    // silent, as does an unset entry.
    const int k = PlayerPrefsHandler::LevelUnlocked() - 4;
    if (k >= 0 && k < static_cast<int>(objects->levelsVocalSoundList.size()))
        if (auto& voice = objects->levelsVocalSoundList[static_cast<size_t>(k)]) voice->SetActive(true);
}

// A rejected call is not lost: the receiver's counter starts again with the 60 and 120 bounds.
void GameController::RejectCall() {
    callCounts.rejected += 1;
    if (auto* calls = CallReceiverController::Instance())
        calls->StartCounterToReceiveCall(kNextCallMin, kNextCallMax);
}

void GameController::InstantiateOnCheatCode(int64_t code) { StartCoroutine(SpawnOnCheatCode(code)); }

// The containers and the player are looked up after the delay, so the spawn uses the player and
// position current at that moment, not those at the time of typing.
Coroutine GameController::SpawnOnCheatCode(int64_t code) {
    co_await WaitForSeconds(kCheatSpawnDelay);
    auto* cheats = CheatsCodePrefabsContainer::Instance();
    auto* objects = GameObjectsContainer::Instance();
    Transform* player =
        objects && objects->CurrentPlayer() ? objects->CurrentPlayer()->PlayerTransform() : nullptr;
    if (!cheats || !player) co_return;
    // The length is that of the printed number, so leading zeros typed on the keypad do not count.
    const int digits = static_cast<int>(std::to_string(code).size());
    const std::vector<std::string>* list = cheats->ListForDigits(digits);
    // The last two digits are left out of the sum. For 12345678 the six digits 1 to 6 add up to
    // 21, the key is 20, and a list of 6 entries gives entry 20 % 6 = 2.
    const int key = GetKeyAfterFormula(code, digits - 2);
    // An empty list, or a key below 0 (every examined digit 0), has no vehicle to give.
    if (!list || list->empty() || key < 0) {
        Log::Warning(this, "cheat code {} spawns nothing: {}", code,
                     !list           ? "no vehicle list for its length"
                     : list->empty() ? "its vehicle list is empty"
                                     : "its digits add up to no key");
        co_return;
    }
    const std::string& resource = (*list)[static_cast<size_t>(key) % list->size()];
    const bool helicopter = digits == 8;
    // The spawn point is 4 ahead of the player and 2 up; a helicopter's extra offset brings it to
    // 14 ahead and 14 up.
    Vector3 at = player->position() + player->forward() * 4.0f + Vector3::up() * 2.0f;
    if (helicopter) at += player->forward() * 10.0f + Vector3::up() * 12.0f;
    StartLevelLoad(resource, true, at, player->rotation(), [](GameObject*) { ++spawnedByCheat; });
}

// Starts at -1 so that a digit sum of 1 gives key 0, the first entry. The result stays -1 when the
// sum is 0 or no digit is examined, which the caller must test before using it as an index.
int GameController::GetKeyAfterFormula(int64_t valueToCalculate, int noOfDigitsToCheck) {
    const std::string digits = std::to_string(valueToCalculate);
    int key = -1;
    for (int i = 0; i < noOfDigitsToCheck && i < static_cast<int>(digits.size()); ++i)
        if (digits[static_cast<size_t>(i)] >= '0' && digits[static_cast<size_t>(i)] <= '9')
            key += digits[static_cast<size_t>(i)] - '0';
    return key;
}

}  // namespace game
