// Hit particles: one burst per active child system, its rate rounded half to even.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/combat/damage/ParticleEffectsController.h"
#include "tests/game/GameTest.h"

using namespace game;

// Plays a blood effect from a template with three child particle systems and counts the particles
// each child of the copy has emitted. The controller keeps the latest copy in tempInstantiated,
// which is how the test reaches it.
class ParticleEffectsControllerTest : public game_testing::GameTest {};

TEST_F(ParticleEffectsControllerTest, EachActiveChildSystemEmitsItsRoundedRateOnce) {
    auto* effectTemplate = new GameObject("BloodTemplate");
    // Kept inactive so that the template itself does not play while it is being built.
    effectTemplate->SetActive(false);
    // The two halves tell the rounding rules apart: 2.5 goes to 2 and 3.5 to 4, where rounding
    // halves up would give 3 and 4, and truncation 2 and 3.
    struct Child {
        const char* name;
        float rate;
        bool active;
        int expected;
    } children[] = {{"Half", 2.5f, true, 2}, {"ThreeHalf", 3.5f, true, 4}, {"Off", 5.0f, false, 0}};
    for (const Child& c : children) {
        auto* child = new GameObject(c.name);
        child->transform()->SetParent(effectTemplate->transform(), false);
        auto* system = child->AddComponent<ParticleSystem>();
        // With play on awake off, the particles counted come from the controller's burst.
        system->main.playOnAwake = false;
        system->emission.rateOverTime = c.rate;
        child->SetActive(c.active);
    }
    auto* controller = MakeWith<ParticleEffectsController>(
        "Enemy", [&](ParticleEffectsController& p) { p.bloodParticleEffect = effectTemplate; });
    controller->PlayBloodEffect(Vector3(1, 2, 3), Quaternion::identity(), Vector3::up());
    GameObject* made = controller->tempInstantiated.get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), controller->transform());
    // The position is in world space, even though the copy is parented to the controller.
    EXPECT_EQ(made->transform()->position(), Vector3(1, 2, 3));
    for (int i = 0; i < 3; ++i) {
        auto* system = made->transform()->GetChild(i)->GetComponent<ParticleSystem>();
        EXPECT_EQ(system->particleCount(), children[i].expected) << children[i].name;
    }
    // No template: nothing is made.
    controller->tempInstantiated = nullptr;
    controller->PlayDefendEffect(Vector3::zero(), Quaternion::identity(), Vector3::up());
    EXPECT_EQ(controller->tempInstantiated.get(), nullptr);
}
