// The enemy's decisions: distance bands, the walk each tactic asks for (out of attack range; a target
// that comes within it is attacked whatever the tactic), attacking in range, spotting the
// target (which asks the enemy manager for a role), and values varied from the authored ones at each
// initialisation so a reused unit does not drift; the waypoint route without a target, and random names.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/characters/WayPointGroup.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/ai/enemies/EnemyManager.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/state/AICharacterScriptsContainer.h"
#include "tests/game/ai/EnemyFixture.h"

using namespace game;

// Walker() builds a unit that can really move and strike, for tests that run over many frames. The
// base fixture's Unit() serves the tests that call the unit's methods directly.
class EnemyAITest : public game_testing::EnemyTest {
protected:
    /// A walking fighter on a floor, its target the player at the origin.
    EnemyAI* Walker(Vector3 at) {
        // The floor is made once and shared by later walkers. Its centre lies half its height
        // below zero, so its top is at y = 0. A test that sets `floor` beforehand keeps its own
        // ground.
        if (!floor) {
            floor = new GameObject("Floor");
            floor->transform()->SetPosition({0, -0.5f, 0});
            floor->AddComponent<BoxCollider>()->size = Vector3(60, 1, 60);
        }
        auto* go = new GameObject("Walker");
        // The object stays inactive while its parts and fields are filled in, so the unit first
        // becomes active with its target and combo in place.
        go->SetActive(false);
        go->transform()->SetPosition(at);
        go->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeRotation;
        go->AddComponent<CapsuleCollider>()->center = Vector3(0, 1, 0);
        go->AddComponent<UnitState>();
        auto* u = go->AddComponent<EnemyAI>();
        // Without random variation the unit keeps its authored ranges and speed, which lets the
        // tests compare distances against them.
        u->randomizeValues = false;
        u->target = player;
        // A blow holds a plain pointer to its description, so the fixture owns the descriptions
        // and keeps them alive for the whole test. Each one is a separate heap object and stays
        // put when the vector grows.
        auto& dc = descriptions.emplace_back(std::make_unique<DamageObject_DC>());
        dc->animTrigger = "Punch";
        dc->duration = 0.4f;
        DamageObject blow;
        blow.damageObject_DC = dc.get();
        u->PunchCombos.push_back({"Punches", 0, {blow, blow}});
        go->SetActive(true);
        return u;
    }
    // Measured from the world origin with height ignored, so it is the distance to the player only
    // while the player stands there.
    float GroundDistance(const EnemyAI* u) const {
        Vector3 d = u->transform()->position();
        return Vector2(d.x, d.z).magnitude();
    }
    GameObject* floor = nullptr;
    std::vector<std::unique_ptr<DamageObject_DC>> descriptions;
};

// The attack range includes its limit, so 1.4 still attacks. The outer limits belong to the
// farther band: 3.0 is already mid range and 4.5 already far, while 2.5 is close and 4.4 is mid.
// No target at all counts as far.
TEST_F(EnemyAITest, DistanceBandsFollowTheRanges) {
    EnemyAI* u = Unit("U", {0, 0, 0});
    u->attackRangeDistance = 1.4f;
    u->closeRangeDistance = 2.0f;
    u->midRangeDistance = 3.0f;
    u->farRangeDistance = 4.5f;
    auto* t = new GameObject("T");
    struct Case {
        float at;
        RANGE band;
    };
    for (Case c :
         {Case{1.0f, RANGE::ATTACKRANGE}, Case{1.4f, RANGE::ATTACKRANGE}, Case{2.5f, RANGE::CLOSERANGE},
          Case{3.0f, RANGE::MIDRANGE}, Case{4.4f, RANGE::MIDRANGE}, Case{4.5f, RANGE::FARRANGE}}) {
        SCOPED_TRACE(c.at);
        t->transform()->SetPosition({0, 7, c.at});  // height does not count
        EXPECT_EQ(u->GetDistanceToTarget(t), c.band);
        EXPECT_NEAR(u->distance, c.at, 1e-4f);
    }
    EXPECT_EQ(u->GetDistanceToTarget(nullptr), RANGE::FARRANGE);
}

TEST_F(EnemyAITest, SpottingTheTargetAsksForARoleAndAnEngagedUnitClosesInAndAttacks) {
    EnemyAI* u = Walker({0, 0, 6});
    Step(2);
    EXPECT_TRUE(u->targetSpotted);
    EXPECT_EQ(u->enemyTactic, ENEMYTACTIC::ENGAGE);
    ASSERT_EQ(EnemyManager::enemiesAttackingPlayer.size(), 1u);
    bool attacked = false;
    // The loop allows up to ten seconds and ends on the first attacking frame, so the distance
    // checked below is the one at which the attack began.
    for (int i = 0; i < 600 && !attacked; ++i) {
        Step(1);
        attacked = u->enemyState() == UNITSTATE::ATTACK;
    }
    EXPECT_TRUE(attacked);
    EXPECT_LE(GroundDistance(u), u->attackRangeDistance + 0.1f);
}

TEST_F(EnemyAITest, DistanceKeepersHoldTheirBandAndNeverCloseIn) {
    struct Case {
        ENEMYTACTIC tactic;
        float from;
    };
    for (Case c : {Case{ENEMYTACTIC::KEEPMEDIUMDISTANCE, 8.0f}, Case{ENEMYTACTIC::KEEPCLOSEDISTANCE, 8.0f},
                   Case{ENEMYTACTIC::KEEPFARDISTANCE, 2.5f}}) {
        // The trace number joins tactic and start: the tactic times 100, plus the start distance
        // cut to a whole number, so 2.5 adds 2.
        SCOPED_TRACE(static_cast<int>(c.tactic) * 100 + static_cast<int>(c.from));
        // Clears the manager's static state, so a role given to the unit of the previous case does
        // not affect the role of this one.
        EnemyManager::ResetRun();
        EnemyAI* u = Walker({0, 0, c.from});
        Step(2);
        // Spotting the target brings a role from the manager within the first two steps. The
        // tactic is set after that, or the role would replace it.
        u->enemyTactic = c.tactic;
        const float keep = c.tactic == ENEMYTACTIC::KEEPMEDIUMDISTANCE  ? u->midRangeDistance
                           : c.tactic == ENEMYTACTIC::KEEPCLOSEDISTANCE ? u->closeRangeDistance
                                                                        : u->farRangeDistance;
        for (int i = 0; i < 600; ++i) {
            Step(1);
            ASSERT_NE(u->enemyState(), UNITSTATE::ATTACK);
        }
        // The starts at 8 m test walking in, and the far keeper's start at 2.5 m tests backing
        // away. The inner side allows the unit's own margin plus 0.1 m, the outer side 0.3 m.
        EXPECT_GE(GroundDistance(u), keep - u->RangeMarging - 0.1f);
        EXPECT_LE(GroundDistance(u), keep + 0.3f);
        Object::DestroyImmediate(u->gameObject());
    }
}

TEST_F(EnemyAITest, ReinitialisingAPooledUnitDoesNotDriftItsValues) {
    // Created without initialisation, so that variation is already switched on at the first
    // Init().
    EnemyAI* u = Unit("U", {0, 0, 0}, /*init=*/false);
    u->randomizeValues = true;
    for (int i = 0; i < 50; ++i) {
        // Each Init() must vary the authored value and not the last result. Walk speed 1.95 with
        // 20 percent either way stays within 1.56 to 2.34; building on earlier draws, two high
        // ones would already give about 2.81.
        u->Init();
        EXPECT_GE(u->walkSpeed, 1.95f * 0.8f - 1e-4f);
        EXPECT_LE(u->walkSpeed, 1.95f * 1.2f + 1e-4f);
        EXPECT_LE(u->farRangeDistance, 4.5f + 1.3f + 1e-4f);
        EXPECT_GE(u->closeRangeDistance, 2.0f - 1e-4f);
        EXPECT_NEAR(u->attackRangeDistance, 1.4f, 1e-4f);  // a fighter does not spread its attack range
    }
}

TEST_F(EnemyAITest, AWalkStopsAtADropAheadWhicheverWayTheUnitGoes) {
    // A platform 6 m long along z ends at z = 3; the target stands beyond the drop.
    struct Case {
        Vector3 start, edgeAxis;
    };
    // The same drop is tried along z and along x, so a check that looks ahead along one fixed
    // world axis would fail one of the cases.
    for (Case c : {Case{{0, 0, 0}, {0, 0, 1}}, Case{{0, 0, 0}, {1, 0, 0}}}) {
        SCOPED_TRACE(c.edgeAxis.x);
        EnemyManager::ResetRun();
        auto* platform = new GameObject("Platform");
        platform->transform()->SetPosition({0, -0.5f, 0});
        platform->AddComponent<BoxCollider>()->size =
            c.edgeAxis.x > 0 ? Vector3(6, 1, 40) : Vector3(40, 1, 6);
        // Walker() makes its wide floor only when `floor` is null. With that floor in place there
        // would be no drop to stop at.
        floor = platform;  // no wide floor for this case
        EnemyAI* u = Walker(c.start);
        // The target is 8 m out along the tested axis and 3 m down, 5 m past the edge, so the
        // straight way to it leads over the drop. The sight distance of 20 is enough to see it
        // from the start.
        player->transform()->SetPosition(c.edgeAxis * 8.0f + Vector3(0, -3, 0));
        u->sightDistance = 20;
        // Blocked at the edge it wanders back and comes again; it never goes over.
        float along = 0.0f;
        for (int i = 0; i < 600; ++i) {
            Step(1);
            // Keeps the farthest point reached over the ten seconds, since the unit may have
            // wandered back by the last frame.
            along = std::max(along, Vector3::Dot(u->transform()->position(), c.edgeAxis));
        }
        EXPECT_GT(along, 1.5f) << "it walked towards the target";
        EXPECT_LT(along, 3.0f) << "it stopped at the drop";
        EXPECT_GT(u->transform()->position().y, -0.2f) << "it did not fall";
        Object::DestroyImmediate(u->gameObject());
        Object::DestroyImmediate(platform);
        // The platform is destroyed, so the pointer is cleared and does not refer to a dead
        // object.
        floor = nullptr;
    }
}

TEST_F(EnemyAITest, BetweenCombosAnAttackerStepsBackAndSidewaysThenComesAgain) {
    EnemyAI* u = Walker({0, 0, 1.2f});
    u->comboAttackInterval = 6.0f;
    // Walker() gives two blows; cutting the list to one makes the pause between combos follow each
    // attack.
    u->PunchCombos[0].hitsList.resize(1);  // one-blow combos: every attack ends the combo
    Step(2);
    int attacks = 0;
    bool wandered = false;
    float farthest = 0.0f;
    UNITSTATE last = u->enemyState();
    for (int i = 0; i < 60 * 14; ++i) {
        Step(1);
        const UNITSTATE s = u->enemyState();
        // Counts entries into the attack state, not frames spent in it. An attack already under
        // way when the loop starts is not counted.
        if (s == UNITSTATE::ATTACK && last != UNITSTATE::ATTACK) ++attacks;
        last = s;
        wandered = wandered || u->isWanderingBeforeNextAttack;
        // Sampled from the first counted attack until the second, so the step back is measured
        // between the two and not on some later retreat.
        if (attacks == 1) farthest = std::max(farthest, GroundDistance(u));
    }
    EXPECT_TRUE(wandered);
    EXPECT_GT(farthest, u->attackRangeDistance + 1.0f) << "it stepped back between combos";
    EXPECT_GE(attacks, 2) << "and came back to attack again";
}

TEST_F(EnemyAITest, WithoutATargetAUnitWalksItsRoutePausingAtEachWaypoint) {
    EnemyAI* u = Walker({0, 0, 0});
    u->target = nullptr;
    // Index 1 is the waypoint at (4, 0, 4). The straight way there from the origin passes about
    // 2.8 m from the other one, well outside the 0.45 m that counts as reached, so the order
    // cannot be mixed up by chance.
    u->firstWayPointIndex = 1;
    auto* routeObject = new GameObject("Route");
    auto* route = routeObject->AddComponent<WayPointGroup>();
    const Vector3 at[2] = {{0, 0, 4}, {4, 0, 4}};
    for (Vector3 p : at) {
        auto* point = new GameObject("WayPoint");
        point->transform()->SetPosition(p);
        route->wayPoints.emplace_back(point->transform());
    }
    u->gameObject()->AddComponent<AICharacterScriptsContainer>()->wayPointGroup = route;

    // The order the waypoints are reached in, and the longest stay at one.
    std::vector<int> reached;
    int stay = 0, longestStay = 0;
    Vector3 last = u->transform()->position();
    for (int frame = 0; frame < 60 * 16; ++frame) {
        Step(1);
        const Vector3 p = u->transform()->position();
        // Counts frames in a row with practically no movement and restarts on any real step. At 60
        // frames a second, the accepted 100 to 139 frames are about 1.7 to 2.3 seconds.
        stay = (p - last).magnitude() < 1e-4f ? stay + 1 : 0;
        longestStay = std::max(longestStay, stay);
        last = p;
        for (int i = 0; i < 2; ++i)
            if (Vector2(p.x - at[i].x, p.z - at[i].z).magnitude() < 0.45f &&
                (reached.empty() || reached.back() != i))
                reached.push_back(i);
    }
    ASSERT_GE(reached.size(), 3u);
    EXPECT_EQ(reached[0], 1) << "the first waypoint is the one set";
    EXPECT_EQ(reached[1], 0);
    EXPECT_EQ(reached[2], 1) << "and the route loops";
    EXPECT_GE(longestStay, 100) << "about two seconds at a waypoint";
    EXPECT_LT(longestStay, 140);

    // A blow's reaction (or a stealth kill) is not walked over: the route waits until the unit is idle.
    for (UNITSTATE held : {UNITSTATE::HIT, UNITSTATE::DEATH}) {
        u->SetEnemyState(held);
        // Setting the state does not stand in for the whole reaction, so the leftover walking
        // speed is cleared by hand. Any movement after this would come from the route.
        u->SetVelocity(Vector3::zero());  // as the blow's reaction stops the body
        Step(2);
        const Vector3 before = u->transform()->position();
        const Quaternion facing = u->transform()->rotation();
        Step(10);
        EXPECT_EQ(u->enemyState(), held);
        EXPECT_LT((u->transform()->position() - before).magnitude(), 0.05f);
        // The absolute value is taken because a quaternion and its negative are the same rotation.
        // A result above 0.9999 means a turn of less than about two degrees.
        EXPECT_GT(std::abs(Quaternion::Dot(u->transform()->rotation(), facing)), 0.9999f) << "nor turned";
    }
    // Back to idle, the state in which the route may go on; otherwise the unit would still be held
    // in the death state during the next check.
    u->SetEnemyState(UNITSTATE::IDLE);

    // A route whose waypoints are all gone: the unit stands ready.
    for (auto& p : route->wayPoints) Object::DestroyImmediate(p->gameObject());
    Step(5);
    EXPECT_EQ(u->enemyState(), UNITSTATE::IDLE);
    const Vector3 still = u->transform()->position();
    Step(30);
    EXPECT_LT((u->transform()->position() - still).magnitude(), 0.05f);
}

TEST_F(EnemyAITest, ARandomNameIsANonEmptyLineOfTheList) {
    struct Case {
        const char* text;  ///< the list's text; null: no list
        const char* name;  ///< the name every draw gives
    };
    // Blank lines and carriage returns must not be drawn as names: the second list has several
    // line ends but one usable name. A missing list and a list of blank lines both give an empty
    // name.
    for (Case c : {Case{nullptr, ""}, Case{"\r\n\nRazor\r\n\r\n", "Razor"}, Case{"Knuckles", "Knuckles"},
                   Case{"\n\r\n\n", ""}}) {
        SCOPED_TRACE(c.text ? c.text : "no list");
        std::unique_ptr<TextAsset> list = c.text ? TextAsset::FromText("Names", c.text) : nullptr;
        EnemyAI* u = Unit("Named", {0, 0, 0}, false);
        u->pickARandomName = true;
        u->enemyNamesList = list.get();
        // The draw is random, so it is repeated to give a wrongly accepted blank line more chances
        // to show up.
        for (int i = 0; i < 3; ++i) {
            u->Init();
            EXPECT_EQ(u->enemyName, c.name);
        }
        Object::DestroyImmediate(u->gameObject());
    }
    // Names from the shipped list, different units drawing different ones.
    auto* shipped = Resources::Load<TextAsset>("Enemies/EnemyNames");
    ASSERT_TRUE(shipped);
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        EnemyAI* u = Unit("Named", {0, 0, 0}, false);
        u->pickARandomName = true;
        u->enemyNamesList = shipped;
        u->Init();
        EXPECT_FALSE(u->enemyName.empty());
        EXPECT_EQ(u->enemyName.find_first_of("\r\n"), std::string::npos);
        names.insert(u->enemyName);
    }
    // Twenty random draws may repeat names, so the test asks for at least four different ones and
    // not for twenty.
    EXPECT_GT(names.size(), 3u);
}

TEST_F(EnemyAITest, ADeadUnitLeavesTheEnemyLayerAndARevivedOneFightsAgain) {
    EnemyAI* u = Unit("Pooled", {0, 0, 3});
    u->gameObject()->layer = LayerMask::NameToLayer("Enemy");
    // Death moves the unit to the Environment layer and takes it off the manager's list. Init()
    // has to undo both and also restore the idle state, the living flag and the AI, or a reused
    // unit would stay out of the fight.
    u->Death();
    EXPECT_EQ(u->gameObject()->layer, LayerMask::NameToLayer("Environment"));
    EXPECT_EQ(u->enemyState(), UNITSTATE::DEATH);
    EXPECT_FALSE(game_testing::In(EnemyManager::enemyList, u->gameObject()));
    u->Init();
    EXPECT_EQ(u->gameObject()->layer, LayerMask::NameToLayer("Enemy"));
    EXPECT_EQ(u->enemyState(), UNITSTATE::IDLE);
    EXPECT_FALSE(u->unitDead());
    EXPECT_TRUE(u->enableAI);
    EXPECT_TRUE(game_testing::In(EnemyManager::enemyList, u->gameObject()));
    // Its blows can be widened to other enemies and breakables at each start.
    u->HitLayerMask = LayerMask::GetMask({"Player"});
    u->canHitEnemies = true;
    u->canHitDestroyableObjects = true;
    u->Init();
    EXPECT_EQ(u->HitLayerMask, LayerMask::GetMask({"Player", "Enemy", "DestroyableObject"}));
}
