// The developer LOD tool filling a group from the renderers under it, and the developer slider that sets
// the engine's level-of-detail bias, both seen through what the camera shows.
#include <gtest/gtest.h>

#include "engine/device/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "game/core/devtools/LODTestingScript.h"
#include "game/core/time_audio/TimeManager.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::LODTestingScript;

namespace {

// Builds a small scene with a camera, a building and two child cubes, runs the tool on the
// building's group and checks the result both in the group's data and in what the camera sees. The
// fixture makes the scene in SetUp, and SeenAt moves the camera, steps one frame and reads back
// the visible parts by name. Each test adds its own tool, so it can change the tool's fields
// before calling CalculateLODs. The last fixture runs the same scene with developer mode off.
MeshRenderer* AddCube(GameObject* go) {
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin("Cube"));
    return go->AddComponent<MeshRenderer>();
}

class LODToolTest : public game_testing::GameTest {
protected:
    EngineConfig Config() override {
        // Reads the member when called, so a derived fixture chooses the mode by setting devMode
        // before it enters this SetUp.
        EngineConfig c;
        c.devMode = devMode;
        return c;
    }
    void SetUp() override {
        GameTest::SetUp();
        auto* camGo = new GameObject("Camera");
        camGo->tag = "MainCamera";
        cam = camGo->AddComponent<Camera>();
        building = new GameObject("Building");
        building->transform()->SetPosition({0, 0, 100});
        group = building->AddComponent<LODGroup>();
        // High is made before Low, and parts keeps that order. The tests rely on it to match
        // parts[i] with level i and to get "High+Low" from SeenAt.
        for (const char* name : {"High", "Low"}) {
            auto* child = new GameObject(name);
            child->transform()->SetParent(building->transform(), false);
            parts.push_back(AddCube(child));
        }
    }
    /// The camera `distance` in front of the building after a frame: which parts it sees ("High", "").
    std::string SeenAt(float distance) {
        // The building stands at z 100, so a distance of 5 puts the camera at z 95. The frame must
        // run after the move, since visibility is read from what that frame drew.
        cam->transform()->SetPosition({0, 0, 100 - distance});
        Step();
        std::string s;
        for (MeshRenderer* p : parts)
            if (p->isVisible()) s += (s.empty() ? "" : "+") + p->gameObject()->name;
        return s;
    }

    bool devMode = true;
    Camera* cam = nullptr;
    GameObject* building = nullptr;
    LODGroup* group = nullptr;
    std::vector<MeshRenderer*> parts;
};

TEST_F(LODToolTest, OneRendererPerLevelWithTheListedHeightsThenTheToolGoesAway) {
    auto* tool = building->AddComponent<LODTestingScript>();
    EXPECT_EQ(tool->scaleList, (std::vector<float>{0.16f, 0.02f}));
    EXPECT_TRUE(tool->doDestroyScriptAfterDone);
    // Differs from the size of 1 the group starts with, so the size check further down proves that
    // the tool wrote it.
    tool->objectSizeToSet = 2.0f;
    tool->CalculateLODs();
    EXPECT_EQ(tool->lODGroup.get(), group);
    ASSERT_EQ(group->lodCount(), 2);
    ASSERT_EQ(tool->lods.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const LOD& l = group->GetLODs()[static_cast<size_t>(i)];
        EXPECT_FLOAT_EQ(l.screenRelativeTransitionHeight, tool->scaleList[static_cast<size_t>(i)]);
        ASSERT_EQ(l.renderers.size(), 1u);
        EXPECT_EQ(l.renderers[0].get(), parts[static_cast<size_t>(i)]);
    }
    EXPECT_FLOAT_EQ(group->size(), 2.0f);
    // The removal is looked for after a frame, which is why the tool's own fields are read before
    // this step and the pointer is not used after it.
    Step();
    EXPECT_EQ(building->GetComponent<LODTestingScript>(), nullptr) << "removed itself";
    // Size 2 covers 1.73 / d of the view: High down to 10.8 m, Low down to 86.6 m, then nothing.
    EXPECT_EQ(SeenAt(5.0f), "High");
    EXPECT_EQ(SeenAt(50.0f), "Low");
    EXPECT_EQ(SeenAt(95.0f), "");
}

TEST_F(LODToolTest, KeepsTheSizeAndItselfWhenAskedTo) {
    auto* tool = building->AddComponent<LODTestingScript>();
    tool->doDestroyScriptAfterDone = false;
    group->SetSize(1.5f);
    tool->CalculateLODs();
    EXPECT_EQ(group->lodCount(), 2);
    EXPECT_FLOAT_EQ(group->size(), 1.5f) << "objectSizeToSet 0 leaves the size";
    Step();
    EXPECT_EQ(building->GetComponent<LODTestingScript>(), tool);
}

// The count is checked before anything is written: objectSizeToSet is 5 here, yet the group keeps
// size 1 and no levels. The tool stays on the object, so the list can be corrected and the same
// call made again.
TEST_F(LODToolTest, TooFewHeightsOrNoGroupIsALoggedErrorAndChangesNothing) {
    AddCube(building);  // the object's own renderer counts too: three renderers, two heights
    auto* tool = building->AddComponent<LODTestingScript>();
    tool->objectSizeToSet = 5.0f;
    tool->CalculateLODs();
    EXPECT_TRUE(Logged("has 3 renderers but scaleList has 2 entries")) << log;
    EXPECT_EQ(group->lodCount(), 0);
    EXPECT_FLOAT_EQ(group->size(), 1.0f);
    Step();
    EXPECT_EQ(building->GetComponent<LODTestingScript>(), tool) << "not removed after a failure";
    EXPECT_EQ(SeenAt(95.0f), "High+Low") << "no levels: seen as usual";

    // Three heights for three renderers now pass the check. The building's own renderer takes
    // level 0, although it was added after those of the children.
    tool->scaleList = {0.5f, 0.16f, 0.02f};
    tool->CalculateLODs();
    EXPECT_EQ(group->lodCount(), 3);
    EXPECT_EQ(group->GetLODs()[0].renderers[0].get(), building->GetComponent<MeshRenderer>()) << "own first";

    auto* bare = new GameObject("Bare");
    auto* lone = bare->AddComponent<LODTestingScript>();
    log.clear();
    lone->CalculateLODs();
    EXPECT_TRUE(Logged("\"Bare\" has no LODGroup")) << log;
}

TEST_F(LODToolTest, DeveloperSliderSetsTheEngineBias) {
    building->AddComponent<LODTestingScript>()->CalculateLODs();
    auto* tm = (new GameObject("TimeManager"))->AddComponent<game::TimeManager>();
    auto* slider = (new GameObject("Slider"))->AddComponent<Slider>();
    slider->maxValue = 1000.0f;
    // Size 1 at 30 m covers 0.029 of the view: Low. Four times the bias makes it 0.115, still Low;
    // six times 0.173: High.
    EXPECT_EQ(SeenAt(30.0f), "Low");
    // A bias of 0.5 turns 0.029 into 0.0144, below the last height of 0.02, so nothing is seen.
    // Ending on 100 shows that a bias of 1 brings Low back after the cube had vanished.
    for (auto [value, seen] : {std::pair{400.0f, "Low"}, {600.0f, "High"}, {50.0f, ""}, {100.0f, "Low"}}) {
        slider->SetValue(value);
        tm->UpateLODDistance(slider);
        EXPECT_FLOAT_EQ(QualitySettings::lodBias, value / 100.0f);
        EXPECT_FLOAT_EQ(tm->lodBias, value / 100.0f);
        EXPECT_EQ(SeenAt(30.0f), seen) << "slider " << value;
    }
}

class LODToolOutsideDeveloperModeTest : public LODToolTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, because the engine's configuration is taken from this
        // member.
        devMode = false;
        LODToolTest::SetUp();
    }
};

TEST_F(LODToolOutsideDeveloperModeTest, DoesNothing) {
    auto* tool = building->AddComponent<LODTestingScript>();
    EXPECT_FALSE(tool->enabled());
    tool->CalculateLODs();
    EXPECT_EQ(group->lodCount(), 0);
    EXPECT_EQ(tool->lODGroup.get(), nullptr);
}

}  // namespace
