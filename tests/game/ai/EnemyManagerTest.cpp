// The enemy manager: which units attack the player and which keep a distance, the attacker cap (3, or the
// scene's wave system's), promotion of waiting units, hit and stand-up re-sorting, the player's death,
// and the report's "ai" field.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ReportHooks.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/ai/enemies/EnemyManager.h"
#include "game/ai/enemies/EnemyManagerController.h"
#include "game/ai/enemies/EnemyWaveSystem.h"
#include "game/player/PlayerAdvanceController.h"
#include "tests/game/ai/EnemyFixture.h"

using namespace game;
using game_testing::EnemyTest;

namespace {

// Either keep-distance tactic counts, so the tests that use this don't depend on which of the two
// the manager hands to a unit it sends back.
bool KeepsDistance(const EnemyAI* u) {
    return u->enemyTactic == ENEMYTACTIC::KEEPCLOSEDISTANCE ||
           u->enemyTactic == ENEMYTACTIC::KEEPMEDIUMDISTANCE;
}

}  // namespace

// The player stands at the origin, so a unit's z is its distance: A 2, B 6, C 4, D 3. With no wave
// system in the scene the cap is 3; A, B and C fill it, and D at 3 then displaces B at 6.
TEST_F(EnemyTest, FourthFighterTakesTheFarthestAttackersPlace) {
    EnemyAI* a = Unit("A", {0, 0, 2});
    EnemyAI* b = Unit("B", {0, 0, 6});
    EnemyAI* c = Unit("C", {0, 0, 4});
    EnemyAI* d = Unit("D", {0, 0, 3});
    for (EnemyAI* u : {a, b, c}) EnemyManager::SetEnemyTactics(u->gameObject());
    EXPECT_EQ(EnemyManager::enemiesAttackingPlayer.size(), 3u);
    EXPECT_TRUE(EnemyManager::enemiesWaitingToAttackPlayer.empty());

    EnemyManager::SetEnemyTactics(d->gameObject());
    EXPECT_TRUE(game_testing::In(EnemyManager::enemiesAttackingPlayer, d->gameObject()));
    EXPECT_EQ(d->enemyTactic, ENEMYTACTIC::ENGAGE);
    // B is the attacker farthest from the player: it waits, keeping a close or medium distance.
    EXPECT_FALSE(game_testing::In(EnemyManager::enemiesAttackingPlayer, b->gameObject()));
    EXPECT_TRUE(game_testing::In(EnemyManager::enemiesWaitingToAttackPlayer, b->gameObject()));
    EXPECT_TRUE(KeepsDistance(b));
    EXPECT_EQ(EnemyManager::enemiesAttackingPlayer.size(), 3u);

    // Asking again for a unit that already attacks pushes nobody out.
    EnemyManager::SetEnemyTactics(a->gameObject());
    EXPECT_EQ(EnemyManager::enemiesAttackingPlayer.size(), 3u);
    EXPECT_TRUE(game_testing::In(EnemyManager::enemiesAttackingPlayer, d->gameObject()));
    // This is a high-water mark, not the current size: it would stay at 4 if the swap had been
    // recorded with D already in and B not yet out.
    EXPECT_EQ(EnemyManager::maxAttackersSeen(), 3);
}

// A role needs two things, registration and an active object, and each is taken away in turn.
// Skipping Init leaves the unit off the enemy list, so the first request is ignored.
TEST_F(EnemyTest, UnregisteredOrInactiveUnitGetsNoRole) {
    EnemyAI* a = Unit("A", {0, 0, 2}, /*init=*/false);
    EnemyManager::SetEnemyTactics(a->gameObject());
    EXPECT_TRUE(EnemyManager::enemiesAttackingPlayer.empty());
    a->Init();
    // The unit is registered by now, so being inactive is the only ground left for refusing it.
    a->gameObject()->SetActive(false);
    EnemyManager::SetEnemyTactics(a->gameObject());
    EXPECT_TRUE(EnemyManager::enemiesAttackingPlayer.empty());
}

// U0 to U4 stand at distances 2 to 6. U1, at 3, is on neither list, so it is passed over although
// it is nearer than every waiting unit.
TEST_F(EnemyTest, ControllerPromotesTheNearestWaitingUnitOnePerFrameUpToTheCap) {
    (new GameObject("EnemyManager"))->AddComponent<EnemyManagerController>();
    std::vector<EnemyAI*> units;
    for (int i = 0; i < 5; ++i)
        units.push_back(Unit("U" + std::to_string(i), {0, 0, 2.0f + static_cast<float>(i)}));
    EnemyManager::AddEnemyToAttackingList(units[0]->gameObject());
    // Waiting units are added as U4 (6), U2 (4), U3 (5), so that neither the first nor the last
    // entry is the nearest. A promotion that went by list order would pick the wrong one.
    EnemyManager::AddEnemyToWaitingList(units[4]->gameObject());
    EnemyManager::AddEnemyToWaitingList(units[2]->gameObject());
    EnemyManager::AddEnemyToWaitingList(units[3]->gameObject());
    Step(1);
    EXPECT_EQ(EnemyManager::enemiesAttackingPlayer.size(), 2u);
    EXPECT_TRUE(game_testing::In(EnemyManager::enemiesAttackingPlayer, units[2]->gameObject()));
    EXPECT_EQ(units[2]->enemyTactic, ENEMYTACTIC::ENGAGE);
    // The second frame takes U3 at distance 5 and reaches the cap of 3. The five frames after it
    // must leave U4 waiting.
    Step(1);
    EXPECT_EQ(EnemyManager::enemiesAttackingPlayer.size(), 3u);
    EXPECT_TRUE(game_testing::In(EnemyManager::enemiesAttackingPlayer, units[3]->gameObject()));
    Step(5);
    EXPECT_EQ(EnemyManager::enemiesAttackingPlayer.size(), 3u);
    EXPECT_EQ(EnemyManager::enemiesWaitingToAttackPlayer.size(), 1u);
}

TEST_F(EnemyTest, TheSceneWaveSystemSetsTheCap) {
    struct Case {
        int maxAttackers;
        size_t attackers;
    };
    // Three units ask for a role in each case, so those over the cap must all be waiting: a cap of
    // 2 gives 2 and 1. Zero and a negative cap both mean no attackers, and a request then has no
    // attacker to displace.
    for (Case c : {Case{1, 1}, Case{2, 2}, Case{0, 0}, Case{-2, 0}}) {
        SCOPED_TRACE(c.maxAttackers);
        // The lists are static, so without this the units of the previous case would be counted
        // again.
        EnemyManager::ResetRun();
        auto* go = new GameObject("Waves");
        go->AddComponent<EnemyWaveSystem>()->MaxAttackers = c.maxAttackers;
        for (int i = 0; i < 3; ++i)
            EnemyManager::SetEnemyTactics(Unit("U", {0, 0, 2.0f + static_cast<float>(i)})->gameObject());
        EXPECT_EQ(EnemyManager::enemiesAttackingPlayer.size(), c.attackers);
        EXPECT_EQ(EnemyManager::enemiesWaitingToAttackPlayer.size(), 3u - c.attackers);
        // The wave system has to go before the next case adds its own, and before the last check,
        // which expects the default cap once no wave system is left.
        Object::DestroyImmediate(go);
    }
    EnemyManager::ResetRun();
    EXPECT_EQ(EnemyManager::MaxEnemyAttacking(), 3);
}

// Only tactics are set here and neither unit is put on the attacking or waiting list, so the
// change of roles must not rely on those lists. A gets the medium distance, not the close one B
// held: the two tactics are not simply swapped.
TEST_F(EnemyTest, AHitDistanceKeeperEngagesAndTheFirstOtherFallsBack) {
    EnemyAI* a = Unit("A", {0, 0, 2});
    EnemyAI* b = Unit("B", {0, 0, 3});
    EnemyManager::getActiveEnemies();
    a->enemyTactic = ENEMYTACTIC::ENGAGE;
    b->enemyTactic = ENEMYTACTIC::KEEPCLOSEDISTANCE;
    EnemyManager::setAgressive(b->gameObject());
    EXPECT_EQ(b->enemyTactic, ENEMYTACTIC::ENGAGE);
    EXPECT_EQ(a->enemyTactic, ENEMYTACTIC::KEEPMEDIUMDISTANCE);
}

TEST_F(EnemyTest, AUnitThatStoodUpWaitsWhenOthersWaitAndNeverCountsAsBoth) {
    EnemyAI* a = Unit("A", {0, 0, 2});
    EnemyAI* b = Unit("B", {0, 0, 3});
    EnemyAI* c = Unit("C", {0, 0, 4});
    EnemyAI* w = Unit("W", {0, 0, 5});
    for (EnemyAI* u : {a, b, c}) EnemyManager::AddEnemyToAttackingList(u->gameObject());
    EnemyManager::AddEnemyToWaitingList(w->gameObject());

    // Attackers full: the one that stood up gives its place to the nearest waiting unit.
    EnemyManager::ResetEnemyTactics(a->gameObject());
    EXPECT_TRUE(game_testing::In(EnemyManager::enemiesAttackingPlayer, w->gameObject()));
    EXPECT_FALSE(game_testing::In(EnemyManager::enemiesAttackingPlayer, a->gameObject()));
    EXPECT_TRUE(game_testing::In(EnemyManager::enemiesWaitingToAttackPlayer, a->gameObject()));
    EXPECT_TRUE(KeepsDistance(a));

    // Fewer than the cap attack: it still goes to the waiting list, and off the attackers.
    EnemyManager::RemoveEnemyFromAttackingList(b->gameObject());
    EnemyManager::ResetEnemyTactics(c->gameObject());
    EXPECT_FALSE(game_testing::In(EnemyManager::enemiesAttackingPlayer, c->gameObject()));
    EXPECT_TRUE(game_testing::In(EnemyManager::enemiesWaitingToAttackPlayer, c->gameObject()));

    // Nobody waiting: it attacks again.
    EnemyManager::enemiesWaitingToAttackPlayer.clear();
    EnemyManager::ResetEnemyTactics(c->gameObject());
    EXPECT_TRUE(game_testing::In(EnemyManager::enemiesAttackingPlayer, c->gameObject()));

    // A unit that went inactive leaves both lists.
    EnemyManager::AddEnemyToWaitingList(b->gameObject());
    c->gameObject()->SetActive(false);
    EnemyManager::ResetEnemyTactics(c->gameObject());
    EXPECT_FALSE(game_testing::In(EnemyManager::enemiesAttackingPlayer, c->gameObject()));
    EXPECT_FALSE(game_testing::In(EnemyManager::enemiesWaitingToAttackPlayer, c->gameObject()));
}

// A and B are both 3 from the player, on different axes, so the tie goes to A, the earlier entry,
// for nearest and farthest alike. The destroyed unit was at distance 1 and would win as nearest if
// its emptied reference were not skipped.
TEST_F(EnemyTest, NearestAndFarthestSkipDestroyedAndExcludedEntriesAndKeepTheFirstOfEquals) {
    EnemyAI* a = Unit("A", {0, 0, 3});
    EnemyAI* b = Unit("B", {3, 0, 0});
    EnemyAI* gone = Unit("Gone", {0, 0, 1});
    EnemyManager::List list{a->gameObject(), gone->gameObject(), b->gameObject()};
    Object::DestroyImmediate(gone->gameObject());
    EXPECT_EQ(EnemyManager::NearestEnemy(list), a->gameObject());
    EXPECT_EQ(EnemyManager::FarthestEnemy(list), a->gameObject());
    EXPECT_EQ(EnemyManager::NearestEnemy(list, a->gameObject()), b->gameObject());
    EXPECT_EQ(EnemyManager::NearestEnemy({}), nullptr);
    // Nothing is waiting in this test, so promotion has to report false instead of moving an empty
    // entry.
    EXPECT_EQ(EnemyManager::MoveEnemyFromWaitingListToAttackList(), false);
}

// B was registered but given no role, and it is still switched off: the player's death reaches the
// whole registry, not just the attackers.
TEST_F(EnemyTest, AfterThePlayerDiesNoUnitDecidesAndTheRegistryIsEmpty) {
    EnemyAI* a = Unit("A", {0, 0, 2});
    EnemyAI* b = Unit("B", {0, 0, 3});
    EnemyManager::SetEnemyTactics(a->gameObject());
    EnemyManager::PlayerHasDied();
    EXPECT_FALSE(a->enableAI);
    EXPECT_FALSE(b->enableAI);
    EXPECT_TRUE(EnemyManager::enemyList.empty());
    EXPECT_TRUE(EnemyManager::enemiesAttackingPlayer.empty());
}

TEST_F(EnemyTest, ADeadUnitLeavesEveryListOnceAndIsCounted) {
    EnemyAI* a = Unit("A", {0, 0, 2});
    int announced = 0;
    // The listener counts announcements, so a second Death that ran its course again would show as
    // 2 here and as 2 kills.
    EnemyActions::OnUnitDestroy().AddListener(a, [&announced](GameObject*) { ++announced; });
    EnemyManager::SetEnemyTactics(a->gameObject());
    a->Death();
    a->Death();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(EnemyManager::kills(), 1);
    EXPECT_TRUE(EnemyManager::enemyList.empty());
    EXPECT_TRUE(EnemyManager::enemiesAttackingPlayer.empty());
}

TEST_F(EnemyTest, TheReportShowsTheListsTheCapAndTheKills) {
    EnemyAI* a = Unit("A", {0, 0, 2});
    EnemyAI* b = Unit("B", {0, 0, 3});
    // C is registered without a role, which is why enemies is 3 while attackers and waiting add up
    // to 2.
    Unit("C", {0, 0, 4});
    EnemyManager::SetEnemyTactics(a->gameObject());
    EnemyManager::AddEnemyToWaitingList(b->gameObject());
    const auto& hooks = app::ReportHooks::All();
    // An assertion, because the lookup with at() below would throw if no "ai" hook were
    // registered.
    ASSERT_TRUE(hooks.count("ai"));
    nlohmann::json r = hooks.at("ai")();
    EXPECT_EQ(r["enemies"], 3);
    EXPECT_EQ(r["attackers"], 1);
    EXPECT_EQ(r["waiting"], 1);
    // The most attackers seen at once in this run, as opposed to attackerCap, the limit in force.
    EXPECT_EQ(r["maxAttackers"], 1);
    EXPECT_EQ(r["attackerCap"], 3);
    EXPECT_TRUE(r["wave"].is_null());
    EXPECT_EQ(r["wavesReleased"], 0);
    EXPECT_EQ(r["kills"], 0);
    a->Death();
    // The report is a snapshot, so it has to be taken again after the death. No frame has been
    // stepped, so B has not been promoted and attackers drops to 0.
    r = hooks.at("ai")();
    EXPECT_EQ(r["enemies"], 2);
    EXPECT_EQ(r["attackers"], 0);
    EXPECT_EQ(r["kills"], 1);
}

TEST_F(EnemyTest, ThePlayersDeathStopsTheEnemies) {
    EnemyAI* a = Unit("A", {0, 0, 2});
    EnemyManager::SetEnemyTactics(a->gameObject());
    // Goes through the player's own component instead of calling the manager, to cover the link
    // between them. No frame is stepped, so the enemies must be stopped within the Death call
    // itself.
    player->AddComponent<PlayerAdvanceController>()->Death(false);
    EXPECT_FALSE(a->enableAI);
    EXPECT_TRUE(EnemyManager::enemyList.empty());
}

TEST_F(EnemyTest, AUnitRegistersItselfWhenItStarts) {
    EnemyAI* a = Unit("A", {0, 0, 2}, /*init=*/false);
    EXPECT_TRUE(EnemyManager::enemyList.empty());
    // Init was skipped, so the unit has to register by itself during its first frame, and exactly
    // once.
    Step(1);
    ASSERT_EQ(EnemyManager::enemyList.size(), 1u);
    EXPECT_EQ(EnemyManager::enemyList[0].get(), a->gameObject());
}
