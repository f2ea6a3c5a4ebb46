#pragma once
// The shooting range with every gun of the row owned: select a gun by its place in the row, set its
// stored count, hold inputs and step, checking after every frame that no count leaves its bounds.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "game/combat/guns/BulletCountController.h"
#include "game/combat/guns/PlayerGunsBaseInformation.h"
#include "game/combat/guns/WeaponSelector.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"
#include "tests/game/GameTest.h"

namespace guns_testing {

/// Places in the weapon row (gun number = place + 18).
enum Row {
    kPistol = 0,
    kFlamethrower = 3,
    kMolotov,
    kRemoteBomb,
    kRocketLauncher,
    kMachineGun,
    kMinigun,
    kRevolver,
    kShotgun,
    kSniper,
    kTwoBarrel,
    kRowSize
};

class GunsIITest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (int i = 0; i < kRowSize; ++i) game::PlayerPrefsHandler::UnlockGunWithID(18 + i);
        ASSERT_TRUE(engine::SceneManager::LoadScene("ShootingRange")) << log;
        Step();
        hub = game::PlayerCharacterScriptsContainer::Instance();
        ASSERT_NE(hub, nullptr);
        selector = hub->weaponSelector.get();
        ASSERT_NE(selector, nullptr);
        ASSERT_EQ(static_cast<int>(selector->Weapons.size()), kRowSize);
        selector->RecheckHaveWeaponsList();
        hub->playerAdvanceController->EnableShootingMode();
        Step(30);
    }
    void TearDown() override {
        engine::Input::Play(nullptr);
        for (const char* b : kButtons) engine::Input::SetButton(b, false);
        GameTest::TearDown();
    }
    /// Switches to the gun at `place` and returns it, drawn, as type T.
    template <class T>
    T* Select(int place) {
        Step(130);  // past the switch interval
        selector->SelectWeapon_Func(place);
        Step(40);
        auto* gun = dynamic_cast<T*>(selector->GetCurrentWeapon());
        EXPECT_NE(gun, nullptr) << "place " << place;
        if (gun) {
            EXPECT_TRUE(gun->gameObject()->activeInHierarchy());
        }
        return gun;
    }
    /// Sets the stored count of the gun's type and fills its clip from it.
    static void Load(game::PlayerGunsBaseInformation* gun, int stored, int inClip) {
        game::PlayerPrefsHandler::SetBackUpBullets(gun->bulletType, stored);
        gun->SetTempAmmo(inClip);
    }
    static int Stored(game::PlayerGunsBaseInformation* gun) {
        return game::PlayerPrefsHandler::GetBackUpBullets(gun->bulletType);
    }
    /// Steps `frames`, checking that the clip and the store never leave their bounds.
    void StepChecked(game::PlayerGunsBaseInformation* gun, int frames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            Step(1, dt);
            const int stored = Stored(gun);
            ASSERT_GE(stored, 0) << gun->gunName() << " frame " << i;
            ASSERT_GE(game::BulletCountController::Instance()->GetBulletsByType(gun->bulletType), 0);
            ASSERT_GE(gun->tempAmmo(), 0) << gun->gunName() << " frame " << i;
            ASSERT_LE(gun->tempAmmo(), std::max(gun->clipSize, 0)) << gun->gunName() << " frame " << i;
            ASSERT_LE(gun->tempAmmo(), stored) << gun->gunName() << ": the clip holds only stored rounds";
        }
    }
    void Hold(const char* button, bool down) { engine::Input::SetButton(button, down); }
    static constexpr const char* kButtons[] = {"Fire", "Fire1", "Aim", "Reload", "ThrowGrenade"};
    game::PlayerCharacterScriptsContainer* hub = nullptr;
    game::WeaponSelector* selector = nullptr;
};

}  // namespace guns_testing
