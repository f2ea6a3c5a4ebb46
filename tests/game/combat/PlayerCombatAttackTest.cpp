// The attack side of the player's hand-to-hand fighting: combo chains and queued presses, the chaining
// through Ready, the running attack, ground attacks, the jump kick, the hit box and the runs toward a target.
#include <gtest/gtest.h>

#include "tests/game/combat/MeleeFixture.h"

using namespace melee_testing;

// Plays the player's attacks against dummies press by press and reads back the state, the record
// being played and the damage dealt. A test first builds a player, through Stand or through
// MakePlayer with its own settings, because the combat, movement, state and body it then uses
// belong to that player. In the combo tests the hit frame and the end of a blow are reported by
// hand, with CheckForHit and Ready or HitFrameAndReady, so the order of those calls decides how a
// chain goes on. Waits are counted in frames, 60 to a second, and are chosen to end inside or
// outside a time window.
class PlayerCombatAttackTest : public MeleeTest {
protected:
    /// The player standing at the origin facing +z, settled on the ground.
    void Stand() {
        MakePlayer();
        Step(10);
        // A failed ASSERT returns from this helper alone; the calling test carries on with its
        // next line.
        ASSERT_TRUE(movement->IsGrounded());
    }
    // The record's address identifies it: comparing it with Playing() tells two entries apart even
    // when their values are equal. The index is not checked, so it must stay within the first
    // combo.
    const DamageObject_DC* Punch(int i) const {
        return combat->PunchCombos[0].hitsList[i].damageObject_DC.get();
    }
    const DamageObject_DC* Kick(int i) const { return combat->KickCombo[i].damageObject_DC.get(); }
};

TEST_F(PlayerCombatAttackTest, PressesInsideTheWindowPlayTheComboInOrderAndTheFourthStartsAgain) {
    Stand();
    GameObject* dummy = Dummy(Vector3(0, 0, 1.2f));
    Step(1);
    // The hit frame has to come before the next press, since a blow that misses closes the combo
    // window.
    for (int i = 0; i < 3; ++i) {
        Press("Punch");
        ASSERT_EQ(State(), UNITSTATE::PUNCH) << "press " << i;
        EXPECT_EQ(Playing(), Punch(i)) << "press " << i;
        EXPECT_EQ(combat->lastAttack.inflictor.get(), combat->gameObject());
        HitFrameAndReady();
        EXPECT_EQ(State(), UNITSTATE::IDLE);
        Step(6);  // 0.1 s: well inside duration + reset time
    }
    // The first three entries deal 5, 6 and 10, which leaves 79.
    EXPECT_EQ(Health(dummy), 100 - 5 - 6 - 10);
    // Cleared here so that the flag checked below can only have been set by the fourth press.
    combat->updateCurrentCombo = false;
    Press("Punch");
    EXPECT_EQ(Playing(), Punch(0)) << "after the last entry the chain starts again";
    EXPECT_TRUE(combat->updateCurrentCombo) << "and a combo change is scheduled";
}

TEST_F(PlayerCombatAttackTest, AChainContinuesOnlyWhileItsBlowsLand) {
    struct Case {
        bool dummy;
        const char* why;
        int secondEntry;
    };
    // Both passes use the same presses and waits; the dummy is the one difference. With it the
    // second press plays entry 1, without it entry 0 again.
    for (const Case c : {Case{true, "a hit keeps the window open", 1}, Case{false, "a miss closes it", 0}}) {
        Stand();
        GameObject* dummy = c.dummy ? Dummy(Vector3(0, 0, 1.2f)) : nullptr;
        Step(60);  // a closed window means "started more than duration + reset time after 0"
        Press("Punch");
        HitFrameAndReady();
        Step(6);
        Press("Punch");
        EXPECT_EQ(Playing(), Punch(c.secondEntry)) << c.why;
        // The next pass builds its own player and dummy, so the old ones must be gone first, or a
        // leftover dummy could take the blow that is meant to miss.
        Object::Destroy(combat->gameObject());
        if (dummy) Object::Destroy(dummy);
        Step(1);
    }
}

TEST_F(PlayerCombatAttackTest, APressDuringAPunchIsQueuedOnceAndReadyFiresIt) {
    Stand();
    GameObject* dummy = Dummy(Vector3(0, 0, 1.2f));
    Step(1);
    Press("Punch");
    // The first blow has to land for the chain to stay open; the presses that follow arrive while
    // the state is still PUNCH.
    combat->CheckForHit();
    Press("Punch");
    Press("Punch");  // a second queued press changes nothing
    EXPECT_TRUE(combat->continuePunchCombo);
    // A queued press raises the flag and nothing else: the entry number and the playing record
    // change when Ready uses the flag.
    EXPECT_EQ(combat->attackNum, 0);
    EXPECT_EQ(Playing(), Punch(0));
    combat->Ready();
    EXPECT_EQ(State(), UNITSTATE::PUNCH) << "Ready went straight on into the next blow";
    EXPECT_EQ(Playing(), Punch(1));
    EXPECT_FALSE(combat->continuePunchCombo);
    combat->CheckForHit();
    combat->Ready();
    EXPECT_EQ(State(), UNITSTATE::IDLE) << "nothing queued: the action is over";
    // Three presses gave two blows, 5 and 6, because the second and third press shared one flag.
    EXPECT_EQ(Health(dummy), 100 - 5 - 6);
    EXPECT_EQ(Hits(dummy), 2);
}

TEST_F(PlayerCombatAttackTest, ReadyReachingAnEmptyComboEntryEndsTheChainInIdle) {
    // The settings are changed while the player is being built. Entry 0 of both lists stays
    // usable, so the first press starts a real attack and the chain meets the empty entry 1 only
    // when Ready moves on.
    MakePlayer(Vector3::zero(), [&](PlayerCombat& c) {
        c.PunchCombos[0].hitsList[1] = Attack("", 6, 2);  // an entry without a trigger
        c.KickCombo[1] = Attack("", 9, 2);
    });
    Step(10);
    Dummy(Vector3(0, 0, 1.2f));
    Step(1);
    for (const char* action : {"Punch", "Kick"}) {
        Press(action);
        combat->CheckForHit();
        Press(action);
        // Which of the two flags is raised depends on the action, so either will do. Without a
        // queued press Ready would end in IDLE anyway and the check below would prove nothing.
        ASSERT_TRUE(combat->continuePunchCombo || combat->continueKickCombo) << action;
        combat->Ready();
        EXPECT_EQ(State(), UNITSTATE::IDLE) << action << ": not left stuck in the attack";
        // One second is enough for the punch chain to lapse before the kick pass begins.
        Step(60);  // out of the combo window
    }
}

TEST_F(PlayerCombatAttackTest, KicksChainThroughReadyWithTheirOwnList) {
    Stand();
    GameObject* dummy = Dummy(Vector3(0, 0, 1.2f));
    Step(1);
    Press("Kick");
    EXPECT_EQ(State(), UNITSTATE::KICK);
    EXPECT_EQ(Playing(), Kick(0));
    combat->CheckForHit();
    Press("Kick");
    // Kicks have a queue flag and a list of their own, so the blow Ready starts comes from
    // KickCombo.
    EXPECT_TRUE(combat->continueKickCombo);
    combat->Ready();
    EXPECT_EQ(State(), UNITSTATE::KICK);
    EXPECT_EQ(Playing(), Kick(1));
    HitFrameAndReady();
    // The kicks deal 8 and 9, which leaves 83.
    EXPECT_EQ(Health(dummy), 100 - 8 - 9);
}

TEST_F(PlayerCombatAttackTest, RunningWithTheStickGivesTheRunningAttackAtMostOncePerDelay) {
    Stand();
    // 250 frames are about 4.2 s, just over the 4 s delay, which also holds back a running attack
    // early after the start.
    Step(250);  // past the first delay after the start
    // State and stick are both set again for each press, because Ready has put the player back to
    // IDLE in between.
    auto pressWhileRunning = [&] {
        state->currentState = UNITSTATE::RUN;
        movement->inputDirection = Vector2(0, 1);
        Press("Punch");
    };
    pressWhileRunning();
    EXPECT_EQ(State(), UNITSTATE::ATTACK);
    EXPECT_EQ(Playing(), combat->RunningPunch.damageObject_DC.get());
    EXPECT_EQ(combat->lastAttackInput, "RunningJumpKickDown");
    combat->Ready();
    Step(60);  // 1 s later: still inside the 4 s delay
    pressWhileRunning();
    EXPECT_EQ(State(), UNITSTATE::PUNCH) << "inside the delay the press is an ordinary punch";
    combat->Ready();
    // Counted from the running attack this makes 60 + 200 frames, about 4.3 s. Only 3.3 s have
    // passed since the ordinary punch, so that punch must not restart the delay.
    Step(200);
    pressWhileRunning();
    EXPECT_EQ(State(), UNITSTATE::ATTACK) << "after the delay the running attack comes again";
}

TEST_F(PlayerCombatAttackTest, GroundAttacksAlternateAndStopAfterThreeUntilANormalAttack) {
    Stand();
    GameObject* dummy = Dummy(Vector3(0, 0, 1.2f), UNITSTATE::KNOCKDOWNGROUNDED);
    Step(1);
    // The same action is pressed three times; the alternation comes from the count of ground
    // attacks and not from the button.
    const UNITSTATE expected[] = {UNITSTATE::GROUNDPUNCH, UNITSTATE::GROUNDKICK, UNITSTATE::GROUNDPUNCH};
    for (UNITSTATE s : expected) {
        Press("Punch");
        EXPECT_EQ(State(), s);
        // Ends the ground attack, so that the next press starts from IDLE and is not dropped for
        // its state.
        combat->Ready();
    }
    Press("Punch");
    EXPECT_EQ(State(), UNITSTATE::IDLE) << "a fourth ground attack is refused";
    // A refused press must not clear the count, or every second press would get through.
    Press("Punch");
    EXPECT_EQ(State(), UNITSTATE::IDLE) << "and so is a fifth";

    dummy->GetComponent<UnitState>()->currentState = UNITSTATE::IDLE;  // it got up
    Press("Punch");
    EXPECT_EQ(State(), UNITSTATE::PUNCH);
    combat->Ready();
    // GROUNDHIT counts as downed just as KNOCKDOWNGROUNDED does. The expected punch also shows
    // that the alternation begins anew, since the last ground attack was a punch too.
    dummy->GetComponent<UnitState>()->currentState = UNITSTATE::GROUNDHIT;
    Press("Punch");
    EXPECT_EQ(State(), UNITSTATE::GROUNDPUNCH) << "a normal attack reset the count";
}

TEST_F(PlayerCombatAttackTest, GroundAttacksOnlyHitADownedEnemyInFrontAndNear) {
    struct Case {
        Vector3 at;
        const char* why;
    };
    // Each case breaks one condition. The first dummy is straight ahead but 2 m away; the second
    // is about 1.24 m away, close to the 1.2 m that works above, but some 76 degrees to the side.
    for (const Case c :
         {Case{Vector3(0, 0, 2.0f), "too far"}, Case{Vector3(1.2f, 0, 0.3f), "not in front"}}) {
        Stand();
        GameObject* dummy = Dummy(c.at, UNITSTATE::KNOCKDOWNGROUNDED);
        Step(1);
        Press("Punch");
        // A downed enemy out of reach does not swallow the press: it becomes an ordinary punch.
        EXPECT_EQ(State(), UNITSTATE::PUNCH) << c.why;
        Object::Destroy(combat->gameObject());
        Object::Destroy(dummy);
        Step(1);
    }
}

TEST_F(PlayerCombatAttackTest, OneBlowHitsATargetOnceHoweverManyCollidersItHas) {
    Stand();
    GameObject* dummy = Dummy(Vector3(0, 0, 1.2f), UNITSTATE::IDLE, 3);
    Step(1);
    Press("Punch");
    combat->CheckForHit();
    EXPECT_GE(combat->hitColliders.size(), 4u) << "the box reached every collider";
    // Hits are counted per object and not per collider, so at least four entries in hitColliders
    // cost the dummy one blow of 5.
    EXPECT_EQ(Hits(dummy), 1);
    EXPECT_EQ(Health(dummy), 95);
    EXPECT_TRUE(combat->targetHit);
}

TEST_F(PlayerCombatAttackTest, TheHitBoxIsWorldAlignedWhateverThePlayerFaces) {
    Stand();
    Face(Vector3::right());
    // Box: centre 0.9 ahead (+x) and 1 up, 1 x 1 across, hitZRange 2 deep along world z.
    auto ball = [&](Vector3 at) {
        GameObject* d = Dummy(at);
        // With the capsule off, a ball of radius 0.05 at the height of the box centre decides the
        // hit, so its position says precisely which part of space the box covers.
        d->GetComponent<CapsuleCollider>()->SetEnabled(false);
        auto* s = d->AddComponent<SphereCollider>();
        s->radius = 0.05f;
        s->center = Vector3(0, 1.0f, 0);
        return d;
    };
    // A box centred 0.9 along +x covers x from 0.4 to 1.4 and z from -1 to 1, so z = 0.9 is
    // inside. Turned with the player it would cover x from -0.1 to 1.9 but z only from -0.5 to
    // 0.5, which swaps the two results.
    GameObject* sideways = ball(Vector3(0.9f, 0, 0.9f));  // inside only the unturned box
    GameObject* ahead = ball(Vector3(1.75f, 0, 0));       // inside only a box turned with the player
    Step(1);
    Press("Punch");
    combat->CheckForHit();
    EXPECT_EQ(Hits(sideways), 1);
    EXPECT_EQ(Hits(ahead), 0);
}

TEST_F(PlayerCombatAttackTest, AJumpKickHitsEachObjectOnceOnItsWay) {
    MakePlayer(Vector3(0, 3, 0));
    body->SetIsKinematic(true);  // hangs in the air: the kick stays in flight
    Step(5);
    ASSERT_FALSE(movement->IsGrounded());
    state->currentState = UNITSTATE::JUMPING;
    // The two dummies stand close together and the first has extra colliders, so the kick can
    // touch several colliders of one object and two objects at once.
    GameObject* first = Dummy(Vector3(0, 2.3f, 1.0f), UNITSTATE::IDLE, 2);
    GameObject* second = Dummy(Vector3(0.3f, 2.3f, 1.3f));
    Step(1);
    Press("Kick");
    ASSERT_EQ(State(), UNITSTATE::JUMPKICK);
    EXPECT_EQ(Playing(), combat->JumpKickData.damageObject_DC.get());
    // Half a second of flight gives many frames of overlap; without a memory of whom this kick has
    // hit, damage would be dealt again and again.
    Step(30);
    EXPECT_EQ(Hits(first), 1);
    EXPECT_EQ(Hits(second), 1);
    EXPECT_EQ(Health(first), 88);

    // The body is held in the air, so the landing is played by setting the state. The two frames
    // after it let the kick end before the state returns to JUMPING.
    state->currentState = UNITSTATE::LAND;  // landing ends the kick
    Step(2);
    state->currentState = UNITSTATE::JUMPING;
    Press("Punch");  // a punch in the air is a jump kick too: a new kick hits again
    Step(10);
    // One more hit after ten frames: the new kick starts with a fresh memory and then keeps to the
    // same rule.
    EXPECT_EQ(Hits(first), 2);
}

TEST_F(PlayerCombatAttackTest, ANearTargetIsFacedAndPunched) {
    Stand();
    // This is 45 degrees to the right of the starting direction, far outside the ten degrees that
    // count as facing, so the last check passes only if the press turned the player.
    GameObject* dummy = Dummy(Vector3(1.0f, 0, 1.0f));
    Step(1);
    Press("Punch");
    EXPECT_EQ(State(), UNITSTATE::PUNCH);
    EXPECT_EQ(combat->currentTarget.get(), dummy->transform());
    EXPECT_TRUE(combat->isFacingTarget(dummy));
}

TEST_F(PlayerCombatAttackTest, APunchAtAFarTargetRunsToItThenGivesTheRunningAttack) {
    Stand();
    GameObject* dummy = Dummy(Vector3(0, 0, 6.0f));
    Step(1);
    Press("Punch");
    ASSERT_TRUE(movement->isMovingTowardsTarget);
    EXPECT_NE(State(), UNITSTATE::PUNCH) << "no punch from 6 m away";
    // The direction is worked out as the run advances, so one frame has to pass before it is read.
    // The target lies straight along +z, which puts the whole run speed into z.
    Step(1);
    EXPECT_NEAR(combat->directionToMoveTowards.z, movement->runSpeed, 1e-3f)
        << "the run heads for the target";
    // The limit of 120 frames makes a run that never arrives fail the next check instead of
    // looping forever.
    for (int i = 0; i < 120 && movement->isMovingTowardsTarget; ++i) Step(1);
    EXPECT_FALSE(movement->isMovingTowardsTarget);
    // The 0.2 m leave room for the stopping point not being exact to the frame.
    EXPECT_LE(Vector3::Distance(combat->transform()->position(), dummy->transform()->position()),
              combat->distanceToAttack + 0.2f);
    EXPECT_EQ(State(), UNITSTATE::ATTACK);
    EXPECT_EQ(Playing(), combat->RunningPunch.damageObject_DC.get());
}

TEST_F(PlayerCombatAttackTest, TheRunTowardATargetGivesUpAfterItsTimeOrWhenThePlayerIsHit) {
    Stand();
    body->SetIsKinematic(true);  // held in place: the run can never arrive
    Dummy(Vector3(0, 0, 6.0f));
    Step(1);
    Press("Punch");
    ASSERT_TRUE(movement->isMovingTowardsTarget);
    // Turns the limit from seconds into frames and adds ten, so that the check does not depend on
    // the exact frame of the end.
    Step(static_cast<int>(PlayerCombat::kMoveTimeout * 60) + 10);
    EXPECT_FALSE(movement->isMovingTowardsTarget) << "ended by its time limit";
    EXPECT_EQ(State(), UNITSTATE::IDLE) << "without an attack at nothing";

    Press("Punch");
    ASSERT_TRUE(movement->isMovingTowardsTarget);
    state->currentState = UNITSTATE::HIT;
    // Three frames are far too few for the time limit, so it is the HIT state that ends this run.
    Step(3);
    EXPECT_FALSE(movement->isMovingTowardsTarget) << "ended when the player was hit";
    EXPECT_EQ(State(), UNITSTATE::HIT) << "and left the state alone";
}

TEST_F(PlayerCombatAttackTest, SteeringAwayCallsTheRunOff) {
    Stand();
    Dummy(Vector3(0, 0, 8.0f));
    Step(1);
    Press("Punch");
    Step(5);
    // Makes sure a run is really under way; otherwise the checks after the cancellation would hold
    // without testing anything.
    ASSERT_TRUE(movement->isMovingTowardsTarget);
    movement->isMovingTowardsTarget = false;  // what touching the stick does
    // Lets the player come to rest before the position is noted, so that leftover motion does not
    // count as being driven.
    Step(2);
    const float z = combat->transform()->position().z;
    Step(30);
    EXPECT_NEAR(combat->transform()->position().z, z, 0.05f) << "no longer driven toward the target";
    EXPECT_NE(State(), UNITSTATE::ATTACK);
}

TEST_F(PlayerCombatAttackTest, ADashCoversTheGapToAMiddleDistanceTargetAndPunches) {
    // The dash has to be switched on. The target at 3 m lies between the near ones that are
    // punched on the spot and the far ones that are run to.
    MakePlayer(Vector3::zero(), [](PlayerCombat& c) { c.canSlashToAttack = true; });
    Step(10);
    Dummy(Vector3(0, 0, 3.0f));
    Step(1);
    Press("Punch");
    EXPECT_TRUE(movement->isSlashingTowardsTarget);
    for (int i = 0; i < 60 && movement->isSlashingTowardsTarget; ++i) Step(1);
    EXPECT_FALSE(movement->isSlashingTowardsTarget);
    EXPECT_FALSE(movement->isMovingTowardsTarget);
    // The dash stops short of the target by the attack distance, and the blow at its end is an
    // ordinary punch, unlike the running attack after a run.
    EXPECT_NEAR(combat->transform()->position().z, 3.0f - combat->distanceToAttack, 0.2f);
    EXPECT_EQ(State(), UNITSTATE::PUNCH);
}

TEST_F(PlayerCombatAttackTest, PressesAreIgnoredOutsideTheAttackStatesAndAfterDeath) {
    Stand();
    // ATTACK is in the list because a press during the running attack is dropped, whereas one
    // during a punch or kick is queued.
    for (UNITSTATE s : {UNITSTATE::HIT, UNITSTATE::KNOCKDOWN, UNITSTATE::PICKUPITEM, UNITSTATE::ATTACK}) {
        state->currentState = s;
        Press("Punch");
        Press("Kick");
        EXPECT_EQ(State(), s) << ToString(s);
    }
    // Back in IDLE a press would normally punch, so the refusal below can only come from the
    // death.
    state->currentState = UNITSTATE::IDLE;
    combat->Death();
    Press("Punch");
    EXPECT_EQ(State(), UNITSTATE::IDLE);
}

TEST_F(PlayerCombatAttackTest, TheComboChangesAtRandomAtMostEveryTwoSecondsAndOnlyWhenIdle) {
    MakePlayer(Vector3::zero(), [&](PlayerCombat& c) {
        c.doUpdateComboRandomly = true;
        c.currentlyUnlockCombos = {0, 1};
        c.PunchCombos.push_back(Combo{"Other", 0, {Attack("Punch", 1, 4), Attack("Punch", 1, 5)}});
    });
    // The first change also has to wait out the two seconds, counted from the start of the clock.
    Step(150);  // 2.5 s
    combat->UpdateCurrentComboNumber();
    // The time of the change is what gets compared, because a random pick may return the combo
    // already in use and leave the index as it was.
    const float changed = combat->lastTimeComboChanged;
    EXPECT_NEAR(changed, Time::time(), 1e-4f);
    Step(60);
    combat->UpdateCurrentComboNumber();
    EXPECT_EQ(combat->lastTimeComboChanged, changed) << "1 s later: no change";
    // 60 + 75 frames are 2.25 s since the change, so the time limit has passed and the PUNCH state
    // alone holds the pending change back.
    Step(75);
    state->currentState = UNITSTATE::PUNCH;
    combat->UpdateCurrentComboNumberPending();
    Step(2);
    EXPECT_EQ(combat->lastTimeComboChanged, changed) << "a pending change waits while attacking";
    EXPECT_TRUE(combat->updateCurrentCombo);
    state->currentState = UNITSTATE::IDLE;
    // One frame in IDLE is enough: the update picks up the pending change by itself and clears the
    // flag.
    Step(1);
    EXPECT_FALSE(combat->updateCurrentCombo);
    EXPECT_GT(combat->lastTimeComboChanged, changed) << "applied once idle, more than 2 s later";
    EXPECT_TRUE(combat->currentCombatComboListIndex == 0 || combat->currentCombatComboListIndex == 1);
}
