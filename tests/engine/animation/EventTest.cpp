// Animation events: once per loop and in order even over long steps, with their argument, to every
// component that has the method; a method nobody has is reported once.
#include <gtest/gtest.h>

#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/engine/animation/TestComponents.h"

using namespace engine;
using animation_test::AnimatorTest;
using animation_test::EventLog;
using Calls = std::vector<std::string>;

namespace {

TEST_F(AnimatorTest, LongStepFiresEachEventOncePerLoopInOrder) {
    auto* go = new GameObject("Actor");
    auto* events = go->AddComponent<EventLog>();
    Make("Events", go);
    StepLong(2.0f);  // four loops of a 0.5 s clip in one update
    EXPECT_EQ(events->calls, (Calls{"First:1", "Second:two", "First:1", "Second:two", "First:1", "Second:two",
                                    "First:1", "Second:two"}));
}

TEST_F(AnimatorTest, EventsFireOncePerLoopAtFrameSteps) {
    auto* go = new GameObject("Actor");
    auto* first = go->AddComponent<EventLog>();
    auto* second = go->AddComponent<EventLog>();
    Make("Events", go);
    Step(60);  // two loops
    const Calls twoLoops{"First:1", "Second:two", "First:1", "Second:two"};
    EXPECT_EQ(first->calls, twoLoops);
    EXPECT_EQ(second->calls, twoLoops) << "every component with the method gets the event";
}

TEST_F(AnimatorTest, EventOfAStateThatDoesNotLoopFiresOnce) {
    auto* go = new GameObject("Actor");
    auto* events = go->AddComponent<EventLog>();
    Animator* a = Make("Events", go);
    a->Play("Once");
    Step(90);  // 1.5 s: three lengths of the state
    EXPECT_EQ(events->calls, (Calls{"Hit:25"}));
}

TEST_F(AnimatorTest, EventWithoutReceiverIsReportedOncePerState) {
    auto* go = new GameObject("Actor");
    go->AddComponent<EventLog>();
    Animator* a = Make("Events", go);
    a->Play("Lonely");
    Step(120);  // four loops
    EXPECT_EQ(Count("animation event \"NobodyListens\""), 1) << log;
    EXPECT_TRUE(Logged("of state \"Base Layer.Lonely\" has no receiver")) << log;
    a->fireEvents = false;
    Step(60);
    EXPECT_EQ(Count("animation event \"NobodyListens\""), 1);
}

}  // namespace
