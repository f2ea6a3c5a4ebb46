// The small pieces around boarding: the drive button's restriction, the bike body's lean, the traffic /
// player switch of a car's parts, the car fitting step and the hand target copier.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_Axle.h"
#include "engine/packages/vehicle_physics/Torvo_Axles.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "game/core/state/CurrentPlayerStruct.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/DriveVehicleButtonRestrictions.h"
#include "game/vehicles/IKTransformCopierHelper.h"
#include "game/vehicles/Torvo_BikeControls.h"
#include "game/vehicles/TwoWheelerHandReferences.h"
#include "game/vehicles/VehicleAdvanceController.h"
#include "game/vehicles/VehicleCreatorSupporter.h"
#include "tests/game/GameTest.h"

using namespace engine;

namespace {

// Drives small vehicle components directly on objects built in code, and the handover between two
// car controllers on a sedan loaded from resources. Each test sets the fields or state a component
// reads, calls its methods or activates its object, then checks what changed on the objects around
// it. Where a component works on activation, the state has to be in place first. The car test runs
// its steps in order on one car, so its later checks build on the earlier switches.
class VehicleParts : public game_testing::GameTest {};

TEST_F(VehicleParts, TheDriveButtonStaysOnlyOnFootInCombatOrShootingMode) {
    auto* container = MakeWith<game::GameObjectsContainer>("Managers", [](auto&) {});
    ASSERT_NE(container->CurrentPlayer(), nullptr);
    struct Case {
        game::CurrentPlayerStateEnum state;
        bool shown;
    };
    for (const Case c : {Case{game::CurrentPlayerStateEnum::TPCombatMode, true},
                         Case{game::CurrentPlayerStateEnum::TPShootingMode, true},
                         Case{game::CurrentPlayerStateEnum::Driving, false},
                         Case{game::CurrentPlayerStateEnum::Swimming, false}}) {
        // The state is set before the button exists, because the restriction reads it when the
        // button's object is activated further down.
        container->CurrentPlayer()->SetState(c.state);
        auto* button = new GameObject("DriveButton");
        // The object is switched off while the component is added, so the activation below is the
        // moment under test. A restricted state shows as the button's own active flag being false
        // again afterwards.
        button->SetActive(false);
        button->AddComponent<game::DriveVehicleButtonRestrictions>();
        button->SetActive(true);
        EXPECT_EQ(button->activeSelf(), c.shown) << game::ToString(c.state);
    }
}

TEST_F(VehicleParts, TheBikeLeansByItsSpeedAndNotAtAStandstill) {
    auto* bike = new GameObject("Bike");
    auto* body = new GameObject("MainBody");
    body->transform()->SetParent(bike->transform(), false);
    auto* lean = bike->AddComponent<game::Torvo_BikeControls>();
    lean->MainBody = body->transform();
    // Two seconds of 60 Hz frames with full steering and a speed of zero. The steering may build
    // up during this time, but the rotation has to stay at zero.
    for (int i = 0; i < 120; ++i) lean->Lean(1.0f, 30.0f, 0.0f, 1.0f / 60.0f);
    EXPECT_NEAR(lean->MotorRotation, 0.0f, 1e-3f) << "no lean standing still";
    // Ten more seconds at 120 give the smoothed steering time to settle. A steer of +1 with an
    // angle of 30 ends at -30, so the lean has the opposite sign to the input.
    for (int i = 0; i < 600; ++i) lean->Lean(1.0f, 30.0f, 120.0f, 1.0f / 60.0f);
    EXPECT_NEAR(lean->steer2, -30.0f, 0.05f);
    EXPECT_NEAR(lean->MotorRotation, -30.0f * lean->maxTurn, 0.1f) << "full lean from 100 km/h";
}

TEST_F(VehicleParts, ACarSwitchedToTrafficAndBackGetsEveryPlayerPartBackAndTheFittingStepIsRepeatable) {
    GameObject* car = Object::Instantiate(Resources::Load<GameObject>("Vehicles/CityTrafficSedan"),
                                          Vector3(0, 0.3f, 0), Quaternion::identity());
    ASSERT_NE(car, nullptr) << log;
    auto* handover = car->AddComponent<game::VehicleAdvanceController>();
    auto* torvo = car->GetComponent<Torvo_CarController>();
    auto* kelp = car->GetComponent<Kelp_CarController>();
    Step();
    handover->OnKelpEnable(true);
    EXPECT_FALSE(torvo->axles->enabled());
    EXPECT_TRUE(kelp->parentTransformToKeepSubObjects_Kelp->activeSelf());
    EXPECT_FALSE(torvo->parentTransformToKeepSubObjects_Torvo->activeSelf());
    handover->OnKelpEnable(false);
    EXPECT_TRUE(torvo->axles->enabled());
    // Checked one by one, because the parent component being enabled would not reveal a single
    // axle left off by the switch to traffic.
    for (const auto& axle : torvo->axles->axles) EXPECT_TRUE(axle->enabled());
    EXPECT_FALSE(kelp->parentTransformToKeepSubObjects_Kelp->activeSelf());
    EXPECT_TRUE(torvo->parentTransformToKeepSubObjects_Torvo->activeSelf());

    auto* fit = car->AddComponent<game::VehicleCreatorSupporter>();
    fit->Reset();
    EXPECT_EQ(fit->torvo_carController.get(), torvo);
    fit->MergeKelp_Torvo();
    // Counted after the first merge, which may add children. The comparison below then measures
    // the second run alone, and the wheel count of 4 would expose a list filled twice.
    const size_t children = car->transform()->childCount();
    fit->MergeKelp_Torvo();
    EXPECT_EQ(car->transform()->childCount(), children) << "a second run adds nothing";
    EXPECT_EQ(kelp->wheels.size(), 4u);
}

TEST_F(VehicleParts, TheHandTargetCopierCopiesEachTargetsLocalPlacement) {
    auto make = [](const char* name) {
        auto* go = new GameObject(name);
        auto* refs = go->AddComponent<game::TwoWheelerHandReferences>();
        // Looping over the addresses of the four slots lets one body create and assign a separate
        // target for each hand and foot.
        for (Ref<Transform>* slot :
             {&refs->rightHandPos, &refs->leftHandPos, &refs->rightFootPos, &refs->leftFootPos}) {
            auto* target = new GameObject("Target");
            target->transform()->SetParent(go->transform(), false);
            *slot = target->transform();
        }
        return refs;
    };
    auto* from = make("From");
    auto* to = make("To");
    // One target differs in position and another in rotation, so a copier that forgot either half
    // would fail.
    from->leftHandPos->SetLocalPosition(Vector3(0.2f, 1.1f, 0.4f));
    from->rightFootPos->SetLocalRotation(Quaternion::Euler(0, 30, 0));
    auto* copier = from->gameObject()->AddComponent<game::IKTransformCopierHelper>();
    copier->copyValuesFromObject = from;
    copier->pasteValuesToObject = to;
    copier->CopyValueFromOneObjectToOther();
    EXPECT_EQ(to->leftHandPos->localPosition(), Vector3(0.2f, 1.1f, 0.4f));
    // The dot product of two unit quaternions nears 1 as the rotations agree. Above 0.9999 they
    // differ by less than about 1.6 degrees, which leaves room for rounding.
    EXPECT_GT(Quaternion::Dot(to->rightFootPos->localRotation(), Quaternion::Euler(0, 30, 0)), 0.9999f);
}

}  // namespace
