// The two root-motion movers of a character whose animator sits on a child: the animator-move taker moves
// the parent by each frame's root motion, and the transform controller folds the child's local offset and
// turn into the root, so the child stays at zero and identity under it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/player/RootMotionControllerAnimatorMove.h"
#include "game/player/RootMotionTransformController.h"
#include "tests/game/GameTest.h"

using namespace game;

namespace {

constexpr const char* kWalk = R"({
  "type": "AnimatorController",
  "layers": [{"name": "Base Layer", "defaultState": "Walk", "states": [
    {"name": "Walk", "loop": true, "length": 1, "rootMotion": {"velocity": [0, 0, 2], "turnRate": 45}}]}]
})";

class RootMotionMoversTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        std::vector<std::string> errors;
        controller = AnimatorController::Parse(kWalk, "RootMotionMoversTest", errors);
        ASSERT_NE(controller, nullptr) << (errors.empty() ? "" : errors[0]);
        root = new GameObject("Character");
        model = new GameObject("Model");
        model->transform()->SetParent(root->transform());
        model->SetActive(false);
        animator = model->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller.get());
        animator->applyRootMotion = true;
    }
    static float Yaw(const Transform* t) {
        const Vector3 f = t->forward();
        return Mathf::Atan2(f.x, f.z) * Mathf::Rad2Deg;
    }

    std::unique_ptr<AnimatorController> controller;
    GameObject* root = nullptr;
    GameObject* model = nullptr;
    Animator* animator = nullptr;
};

TEST_F(RootMotionMoversTest, TheAnimatorMoveTakerMovesAndTurnsTheParent) {
    auto* taker = model->AddComponent<RootMotionControllerAnimatorMove>();
    model->SetActive(true);
    EXPECT_EQ(taker->_parentTransform.get(), root->transform()) << "the parent when none is set";
    Step(50, 0.02f);  // one second: 2 m along a turn of 45 degrees
    const Vector3 p = root->transform()->position();
    EXPECT_NEAR(Vector3(p.x, 0, p.z).magnitude(), 2.0f, 0.1f);
    EXPECT_GT(p.x, 0.2f) << "the path bends with the turn";
    EXPECT_NEAR(Yaw(root->transform()), 45.0f, 2.0f);
    EXPECT_EQ(model->transform()->localPosition(), Vector3::zero());
    EXPECT_TRUE(model->transform()->localRotation() == Quaternion::identity());

    taker->applyRootMotion = false;  // switched off: nothing moves, the animator does not either
    const Vector3 held = root->transform()->position();
    Step(25, 0.02f);
    EXPECT_EQ(root->transform()->position(), held);
    EXPECT_EQ(model->transform()->localPosition(), Vector3::zero());
}

TEST_F(RootMotionMoversTest, TheTransformControllerFoldsTheChildsMotionIntoTheRoot) {
    auto* folder = root->AddComponent<RootMotionTransformController>();
    model->SetActive(true);
    folder->_animator = animator;
    Step(50, 0.02f);
    const Vector3 p = root->transform()->position();
    EXPECT_NEAR(Vector3(p.x, 0, p.z).magnitude(), 2.0f, 0.15f);
    EXPECT_NEAR(Yaw(root->transform()), 45.0f, 2.0f);
    EXPECT_LT(model->transform()->localPosition().magnitude(), 1e-4f) << "the child stays at the root";
    EXPECT_TRUE(model->transform()->localRotation() == Quaternion::identity());

    animator->applyRootMotion = false;  // the animator keeps its motion: nothing to fold
    model->transform()->SetLocalPosition(Vector3(1, 0, 0));
    Step(5, 0.02f);
    EXPECT_EQ(model->transform()->localPosition(), Vector3(1, 0, 0));

    // The position move alone, whatever the switches: the turn stays on the child.
    const Vector3 before = root->transform()->position();
    model->transform()->SetLocalRotation(Quaternion::Euler(0, 30, 0));
    folder->ResetAnimatorLocalPosition();
    EXPECT_LT(Vector3::Distance(root->transform()->position(), before + root->transform()->right()), 1e-4f);
    EXPECT_EQ(model->transform()->localPosition(), Vector3::zero());
    EXPECT_TRUE(model->transform()->localRotation() == Quaternion::Euler(0, 30, 0));
}

}  // namespace
