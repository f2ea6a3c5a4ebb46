// The shipped player, attack records and animator in the training yard: scripted input walks the player up
// to the dummy, lands the three-punch combo and a kick through the clips' hit frames and the attack states'
// Ready, and the end-state report shows the dummy's health down by exactly those records' damage.
#include <gtest/gtest.h>

#include <memory>

#include "app/ReportHooks.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/combat/damage/DamageTextController.h"
#include "game/combat/damage/DamageTextSingle.h"
#include "game/combat/damage/ParticleEffectsController.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/combat/melee/UnitState.h"
#include "game/combat/pickups/TargetDummy.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "tests/game/GameTest.h"

using namespace game;

class PlayerCombatSceneTest : public game_testing::GameTest {
protected:
    void TearDown() override {
        Input::Play(nullptr);
        GameTest::TearDown();
    }
};

TEST_F(PlayerCombatSceneTest, WalksUpToTheDummyAndLandsAThreeHitComboAndAKick) {
    ASSERT_TRUE(SceneManager::LoadScene("MeleeTraining")) << log;
    ScriptedInput script;
    std::vector<std::string> errors;
    ASSERT_TRUE(
        ScriptedInput::LoadFile(game_testing::GameFixturesDir() + "/melee-combo.json", script, errors))
        << (errors.empty() ? "" : errors[0]);
    Input::Play(std::make_shared<ScriptedInputPlayer>(script));
    Step();
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->playerCombat.get(), nullptr);
    PlayerCombat* combat = hub->playerCombat.get();
    auto* dummy = FindObjectOfType<TargetDummy>();
    ASSERT_NE(dummy, nullptr);
    const float startZ = hub->transform()->position().z;

    // What the scripted presses should play: the first punch combo in order, then the first kick.
    ASSERT_GE(combat->PunchCombos.size(), 1u);
    ASSERT_GE(combat->PunchCombos[0].hitsList.size(), 3u);
    ASSERT_GE(combat->KickCombo.size(), 1u);
    std::vector<const DamageObject_DC*> expected;
    int expectedDamage = 0;
    for (int i = 0; i < 3; ++i) {
        expected.push_back(combat->PunchCombos[0].hitsList[i].damageObject_DC.get());
        expectedDamage += combat->PunchCombos[0].hitsList[i].damage();
    }
    expected.push_back(combat->KickCombo[0].damageObject_DC.get());
    expectedDamage += combat->KickCombo[0].damage();

    std::vector<const DamageObject_DC*> played;  // each attack started, in order
    float started = combat->LastAttackTime();
    int hitsSeen = 0;
    std::vector<std::string> shownTexts;
    int sparks = 0;
    auto* effects = dummy->GetComponent<ParticleEffectsController>();
    ASSERT_NE(effects, nullptr);
    auto* texts = DamageTextController::Instance();
    ASSERT_NE(texts, nullptr) << "the training yard has the floating texts";
    for (int i = 0; i < 60 * 6; ++i) {
        Step();
        if (combat->LastAttackTime() != started) {
            started = combat->LastAttackTime();
            played.push_back(combat->lastAttack.damageObject_DC.get());
        }
        if (dummy->hitsTaken == hitsSeen) continue;
        hitsSeen = dummy->hitsTaken;
        if (effects->tempParticleEffect && effects->tempParticleEffect->particleCount() > 0) ++sparks;
        effects->tempParticleEffect = nullptr;
        // At the hit frame the body stands within a limb's reach of the dummy's near side, so the blow
        // lands on it on screen rather than in the air before it.
        const Vector3 p = hub->transform()->position();
        const Vector3 near = dummy->GetComponent<Collider>()->ClosestPointOnBounds(p);
        const float gap = Vector3(near.x - p.x, 0, near.z - p.z).magnitude();
        EXPECT_LE(gap, combat->footReach + 0.05f) << "blow " << hitsSeen;
        for (auto& ref : texts->damagedTexts)
            if (ref && ref->gameObject()->activeSelf() && ref->textComponent)
                shownTexts.push_back(ref->textComponent->text);
        Step(3);
        EXPECT_GT(std::abs(dummy->Sway()), 0.5f) << "blow " << hitsSeen << ": the dummy flinches";
    }
    EXPECT_EQ(played, expected);
    ASSERT_FALSE(shownTexts.empty());
    EXPECT_EQ(shownTexts.front(), "-" + std::to_string(expected[0]->damage))
        << "the first blow's damage floats up";
    EXPECT_EQ(sparks, 4) << "every hit burst its spark effect";
    EXPECT_GT(hub->transform()->position().z - startZ, 2.0f) << "walked up to the dummy";
    EXPECT_EQ(dummy->hitsTaken, 4);

    const auto& hooks = app::ReportHooks::All();
    ASSERT_TRUE(hooks.count("dummies"));
    const nlohmann::json dummies = hooks.at("dummies")();
    ASSERT_EQ(dummies.size(), 1u);
    EXPECT_EQ(dummies[0]["max"].get<int>() - dummies[0]["health"].get<int>(), expectedDamage);
    EXPECT_EQ(dummies[0]["hits"].get<int>(), 4);
    EXPECT_EQ(hooks.at("player.state")().get<std::string>(), "TPCombatMode IDLE grounded");
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(PlayerCombatSceneTest, EveryGroundAttackOfThePlayerPlaysAStateThatHitsAndReportsReady) {
    // Each ground record's trigger (and index) leads from any state to an attack state whose clip calls
    // Check4Hit on a dummy in front and which reports Ready within the record's duration.
    ASSERT_TRUE(SceneManager::LoadScene("MeleeTraining")) << log;
    Step();
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    ASSERT_NE(hub, nullptr);
    PlayerCombat* combat = hub->playerCombat.get();
    auto* dummy = FindObjectOfType<TargetDummy>();
    ASSERT_NE(dummy, nullptr);
    const Vector3 stand(0, 0.05f, 2.8f);
    UnitState* state = hub->unitState.get();
    std::vector<DamageObject> records = combat->KickCombo;
    for (const Combo& c : combat->PunchCombos)
        records.insert(records.end(), c.hitsList.begin(), c.hitsList.end());
    for (const DamageObject* r : {&combat->GroundPunchData, &combat->GroundKickData, &combat->RunningPunch})
        records.push_back(*r);
    for (const DamageObject& r : records) {
        ASSERT_NE(r.damageObject_DC.get(), nullptr);
        const std::string what = r.damageObject_DC->name;
        EXPECT_FALSE(r.animTrigger().empty()) << what;
        EXPECT_GT(r.damage(), 0) << what;
        hub->_rigidBody->SetPosition(stand);
        hub->transform()->SetPosition(stand);
        Step(30);
        ASSERT_EQ(state->currentState, UNITSTATE::IDLE) << what;
        const int hits = dummy->hitsTaken;
        combat->doAttack(r, r.stateToAssign(), "Punch", false);
        const float start = Time::time();
        while (Time::time() - start < r.duration() + 0.5f && state->currentState != UNITSTATE::IDLE) Step();
        EXPECT_EQ(state->currentState, UNITSTATE::IDLE) << what << ": the attack state reported Ready";
        EXPECT_LE(Time::time() - start, r.duration() + 0.05f) << what << ": within the record's duration";
        EXPECT_EQ(dummy->hitsTaken, hits + 1) << what << ": its hit frame reached the dummy";
    }

    // A hand weapon's swing plays the weapon state by its trigger, with its own hit frame and Ready.
    DamageObject_DC swing;
    swing.animTrigger = "WeaponSwing";
    swing.damage = 9;
    swing.duration = 0.6f;
    swing.CollSize = 1.0f;
    swing.collDistance = 0.9f;
    swing.collHeight = 1.2f;
    Weapon bat;
    bat.weaponName = "Bat";
    bat.timesToUse = 10;
    bat.damageObject.damageObject_DC = &swing;
    combat->equipWeapon(bat);
    const int hits = dummy->hitsTaken;
    combat->UseWeapon();
    ASSERT_EQ(state->currentState, UNITSTATE::USEWEAPON);
    const float start = Time::time();
    while (Time::time() - start < 1.5f && state->currentState != UNITSTATE::IDLE) Step();
    EXPECT_EQ(state->currentState, UNITSTATE::IDLE) << "the swing reported Ready";
    EXPECT_EQ(dummy->hitsTaken, hits + 1) << "the swing's hit frame reached the dummy";
    combat->UnEquipWeapon();
    EXPECT_EQ(Log::errorCount(), 0) << log;
}
