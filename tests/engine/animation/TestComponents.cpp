/*
 * Registers the test components by name before main runs, with the fields animation curves write
 * and the methods animation events call. Components without either are driven through virtual
 * callbacks. The shared trace stays null, and recording off, until a test sets it.
 */
#include "tests/engine/animation/TestComponents.h"

#include "engine/core/Reflect.h"

namespace animation_test {

std::vector<std::string>* TestStateRecorder::trace = nullptr;

static engine::Registrar reg([] {
    using namespace engine;
    Class<TestImage, Behaviour>("TestImage")
        .Field("color", &TestImage::color)
        .Field("fill", &TestImage::fill);
    Class<EventLog, Behaviour>("EventLog")
        .Method("First", &EventLog::First)
        .Method("Second", &EventLog::Second)
        .Method("Hit", &EventLog::Hit);
    Class<MoveTaker, Behaviour>("MoveTaker");
    Class<IKLog, Behaviour>("IKLog");
    Class<TestStateRecorder, StateMachineBehaviour>("TestStateRecorder")
        .Field("label", &TestStateRecorder::label);
});

}  // namespace animation_test
