/*
 * Keeps one star count and derives the police chase from it. Kills are banked and spent on stars
 * in OnKillCallBack, while quiet time and evasion bring stars down. Both directions go through
 * AddToStar and RemoveStar, which stamp the change time, reload the limits, refresh the HUD and
 * switch the radio, so currentStars should not be written past them. The two instanced lists hold
 * the police themselves: the live head count and the evasion walk them, and the casualty callbacks
 * fall back on them for police without a distance watcher. Their entries may be null, so readers
 * check each one.
 */
#include "game/ai/population/PoliceChaseController.h"

#include <algorithm>
#include <exception>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_AI.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/ui/Image.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/core/time_audio/AudioPlayer.h"

namespace game {

namespace {
int gMaxStarsSeen = 0;
int gMaxPoliceChasingSeen = 0;
// TemplatesAt returns a reference, so its "no entry" answer needs an empty list that outlives the
// call.
const std::vector<std::string> kNoTemplates;

/// Puts a chasing police car back on the lanes: the traffic controller drives it again, the chase add-on
/// lets go of its target.
void BackToTraffic(const PoliceChaseController& chase, GameObject* car) {
    // Silenced before the early return below, so a car without a traffic controller goes quiet
    // too.
    chase.Siren(car, false);
    auto* driving = car->GetComponent<AIVehicleAdvanceController>();
    // AIVehicle::Update sees the status change from Chasing to AI and takes up lane driving again.
    // PoliceChasingNow also stops counting the car from here on.
    if (driving) driving->vehicleStatus = VehicleStatus::AI;
    if (auto* pursuit = car->GetComponent<Torvo_AI>()) {
        pursuit->targetsInZone.clear();
        pursuit->navigationMode = Torvo_AI::NavigationMode::Off;
        pursuit->SetEnabled(false);
    }
    auto* kelp = car->GetComponent<Kelp_CarController>();
    if (!kelp) return;
    if (driving) driving->OnKelpEnable(true);
    // The physics controller goes off before the traffic controller comes on, so the two are not
    // both enabled on one car.
    if (auto* torvo = car->GetComponent<Torvo_CarController>()) torvo->SetEnabled(false);
    kelp->SetEnabled(true);
    // The waypoint from before the chase may be far away by now, so the route restarts from the
    // nearest one.
    kelp->FindClosest();
}
}  // namespace

// The child object named "Siren" is the only record that a car has one. Finding it by name lets
// later calls reuse it instead of adding a second source.
void PoliceChaseController::Siren(GameObject* car, bool on) const {
    if (!car) return;
    Transform* found = car->transform()->Find("Siren");
    // Switching off a car that never had a siren must not create one.
    if (!found && !on) return;
    AudioSource* source = nullptr;
    if (found) {
        source = found->GetComponent<AudioSource>();
    } else {
        auto* holder = new GameObject("Siren");
        holder->transform()->SetParent(car->transform(), false);
        source = holder->AddComponent<AudioSource>();
        // Clip and volume are applied only on creation. A later change to sirenClip or sirenVolume
        // does not reach sirens already made.
        source->clip = Resources::Load<AudioClip>(sirenClip);
        source->loop = true;
        source->playOnAwake = false;
        source->spatialBlend = 1.0f;
        source->volume = sirenVolume;
        source->maxDistance = 250.0f;
    }
    if (!source) return;
    // Repeated "on" calls leave a running siren alone, as Play would start the loop again from the
    // beginning.
    if (on && !source->isPlaying()) source->Play();
    if (!on) source->Stop();
}

int PoliceChaseController::maxStarsSeen() { return gMaxStarsSeen; }
int PoliceChaseController::maxPoliceChasingSeen() { return gMaxPoliceChasingSeen; }
void PoliceChaseController::ResetRun() { gMaxStarsSeen = gMaxPoliceChasingSeen = 0; }

void PoliceChaseController::Awake() {
    Singleton<PoliceChaseController>::Awake();
    // Loads the limits for the starting star count, so they come from the table before the first
    // kill.
    UpdateMaxChaseValues();
}

void PoliceChaseController::Update() {
    gMaxPoliceChasingSeen = std::max(gMaxPoliceChasingSeen, PoliceChasingNow());
}

// Counts from the lists rather than the policeVehiclesChasing and policeMenChasing counters. Four
// cars, of which one is null, one inactive, one back in traffic and one Chasing, give 1. An active
// object without the status component counts as chasing.
int PoliceChaseController::PoliceChasingNow() const {
    int n = 0;
    for (const Ref<GameObject>& g : policeVehiclesInstancedList)
        if (g && g->activeInHierarchy()) {
            const auto* driving = g->GetComponent<AIVehicleAdvanceController>();
            if (!driving || driving->vehicleStatus == VehicleStatus::Chasing) ++n;
        }
    for (const Ref<GameObject>& g : policeMenInstancedList)
        if (g && g->activeInHierarchy()) {
            const auto* hub = g->GetComponent<AIAdvanceController>();
            if (!hub || (!hub->isDead && hub->currentAIBehavior() != AIBehavior::Wandering)) ++n;
        }
    return n;
}

// With 9 banked kills and thresholds of 3, then 5, the loop leaves 6, then 1, and adds two stars.
// At maximumStars the surplus stays in sessionKills and can be spent on a later kill, once a star
// has fallen.
void PoliceChaseController::OnKillCallBack(int killsCount) {
    if (killsCount <= 0) return;
    totalKills += killsCount;
    sessionKills += killsCount;
    // Stamped even when no star is gained, so each counted kill restarts the quiet time.
    lastKillTime = Time::time();
    // The threshold that was met is paid out of the session's kills before the next star's threshold
    // is loaded, so the remainder never goes negative. A threshold below 1 in the data counts as 1.
    while (currentStars < maximumStars && sessionKills >= std::max(1, nextKillCountToAddStar)) {
        sessionKills -= std::max(1, nextKillCountToAddStar);
        AddToStar();
    }
}

void PoliceChaseController::AddToStar() {
    // The inner max keeps the upper bound at 0 or more, since std::clamp is undefined when its
    // bounds are reversed.
    currentStars = std::clamp(currentStars + 1, 0, std::max(0, maximumStars));
    lastTimeStarsChanged = Time::time();
    gMaxStarsSeen = std::max(gMaxStarsSeen, currentStars);
    UpdateMaxChaseValues();
    if (currentStars > 0) ResumePoliceRadio();
}

// Banked sessionKills are kept. After the reload they count towards the lower star count's
// threshold.
void PoliceChaseController::RemoveStar() {
    currentStars = std::max(0, currentStars - 1);
    lastTimeStarsChanged = Time::time();
    UpdateMaxChaseValues();
    if (currentStars <= 0) PausePoliceRadio();
}

// A silent clip is resumed, a playing one is left alone, and only an empty channel loads the radio
// clip. This makes it harmless for AddToStar to call it on every star.
void PoliceChaseController::ResumePoliceRadio() {
    Brondo::AudioPlayer* audio = GlobalAudioPlayer::audioPlayer();
    if (!audio) return;
    AudioSource* song = audio->songAudioSource.get();
    if (song && song->clip && !song->isPlaying()) {
        audio->ResumeSong();
        // Stopped rather than paused: it starts again.
        if (!song->isPlaying()) song->Play();
        return;
    }
    if (song && song->clip) return;  // already on
    auto* clip = Resources::Load<AudioClip>(policeRadioClip);
    if (!clip) {
        LumenDebugExtensions::LogWarning("Police radio clip \"" + policeRadioClip + "\" not found", this);
        return;
    }
    audio->PlaySong(clip, true);
}

void PoliceChaseController::PausePoliceRadio() {
    if (Brondo::AudioPlayer* audio = GlobalAudioPlayer::audioPlayer()) audio->PauseSong();
}

bool PoliceChaseController::policeRadioPlaying() {
    Brondo::AudioPlayer* audio = GlobalAudioPlayer::audioPlayer();
    AudioSource* song = audio ? audio->songAudioSource.get() : nullptr;
    return song && song->isPlaying();
}

// An instance that is not the registered one leaves the radio alone, because the chase it belongs
// to may still be running.
void PoliceChaseController::OnDestroy() {
    // The audio manager outlives the scene: a chase that ends with the scene takes its radio with it.
    if (currentStars > 0 && IsRegisteredInstance()) PausePoliceRadio();
    Singleton<PoliceChaseController>::OnDestroy();
}

// Both clocks must run out. With a wait of 60 s, a change at 100 and a kill at 130, the star falls
// after 190. RemoveStar then stamps the time, so the next star needs another full wait.
void PoliceChaseController::CheckToRemoveStar() {
    if (currentStars <= 0) return;
    const float now = Time::time();
    if (now > lastTimeStarsChanged + waitTimeToRemoveStar && now > lastKillTime + waitTimeToRemoveStar)
        RemoveStar();
}

// Without a row for the count, the previous limits and threshold stay in force, but the HUD is
// still refreshed.
void PoliceChaseController::UpdateMaxChaseValues() {
    if (currentStars >= 0 && currentStars < static_cast<int>(policeCountDataWRTStarsList.size())) {
        const PoliceCountDataWRTStars& row = policeCountDataWRTStarsList[static_cast<size_t>(currentStars)];
        maxPoliceVehiclesToChase = row.maxPoliceVehiclesToChase;
        maxPoliceMenToChase = row.maxPoliceMenToChase;
        nextKillCountToAddStar = row.nextKillCountToAddStar;
    }
    UpdateStarsImage();
}

// 2 of 5 stars fill 0.4 of the image. The casts avoid integer division, which would give 0 until
// the maximum.
void PoliceChaseController::UpdateStarsImage() {
    auto* ui = UIObjectsContainer::Instance();
    if (!ui || !ui->policeStarsFillerImage) return;
    ui->policeStarsFillerImage->fillAmount =
        maximumStars > 0 ? static_cast<float>(currentStars) / static_cast<float>(maximumStars) : 0.0f;
}

// Stars go first, so the limits and radio are settled even if releasing a car or man throws. An
// exception skips the remaining police and is only logged. The lists keep their entries.
void PoliceChaseController::PlayerAvadedFromPolice() {
    try {
        while (currentStars > 0) RemoveStar();
        for (const Ref<GameObject>& car : policeVehiclesInstancedList)
            if (car) BackToTraffic(*this, car.get());
        for (const Ref<GameObject>& man : policeMenInstancedList)
            if (man)
                if (auto* hub = man->GetComponent<AIAdvanceController>()) hub->SetBehaviorToWandering();
    } catch (const std::exception& e) {
        LumenDebugExtensions::LogDebug(std::string("PlayerAvadedFromPolice: ") + e.what(), this);
    }
}

// The reference points into the level list, so it must not be held across a change to that list.
const std::vector<std::string>& PoliceChaseController::TemplatesAt(const std::vector<StarsLevel>& levels,
                                                                   int stars) {
    if (stars < 0 || stars >= static_cast<int>(levels.size())) return kNoTemplates;
    return levels[static_cast<size_t>(stars)].assetPrefabs;
}

const std::vector<std::string>& PoliceChaseController::currentLevelPoliceVehiclesPrefabs() const {
    return TemplatesAt(policeVehiclesPrefabs, currentStars);
}

const std::vector<std::string>& PoliceChaseController::currentLevelPoliceMenPrefabs() const {
    return TemplatesAt(policeMenPrefabs, currentStars);
}

namespace {
bool Listed(const std::vector<Ref<GameObject>>& list, const GameObject* g) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& e) { return e.get() == g; });
}
}  // namespace

// A police man or car with a distance watcher is counted out by it, once, whichever way it leaves (death,
// wreck or distance); only one without a watcher is counted from the lists here.
void PoliceChaseController::OnPoliceManDown(GameObject* man) {
    if (auto* watch = man ? man->GetComponent<DistanceFromPlayerController>() : nullptr) {
        watch->CountOutOfChase(false);
        return;
    }
    // Without a watcher, list membership is what marks a man as part of the chase; others change
    // no counter.
    if (!Listed(policeMenInstancedList, man)) return;
    policeMenChasing = std::max(0, policeMenChasing - 1);
    ++policeMenChasingKilled;
}

void PoliceChaseController::OnPoliceVehicleDown(GameObject* car) {
    if (auto* watch = car ? car->GetComponent<DistanceFromPlayerController>() : nullptr) {
        watch->CountOutOfChase(false);
        return;
    }
    if (!Listed(policeVehiclesInstancedList, car)) return;
    policeVehiclesChasing = std::max(0, policeVehiclesChasing - 1);
    ++policeVehiclesChasingKilled;
}

// Erasing shifts the later entries, so this must not be called from inside a loop over the same
// list.
void PoliceChaseController::ValidatePoliceVehicleListData() {
    std::erase_if(policeVehiclesInstancedList, [](const Ref<GameObject>& g) { return !g; });
}

void PoliceChaseController::ValidatePoliceMenListData() {
    LumenDebugExtensions::LogDebug("ValidatePoliceMenListData", this);
    std::erase_if(policeMenInstancedList, [](const Ref<GameObject>& g) { return !g; });
}

static Registrar reg([] {
    Struct<PoliceCountDataWRTStars>("PoliceCountDataWRTStars")
        .Field("maxPoliceVehiclesToChase", &PoliceCountDataWRTStars::maxPoliceVehiclesToChase)
        .Field("maxPoliceMenToChase", &PoliceCountDataWRTStars::maxPoliceMenToChase)
        .Field("nextKillCountToAddStar", &PoliceCountDataWRTStars::nextKillCountToAddStar);
    Struct<StarsLevel>("StarsLevel")
        .Field("Name", &StarsLevel::Name)
        .Field("assetPrefabs", &StarsLevel::assetPrefabs);
    Class<PoliceChaseStar, Behaviour>("PoliceChaseStar");
    using C = PoliceChaseController;
    // currentStars is registered, so a chase can start above 0 stars. The kill totals, timestamps,
    // chase counters and instanced lists are not registered.
    Class<C, SingletonBase>("PoliceChaseController")
        .Field("distanceToStartChase", &C::distanceToStartChase)
        .Field("maximumStars", &C::maximumStars)
        .Field("currentStars", &C::currentStars)
        .Field("nextKillCountToAddStar", &C::nextKillCountToAddStar)
        .Field("waitTimeToRemoveStar", &C::waitTimeToRemoveStar)
        .Field("policeCountDataWRTStarsList", &C::policeCountDataWRTStarsList)
        .Field("policeVehiclesPrefabs", &C::policeVehiclesPrefabs)
        .Field("policeMenPrefabs", &C::policeMenPrefabs)
        .Field("sirenClip", &C::sirenClip)
        .Field("sirenVolume", &C::sirenVolume)
        .Field("policeRadioClip", &C::policeRadioClip)
        .Method("PlayerAvadedFromPolice", &C::PlayerAvadedFromPolice);
});

}  // namespace game
