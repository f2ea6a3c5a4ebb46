// The demo scene `make run` shows: a followed, moving body and a panel whose buttons work.
#include <gtest/gtest.h>

#include "app/DemoMover.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/packages/camera_rig/CameraBrain.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class DemoScene : public testing_support::EngineTest {};

TEST_F(DemoScene, CameraFollowsTheMovingBodyAndTheButtonsChangeItsSpeed) {
    ASSERT_TRUE(SceneManager::LoadScene("Demo"));
    GameObject* player = GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    Vector3 start = player->transform()->position();
    Step(60);
    Transform* cam = GameObject::Find("Main Camera")->transform();
    Vector3 p = player->transform()->position();
    EXPECT_GT(Vector3::Distance(start, p), 3.0f);
    EXPECT_LT(Vector3::Distance(cam->position(), p), 12.0f);                            // the rig keeps up
    EXPECT_GT(Vector3::Dot(cam->forward(), (p - cam->position()).normalized()), 0.9f);  // and looks at it

    auto* mover = player->GetComponent<app::DemoMover>();
    ASSERT_TRUE(UI::Click("Canvas/Panel/FasterButton"));
    EXPECT_FLOAT_EQ(mover->speed, 60.0f);
    Step();
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Speed")->GetComponent<Text>()->text, "Speed: 60°/s");
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(UI::Click("Canvas/Panel/SlowerButton"));
    EXPECT_FLOAT_EQ(mover->speed, 0.0f);  // never below standing still
}

}  // namespace
