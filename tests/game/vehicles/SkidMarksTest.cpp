// Skid marks and the jet ski's wake: the ring of sections and the quads built from it, the wheel's mark
// source starting and ending trails by slip, and the player vehicle's wheels fitted once per vehicle.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/vehicles/skidmarks/WaterSkidMarks.h"
#include "game/vehicles/skidmarks/WheelSkidmarks.h"
#include "tests/game/GameTest.h"

using namespace game;
using namespace engine;

namespace {

// Both mark emitters are driven directly here, one for water and one for road, and the result is
// read back from the section ring or from a mesh built by hand. SetUp makes the two afresh before
// each test body, so their counters start at zero and wheels added later can find them. Sections
// are chained by index: the value one AddSkidMark returns is the last argument of the next, and -1
// starts a new trail. A Step is needed before the emitters' own mesh or the fitted wheels can be
// checked.
class SkidMarksTest : public game_testing::GameTest {
protected:
    WaterSkidMarks* water = nullptr;
    Skidmarks* road = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        water = MakeWith<WaterSkidMarks>("WaterSkidMarks", [](WaterSkidMarks&) {});
        road = MakeWith<Skidmarks>("Skidmarks", [](Skidmarks&) {});
    }
    static Mesh& MeshOf(SkidmarkMesh* m) { return *m->GetComponent<MeshFilter>()->mesh(); }
    // Counts from a scratch mesh instead of the displayed one, so no frame has to pass first. A
    // quad is two triangles, hence six indices.
    static int Quads(SkidmarkMesh* m) {
        Mesh mesh;
        m->BuildMesh(mesh);
        return static_cast<int>(mesh.triangles.size() / 6);
    }
};

TEST_F(SkidMarksTest, TwoSectionsOfATrailMakeOneQuadAndATrailStartNone) {
    EXPECT_EQ(water->AddSkidMark({0, 0, 0}, Vector3::up(), -0.1f, -1), -1) << "negative: nothing added";
    EXPECT_EQ(water->numMarks, 0);
    const int first = water->AddSkidMark({0, 0, 0}, Vector3::up(), 0.5f, -1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(Quads(water), 0) << "a section starting its trail gives no quad";
    // Passing the first index links the two sections. The move is one unit along +Z, which fixes
    // the direction the edges and the tangent are checked against, and the 3.0 lies above the
    // range so that the cap shows.
    const int second = water->AddSkidMark({0, 0, 1}, Vector3::up(), 3.0f, first);
    EXPECT_EQ(second, 1);
    const markSection& s = water->skidmarks[1];
    EXPECT_FLOAT_EQ(s.intensity, 1.0f) << "capped at 1";
    EXPECT_EQ(s.pos, Vector3(0, 0.02f, 1)) << "lifted by the ground offset";
    // Moving +Z on ground facing up: the left edge is on -X, half the width from the middle.
    EXPECT_EQ(s.posl, Vector3(-0.1375f, 0.02f, 1));
    // The two edges lie 0.1375 either side of the middle, so the mark is 0.275 wide.
    EXPECT_EQ(s.posr, Vector3(0.1375f, 0.02f, 1));
    EXPECT_EQ(s.tangent, Vector4(-1, 0, 0, 1));
    // Section 0 was laid at z = 0, yet its left edge now equals section 1's at z = 1. A lone
    // section has no direction of travel, so its edges are filled in when the second one arrives.
    EXPECT_EQ(water->skidmarks[0].posl, s.posl) << "the first quad of a trail has no length";

    Step();  // the frame's rebuild (the player drives: see below) or none
    Mesh mesh;
    water->BuildMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // The triangles share the edge between vertices 1 and 2 and wind the same way. Swapping two
    // indices in one of them would turn half the quad over.
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 2, 1, 2, 3, 1}));
    EXPECT_EQ(mesh.colors[0], Color(0, 0, 0, 0.5f));
    EXPECT_EQ(mesh.colors[3], Color(0, 0, 0, 1.0f));
    EXPECT_EQ(mesh.uv[3], Vector2(1, 1));
    EXPECT_EQ(mesh.tangents.size(), 4u);
    EXPECT_TRUE(mesh.Validate().empty()) << mesh.Validate();
}

TEST_F(SkidMarksTest, TheRingWrapsAndDropsQuadsWhosePreviousSectionIsGone) {
    int last = -1;
    for (int i = 0; i < 1000; ++i) last = road->AddSkidMark({0, 0, i * 0.5f}, Vector3::up(), 0.5f, last);
    EXPECT_EQ(Quads(road), 999);
    for (int i = 1000; i < 1024; ++i) last = road->AddSkidMark({0, 0, i * 0.5f}, Vector3::up(), 0.5f, last);
    last = road->AddSkidMark({0, 0, 512.0f}, Vector3::up(), 0.5f, last);
    // The returned index keeps counting and does not wrap: 1024 stands for slot 1024 % 1024 = 0.
    // Code that looks up a section by it must take the remainder first.
    EXPECT_EQ(last, 1024);
    EXPECT_EQ(road->skidmarks[0].lastIndex, 1023) << "the 1025th section took slot 0";
    EXPECT_EQ(road->skidmarks[0].pos.z, 512.0f);
    // Section 1's previous (0) is overwritten: no quad for it; section 2's joins section 1, which the
    // ring keeps only as its oldest slot, and is dropped with it.
    EXPECT_EQ(Quads(road), 1022);
    Step();
    EXPECT_EQ(MeshOf(road).triangles.size(), 1022u * 6u) << "rebuilt after the frame";
    EXPECT_FALSE(road->updated);
}

TEST_F(SkidMarksTest, AWheelMarksWhileItSlidesAndEndsItsTrailAtTheStartSlip) {
    auto* car = new GameObject("Car");
    auto* ai = car->AddComponent<AIVehicleAdvanceController>();
    auto* wheelObject = new GameObject("Wheel");
    wheelObject->transform()->SetParent(car->transform(), false);
    auto* wheel = wheelObject->AddComponent<WheelSkidmarks>();
    Step();
    ASSERT_EQ(wheel->skidmarks.get(), road);
    ASSERT_EQ(wheel->waterSkidMarks.get(), water);
    WheelHit hit;
    hit.normal = Vector3::up();
    // The rows share one wheel and run in order. The first starts a trail and the second continues
    // it, as the size of the slip counts and not its sign. A slip of 0.4 no longer marks, and
    // without ground contact even 0.9 leaves nothing.
    struct Case {
        bool grounded;
        float slip;
        bool marks;
    } cases[] = {{true, 0.6f, true}, {true, -0.5f, true}, {true, 0.4f, false}, {false, 0.9f, false}};
    for (const Case& c : cases) {
        const int before = road->numMarks;
        // Read before the step, because the new section must point back to it: -1 in the first
        // row, the first section's index in the second.
        const int trail = wheel->lastSkidmark;
        hit.sidewaysSlip = c.slip;
        hit.point.z += 0.3f;
        wheel->MarkStep(c.grounded, hit);
        EXPECT_EQ(road->numMarks - before, c.marks ? 1 : 0) << c.grounded << " " << c.slip;
        if (c.marks) {
            EXPECT_EQ(road->skidmarks[static_cast<size_t>(wheel->lastSkidmark)].lastIndex, trail);
            EXPECT_FLOAT_EQ(road->skidmarks[static_cast<size_t>(wheel->lastSkidmark)].intensity,
                            std::fabs(c.slip) * 0.5f);
        } else {
            EXPECT_EQ(wheel->lastSkidmark, -1) << "the trail ends";
        }
    }
    // The flag is changed after the wheel was set up and still takes effect, so the surface is
    // chosen at each step. The road stays at the two sections from the rows above.
    ai->isVehicleIsJetSki = true;
    hit.sidewaysSlip = 1.0f;
    wheel->MarkStep(true, hit);
    EXPECT_EQ(water->numMarks, 1) << "a jet ski's wheel marks the water";
    EXPECT_EQ(road->numMarks, 2);
}

TEST_F(SkidMarksTest, ThePlayersVehicleGetsMarkSourcesOnItsWheelsOncePerVehicle) {
    (new GameObject("GameObjectsContainer"))->AddComponent<GameObjectsContainer>();
    MakeWith<PlayerCharacterScriptsContainer>("Player", [](PlayerCharacterScriptsContainer&) {});
    auto* ground = new GameObject("Ground");
    ground->AddComponent<BoxCollider>()->size = {200.0f, 1.0f, 200.0f};
    ground->transform()->SetPosition({0, -0.5f, 0});
    GameObject* bike = Object::Instantiate(Resources::Load<GameObject>("Vehicles/ReferenceBike"),
                                           Vector3{0, 0.05f, 0}, Quaternion::identity());
    ASSERT_NE(bike, nullptr);
    CurrentPlayerStruct* player = GameObjectsContainer::Instance()->CurrentPlayer();
    player->ChangeCurrentPlayer(bike->transform(), CurrentPlayerStateEnum::Driving, bike->transform());
    Step();
    EXPECT_EQ(water->wheelCollider.size(), 2u) << "a two-wheeler's empty wheel slots are skipped";
    EXPECT_TRUE(water->skidmake);
    EXPECT_EQ(bike->GetComponentsInChildren<WheelSkidmarks>().size(), 2u);
    Step();
    EXPECT_EQ(bike->GetComponentsInChildren<WheelSkidmarks>().size(), 2u) << "fitted once";
    player->SetState(CurrentPlayerStateEnum::TPCombatMode);
    Step();
    EXPECT_TRUE(water->wheelCollider.empty()) << "on foot the wheels are forgotten";
    player->SetState(CurrentPlayerStateEnum::Driving);
    Step();
    EXPECT_EQ(water->wheelCollider.size(), 2u) << "fetched afresh";
    // Leaving the vehicle empties only the emitter's list; the mark sources stay on the wheels.
    // Getting on again must refill the list without adding more, or there would be four.
    EXPECT_EQ(bike->GetComponentsInChildren<WheelSkidmarks>().size(), 2u);
}

}  // namespace
