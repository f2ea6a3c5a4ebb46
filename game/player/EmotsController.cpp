/*
 * Starts the player's one-off animations and runs the urine meter and the emote panel's
 * visibility. The panel's emotes, urinating and cash throwing pass CanStartEmote() first, then
 * PlayIndex() sets the unit state and drives the animator; the health kit goes straight to
 * PlayIndex(). Urinating finishes later, in a delayed call that empties the meter and pays. Two
 * static counters outlive the component: one decides when an advert follows, the other feeds the
 * run's report.
 */
#include "game/player/EmotsController.h"

#include <algorithm>

#include "app/ReportHooks.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/ui/Sprite.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/melee/UnitState.h"
#include "game/combat/pickups/CashStackController_Throwable.h"
#include "game/core/flow/GameController.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/core/time_audio/AudioPlayer.h"
#include "game/player/EmotUIHandler.h"
#include "game/services/ShowAdsController.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
PlayerCharacterScriptsContainer* Hub() { return PlayerCharacterScriptsContainer::Instance(); }

// Takes a pointer to a member so that callers can name a sprite without first checking that the UI
// container exists; without one the result is null and the notice is sent with no icon.
Sprite* UiSprite(Ref<Sprite> UIObjectsContainer::*field) {
    auto* ui = UIObjectsContainer::Instance();
    return ui ? (ui->*field).get() : nullptr;
}
}  // namespace

void EmotsController::Update() {
    // The meter gains about 0.56 a second, so it stands at 50 after 90 seconds, and the clamp
    // holds it at 100 once full.
    currentPeeValue =
        std::clamp(currentPeeValue + Time::deltaTime() * (100.0f / kPeeFillSeconds), 0.0f, 100.0f);
    if (auto* hud = UIController::Instance()) hud->UpdateUrineBar(currentPeeValue);
    UpdateEmotePanel();
}

void EmotsController::UpdateEmotePanel() {
    auto* ui = UIObjectsContainer::Instance();
    GameObject* panel = ui && ui->emotPanel ? ui->emotPanel->gameObject() : nullptr;
    auto* hub = Hub();
    // Another character's EmotsController stops here, so one button press cannot toggle the shared
    // panel twice.
    if (!panel || !hub || hub->emotsController.get() != this) return;  // only the player's own emotes
    auto* objects = GameObjectsContainer::Instance();
    const bool onFoot = objects && objects->CurrentPlayer() &&
                        objects->CurrentPlayer()->State() == CurrentPlayerStateEnum::TPCombatMode;
    if (Input::GetButtonDown(kPanelButton))
        panel->SetActive(!panel->activeSelf() && onFoot);
    else if (panel->activeSelf() && !onFoot)
        panel->SetActive(false);  // emotes play on foot only: the panel goes with the mode
}

// Two separate conditions must hold: the unit state must be listed in EmotsStates, which is editor
// data, and the current player must be in the on-foot mode. A missing hub, unit state or player
// record counts as not free.
bool EmotsController::CanStartEmote() const {
    auto* hub = Hub();
    if (!hub || !hub->unitState) return false;
    if (std::find(EmotsStates.begin(), EmotsStates.end(), hub->unitState->currentState) == EmotsStates.end())
        return false;
    auto* objects = GameObjectsContainer::Instance();
    return objects && objects->CurrentPlayer() &&
           objects->CurrentPlayer()->State() == CurrentPlayerStateEnum::TPCombatMode;
}

// Makes no check of its own beyond the hub, so callers decide whether the character is free. The
// start is counted even when there is no animator to show it.
void EmotsController::PlayIndex(UNITSTATE state, float emotIndex) {
    auto* hub = Hub();
    if (!hub) return;
    if (hub->unitState) hub->unitState->SetState(state);
    emotesStarted += 1;
    if (UnitAnimator* unit = hub->unitAnimator.get()) {
        // The index goes in before the trigger, so the animation that the trigger starts is chosen
        // by the new value and not by the one left from the last emote.
        unit->SetAnimatorFloat("EmotIndex", emotIndex);
        unit->SetAnimatorTrigger("PlayEmots");
    }
}

void EmotsController::Notify(const std::string& text, Sprite* icon) {
    if (auto* hud = UIController::Instance()) hud->NotifyPlayer(text, icon);
}

void EmotsController::PlayEmots(int emotIndexToPlay) {
    // The range test also keeps the negative indices out: urinating, cash and the health kit reach
    // PlayIndex() directly.
    if (!CanStartEmote() || emotIndexToPlay < 0 || emotIndexToPlay >= totalNumberOfEmotsCount) return;
    PlayIndex(UNITSTATE::Emots, static_cast<float>(emotIndexToPlay));
}

void EmotsController::PlayCustomEmots() {
    PlayEmots(lastEmotToPlay);
    totalEmotsPlayedCount += 1;
    // From 0, the first call leaves 1 and shows no advert. The second reaches 2, resets to 0 and
    // shows one.
    if (totalEmotsPlayedCount % 2 == 0) {
        totalEmotsPlayedCount = 0;
        // This advert pays nothing of its own: a reward id left by an earlier offer must not be paid here.
        Data_Container::currentRewardedAdId = 0;
        if (auto* ads = ShowAdsController::Instance()) ads->ShowInterstitialAd(true, true);
    }
    auto* ui = UIObjectsContainer::Instance();
    // The markers are refreshed last because they read the counter, which must already be reset:
    // after an advert they go off, after an odd emote they come on.
    if (ui && ui->emotPanel) ui->emotPanel->UpdaateEmotStatus();
}

void EmotsController::StartPeeing() {
    if (!CanStartEmote()) return;
    Notify("Urinating", UiSprite(&UIObjectsContainer::urineSprite));
    PlayIndex(UNITSTATE::Peeing, static_cast<float>(kUrinateIndex));
    // The payoff is named by a string, so renaming the method means changing this text and its
    // registration as well.
    Invoke("PeeEffectAndReward", kPeeEffectDelay);
}

void EmotsController::PeeEffectAndReward() {
    if (auto* hub = Hub(); hub && hub->urine_pee_GameObject) hub->urine_pee_GameObject->SetActive(true);
    currentPeeValue = 0.0f;
    // With a game controller the coins go through its cash pickup; without one they are added
    // straight to the data container, so the reward is not lost.
    if (auto* gc = GameController::Instance())
        gc->CashPickUp(kPeeReward);
    else
        Data_Container::CoinsAddition(kPeeReward);
}

void EmotsController::ThrowCash() {
    if (!CanStartEmote()) return;
    // The animation starts before the template and the hand are checked, so a missing one costs
    // only the pile, not the gesture.
    PlayIndex(UNITSTATE::Emots, static_cast<float>(kThrowCashIndex));
    auto* objects = GameObjectsContainer::Instance();
    auto* hub = Hub();
    GameObject* original = objects ? objects->cashPileToThrow.get() : nullptr;
    GameObject* hand = hub ? hub->mobilePhoneMesh.get() : nullptr;
    if (!Check(LogLevel::Warning, original && hand, this,
               "ThrowCash: no cash-pile template or no hand (mobilePhoneMesh) to throw from"))
        return;
    GameObject* pile = Object::Instantiate(original, hand->transform()->position(), Quaternion::identity());
    if (auto* cash = pile ? pile->GetComponent<CashStackController_Throwable>() : nullptr)
        cash->objectToCopyPosition = hand;
}

void EmotsController::ShoutOut() {
    if (shoutInstances.empty()) return;
    // The index stays inside the list as long as Range leaves out its upper bound: three shouts
    // give 0, 1 or 2.
    const ShoutInstance& shout =
        shoutInstances[static_cast<size_t>(Random::Range(0, static_cast<int>(shoutInstances.size())))];
    if (auto* audio = GlobalAudioPlayer::audioPlayer(); audio && shout.emotSoundEffect)
        audio->playSFXAudioClip(shout.emotSoundEffect.get(), false);
    // Only the emote depends on the character being free. The sound, the alert and the notice
    // happen even when PlayEmots() refuses.
    PlayEmots(shout.emotIndex);
    if (auto* gc = GameController::Instance()) gc->AlertNearbyEnemies();
    Notify("Abusing Other's Causes Fight", UiSprite(&UIObjectsContainer::abusingSprite));
}

void EmotsController::HealthRefil() {
    PlayIndex(UNITSTATE::Emots, static_cast<float>(kHealthKitIndex));
    Notify("Medicating", UiSprite(&UIObjectsContainer::healthMedicatingSprite));
}

namespace {
/// The run's report: one-off animations started, the meter and whether the emote panel is up.
nlohmann::json EmotesReport() {
    auto* hub = Hub();
    auto* ui = UIObjectsContainer::Instance();
    const bool panel = ui && ui->emotPanel && ui->emotPanel->gameObject()->activeInHierarchy();
    nlohmann::json out = {
        {"started", EmotsController::emotesStarted}, {"panelShown", panel}, {"pee", nullptr}};
    // The meter stays null in the report when there is no player controller, which tells that case
    // apart from an empty meter at 0.
    if (hub && hub->emotsController) out["pee"] = hub->emotsController->currentPeeValue;
    return out;
}
}  // namespace

static Registrar reg([] {
    app::ReportHooks::Set("player.emotes", &EmotesReport);
    using C = EmotsController;
    Struct<C::ShoutInstance>("EmotsController.ShoutInstance")
        .Field("emotIndex", &C::ShoutInstance::emotIndex)
        .Field("emotSoundEffect", &C::ShoutInstance::emotSoundEffect);
    Class<C, Behaviour>("EmotsController")
        .Field("EmotsStates", &C::EmotsStates)
        .Field("totalNumberOfEmotsCount", &C::totalNumberOfEmotsCount)
        .Field("currentPeeValue", &C::currentPeeValue)
        .Field("shoutInstances", &C::shoutInstances)
        .Field("lastEmotToPlay", &C::lastEmotToPlay)
        .Method("PeeEffectAndReward", &C::PeeEffectAndReward);
});

}  // namespace game
