// Animators: 200 humanoid rigs, each playing a controller of 10 layers (a locomotion blend tree, then nine
// override/additive layers with masks, cross-fading on and off), stepped as frames (goal: under 1 ms per
// frame for all 200).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

using namespace engine;

/// Ten layers. Layer 0: idle/walk/run by Speed with key poses on legs, arms and spine. Layers 1-9: a
/// bone or two each (masked), faded on and off by their own bool.
std::string BenchController() {
    // Nine bones for the nine masked layers: layer i takes bones[i - 1], so the loop below must
    // not run past the end of this list.
    const char* bones[] = {"Spine",        "Chest",         "Head",     "LeftUpperArm", "RightUpperArm",
                           "LeftLowerArm", "RightLowerArm", "LeftHand", "RightHand"};
    // The first parameter and the first layer are written without a leading comma; each pass of
    // the loop adds its own comma in front, which keeps both joined lists valid JSON.
    std::string params = R"({"name": "Speed", "type": "Float"})";
    std::string layers = R"({"name": "Base Layer", "states": [
      {"name": "Move", "loop": true, "blendTree": {"type": "1D", "parameter": "Speed", "children": [
        {"threshold": 0, "length": 2, "pose": [{"time": 0, "bones": {"Spine": [0, 0, 0], "LeftUpperArm": [0, 0, -5], "RightUpperArm": [0, 0, 5]}},
                                               {"time": 0.5, "bones": {"Spine": [3, 0, 0], "LeftUpperArm": [2, 0, -6], "RightUpperArm": [2, 0, 6]}}]},
        {"threshold": 1, "length": 1, "rootMotion": {"velocity": [0, 0, 1.5]},
         "pose": [{"time": 0, "bones": {"LeftUpperLeg": [-25, 0, 0], "RightUpperLeg": [25, 0, 0], "LeftLowerLeg": [10, 0, 0], "RightLowerLeg": [25, 0, 0]}},
                  {"time": 0.5, "bones": {"LeftUpperLeg": [25, 0, 0], "RightUpperLeg": [-25, 0, 0], "LeftLowerLeg": [25, 0, 0], "RightLowerLeg": [10, 0, 0]}}]},
        {"threshold": 3, "length": 0.6, "rootMotion": {"velocity": [0, 0, 5]},
         "pose": [{"time": 0, "bones": {"LeftUpperLeg": [-45, 0, 0], "RightUpperLeg": [40, 0, 0], "LeftLowerLeg": [20, 0, 0], "RightLowerLeg": [70, 0, 0]}},
                  {"time": 0.5, "bones": {"LeftUpperLeg": [40, 0, 0], "RightUpperLeg": [-45, 0, 0], "LeftLowerLeg": [70, 0, 0], "RightLowerLeg": [20, 0, 0]}}]}
      ]}}]})";
    // Odd layers override and even ones add, so there are five override layers and four additive
    // ones. For i = 1 this makes the parameter "On1" and "Layer1", masked to "Spine"; the state
    // goes Off to On while On1 is true and back once it is false, fading over 0.2 s each way.
    for (int i = 1; i < 10; ++i) {
        const std::string b = bones[i - 1], on = "On" + std::to_string(i);
        params += R"(, {"name": ")" + on + R"(", "type": "Bool"})";
        layers += R"(, {"name": "Layer)" + std::to_string(i) + R"(", "weight": 0.6, "blending": ")" +
                  (i % 2 ? "Override" : "Additive") + R"(", "mask": [")" + b + R"("], "states": [
          {"name": "Off", "loop": true, "transitions": [{"to": "On", "duration": 0.2, "conditions": [{"parameter": ")" +
                  on + R"(", "mode": "If"}]}]},
          {"name": "On", "length": 0.8, "loop": true,
           "pose": [{"time": 0, "bones": {")" +
                  b + R"(": [10, 0, 0]}}, {"time": 0.5, "bones": {")" + b + R"(": [-10, 5, 0]}}],
           "transitions": [{"to": "Off", "duration": 0.2, "conditions": [{"parameter": ")" +
                  on + R"(", "mode": "IfNot"}]}]}]})";
    }
    return R"({"parameters": [)" + params + R"(], "layers": [)" + layers + "]}";
}

// Builds one rig of 17 bones under a root object and returns the root. The bone names have to
// match those in the controller's poses and masks, since names are the only link between the two.
GameObject* MakeRig(int index) {
    auto* root = new GameObject("Rig" + std::to_string(index));
    // Twenty rigs to a row, 2 m apart, using integer division for the row: index 45 stands at x =
    // 5 * 2 = 10 and z = 2 * 2 = 4.
    root->transform()->SetPosition(
        {static_cast<float>(index % 20) * 2.0f, 0, static_cast<float>(index / 20) * 2.0f});
    // Parents without keeping the world position, then sets the offset from the parent, so a bone
    // lands in the right place wherever the rig's root stands. Parents must be made before their
    // children.
    auto bone = [](const char* n, Transform* parent, Vector3 local) {
        auto* go = new GameObject(n);
        go->transform()->SetParent(parent, false);
        go->transform()->SetLocalPosition(local);
        return go->transform();
    };
    Transform* hips = bone("Hips", root->transform(), {0, 1, 0});
    Transform* spine = bone("Spine", hips, {0, 0.1f, 0});
    Transform* chest = bone("Chest", spine, {0, 0.2f, 0});
    Transform* neck = bone("Neck", chest, {0, 0.25f, 0});
    bone("Head", neck, {0, 0.1f, 0});
    // The same offsets serve both sides: multiplying x by -1 or 1 mirrors the arm and the leg.
    for (float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? "Left" : "Right";
        Transform* ua = bone((s + "UpperArm").c_str(), chest, {0.2f * side, 0.2f, 0});
        Transform* la = bone((s + "LowerArm").c_str(), ua, {0, -0.3f, 0});
        bone((s + "Hand").c_str(), la, {0, -0.25f, 0});
        Transform* ul = bone((s + "UpperLeg").c_str(), hips, {0.1f * side, -0.05f, 0});
        Transform* ll = bone((s + "LowerLeg").c_str(), ul, {0, -0.45f, 0});
        bone((s + "Foot").c_str(), ll, {0, -0.45f, 0});
    }
    return root;
}

/// 200 rigs playing the bench controller, a few parameters changed every frame.
class Crowd {
public:
    // Everything costly happens here, outside the timed loops. If the controller does not parse,
    // `error` is set and `animators` stays empty, so a benchmark must look at `error` before it
    // touches the animators.
    Crowd() : engine_(Config()) {
        std::vector<std::string> errors;
        controller_ = AnimatorController::Parse(BenchController(), "bench", errors);
        if (!controller_) {
            error = errors.empty() ? "controller did not parse" : errors.front();
            return;
        }
        for (int i = 0; i < 200; ++i) {
            auto* a = MakeRig(i)->AddComponent<Animator>();
            // All the rigs share one controller through a plain pointer; `controller_` keeps the
            // ownership.
            a->SetRuntimeAnimatorController(controller_.get());
            a->applyRootMotion = true;
            // Speeds 0, 1, 2 and 3 go to 50 rigs each. Three of them sit on a blend tree threshold
            // (0, 1, 3), while 2 falls between walk and run.
            a->SetFloat("Speed", static_cast<float>(i % 4));
            animators.push_back(a);
        }
        // Hashed once, so that Nudge builds no strings while the clock runs. Slot 0 stays unused
        // because the base layer has no bool, and the names must be spelt as in BenchController.
        for (int i = 1; i < 10; ++i) onHash_[i] = Animator::StringToHash("On" + std::to_string(i));
        // Ten untimed frames, so that first-frame work is not part of the figures.
        engine_.RunFrames(10);
    }
    /// A few layers change their mind every frame, so fades are always running somewhere.
    void Nudge() {
        // Touches every seventh rig and one bool per frame, 28 or 29 rigs at a time. Frame 10
        // starts at rig 3 and sets On2 to false, as 10 / 9 is odd. Since 7 and 9 share no factor,
        // a given rig and layer meet again after 63 frames, which is seven blocks of nine later,
        // so the value has flipped and a new fade can start.
        for (size_t i = static_cast<size_t>(frame_ % 7); i < animators.size(); i += 7)
            animators[i]->SetBool(onHash_[1 + frame_ % 9], (frame_ / 9) % 2 == 0);
        ++frame_;
    }
    Engine& engine() { return engine_; }
    std::vector<Animator*> animators;
    std::string error;

private:
    static EngineConfig Config() {
        EngineConfig c;
        c.logLevel = LogLevel::Off;
        return c;
    }
    Engine engine_;
    std::unique_ptr<AnimatorController> controller_;  // before the engine goes
    int onHash_[10] = {};
    int frame_ = 0;
};

/// Whole frames of a scene that holds nothing but the 200 animated rigs.
void BM_Animators200x10LayersFrame(benchmark::State& state) {
    Crowd crowd;
    if (!crowd.error.empty()) return state.SkipWithError(crowd.error.c_str());
    for (auto _ : state) {
        // The parameter changes are timed along with the frame, here and in the module benchmark
        // below, so the two figures differ only in what runs after them.
        crowd.Nudge();
        crowd.engine().Frame(1.0f / 60.0f);
    }
    // Read back from an animator instead of written as a constant, so the report shows how many
    // layers the parsed controller really has.
    state.counters["layers"] = static_cast<double>(crowd.animators.front()->layerCount());
}
BENCHMARK(BM_Animators200x10LayersFrame)->Unit(benchmark::kMicrosecond);

/// The animation module's pass alone: state machines, posing, root motion.
void BM_Animators200x10LayersUpdate(benchmark::State& state) {
    Crowd crowd;
    if (!crowd.error.empty()) return state.SkipWithError(crowd.error.c_str());
    AnimationModule* module = AnimationModule::instance();
    for (auto _ : state) {
        crowd.Nudge();
        // Called directly instead of through Engine::Frame, which leaves the rest of the frame's
        // work out of the figure.
        module->OnAnimate(1.0f / 60.0f);
    }
}
BENCHMARK(BM_Animators200x10LayersUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
