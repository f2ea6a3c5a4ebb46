#pragma once
// Components the animator tests drive: an image-like colour holder, event receivers, root-motion and IK
// takers, and a state behaviour that records its callbacks.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace animation_test {

/// Stands in for a UI image: a colour field the animator reaches through the registry, and a number.
class TestImage : public engine::Behaviour {
public:
    engine::Color color = engine::Color::white();
    float fill = 0.0f;
};

/// Records the animation events it receives, in order.
class EventLog : public engine::Behaviour {
public:
    std::vector<std::string> calls;
    void First(int v) { calls.push_back("First:" + std::to_string(v)); }
    void Second(std::string s) { calls.push_back("Second:" + s); }
    void Hit(float damage) { calls.push_back("Hit:" + std::to_string(static_cast<int>(damage))); }
};

/// Takes root motion itself.
class MoveTaker : public engine::Behaviour {
public:
    int calls = 0;
    engine::Vector3 total;
    void OnAnimatorMove() override {
        ++calls;
        total += GetComponent<engine::Animator>()->deltaPosition();
    }
};

/// Records the layers OnAnimatorIK is called for and sets the right hand's goal.
class IKLog : public engine::Behaviour {
public:
    std::vector<int> layers;
    bool reach = false;
    engine::Vector3 target;
    void OnAnimatorIK(int layer) override {
        layers.push_back(layer);
        if (!reach) return;
        auto* a = GetComponent<engine::Animator>();
        a->SetIKPosition(engine::AvatarIKGoal::RightHand, target);
        a->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, 1.0f);
    }
};

/// Writes "label:Enter/Update/Exit" into a shared trace.
class TestStateRecorder : public engine::StateMachineBehaviour {
public:
    std::string label;
    static std::vector<std::string>* trace;
    void OnStateEnter(engine::Animator*, const engine::AnimatorStateInfo&, int) override { Add("Enter"); }
    void OnStateUpdate(engine::Animator*, const engine::AnimatorStateInfo&, int) override { Add("Update"); }
    void OnStateExit(engine::Animator*, const engine::AnimatorStateInfo&, int) override { Add("Exit"); }

private:
    void Add(const char* what) {
        if (trace && (trace->empty() || trace->back() != label + ":" + what))
            trace->push_back(label + ":" + what);
    }
};

}  // namespace animation_test
