// Scripted input files: what is rejected and why, and how a script plays into the frames.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// Paths start with the entry's index in the array, counted from 0, so an error in the third entry
// reads /2/kee. Syntax errors and a wrong outermost type name the file alone.
TEST(ScriptedInputFile, BadFilesAreRejectedNamingTheFileTheEntryAndWhatWasExpected) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The rows go from the file's shape to single fields: time, choice of action, the action's own
    // value, and then fields that suit only some actions, such as "value" on a press or "for" on a
    // click.
    const std::vector<Case> cases = {
        {R"({"at": 1, "press": "Jump"})", "in.json: expected an array of timed actions"},
        {R"([{"at": 1, "press": "Jump"})", "in.json: not valid JSON"},
        {R"([5])",
         "in.json: /0: expected an action object such as {\"at\": 1.5, \"press\": \"Jump\"}, found an "
         "integer"},
        {R"([{"press": "Jump"}])", "in.json: /0: missing \"at\""},
        {R"([{"at": -1, "press": "Jump"}])", "in.json: /0/at: expected seconds >= 0, found -1"},
        {R"([{"at": "soon", "press": "Jump"}])", "in.json: /0/at: expected seconds >= 0, found a string"},
        {R"([{"at": 1}])",
         "in.json: /0: expected one of \"press\", \"axis\", \"click\", \"key\", \"text\", \"touch\" or "
         "\"quit\""},
        {R"([{"at": 1, "press": "Jump", "key": "F"}])",
         "in.json: /0: has both \"press\" and \"key\"; give one action per entry"},
        {R"([{"at": 1, "press": ""}])", "in.json: /0/press: expected an input name, found an empty string"},
        {R"([{"at": 1, "axis": "Horizontal"}])", "in.json: /0: missing \"value\""},
        {R"([{"at": 1, "axis": "Horizontal", "value": 2}])",
         "in.json: /0/value: expected a number in -1..1, found 2"},
        {R"([{"at": 1, "press": "Jump", "value": 1}])", "in.json: /0/value: only axis actions take a value"},
        {R"([{"at": 1, "key": "Spacebar"}])", "in.json: /0/key: \"Spacebar\" is not a key name"},
        {R"([{"at": 1, "click": 3}])", "in.json: /0/click: expected a UI object path, found an integer"},
        {R"([{"at": 1, "text": ["a"]}])", "in.json: /0/text: expected the text to type, found an array"},
        {R"([{"at": 1, "quit": false}])", "in.json: /0/quit: expected true, found false"},
        {R"([{"at": 1, "touch": 1}])", "in.json: /0/touch: expected true, found an integer"},
        {R"([{"at": 1, "press": "Jump", "for": -0.5}])",
         "in.json: /0/for: expected seconds >= 0, found -0.5"},
        {R"([{"at": 1, "click": "Canvas/Play", "for": 1}])",
         "in.json: /0/for: only press, axis and key actions are held"},
        {R"([{"at": 1, "press": "Jump", "fr": 1}])", "in.json: /0/fr: unknown field"},
        {R"([{"at": 1, "press": "Jump"}, {"at": 2, "press": "Jump"}, {"at": 3, "kee": "F"}])",
         "in.json: /2/kee: unknown field"},
        {R"([{"at": 1e999, "press": "Jump"}])", "in.json: not valid JSON: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptedInput out;
        // One placeholder action, so the size check at the end can tell that a rejected file
        // neither cleared nor extended the caller's script.
        out.actions.push_back({});
        std::vector<std::string> errors;
        EXPECT_FALSE(ScriptedInput::Parse(c.text, "in.json", out, errors));
        ASSERT_FALSE(errors.empty());
        bool found = false;
        // Any error in the list may match, not just the first, because one bad entry can break
        // several rules: the entry with "kee" has an unknown field and also no action.
        for (const auto& e : errors) found = found || e.rfind(c.message, 0) == 0;
        EXPECT_TRUE(found) << errors[0];
        EXPECT_EQ(out.actions.size(), 1u);  // left untouched
    }
}

// Three ways a load can fail before any entry is looked at. Each must give exactly one error that
// starts with the path.
TEST(ScriptedInputFile, AMissingFileIsOneError) {
    ScriptedInput out;
    std::vector<std::string> errors;
    EXPECT_FALSE(ScriptedInput::LoadFile("/nonexistent/in.json", out, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "/nonexistent/in.json: no such file");

    testing_support::TempFolder dir;
    const std::string folder = dir.Folder("in.json");
    // Emptied before each load, so the count of one covers that load alone.
    errors.clear();
    EXPECT_FALSE(ScriptedInput::LoadFile(folder, out, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], folder + ": is a folder, not a file");

    // Nesting of 200000 levels is far past the limit of 256. The load has to come back with an
    // error, where a parser recursing without a limit could use up the stack.
    const std::string deep = dir.Write("deep.json", testing_support::DeeplyNested(200000));
    errors.clear();
    EXPECT_FALSE(ScriptedInput::LoadFile(deep, out, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind(deep + ": not valid JSON: values nest deeper than 256 levels", 0), 0u)
        << errors[0];
}

// Parse accepts any input name, as it is given no bindings to compare with. The check is a second
// step, and it covers press and axis actions; the key and click entries here pass without one.
TEST(ScriptedInputFile, PressesAndAxesMustNameInputsTheBindingsDeclare) {
    ScriptedInput script;
    std::vector<std::string> errors;
    ASSERT_TRUE(
        ScriptedInput::Parse(R"([{"at": 2, "press": "Jmup"}, {"at": 1, "axis": "Sideways", "value": 1},
                                        {"at": 0, "press": "Jump"}, {"at": 0, "key": "F"}, {"at": 0, "click": "X"}])",
                             "in.json", script, errors));
    EXPECT_FALSE(script.CheckInputNames(InputBindings::Defaults(), "in.json", errors));
    // The errors come in time order, so Sideways at 1 s is listed before Jmup at 2 s. Their paths
    // still use the place in the file, /1 and /0, so that the author of the script can find the
    // entry.
    EXPECT_EQ(errors,
              (std::vector<std::string>{"in.json: /1/axis: no input named \"Sideways\" in the bindings",
                                        "in.json: /0/press: no input named \"Jmup\" in the bindings"}));
}

// The times in the file are 2, 1, 2, 0. Sorted, they give the axis, the key, then press B before
// the text, because B stands first in the file. An unstable sort could swap those two.
TEST(ScriptedInputFile, ActionsAreOrderedByTimeKeepingFileOrderForTies) {
    ScriptedInput s;
    std::vector<std::string> errors;
    ASSERT_TRUE(ScriptedInput::Parse(R"([{"at": 2, "press": "B"}, {"at": 1, "key": "F", "for": 0.5},
                                         {"at": 2, "text": "x"}, {"at": 0, "axis": "Vertical", "value": -0.5}])",
                                     "in.json", s, errors));
    // Fatal, since the lines below index all four actions.
    ASSERT_EQ(s.actions.size(), 4u);
    EXPECT_EQ(s.actions[0].kind, ScriptedAction::Kind::Axis);
    EXPECT_FLOAT_EQ(s.actions[0].value, -0.5f);
    EXPECT_EQ(s.actions[1].key, KeyCode::F);
    EXPECT_FLOAT_EQ(s.actions[1].duration, 0.5f);
    EXPECT_EQ(s.actions[2].name, "B");
    EXPECT_EQ(s.actions[3].kind, ScriptedAction::Kind::Text);
}

class ScriptedPlay : public testing_support::EngineTest {
protected:
    // Parses the text and starts playing it at once. The player is shared between Input and the
    // caller, so a test can still set its click handler or ask whether it has finished.
    std::shared_ptr<ScriptedInputPlayer> Play(const char* text) {
        ScriptedInput s;
        std::vector<std::string> errors;
        EXPECT_TRUE(ScriptedInput::Parse(text, "in.json", s, errors)) << (errors.empty() ? "" : errors[0]);
        auto p = std::make_shared<ScriptedInputPlayer>(std::move(s));
        Input::Play(p);
        return p;
    }
    // Steps 0.1 s frames until the unscaled clock shows `t` (frame n ends at n * 0.1 s).
    void StepTo(float t) {
        while (Time::unscaledTime() < t - 1e-4f) Step(1, 0.1f);
    }
};

// A script's time is matched against the time at which a frame ends. 0.5 s falls in the fifth
// frame, and the release at 0.5 + 0.2 = 0.7 s falls in the seventh, leaving the sixth as the only
// one that is just held.
TEST_F(ScriptedPlay, APressIsDownInTheFrameItsTimeComesAndUpWhenItsDurationEnds) {
    Play(R"([{"at": 0.5, "press": "Jump", "for": 0.2}])");
    std::vector<std::string> seen;
    for (int i = 0; i < 9; ++i) {
        Step(1, 0.1f);
        // Down is tested before held because both are true in the first frame of a press; the
        // other way round, "down" would never be recorded.
        std::string s = Input::GetButtonDown("Jump") ? "down"
                        : Input::GetButtonUp("Jump") ? "up"
                        : Input::GetButton("Jump")   ? "held"
                                                     : "-";
        seen.push_back(s);
    }
    // Frames end at 0.1 .. 0.9 s.
    std::vector<std::string> expected = {"-", "-", "-", "-", "down", "held", "up", "-", "-"};
    EXPECT_EQ(seen, expected);
}

// Leaving out "for" means different things: a press or key is let go in the next frame, while an
// axis keeps its value until something changes it.
TEST_F(ScriptedPlay, WithoutADurationAPressOrKeyLastsOneFrameAndAnAxisStays) {
    auto player = Play(R"([{"at": 0.1, "press": "Kick"}, {"at": 0.1, "key": "F"},
                          {"at": 0.1, "axis": "Horizontal", "value": 0.75}])");
    Step(1, 0.1f);
    EXPECT_TRUE(Input::GetButtonDown("Kick"));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.75f);
    Step(1, 0.1f);
    EXPECT_TRUE(Input::GetButtonUp("Kick"));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F));
    // Two more seconds pass, enough to show that 0.75 does not fade.
    Step(20, 0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.75f);
    // The player counts as finished once its actions are done, even though the axis it set is
    // still in force.
    EXPECT_TRUE(player->finished());
}

// The value holds from 0.2 s until 0.2 + 0.3 = 0.5 s. It is -1 in its first frame and 0 in the
// frame that ends at 0.5 s, with no ramp either way.
TEST_F(ScriptedPlay, AnAxisWithADurationGoesBackToZero) {
    Play(R"([{"at": 0.2, "axis": "Vertical", "value": -1, "for": 0.3}])");
    StepTo(0.2f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -1.0f);
    StepTo(0.4f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -1.0f);
    StepTo(0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

// A scripted key goes in at the level of the device, so everything that depends on it follows.
// Mouse0 alone gives the Fire button, the raw mouse button and a touch.
TEST_F(ScriptedPlay, KeysDriveTheirBindingsLikeAPlayersFingers) {
    Play(R"([{"at": 0.1, "key": "Space", "for": 0.3}, {"at": 0.1, "key": "Mouse0", "for": 0.3}])");
    Step(1, 0.1f);
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButtonDown("Fire"));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);  // the mouse stands in for finger 0
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
}

TEST_F(ScriptedPlay, ATouchActionPlaysATouchScreenButTheMouseNeverDoes) {
    Play(R"([{"at": 0.1, "key": "Mouse0", "for": 0.2}, {"at": 0.4, "touch": true}])");
    // The mouse press has come and gone by 0.3 s, so the check covers its whole length before the
    // touch action at 0.4 s.
    StepTo(0.3f);
    EXPECT_FALSE(Input::touchSeen()) << "the mouse playing finger 0 is not a touch screen";
    StepTo(0.4f);
    EXPECT_TRUE(Input::touchSeen());
}

TEST_F(ScriptedPlay, TextClicksAndQuit) {
    auto player = Play(R"([{"at": 0.1, "text": "hello"}, {"at": 0.2, "click": "Canvas/Menu/Play"},
                          {"at": 0.3, "quit": true}])");
    std::vector<std::string> clicked;
    // Has to be set before the second frame, when the click comes due. It receives the path
    // exactly as the script gives it.
    player->click = [&](const std::string& path) {
        clicked.push_back(path);
        return true;
    };
    Step(1, 0.1f);
    EXPECT_EQ(Input::inputString(), "hello");
    Step(1, 0.1f);
    EXPECT_EQ(clicked, std::vector<std::string>{"Canvas/Menu/Play"});
    // The quit is due at 0.3 s, so after two frames it must not have been requested yet.
    EXPECT_FALSE(Application::quitRequested());
    // Ten frames are asked for but only one runs. With the two before it, that makes the count of
    // 3 checked below.
    Step(10, 0.1f);  // stops after the frame that quit
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Time::frameCount(), 3u);
}

// No click handler is set on the player here. The click is logged with its path, so a script's
// author can see which one was dropped, and the frame still completes.
TEST_F(ScriptedPlay, ClicksWithoutAUiAreReportedAndSkipped) {
    Play(R"([{"at": 0, "click": "Canvas/Menu/Play"}])");
    Step(1);
    EXPECT_TRUE(Logged("clicks need the UI"));
    EXPECT_TRUE(Logged("Canvas/Menu/Play"));
}

}  // namespace
