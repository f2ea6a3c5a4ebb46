// Scene helper and developer test components: timed ends, back-and-forth movers, the frame-rate
// read-out in slow motion and pause, sibling chains, the developer-only tools.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/behaviours/ArrowMaterialTillingController.h"
#include "game/core/behaviours/BoxColliderSizeCopier.h"
#include "game/core/behaviours/LineRendererPointsPositionSetter.h"
#include "game/core/behaviours/MoveAndReturn.h"
#include "game/core/behaviours/MoveAndReturnWithItween.h"
#include "game/core/behaviours/SetRotationOccordinToSiblings.h"
#include "game/core/behaviours/UVScrolling.h"
#include "game/core/behaviours/WaitAndDisableCoroutine.h"
#include "game/core/behaviours/waitAndDestroy.h"
#include "game/core/devtools/Testing.h"
#include "game/core/devtools/TestingAdsScript.h"
#include "game/core/devtools/TestingModScriptTesting.h"
#include "game/core/devtools/TestingScriptToDisableObjects.h"
#include "game/core/saves/AddCoinsOnButtonClick.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/time_audio/AverageFPSCounter.h"
#include "game/services/AdmobAdsController.h"
#include "tests/game/GameTest.h"

using namespace engine;

namespace {

class SceneHelpersTest : public game_testing::GameTest {};

// The wait is 1.0 s. After 0.6 s the object is switched off and on, and 0.6 s later the old wait
// would have run out while the new one is at 0.6 s. Five more steps bring the new wait to 1.1 s,
// and the object goes inactive.
TEST_F(SceneHelpersTest, ReactivationRestartsTheWaitOnlyTheNewOneEndsTheObject) {
    auto* w = MakeWith<game::WaitAndDisableCoroutine>("Fx", [](auto& c) { c.waitTime = 1.0f; });
    Step(6, 0.1f);
    w->gameObject()->SetActive(false);
    w->gameObject()->SetActive(true);
    Step(6, 0.1f);  // 1.2 s after the first activation
    EXPECT_TRUE(w->gameObject()->activeSelf()) << "the first wait was dropped";
    Step(5, 0.1f);
    EXPECT_FALSE(w->gameObject()->activeSelf());

    auto* d = MakeWith<game::waitAndDestroy>("Gone", [](auto& c) { c.waitTime = 0.5f; });
    // The reference is taken while the object exists and turns false once it is destroyed. The
    // component pointer d must not be used after that point.
    Ref<GameObject> go = d->gameObject();
    Step(7, 0.1f);
    EXPECT_FALSE(go) << "waitAndDestroy destroys by default";
}

// Runs with the component's own default settings and judges the motion by its z position alone,
// sampled over 400 frames of 0.01 s.
TEST_F(SceneHelpersTest, MoveAndReturnGoesOutFastAndComesBackSlowly) {
    auto* m = MakeWith<game::MoveAndReturn>("Arrow", [](auto&) {});
    const float dt = 0.01f;
    Step(1, dt);  // start: remembers the position
    float maxZ = 0.0f;
    int outFrames = 0, backFrames = 0;
    float prev = 0.0f;
    for (int i = 0; i < 400; ++i) {
        Step(1, dt);
        const float z = m->transform()->position().z;
        maxZ = std::max(maxZ, z);
        // The small margin keeps rounding noise and frames at rest out of both counts.
        if (z > prev + 1e-6f) ++outFrames;
        if (z < prev - 1e-6f) ++backFrames;
        EXPECT_GE(z, -1e-4f) << "never behind the start";
        prev = z;
    }
    // The mover can pass the turning point by part of a frame's travel, hence a tolerance instead
    // of an exact 0.5.
    EXPECT_NEAR(maxZ, 0.5f, 0.03f);
    // All frames have the same length, so more frames spent going back means a slower return.
    EXPECT_GT(backFrames, outFrames) << "returns at half the speed";
    EXPECT_GT(outFrames, 0);
}

TEST_F(SceneHelpersTest, LocalMoverTurnsAtBothEnds) {
    auto* m =
        MakeWith<game::MoveAndReturnWithItween>("Hint", [](auto& c) { c.waitTimeBeforeStartMoving = 0.0f; });
    // Both start values lie outside the range of motion, so the first sample taken replaces them.
    float maxZ = -1.0f, minZ = 2.0f;
    for (int i = 0; i < 300; ++i) {
        Step(1, 0.01f);
        const float z = m->transform()->localPosition().z;
        // The mover begins at z 0, below its near turning point of 0.2. Early frames are skipped
        // so that this start does not become the minimum.
        if (i > 80) minZ = std::min(minZ, z);
        maxZ = std::max(maxZ, z);
    }
    EXPECT_NEAR(maxZ, 0.8f, 0.03f) << "turns within 0.2 of the far end";
    EXPECT_NEAR(minZ, 0.2f, 0.03f) << "and within 0.2 of the start";
}

// Forty steps of 1/40 s make one real second. At a time scale of 0.05 only 0.05 s of game time
// passes, so a counter that relied on scaled time would not arrive at 40.
TEST_F(SceneHelpersTest, FpsCounterReadsRealFramesInSlowMotionAndWhilePaused) {
    auto* c = MakeWith<game::AverageFPSCounter>("Fps", [](auto&) {});
    Time::SetTimeScale(0.05f);
    Step(40, 1.0f / 40.0f);
    EXPECT_EQ(c->shownFps(), 40) << "real frames, whatever the time scale";
    Time::SetTimeScale(0.0f);
    Step(40, 1.0f / 40.0f);
    EXPECT_EQ(c->shownFps(), 40);
    // While paused the scaled frame time is zero, and dividing by it would leave infinity or NaN
    // in the running sum.
    EXPECT_TRUE(std::isfinite(c->accum));
}

TEST_F(SceneHelpersTest, SiblingChainTurnsEachToTheNextAndStops) {
    auto* chain = MakeWith<game::SetRotationOccordinToSiblings>("Chain", [](auto& c) {
        for (int i = 0; i < 3; ++i) {
            auto* child = new GameObject("p" + std::to_string(i));
            child->transform()->SetParent(c.transform(), false);
            // The children end up at (0,0,0), (0,0,1) and (5,0,0), so the chain bends at the
            // second one and the two directions to check differ.
            child->transform()->SetLocalPosition(i == 2 ? Vector3(5, 0, 0)
                                                        : Vector3(0, 0, static_cast<float>(i)));
        }
    });
    Step(1);
    Transform* t = chain->transform();
    EXPECT_NEAR(Vector3::Distance(t->GetChild(0)->forward(), Vector3(0, 0, 1)), 0.0f, 1e-4f);
    // From (0,0,1) to (5,0,0) the offset is (5,0,-1), which is normalized because forward has unit
    // length.
    EXPECT_NEAR(Vector3::Distance(t->GetChild(1)->forward(), Vector3(5, 0, -1).normalized()), 0.0f, 1e-4f);
    EXPECT_EQ(t->GetChild(2)->rotation(), Quaternion::identity()) << "the last one keeps its rotation";
    // The turning is done once and then switched off, so the children can be rotated later without
    // being turned back.
    EXPECT_FALSE(chain->isRunningUpdate);

    // A lone child has no next sibling to face, so it keeps its rotation, and the work still
    // counts as finished.
    auto* single = MakeWith<game::SetRotationOccordinToSiblings>(
        "One", [](auto& c) { (new GameObject("only"))->transform()->SetParent(c.transform(), false); });
    Step(1);
    EXPECT_EQ(single->transform()->GetChild(0)->rotation(), Quaternion::identity());
    EXPECT_FALSE(single->isRunningUpdate);
}

TEST_F(SceneHelpersTest, DeveloperToolsAreInertOutsideDeveloperMode) {
    // The callback's parameter is generic, so the type of c is dependent and the call to
    // AddComponent needs the template keyword.
    auto* coins = MakeWith<game::AddCoinsOnButtonClick>(
        "Add", [](auto& c) { c.gameObject()->template AddComponent<Button>(); });
    EXPECT_FALSE(coins->enabled());
    auto* dis = MakeWith<game::TestingScriptToDisableObjects>("Grid", [](auto& c) {
        (new GameObject("a"))->transform()->SetParent(c.transform(), false);
        (new GameObject("b"))->transform()->SetParent(c.transform(), false);
    });
    // In developer mode a value of 0 leaves just the first child active, so the second child still
    // being active shows that the call did nothing.
    dis->DisableWRTModular(0);
    EXPECT_TRUE(dis->transform()->GetChild(1)->gameObject()->activeSelf());
}

TEST_F(SceneHelpersTest, TextureScrollAndArrowTiling) {
    auto* uv = MakeWith<game::UVScrolling>("Flow", [](auto& c) {
        c.gameObject()->template AddComponent<MeshRenderer>();
        c.offsetSpeed = Vector2(0.5f, -1.0f);
        c.Reset();
    });
    // Ten steps of 0.1 s make one second, so the offset should equal the speed, with the negative
    // direction kept and no wrapping into the range 0 to 1.
    Step(10, 0.1f);
    const Vector2 off = uv->meshRenderer->material()->mainTextureOffset;
    EXPECT_NEAR(off.x, 0.5f, 1e-3f);
    EXPECT_NEAR(off.y, -1.0f, 1e-3f);

    auto* arrow = MakeWith<game::ArrowMaterialTillingController>("Arrow", [](auto& c) {
        c.transform()->SetLocalScale(Vector3(4, 1, 0.25f));
        c._meshRenderer = c.gameObject()->template AddComponent<MeshRenderer>();
    });
    // The x tiling is the object's x scale divided by its z scale and by 8: 4 / 0.25 = 16, and 16
    // / 8 = 2. The y tiling stays 1. No step is run, so the value must be set while the component
    // is being created.
    EXPECT_FLOAT_EQ(arrow->tillingToSet.x, 4.0f / 0.25f / 8.0f);
    EXPECT_FLOAT_EQ(arrow->meshRenderer()->material()->mainTextureScale.x, 2.0f);
    EXPECT_FLOAT_EQ(arrow->meshRenderer()->material()->mainTextureScale.y, 1.0f);
}

TEST_F(SceneHelpersTest, LineFollowsChildrenAndAuthoringTrimsThem) {
    auto* l = MakeWith<game::LineRendererPointsPositionSetter>("Path", [](auto& c) {
        c.lineRenderer = c.gameObject()->template AddComponent<LineRenderer>();
        for (int i = 0; i < 4; ++i) {
            auto* p = new GameObject("p");
            p->transform()->SetParent(c.transform(), false);
            p->transform()->SetLocalPosition(Vector3(static_cast<float>(i), 0, 0));
        }
    });
    // One frame copies the four children, at x 0 to 3, into the line.
    Step(1);
    ASSERT_EQ(l->lineRenderer->positionCount(), 4);
    EXPECT_EQ(l->lineRenderer->GetPosition(3), Vector3(3, 0, 0));
    // Stands in for a simplified line with fewer points than children. No step may come between
    // this and the next call, because a frame's update copies the children into the line.
    l->lineRenderer->SetPositions({Vector3(0, 1, 0), Vector3(0, 2, 0)});
    l->SetPointsPositionsToObjectAfterSimplified();
    EXPECT_FALSE(l->isRunningUpdate);
    // The two surplus children must be gone at once, without a step, and the two that remain take
    // the positions of the line's points.
    ASSERT_EQ(l->transform()->childCount(), 2);
    EXPECT_EQ(l->transform()->GetChild(1)->position(), Vector3(0, 2, 0));
}

TEST_F(SceneHelpersTest, BoxSizesCopyOutAndBack) {
    auto* c = MakeWith<game::BoxColliderSizeCopier>("Boxes", [](auto& k) {
        for (int i = 1; i <= 2; ++i) {
            auto* b = (new GameObject("b"))->AddComponent<BoxCollider>();
            // The x sizes differ, 1 and 2, so a size pasted into the wrong box would be noticed.
            b->size = Vector3(static_cast<float>(i), 1, 1);
            k.boxes.emplace_back(b);
        }
    });
    c->CopySizes();
    // Only the first box is changed. Pasting must bring it back to (1,1,1) and leave the second at
    // its own (2,1,1).
    c->boxes[0]->size = Vector3(9, 9, 9);
    c->PastSizer();
    EXPECT_EQ(c->boxes[0]->size, Vector3(1, 1, 1));
    EXPECT_EQ(c->boxes[1]->size, Vector3(2, 1, 1));
    c->ClearLists();
    EXPECT_TRUE(c->boxes.empty());
    EXPECT_TRUE(c->sizesArray.empty());
}

// Runs the same kind of scene with developer mode on, which the tools below need in order to act
// at all.
class DeveloperToolsTest : public game_testing::GameTest {
protected:
    EngineConfig Config() override {
        EngineConfig c;
        c.devMode = true;
        return c;
    }
};

TEST_F(DeveloperToolsTest, ModularDisablingKeepsMultiplesActive) {
    auto* dis = MakeWith<game::TestingScriptToDisableObjects>("Grid", [](auto& c) {
        for (int i = 0; i < 6; ++i)
            (new GameObject("c" + std::to_string(i)))->transform()->SetParent(c.transform(), false);
    });
    // Gives one character per child in sibling order, so a failed comparison shows at a glance
    // which children are wrong.
    auto active = [&] {
        std::string s;
        for (int i = 0; i < 6; ++i)
            s += dis->transform()->GetChild(i)->gameObject()->activeSelf() ? '1' : '0';
        return s;
    };
    // A child stays active when its index is a multiple of the value: 3 keeps 0 and 3, and 2 keeps
    // 0, 2 and 4. With 0 just the first stays, and with -1 all do. The rows build on each other,
    // so going from 100100 to 111111 also proves that children are switched back on.
    for (auto [modular, expected] : {std::pair{3, "100100"}, {-1, "111111"}, {0, "100000"}, {2, "101010"}}) {
        dis->DisableWRTModular(modular);
        EXPECT_EQ(active(), expected) << "modular " << modular;
    }
    dis->EnableAll();
    EXPECT_EQ(active(), "111111");
}

TEST_F(DeveloperToolsTest, CheatKeyFormulaByValueLength) {
    auto* m = MakeWith<game::TestingModScriptTesting>("Mod", [](auto&) {});
    m->valueToCalculate = 12345;
    m->CalculateValue();
    EXPECT_EQ(m->addition, 5);
    // A value of three digits takes another path than the five-digit one above: it sets the type
    // and the index to -1 and does not touch addition. Both fields get other values first, so that
    // the reset is visible.
    m->valueToCalculate = 123;
    m->TypeToInstantiate = 4;
    m->indexToInstantiate = 2;
    m->CalculateValue();
    EXPECT_EQ(m->TypeToInstantiate, -1);
    EXPECT_EQ(m->indexToInstantiate, -1);
    EXPECT_EQ(m->addition, 5) << "left as it was";
}

TEST_F(DeveloperToolsTest, AdsReadOutShowsTheNetworksStates) {
    auto* admob = (new GameObject("Admob"))->AddComponent<Text>();
    auto* applovin = (new GameObject("Applovin"))->AddComponent<Text>();
    auto* server = (new GameObject("Server"))->AddComponent<Text>();
    MakeWith<game::TestingAdsScript>("Ads", [&](auto& a) {
        a.admobValue = admob;
        a.applovinValue = applovin;
        a.dataDownloadedFromServerValue = server;
    });
    // The texts are refreshed by a frame, so each change of state needs a step before it can be
    // read.
    Step(1);
    EXPECT_EQ(admob->text, "admobValue : ") << "not known yet";
    EXPECT_EQ(applovin->text, "applovinValue : False");
    EXPECT_EQ(server->text, "dataDownloadedFromServerValue : False");
    // The flag has three states: unset shows nothing after the label, while a known false is
    // written out as False.
    game::AdmobAdsController::isAdmobInitialized = false;
    Step(1);
    // The flag is static and would carry over into later tests. It can be cleared before the check
    // because the text was already written during the step.
    game::AdmobAdsController::isAdmobInitialized.reset();
    EXPECT_EQ(admob->text, "admobValue : False");
}

TEST_F(DeveloperToolsTest, AddCoinsButtonAddsTenThousandPerClick) {
    auto* wallet = (new GameObject("Data"))->AddComponent<game::Data_Container>();
    auto* add = MakeWith<game::AddCoinsOnButtonClick>(
        "Add", [](auto& c) { c.gameObject()->template AddComponent<Button>(); });
    Step(1);
    // Only the difference is compared, so the test does not depend on how many coins the wallet
    // starts with.
    const int before = wallet->Coins();
    // Raises the click event directly, so no pointer input or layout is needed; what is tested is
    // the listener that the component attached.
    add->gameObject()->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(wallet->Coins(), before + 10000);
}

TEST_F(DeveloperToolsTest, KeyboardMoverFacesItsTargetAndTheLastHeldKeyWins) {
    auto* target = new GameObject("Target");
    // The target is 3 units higher than the mover. The expected forward of (1,0,0) has no y part,
    // so the height difference must be ignored when turning.
    target->transform()->SetPosition(Vector3(10, 3, 0));
    auto* t = MakeWith<game::Testing>("Mover", [&](auto& c) {
        c.rigidbody = c.gameObject()->template AddComponent<Rigidbody>();
        // With gravity on, the step would add a falling speed and the velocity could not be
        // compared with a purely horizontal one.
        c.rigidbody->useGravity = false;
        c.target = target->transform();
    });
    Input::SetKey(KeyCode::W, true);
    Input::SetKey(KeyCode::S, true);
    Step(1, 0.1f);
    EXPECT_NEAR(Vector3::Distance(t->transform()->forward(), Vector3(1, 0, 0)), 0.0f, 1e-4f)
        << "turned about up only";
    // The mover faces +x, so W would give +1 and S gives -1. With both held the result is the full
    // -1, not a sum of zero.
    EXPECT_NEAR(Vector3::Distance(t->rigidbody->velocity(), Vector3(-1, 0, 0)), 0.0f, 1e-3f)
        << "S after W wins";
    // Key states are static and outlive the scene, so held keys would reach whichever test runs
    // next.
    Input::SetKey(KeyCode::W, false);
    Input::SetKey(KeyCode::S, false);
}

}  // namespace
