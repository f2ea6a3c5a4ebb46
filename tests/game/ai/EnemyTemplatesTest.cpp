// The shipped enemy templates: each moves with the enemies' own animator, which has every parameter the
// enemy code sets and the trigger of every attack the template fights with; the bat fighter shows its bat
// and swings it; layer weights and the move's animator values. The player's animator has the finishing blow
// the stealth kill fires on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/state/HandWeaponsContainer.h"
#include "tests/game/ai/EnemyFixture.h"

using namespace game;

namespace {

// Each test loads a shipped template by its resource name and reads the components that the game
// code itself would use. The enemy tests place a live copy through Spawn and then either call the
// unit's methods directly or step frames until its own behaviour shows. The player's template is
// read without being placed. HasParameter links the two sides: names used by code or by attack
// data are looked up in the list of the loaded animator controller.
bool HasParameter(const AnimatorController& c, const std::string& name) {
    const auto& ps = c.parameters();
    return std::any_of(ps.begin(), ps.end(), [&name](const auto& p) { return p.name == name; });
}

class EnemyTemplatesTest : public game_testing::EnemyTest {
protected:
    // Returns null after recording a failure when the resource is missing, because a fatal gtest
    // assertion cannot be used in a function that returns a value. Callers therefore assert the
    // result before using it. The yaw of 180 degrees turns the unit to face down the z axis,
    // towards the origin from a positive z.
    EnemyAI* Spawn(const std::string& name, Vector3 at) {
        auto* original = Resources::Load<GameObject>(name);
        EXPECT_TRUE(original) << name;
        if (!original) return nullptr;
        GameObject* go = Object::Instantiate(original, at, Quaternion::Euler(0, 180, 0));
        return go->GetComponent<EnemyAI>();
    }
};

TEST_F(EnemyTemplatesTest, EveryTemplateHasAnAnimatorWithEveryParameterItsCodeSets) {
    const char* setByCode[] = {"Idle",           "MovementSpeed",     "Vertical",  "Horizontal",
                               "PunchIndex",     "CurrentComboIndex", "Hit",       "HitIndex",
                               "Evade",          "EvadeIndex",        "Defend",    "KnockDown_Up",
                               "KnockDown_Down", "KnockDown_End",     "GroundHit", "StandUp",
                               "StealthHit",     "StealthHitIndex",   "Death",     "CurrentComboIndexFloat"};
    for (const char* name : {"Enemies/Brawler", "Enemies/BatFighter"}) {
        SCOPED_TRACE(name);
        EnemyAI* u = Spawn(name, {0, 0, 5});
        ASSERT_TRUE(u);
        auto* animator = u->gameObject()->GetComponent<Animator>();
        ASSERT_TRUE(animator && animator->runtimeAnimatorController());
        const AnimatorController& c = *animator->runtimeAnimatorController();
        EXPECT_EQ(c.name, "Enemy");
        for (const char* p : setByCode) EXPECT_TRUE(HasParameter(c, p)) << p;
        // The braces hold pointers, so neither combo list is copied. An empty list adds no checks
        // here.
        for (const auto* combos : {&u->PunchCombos, &u->WeaponCombos})
            for (const Combo& combo : *combos)
                for (const DamageObject& blow : combo.hitsList) {
                    // Fatal, so that the trigger name is not read from a blow that has no damage
                    // data.
                    ASSERT_TRUE(blow.damageObject_DC) << combo.comboName;
                    EXPECT_TRUE(HasParameter(c, blow.animTrigger())) << blow.animTrigger();
                }
    }
}

TEST_F(EnemyTemplatesTest, LayerWeightsFollowTheLayersToEnableAndAreCheckedAgainWhenChanged) {
    EnemyAI* u = Spawn("Enemies/Brawler", {0, 0, 5});
    ASSERT_TRUE(u);
    auto* animator = u->gameObject()->GetComponent<Animator>();
    ASSERT_GE(animator->layerCount(), 2);
    // Half weight is neither off nor fully on, so the change to 0 can be seen. The first call
    // corrects the layer and leaves the flag false; the second finds nothing to correct and sets
    // it.
    animator->SetLayerWeight(1, 0.5f);
    u->AnimationLayerSetter();
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
    EXPECT_FALSE(u->layerWeightSetted) << "a layer had to be corrected: checked again next time";
    u->AnimationLayerSetter();
    EXPECT_TRUE(u->layerWeightSetted);
    // The flag is cleared by hand along with the new list, so the next call looks at the layers
    // again. Raising layer 1 from 0 to 1 leaves the flag set within that same call, unlike the
    // lowering above.
    u->layerWeightSetted = false;
    u->layersToEnable = {1};
    u->AnimationLayerSetter();
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);
    EXPECT_TRUE(u->layerWeightSetted);
}

TEST_F(EnemyTemplatesTest, MovingSetsTheAnimatorsMoveInTheUnitsOwnFrame) {
    auto* ground = new GameObject("Ground");
    // The box is 1 m thick and centred at -0.5, so its top lies at height 0, where the unit
    // stands.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = Vector3(40, 1, 40);
    ground->layer = LayerMask::NameToLayer("Environment");  // what the template's probes take for ground
    EnemyAI* u = Spawn("Enemies/Brawler", {0, 0, 5});
    ASSERT_TRUE(u);
    u->SetEnemyState(UNITSTATE::WALK);
    auto* animator = u->gameObject()->GetComponent<Animator>();
    struct Case {
        const char* what;
        // A pointer to member lets one loop run all three moves on the same unit.
        void (EnemyActions::*move)();
        float horizontal, vertical;
    };
    for (Case c :
         {Case{"back", &EnemyActions::MoveBack, 0, -1}, Case{"right", &EnemyActions::MoveRight, 1, 0},
          Case{"left", &EnemyActions::MoveLeft, -1, 0}}) {
        SCOPED_TRACE(c.what);
        (u->*c.move)();
        // The unit was spawned turned by 180 degrees, so world axes would flip the signs: a move
        // to its right must read 1, not -1.
        EXPECT_NEAR(animator->GetFloat("Horizontal"), c.horizontal, 1e-4f);
        EXPECT_NEAR(animator->GetFloat("Vertical"), c.vertical, 1e-4f);
        EXPECT_GT(animator->GetFloat("MovementSpeed"), 0.1f);
    }
}

TEST_F(EnemyTemplatesTest, ThePlayersAnimatorHasTheStealthKillsFinishingBlow) {
    auto* original = Resources::Load<GameObject>("Player/PlaceholderPlayer");
    ASSERT_TRUE(original);
    const auto* animator = original->GetComponent<Animator>();
    ASSERT_TRUE(animator && animator->runtimeAnimatorController());
    for (const char* p : {"StealthAttack", "StealthAttackIndex"})
        EXPECT_TRUE(HasParameter(*animator->runtimeAnimatorController(), p)) << p;
}

TEST_F(EnemyTemplatesTest, TheBatFighterShowsItsBatAndSwingsIt) {
    auto* ground = new GameObject("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = Vector3(40, 1, 40);
    EnemyAI* u = Spawn("Enemies/BatFighter", {0, 0, 1.2f});
    ASSERT_TRUE(u);
    u->target = player;
    Step(2);
    ASSERT_TRUE(u->combatWeaponAttackFlag);
    ASSERT_FALSE(u->WeaponCombos.empty());
    auto* weapons = u->gameObject()->GetComponent<HandWeaponsContainer>();
    ASSERT_TRUE(weapons);
    // Fatal, as the next check reads entry 0.
    ASSERT_EQ(weapons->handWeaponsList.size(), 1u);
    EXPECT_TRUE(weapons->handWeaponsList[0]->activeSelf()) << "the bat is in the hand";
    auto* animator = u->gameObject()->GetComponent<Animator>();
    bool swung = false;
    // The state is sampled after every single frame and the loop ends at the first swing. A unit
    // that has not swung within 900 frames fails the test.
    for (int frame = 0; frame < 900 && !swung; ++frame) {
        Step(1);
        // Either swing state counts, since the test does not fix which one the unit picks.
        swung = animator->GetCurrentAnimatorStateInfo(0).IsName("Attack.WeaponSwing1") ||
                animator->GetCurrentAnimatorStateInfo(0).IsName("Attack.WeaponSwing2");
    }
    EXPECT_TRUE(swung);
    EXPECT_TRUE(u->lastAttack.isWeaponAttack());
}

}  // namespace
