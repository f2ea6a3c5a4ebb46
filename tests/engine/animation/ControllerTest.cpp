// Loading controller files: every problem of a bad file in one message naming file, state and field; the
// shipped sample controllers load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Resources.h"
#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/engine/animation/TestComponents.h"

using namespace engine;
using animation_test::AnimatorTest;

namespace {

// Bad.json holds six separate mistakes. The load returns null and gathers all of them into a
// single logged error, so the loader must carry on past the first problem it finds.
TEST_F(AnimatorTest, BadControllerReportsEveryProblemInOneMessage) {
    EXPECT_EQ(AnimatorController::Load("Bad"), nullptr);
    EXPECT_EQ(Count("did not load"), 1) << log;
    EXPECT_EQ(Log::errorCount(), 1);
    const std::string file = "animators/Bad.json";
    // Each problem names the file, the state it is in and the field (as the JSON path's last part).
    for (const char* expected : {
             "state \"Base Layer.Punch\": /layers/0/states/1/speed: expected a number, found a string",
             "state \"Base Layer.Punch\": /layers/0/states/1/events/0/time: expected a number in 0..1",
             "state \"Base Layer.Punch\": /layers/0/states/1/transitions/0/conditions/0/parameter: no "
             "parameter named \"Jump\"",
             "state \"Base Layer.Punch\": /layers/0/states/1/transitions/1/conditions/0/mode: mode \"If\" "
             "does not apply to float",
             "state \"Base Layer.Idle\": /layers/0/states/0/transitions/1/to: no state named \"Fly\"",
             "state \"Base Layer.Walk\": /layers/0/states/2/lenght: unknown field \"lenght\"",
         }) {
        EXPECT_TRUE(Logged(file + ": " + expected)) << "missing: " << expected << "\n" << log;
    }
    // The total matches the list above. A new mistake in Bad.json needs both a new entry there and
    // a new number here.
    EXPECT_TRUE(Logged("(6 problems)")) << log;
    // A failed file is not read again on every request.
    log.clear();
    EXPECT_EQ(AnimatorController::Load("Bad"), nullptr);
    EXPECT_EQ(log, "");
}

// Parse takes the text and a name to report, so these cases need no files on disk. Errors go to
// the caller's vector, which must hold exactly one entry however broken the text is.
TEST_F(AnimatorTest, ControllerTextThatIsNotJsonIsOneLineNamingTheFile) {
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    // 1e999 is well-formed JSON, but a double ends near 1.8e308. The 200,000 brackets are
    // balanced, so only the depth limit can turn them down. The last text ends inside an open
    // array.
    const std::vector<Case> cases = {
        {"a number beyond range", R"({"parameters": [{"name": "Speed", "type": "Float", "default": 1e999}]})",
         "c.json: not valid JSON: "},
        {"nesting 200,000 deep", std::string(200000, '[') + std::string(200000, ']'),
         "c.json: not valid JSON: values nest deeper than 256 levels"},
        {"cut short", R"({"layers": [)", "c.json: not valid JSON: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> errors;
        EXPECT_EQ(AnimatorController::Parse(c.text, "c.json", errors), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        // rfind with position 0 matches only at the start, so the message must begin with this
        // text and any detail after it is left open.
        EXPECT_EQ(errors[0].rfind(c.message, 0), 0u) << errors[0];
    }
}

TEST_F(AnimatorTest, ControllersLoadOnceAndUnloadWithResources) {
    AnimatorController* c = AnimatorController::Load("Conditions");
    ASSERT_NE(c, nullptr) << log;
    EXPECT_EQ(c->name, "Conditions");
    EXPECT_EQ(AnimatorController::Load("Conditions"), c);
    // The Ref turns false once UnloadAll has run, whereas the plain pointer c gets no such notice
    // and must not be used after that call.
    Ref<AnimatorController> ref = c;
    Resources::UnloadAll();
    EXPECT_FALSE(ref);
    EXPECT_EQ(AnimatorController::Load("Missing"), nullptr);
    EXPECT_TRUE(Logged("no controller named \"Missing\"")) << log;
}

TEST_F(AnimatorTest, TemplatesNameTheirControllerAndClonesPlayOnTheirOwn) {
    auto* actor = Resources::Load<GameObject>("Actor");
    ASSERT_NE(actor, nullptr) << log;
    GameObject* one = Object::Instantiate(actor);
    auto* a = one->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->runtimeAnimatorController(), AnimatorController::Load("Events"));
    EXPECT_EQ(a->updateMode, AnimatorUpdateMode::UnscaledTime);
    EXPECT_TRUE(a->applyRootMotion);
    Step(30);  // one loop
    // The second clone is made half a second after the first. Each loop fires two events, so the
    // first ends with two loops and 4 calls, the second with one loop and 2 calls. Shared playback
    // state would break these counts.
    GameObject* two = Object::Instantiate(actor);
    Step(30);
    EXPECT_EQ(one->GetComponent<animation_test::EventLog>()->calls.size(), 4u);
    EXPECT_EQ(two->GetComponent<animation_test::EventLog>()->calls.size(), 2u);

    // An unknown controller name fails the whole template, not just its Animator, and the message
    // gives the path of the component's field.
    EXPECT_EQ(Resources::Load<GameObject>("BadActor"), nullptr);
    EXPECT_TRUE(Logged(
        "BadActor.json: /objects/0/components/0/runtimeAnimatorController: no animator controller named "
        "\"NoSuchController\""))
        << log;
}

}  // namespace
