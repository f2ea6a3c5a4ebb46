/*
 * Keeps the attackers topped up from the waiting units and supplies the "ai" section of the
 * report. LateUpdate reads the static lists of EnemyManager and promotes a waiter when a place is
 * free, which covers places left by units that died or were destroyed. The report function only
 * gathers: it counts live enemies and characters on foot in the current scene and adds running
 * figures kept by other classes. A static registrar hooks up both the report function and the
 * component's fields.
 */
#include "game/ai/enemies/EnemyManagerController.h"

#include <nlohmann/json.hpp>

#include "app/ReportHooks.h"
#include "engine/core/Reflect.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/characters/PassengerController_CarBikePickAble.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/ai/enemies/EnemyManager.h"
#include "game/ai/enemies/EnemyWaveSystem.h"
#include "game/ai/population/AIContoller.h"
#include "game/ai/population/CreateAI.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/population/PoliceChaseController.h"

namespace game {

// Promotes at most one unit per call, so two free places with two waiters take two calls to fill.
// Both counts ignore destroyed objects: a destroyed attacker frees its place, and a waiting list
// holding only dead references does not trigger a promotion.
void EnemyManagerController::LateUpdate() {
    if (EnemyManager::LiveCount(EnemyManager::enemiesWaitingToAttackPlayer) > 0 &&
        EnemyManager::LiveCount(EnemyManager::enemiesAttackingPlayer) < EnemyManager::MaxEnemyAttacking())
        EnemyManager::MoveEnemyFromWaitingListToAttackList();
}

namespace {

// The report's "ai" field: the enemy lists now, the run's figures, and where the scene's waves stand.
nlohmann::json AiReport() {
    int alive = 0;
    for (const Ref<GameObject>& e : EnemyManager::enemyList) {
        if (!e) continue;
        const auto* brain = dynamic_cast<const EnemyAI*>(EnemyManager::UnitOf(e.get()));
        // A unit without an EnemyAI brain cannot report its death, so it counts as alive for as
        // long as its object exists. Inactive units count too, since the loop goes over the whole
        // registry.
        if (!brain || !brain->unitDead()) ++alive;
    }
    const auto* waves = FindObjectOfType<EnemyWaveSystem>();
    nlohmann::json wave = nullptr;
    // The wave stays null without a wave system and also once the index has run past the last
    // wave: with three waves, 0 to 2 are reported and 3 gives null.
    if (waves && waves->currentWave < static_cast<int>(waves->EnemyWaves.size())) wave = waves->currentWave;
    // The AI characters on foot: alive and active, by who they are.
    int pedestrians = 0, guards = 0, gangsters = 0, police = 0;
    for (const AIAdvanceController* c : FindObjectsOfType<AIAdvanceController>()) {
        if (c->isDead) continue;
        // There is no default branch, so a character with any other identity appears in none of
        // the four counts.
        switch (c->currentAIIdentity) {
            case AIIdentity::Public:
                ++pedestrians;
                break;
            case AIIdentity::Gaurd:
                ++guards;
                break;
            case AIIdentity::Gangster:
                ++gangsters;
                break;
            case AIIdentity::Police:
                ++police;
                break;
        }
    }
    // The companion who rides along with the player, when the scene has one.
    nlohmann::json follower = nullptr;
    // Without a companion the field remains null, which a reader can tell apart from a companion
    // who has not ridden yet.
    if (const auto* companion = FindObjectOfType<PassengerController_CarBikePickAble>())
        follower = {{"aboard", companion->Aboard()},
                    {"boardings", PassengerController_CarBikePickAble::boardings()},
                    {"ejections", PassengerController_CarBikePickAble::ejections()},
                    {"metresRidden", PassengerController_CarBikePickAble::metresRidden()}};
    const AIContoller* population = AIContoller::Instance();
    const PoliceChaseController* chase = PoliceChaseController::Instance();
    // Null marks a figure that is not available, such as the pedestrian cap without a population
    // controller or a negative minimum; wanted stars fall back to 0 instead. Both branches of
    // those conditionals are wrapped as json because they need a common type.
    return {{"enemies", alive},
            {"pedestrians", pedestrians},
            {"guards", guards},
            {"gangsters", gangsters},
            {"policeOnFoot", police},
            {"meanWalkSpeed", AIAdvanceController::meanWalkSpeed()},
            {"belowGround", AIAdvanceController::belowGround()},
            {"attackers", EnemyManager::LiveCount(EnemyManager::enemiesAttackingPlayer)},
            {"waiting", EnemyManager::LiveCount(EnemyManager::enemiesWaitingToAttackPlayer)},
            {"maxAttackers", EnemyManager::maxAttackersSeen()},
            {"attackerCap", EnemyManager::MaxEnemyAttacking()},
            {"wave", wave},
            {"wavesReleased", EnemyWaveSystem::wavesReleased()},
            {"kills", EnemyManager::kills()},
            {"pedestrianCap", population ? nlohmann::json(population->maxHumans) : nlohmann::json(nullptr)},
            {"minPedestrians", CreateAI::minPedestriansSeen() >= 0
                                   ? nlohmann::json(CreateAI::minPedestriansSeen())
                                   : nlohmann::json(nullptr)},
            {"despawnedPedestrians", DistanceFromPlayerController::despawnedHumans()},
            {"wantedStars", chase ? chase->currentStars : 0},
            {"maxWantedStars", PoliceChaseController::maxStarsSeen()},
            {"maxPoliceChasing", PoliceChaseController::maxPoliceChasingSeen()},
            {"policeRadio", PoliceChaseController::policeRadioPlaying()},
            {"follower", follower}};
}

}  // namespace

// Being a namespace-scope object, it needs no explicit call from elsewhere. The field names are
// separate strings, so renaming a member does not rename its registered field.
static Registrar reg([] {
    app::ReportHooks::Set("ai", &AiReport);
    Class<EnemyManagerController, SingletonBase>("EnemyManagerController")
        .Field("layerMaskToAlertNearbyEnemies", &EnemyManagerController::layerMaskToAlertNearbyEnemies)
        .Field("totalMaxEnemiesInArea", &EnemyManagerController::totalMaxEnemiesInArea);
});

}  // namespace game
