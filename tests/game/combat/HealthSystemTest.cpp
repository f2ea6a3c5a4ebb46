// The health store: clamping, the death latch, the percentage, the regenerator and the player's refill.
#include <gtest/gtest.h>

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/combat/damage/HealthRegenerator.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"
#include "tests/game/GameTest.h"

using namespace game;

namespace {

// Drives a health store by direct calls and compares its hit points, the change and death events
// it raises, and the notices it sends the player. Most tests build a store, attach a recording
// listener, then apply damage or healing. On an object that also carries a
// PlayerAdvanceController, death goes to that component, so the subclass here counts the calls in
// place of the real handler. Regeneration and the refill need frames as well: the tests step the
// game loop and then read the store again.
class RecordingDeath : public PlayerAdvanceController {
public:
    int deaths = 0;
    void Death(bool) override { ++deaths; }
};

}  // namespace

static engine::Registrar reg([] {
    engine::Class<RecordingDeath, PlayerAdvanceController>("HealthSystemTest.RecordingDeath");
});

class HealthSystemTest : public game_testing::GameTest {
protected:
    HealthSystem* Store(int current, int max) {
        return MakeWith<HealthSystem>("Store", [&](HealthSystem& h) {
            h.MaxHp = max;
            h.CurrentHp = current;
        });
    }
    // Amounts are signed as the store reports them: positive for damage, negative for healing.
    struct Listener {
        std::vector<float> amounts;
        int deaths = 0;
    };
    // The lambdas hold the listener by reference, so it must outlive every event the store may
    // still raise.
    void Listen(HealthSystem* h, Listener& l) {
        h->onHealthChnageLocalEvent.AddListener([&l](float a, bool) { l.amounts.push_back(a); });
        h->onDeath.AddListener([&l](bool) { ++l.deaths; });
    }
};

TEST_F(HealthSystemTest, SubtractionClampsAndReportsDeathOnce) {
    HealthSystem* h = Store(20, 20);
    Listener l;
    Listen(h, l);
    h->SubstractHealth(999999, true);
    EXPECT_EQ(h->CurrentHp, 0);
    EXPECT_EQ(l.deaths, 1);
    h->SubstractHealth(5, true);
    EXPECT_EQ(l.deaths, 1);
    // Both hits are reported although the second one met a dead store; the latch holds back the
    // death event, not the change event. The amount is the one asked for, 999999, not the 20
    // points actually lost.
    ASSERT_EQ(l.amounts.size(), 2u);
    EXPECT_FLOAT_EQ(l.amounts[0], 999999.0f);
    // Adding never clears the latch; only Init re-arms the store.
    h->AddHealth(10, false);
    h->SubstractHealth(50, false);
    EXPECT_EQ(l.deaths, 1);
    h->Init();
    EXPECT_EQ(h->CurrentHp, 20);
    h->SubstractHealth(20, false);
    EXPECT_EQ(l.deaths, 2);
}

TEST_F(HealthSystemTest, NegativeDamageHealsUpToMaxAndFloatsTruncate) {
    HealthSystem* h = Store(10, 20);
    Listener l;
    Listen(h, l);
    h->SubstractHealth(-5, false);
    EXPECT_EQ(h->CurrentHp, 15);
    h->SubstractHealth(-50, false);
    EXPECT_EQ(h->CurrentHp, 20);
    // The amount is cut to 2 before it is subtracted: 20 - 2 = 18. Rounding it to 3, or truncating
    // 17.1 afterwards, would give 17.
    h->SubstractHealth(2.9f, false);
    EXPECT_EQ(h->CurrentHp, 18);
    h->SubstractHealth(-2.9f, false);
    EXPECT_EQ(h->CurrentHp, 20);
    // The store is already full at 20, yet the change event still carries the whole request as -7.
    h->AddHealth(7, false);
    EXPECT_FLOAT_EQ(l.amounts.back(), -7.0f);
    EXPECT_EQ(l.deaths, 0);
}

TEST_F(HealthSystemTest, InvulnerableIgnoresDamageSilently) {
    HealthSystem* h = Store(20, 20);
    h->invulnerable = true;
    Listener l;
    Listen(h, l);
    h->SubstractHealth(999999, true);
    EXPECT_EQ(h->CurrentHp, 20);
    EXPECT_TRUE(l.amounts.empty());
}

TEST_F(HealthSystemTest, PercentageInSinglePrecisionAndZeroMax) {
    // 29/100 is the sensitive case: in double precision the product falls just below 29 and
    // truncates to 28, while in float it rounds to 29. A maximum of 0 must give 0, not a division
    // result.
    struct Case {
        int current, max, percent;
    } cases[] = {{29, 100, 29}, {7, 20, 35}, {1, 3, 33}, {20, 20, 100}, {0, 20, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        HealthSystem* h = Store(c.current, c.max);
        EXPECT_EQ(h->CurrentHpPercentage(), c.percent) << c.current << "/" << c.max;
    }
    EXPECT_FLOAT_EQ(Store(0, 0)->CurrentHpFillerBarValue(), 0.0f);
    EXPECT_FLOAT_EQ(Store(5, 20)->CurrentHpFillerBarValue(), 0.25f);
}

TEST_F(HealthSystemTest, DeathOnThePlayerGoesToTheHubNotToListeners) {
    auto* go = new GameObject("Player");
    auto* advance = go->AddComponent<RecordingDeath>();
    auto* h = go->AddComponent<HealthSystem>();
    Listener l;
    Listen(h, l);
    // Two lethal hits give one Death call, so the latch also covers the player's route.
    h->SubstractHealth(999999, false);
    h->SubstractHealth(999999, false);
    EXPECT_EQ(advance->deaths, 1);
    EXPECT_EQ(l.deaths, 0);
}

TEST_F(HealthSystemTest, RegeneratesPerSecondUpToMaxAndNeverADeadStore) {
    HealthSystem* h = Store(10, 20);
    auto* regen = h->gameObject()->AddComponent<HealthRegenerator>();
    regen->valueToRegenerate = 2;
    Step(60);  // one second at 60 frames a second
    // 10 + 2 per second gives 12; the tolerance of 1 allows for a tick falling just outside the
    // stepped second.
    EXPECT_NEAR(h->CurrentHp, 12, 1);
    Step(600);
    EXPECT_EQ(h->CurrentHp, 20);

    HealthSystem* dead = Store(0, 20);
    dead->gameObject()->AddComponent<HealthRegenerator>();
    Step(120);
    EXPECT_EQ(dead->CurrentHp, 0);
}

TEST_F(HealthSystemTest, HealthKitRefillNoticesAndRefill) {
    auto* go = new GameObject("Player");
    go->SetActive(false);
    auto* hub = go->AddComponent<PlayerCharacterScriptsContainer>();
    auto* advance = go->AddComponent<PlayerAdvanceController>();
    auto* state = go->AddComponent<UnitState>();
    auto* h = go->AddComponent<HealthSystem>();
    hub->playerAdvanceController = advance;
    hub->unitState = state;
    hub->healthSystem = h;
    go->SetActive(true);
    std::vector<std::string> notices;
    // The event is static and outlives this test's objects, while the lambda refers to a local
    // vector, so the listener has to be removed at the end.
    auto id = HealthSystem::onNotifyPlayer.AddListener(
        [&](std::string t, engine::Sprite*) { notices.push_back(t); });

    PlayerPrefsHandler::SetHealthKits(0);
    h->CurrentHp = 5;
    h->PlayerHealthRefill();
    PlayerPrefsHandler::SetHealthKits(2);
    h->CurrentHp = 20;
    h->PlayerHealthRefill();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0], "No Health Kit Available");
    EXPECT_EQ(notices[1], "Health Is Full");
    EXPECT_FALSE(advance->doHealthRefillOnNextUpdate);
    EXPECT_EQ(PlayerPrefsHandler::HealthKits(), 2);

    // Armed while attacking: performed in the first frame the player is free again.
    h->CurrentHp = 5;
    state->currentState = UNITSTATE::ATTACK;
    h->PlayerHealthRefill();
    EXPECT_TRUE(advance->doHealthRefillOnNextUpdate);
    // The request stays armed through three attacking frames; the first idle frame then fills 5 to
    // 20 and takes one kit, 2 to 1.
    Step(3);
    EXPECT_EQ(h->CurrentHp, 5);
    state->currentState = UNITSTATE::IDLE;
    Step(1);
    EXPECT_EQ(h->CurrentHp, 20);
    EXPECT_FALSE(advance->doHealthRefillOnNextUpdate);
    EXPECT_EQ(PlayerPrefsHandler::HealthKits(), 1);

    h->SubstractHealth(999999, false);  // the hub's death handler runs; the store is latched
    h->PlayerHealthRefill();
    EXPECT_EQ(notices.back(), "Player Is Already Dead");
    HealthSystem::onNotifyPlayer.RemoveListener(id);
}
