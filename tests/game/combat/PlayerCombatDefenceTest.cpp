// The receiving side of the player's fighting: blocking while defend is held, the facing test, the hit
// cool-down, the hit counter and the knock-down with its stand-up, and death.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/combat/MeleeFixture.h"

using namespace melee_testing;

// Sends blows straight into the player's Hit and follows the reaction through the states, the
// health and the body's velocity. SetUp prepares a grounded player facing +z with a short
// knock-down; Blow supplies an attacker and its damage, and StepUntil measures how long a reaction
// lasts. The place of the attacker matters, because both the blocking and the direction of the
// push depend on it. The time between blows matters as well: too soon and a blow is ignored,
// within two seconds it counts toward a knock-down, later it starts a new count.
class PlayerCombatDefenceTest : public MeleeTest {
protected:
    void SetUp() override {
        MeleeTest::SetUp();
        MakePlayer(Vector3::zero(), [](PlayerCombat& c) { c.KnockdownTimeout = 0.5f; });
        Step(60);  // settled, and past the first cool-down after the start
        ASSERT_TRUE(movement->IsGrounded());
    }
    /// An attacker standing at `at` and its blow.
    DamageObject Blow(Vector3 at, int damage = 10) {
        auto* attacker = new GameObject("Attacker");
        attacker->transform()->SetPosition(at);
        DamageObject d = Attack("Punch", damage);
        // The blow needs an inflictor with a position, so a new object is made for each one; a
        // test can then have blows from several sides.
        d.inflictor = attacker;
        Description(d)->knockBackForce = 3.0f;
        return d;
    }
    void HoldDefend() {
        // The key is a static flag that stays down until someone clears it, so a caller that wants
        // the player out of DEFEND has to release it.
        InputsHandler::isDefendKeyDown = true;
        Step(1);
        ASSERT_EQ(State(), UNITSTATE::DEFEND);
    }
    /// Steps until `done` or `seconds` passed; returns the seconds it took (or more than `seconds`).
    template <class F>
    float StepUntil(F done, float seconds) {
        float t = 0.0f;
        // The condition is tested before each step, so one that already holds returns 0. On a
        // timeout the sum has just passed the limit, which is why callers can compare the result
        // with that limit; 24 steps, for example, return about 0.4.
        for (; t <= seconds && !done(); t += 1.0f / 60.0f) Step(1);
        return t;
    }
};

TEST_F(PlayerCombatDefenceTest, DefendBlocksBlowsFromInFrontOnlyUnlessBlockingFromBehind) {
    struct Case {
        Vector3 from;
        bool fromBehindToo;
        bool overrideDefence;
        bool blocked;
        const char* why;
    };
    const Case cases[] = {
        {Vector3(0, 0, 2), false, false, true, "in front"},
        {Vector3(2, 0, 0), false, false, false, "from the side"},
        {Vector3(0, 0, -2), false, false, false, "from behind"},
        {Vector3(2, 0, 0), true, false, true, "from the side, blocking every side"},
        {Vector3(0, 0, 2), false, true, false, "a blow that cannot be blocked"},
    };
    for (const Case& c : cases) {
        combat->blockAttacksFromBehind = c.fromBehindToo;
        // One player serves for all cases, so health and state are put back before each blow.
        health->CurrentHp = 100;
        state->currentState = UNITSTATE::IDLE;
        HoldDefend();
        DamageObject d = Blow(c.from);
        Description(d)->DefenceOverride = c.overrideDefence;
        combat->Hit(d, false);
        // An unblocked blow takes 10 of the 100; a blocked one takes nothing and leaves the player
        // in DEFEND.
        EXPECT_EQ(health->CurrentHp, c.blocked ? 100 : 90) << c.why;
        EXPECT_EQ(State(), c.blocked ? UNITSTATE::DEFEND : UNITSTATE::HIT) << c.why;
        // Only the blow from straight ahead is measured, since it pushes along -z; one from the
        // side would push along x.
        if (c.blocked && !c.fromBehindToo) {
            Step(3);  // the push of a blocked blow: backwards, away from the attacker
            EXPECT_NEAR(body->velocity().z, -combat->hitKnockBackForce, 0.5f) << c.why;
        }
        InputsHandler::isDefendKeyDown = false;
        // 130 frames are about 2.2 s, just over the two seconds within which hits add up. The
        // unblocked cases would otherwise knock the player down on the third one.
        Step(130);  // out of the hit reaction, and far enough apart not to count toward a knock-down
    }
}

TEST_F(PlayerCombatDefenceTest, FacingMeansWithinTenDegreesOrDegenerate) {
    auto at = [](float degrees) {
        auto* g = new GameObject("Other");
        const float r = degrees * Mathf::Deg2Rad;
        // Zero degrees is +z, where the player faces, and positive angles turn toward +x. The 3 m
        // only keep the object off the player's own position.
        g->transform()->SetPosition(Vector3(std::sin(r), 0, std::cos(r)) * 3.0f);
        return g;
    };
    EXPECT_TRUE(combat->isFacingTarget(at(0)));
    EXPECT_TRUE(combat->isFacingTarget(at(9)));
    EXPECT_FALSE(combat->isFacingTarget(at(11)));
    // A negative angle shows that the size of the deviation counts: a signed comparison with ten
    // would accept -30.
    EXPECT_FALSE(combat->isFacingTarget(at(-30)));
    auto* same = new GameObject("SamePlace");
    same->transform()->SetPosition(combat->transform()->position());
    EXPECT_TRUE(combat->isFacingTarget(same)) << "no direction to it: counts as faced";
}

TEST_F(PlayerCombatDefenceTest, AHitTakesHealthReactsAndIsOverAfterTheRecoveryTime) {
    combat->Hit(Blow(Vector3(0, 0, 2), 15), false);
    EXPECT_EQ(health->CurrentHp, 85);
    EXPECT_EQ(State(), UNITSTATE::HIT);
    // The push shows in the velocity only after the physics has run for a few frames.
    Step(3);
    EXPECT_LT(body->velocity().z, -1.0f) << "pushed back, away from the attacker in front";
    // The measured time starts after the three frames above, so it leaves out their 0.05 s.
    const float t = StepUntil([&] { return State() == UNITSTATE::IDLE; }, 2.0f);
    EXPECT_NEAR(t, combat->hitRecoveryTime, 0.05f);
}

TEST_F(PlayerCombatDefenceTest, OnlyOneHitIsTakenPerCoolDown) {
    combat->Hit(Blow(Vector3(0, 0, 2)), false);
    state->currentState = UNITSTATE::IDLE;  // hittable again at once, so only the cool-down holds
    Step(6);                                // 0.1 s
    combat->Hit(Blow(Vector3(0, 0, 2)), false);
    EXPECT_EQ(health->CurrentHp, 90) << "the second hit 0.1 s later is ignored";
    state->currentState = UNITSTATE::IDLE;
    // 6 + 9 frames make 0.25 s since the first hit, so the cool-down must end somewhere between
    // 0.1 and 0.25 s.
    Step(9);  // 0.25 s after the first
    combat->Hit(Blow(Vector3(0, 0, 2)), false);
    EXPECT_EQ(health->CurrentHp, 80);
}

TEST_F(PlayerCombatDefenceTest, TheThirdHitWithinTwoSecondsOfEachKnocksDownThenThePlayerStandsUp) {
    for (int i = 0; i < 2; ++i) {
        combat->Hit(Blow(Vector3(0, 0, 2)), false);
        ASSERT_EQ(State(), UNITSTATE::HIT) << "hit " << i;
        // Long enough for the recovery and the cool-down, yet well within the two seconds that
        // keep the count alive.
        Step(36);  // 0.6 s: recovered
        ASSERT_EQ(State(), UNITSTATE::IDLE);
    }
    combat->Hit(Blow(Vector3(0, 0, 2)), false);
    EXPECT_EQ(State(), UNITSTATE::KNOCKDOWN);
    // The knock-down uses up the count, so the next hit starts again from zero. All three blows
    // still cost 10 each, which leaves 70.
    EXPECT_EQ(combat->hitKnockDownCount, 0);
    EXPECT_EQ(health->CurrentHp, 70);
    Step(10);
    EXPECT_FALSE(movement->IsGrounded()) << "launched";
    EXPECT_LT(body->velocity().z, 0.0f) << "away from the attacker";
    const float standing = StepUntil([&] { return State() == UNITSTATE::STANDUP; }, 6.0f);
    EXPECT_LT(standing, 6.0f);
    const float idle = StepUntil([&] { return State() == UNITSTATE::IDLE; }, 2.0f);
    // Timed from the first frame in STANDUP, so the flight and the time on the ground are not part
    // of it.
    EXPECT_NEAR(idle, combat->KnockdownStandUpTime, 0.05f);
    EXPECT_TRUE(movement->IsGrounded());
}

TEST_F(PlayerCombatDefenceTest, SpacedHitsNeverKnockDown) {
    // Four hits are one more than a knock-down needs, so a count that did not lapse would show
    // here.
    for (int i = 0; i < 4; ++i) {
        combat->Hit(Blow(Vector3(0, 0, 2)), false);
        EXPECT_EQ(State(), UNITSTATE::HIT) << "hit " << i;
        Step(150);  // 2.5 s apart
    }
}

TEST_F(PlayerCombatDefenceTest, AirborneAndKnockDownBlowsKnockDownButShootingDamageNever) {
    DamageObject knockDown = Blow(Vector3(0, 0, 2));
    // With this flag the first blow is enough; no count is needed.
    Description(knockDown)->knockDown = true;
    combat->Hit(knockDown, false);
    EXPECT_EQ(State(), UNITSTATE::KNOCKDOWN);
    StepUntil([&] { return State() == UNITSTATE::IDLE; }, 8.0f);
    ASSERT_EQ(State(), UNITSTATE::IDLE);
    Step(150);

    DamageObject shot = Blow(Vector3(0, 0, 2));
    Description(shot)->knockDown = true;
    // Both flags are set on purpose: the shooting flag wins over knockDown and leaves an ordinary
    // hit.
    Description(shot)->isShootingModeDamage = true;
    combat->Hit(shot, false);
    EXPECT_EQ(State(), UNITSTATE::HIT);
    Step(150);

    body->SetIsKinematic(true);
    body->SetPosition(Vector3(0, 3, 0));
    // Body and transform are both moved, so that the ground check and the combat work from the
    // same place.
    combat->transform()->SetPosition(Vector3(0, 3, 0));
    Step(3);
    ASSERT_FALSE(movement->IsGrounded());
    state->currentState = UNITSTATE::JUMPING;
    // This blow carries no knockDown flag and comes long after the last one, so being in the air
    // is the sole cause of the fall.
    combat->Hit(Blow(Vector3(0, 3, 2)), false);
    EXPECT_EQ(State(), UNITSTATE::KNOCKDOWN) << "a hit in the air always knocks down";
}

TEST_F(PlayerCombatDefenceTest, AKnockDownThatCannotFlyStillEndsWithinSeconds) {
    body->SetIsKinematic(true);  // the launch cannot move the body: it never rises nor falls
    DamageObject d = Blow(Vector3(0, 0, 2));
    Description(d)->knockDown = true;
    combat->Hit(d, false);
    ASSERT_EQ(State(), UNITSTATE::KNOCKDOWN);
    const float t = StepUntil([&] { return State() == UNITSTATE::IDLE; }, 10.0f);
    // The bound adds the air timeout, the time on the ground and the stand-up time, with two
    // half-seconds of slack. StepUntil's own ten seconds only stop the loop.
    EXPECT_LT(t, PlayerCombat::kKnockDownAirTimeout + 0.5f + combat->KnockdownTimeout +
                     combat->KnockdownStandUpTime + 0.5f);
}

TEST_F(PlayerCombatDefenceTest, AKnockDownEndsWhenSomethingElseTakesTheStateOver) {
    DamageObject d = Blow(Vector3(0, 0, 2));
    Description(d)->knockDown = true;
    combat->Hit(d, false);
    // A few frames put the knock-down in the middle of its course before the state is taken away
    // from it.
    Step(5);
    state->currentState = UNITSTATE::Ragdoll;
    // 400 frames are about 6.7 s, longer than the six seconds in which a knock-down left alone has
    // to reach STANDUP.
    Step(400);
    EXPECT_EQ(State(), UNITSTATE::Ragdoll) << "the knock-down did not stand the player up";
    EXPECT_FALSE(combat->updateVelocity);
}

TEST_F(PlayerCombatDefenceTest, ABlowThatEmptiesHealthPlaysNoReactionAndDeathIsFinal) {
    // The damage is far above the 100 points of health, so this also shows that health stops at 0.
    combat->Hit(Blow(Vector3(0, 0, 2), 500), false);
    EXPECT_EQ(health->CurrentHp, 0);
    EXPECT_NE(State(), UNITSTATE::HIT);
    EXPECT_NE(State(), UNITSTATE::KNOCKDOWN);
    EXPECT_TRUE(combat->isDead) << "the health store's death reached the combat through the hub";
    combat->Death();  // a second death does nothing
    EXPECT_TRUE(combat->isDead);
    // IDLE would accept a press, so setting it leaves death as the one reason for the refusal.
    state->currentState = UNITSTATE::IDLE;
    Press("Punch");
    EXPECT_EQ(State(), UNITSTATE::IDLE);
}

TEST_F(PlayerCombatDefenceTest, ALateReadyDuringAKnockDownDoesNotStandThePlayerUp) {
    // A jump kick's state cut short by the blow reports Ready on its way out.
    DamageObject d = Blow(Vector3(0, 0, 2));
    Description(d)->knockDown = true;
    combat->Hit(d, false);
    // After an attack Ready sets the state to IDLE; here that would cut the fall short, so
    // KNOCKDOWN and STANDUP both have to ignore it.
    combat->Ready();
    EXPECT_EQ(State(), UNITSTATE::KNOCKDOWN);
    StepUntil([&] { return State() == UNITSTATE::STANDUP; }, 6.0f);
    ASSERT_EQ(State(), UNITSTATE::STANDUP);
    combat->Ready();
    EXPECT_EQ(State(), UNITSTATE::STANDUP);
}
