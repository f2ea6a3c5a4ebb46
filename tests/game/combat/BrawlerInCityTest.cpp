// In the shipped gameplay scene: the player walks to the bat lying by the spawn point, takes it with
// "Use", and smashes the bin a few steps on with a swing; the bin gives way to its broken version.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/combat/pickups/BreakableObject.h"
#include "game/combat/pickups/WeaponPickup.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/ui/HandWeaponPanel.h"
#include "game/ui/PickupPrompt.h"
#include "tests/game/GameTest.h"

using namespace game;

class BrawlerInCityTest : public game_testing::GameTest {
protected:
    void TearDown() override {
        Input::SetAxis("Vertical", 0);
        Input::SetButton("Use", false);
        Input::SetButton("Punch", false);
        GameTest::TearDown();
    }
    void Press(const char* button) {
        Input::SetButton(button, true);
        Step();
        Input::SetButton(button, false);
        Step();
    }
};

TEST_F(BrawlerInCityTest, TakesTheBatAndSmashesABin) {
    ASSERT_TRUE(SceneManager::LoadScene("GamePlay")) << log;
    Step(2);  // the bat's spot puts it on the sidewalk in the frame after the level starts
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    ASSERT_NE(hub, nullptr);
    PlayerCombat* combat = hub->playerCombat.get();
    ASSERT_NE(combat, nullptr);
    GameObject* pickups = GameObject::Find("City/Pickups");
    ASSERT_NE(pickups, nullptr);
    WeaponPickup* bat = nullptr;
    for (WeaponPickup* p : pickups->GetComponentsInChildren<WeaponPickup>())
        if (p->weapon.weaponName == "Bat") bat = p;
    ASSERT_NE(bat, nullptr);
    Step(30);

    // Walk north up the sidewalk until the bat's zone reports it in range.
    for (int i = 0; i < 300 && combat->itemInRange.get() != bat->gameObject(); ++i) {
        Input::SetAxis("Vertical", 1);
        Step();
    }
    Input::SetAxis("Vertical", 0);
    ASSERT_EQ(combat->itemInRange.get(), bat->gameObject()) << "never reached the bat";
    Step(20);
    auto* prompt = FindObjectOfType<PickupPrompt>();
    auto* held = FindObjectOfType<HandWeaponPanel>();
    ASSERT_NE(prompt, nullptr);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(prompt->shown(), "G: pick up the bat") << "in reach, the prompt names the key and the weapon";
    ASSERT_TRUE(prompt->label);
    EXPECT_TRUE(prompt->label->gameObject()->activeInHierarchy());
    EXPECT_FALSE(held->panel->activeSelf()) << "nothing held yet";
    const Quaternion lying = bat->transform()->rotation();
    Press("Use");
    Step(30);
    ASSERT_NE(combat->GetCurrentWeapon(), nullptr) << log;
    EXPECT_EQ(combat->GetCurrentWeapon()->weaponName, "Bat");
    EXPECT_EQ(prompt->shown(), "") << "taken: the prompt goes";
    EXPECT_TRUE(held->panel->activeSelf()) << "the held bat shows on the HUD";
    EXPECT_EQ(held->nameText->text, "Bat");
    EXPECT_FLOAT_EQ(held->wear(), 1.0f);
    EXPECT_LT(Quaternion::Angle(lying, Quaternion::identity()), 0.5f) << "the bat's zone disc lay level";

    // The nearest bin ahead: stand just south of it, facing north, and swing.
    BreakableObject* bin = nullptr;
    const Vector3 at = hub->transform()->position();
    for (BreakableObject* b : FindObjectsOfType<BreakableObject>())
        if (b->gameObject()->name.rfind("Bin", 0) == 0 && b->transform()->position().z > at.z &&
            (!bin || Vector3::Distance(b->transform()->position(), at) <
                         Vector3::Distance(bin->transform()->position(), at)))
            bin = b;
    ASSERT_NE(bin, nullptr);
    Ref<BreakableObject> binRef = bin;
    const Vector3 spot = bin->transform()->position() + Vector3(0, 0.05f, -1.1f);
    hub->_rigidBody->SetPosition(spot);
    hub->transform()->SetPosition(spot);
    hub->transform()->SetRotation(Quaternion::identity());
    Step(30);
    const int uses = combat->GetCurrentWeapon()->timesToUse;
    Press("Punch");
    Step(60);
    EXPECT_FALSE(binRef) << "the swing did not break the bin\n" << log;
    EXPECT_NE(GameObject::Find("BinBroken(Clone)"), nullptr);
    ASSERT_NE(combat->GetCurrentWeapon(), nullptr);
    EXPECT_EQ(combat->GetCurrentWeapon()->timesToUse, uses - 1) << "a bat wears per hit";
    Step();
    EXPECT_FLOAT_EQ(held->wear(), static_cast<float>(uses - 1) / static_cast<float>(uses))
        << "the wear bar follows";
    EXPECT_EQ(held->usesText->text, std::to_string(uses - 1) + "/" + std::to_string(uses));
}
