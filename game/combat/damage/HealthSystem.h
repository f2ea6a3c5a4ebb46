#pragma once
// The one health store of everything that can be hurt: the player, pedestrians and enemies, vehicles.
// Every hit ends in SubstractHealth. Points stay within 0..MaxHp; every change is reported on
// onHealthChnageLocalEvent; death is reported once (to the player hub's death handler on the player,
// on onDeath for everything else) until Init re-arms the store.
//
// For the player it also runs the health-kit refill: PlayerHealthRefill (the HUD button) arms it, the
// player hub calls HealthRefillCallBack once the player is idle, walking or running.
#include <string>
#include <vector>

#include "game/combat/melee/UNITSTATE.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Sprite;
}

namespace game {

class AICharacterScriptsContainer;

class HealthSystem : public Behaviour {
public:
    Ref<AICharacterScriptsContainer> AICharacterScriptsContainerInstance;  ///< owning AI hub; not read here
    int MaxHp = 20;             ///< points of a full store; 0 reads as 0 %
    int CurrentHp = 20;         ///< 0..MaxHp
    bool invulnerable = false;  ///< subtractions are ignored
    Ref<Sprite> HUDPortrait;    ///< presentation only
    std::string PlayerName;     ///< presentation only
    Event<bool> onDeath;        ///< isDeathByPlayer; raised once for every owner but the player
    Event<float, bool> onHealthChnageLocalEvent;  ///< amount (damage; minus for healing), isDamageByPlayer
    bool isDeathMessageSent = false;              ///< death was reported; cleared by Init
    /// Player unit states in which a pending refill (and an emote) may start.
    std::vector<UNITSTATE> PlayerHealthRefillStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::RUN};

    /// Player notices ("No Health Kit Available", "Player Is Already Dead", "Health Is Full") with their
    /// icon; the HUD shows them. Process-wide.
    static inline Event<std::string, Sprite*> onNotifyPlayer;

    /// CurrentHp -= damage, clamped to 0..MaxHp (negative damage heals); raises the change event with
    /// `damage`; the first result at 0 reports death. Ignored while invulnerable.
    void SubstractHealth(int damage, bool isDamageByPlayer);
    /// The integer form with `damage` truncated toward zero.
    void SubstractHealth(float damage, bool isDamageByPlayer);
    /// CurrentHp += amount, clamped; raises the change event with -amount; never reports death.
    void AddHealth(int amount, bool isDamageByPlayer);
    /// Full points, death latch cleared (a respawn).
    void Init();
    bool isDead() const { return CurrentHp <= 0; }
    /// CurrentHp / MaxHp x 100 in single precision, truncated; 0 when MaxHp is 0.
    int CurrentHpPercentage() const;
    /// CurrentHp / MaxHp, the health bar's fill; 0 when MaxHp is 0.
    float CurrentHpFillerBarValue() const;
    /// Reports death once: the player hub's PlayerAdvanceController::Death on the player, else onDeath.
    void Death(bool isDeathByPlayer);
    /// The HUD's health-kit button on the player's store: refuses with a notice or arms the refill.
    void PlayerHealthRefill();
    /// Performs the armed refill: full points, a green "<restored> HP" text, one kit spent.
    void HealthRefillCallBack();
};

}  // namespace game
