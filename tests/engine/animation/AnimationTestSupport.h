#pragma once
// Animator tests run on the controllers in tests/fixtures/animation/animators, on objects built in code.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace animation_test {

class AnimatorTest : public testing_support::EngineTest {
protected:
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.assetsDir = testing_support::FixturesDir() + "/animation";
        return c;
    }

    /// An object with an Animator playing the fixture controller `name`.
    engine::Animator* Make(const std::string& controller, engine::GameObject* go = nullptr) {
        if (!go) go = new engine::GameObject("Actor");
        auto* a = go->AddComponent<engine::Animator>();
        a->SetRuntimeAnimatorController(engine::AnimatorController::Load(controller));
        EXPECT_NE(a->runtimeAnimatorController(), nullptr) << log;
        return a;
    }

    /// A humanoid rig of bare transforms: hips 1 m up, a spine chain, arms hanging, legs straight down.
    engine::GameObject* MakeRig(const std::string& name = "Rig") {
        using engine::Vector3;
        auto* root = new engine::GameObject(name);
        auto bone = [](const char* n, engine::Transform* parent, Vector3 local) {
            auto* go = new engine::GameObject(n);
            go->transform()->SetParent(parent, false);
            go->transform()->SetLocalPosition(local);
            return go->transform();
        };
        engine::Transform* hips = bone("Hips", root->transform(), {0, 1.0f, 0});
        engine::Transform* spine = bone("Spine", hips, {0, 0.1f, 0});
        engine::Transform* chest = bone("Chest", spine, {0, 0.2f, 0});
        engine::Transform* neck = bone("Neck", chest, {0, 0.25f, 0});
        bone("Head", neck, {0, 0.1f, 0});
        for (int side = -1; side <= 1; side += 2) {
            const std::string s = side < 0 ? "Left" : "Right";
            engine::Transform* ua = bone((s + "UpperArm").c_str(), chest, {0.2f * side, 0.2f, 0});
            engine::Transform* la = bone((s + "LowerArm").c_str(), ua, {0, -0.3f, 0});
            bone((s + "Hand").c_str(), la, {0, -0.25f, 0});
            engine::Transform* ul = bone((s + "UpperLeg").c_str(), hips, {0.1f * side, -0.05f, 0});
            engine::Transform* ll = bone((s + "LowerLeg").c_str(), ul, {0, -0.45f, 0});
            bone((s + "Foot").c_str(), ll, {0, -0.45f, 0});
        }
        return root;
    }

    /// Frames of `dt` seconds with the frame cap lifted, so a single long step really is long.
    void StepLong(float dt, int frames = 1) {
        engine::Time::SetMaximumDeltaTime(std::max(dt, 1.0f / 3.0f));
        Step(frames, dt);
    }

    int Count(const std::string& text) const {
        int n = 0;
        for (size_t p = log.find(text); p != std::string::npos; p = log.find(text, p + 1)) ++n;
        return n;
    }
};

/// Degrees a bone's local rotation turns about local X (for poses keyed about one axis).
inline float AngleX(const engine::Transform* t) {
    float x = t->localEulerAngles().x;
    return x > 180.0f ? x - 360.0f : x;
}

}  // namespace animation_test
