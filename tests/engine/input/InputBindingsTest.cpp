// Reading bindings files: the shipped file, a player's own copy, and broken files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

using TempDir = testing_support::TempFolder;

// Each row pairs a bad text with the start of the message it must give. A message is the file
// name, then the path of the offending value inside the JSON, then what was expected there.
// Trouble with the document as a whole, such as broken syntax, carries the root path / instead.
TEST(InputBindings, BrokenFilesNameTheFileThePathAndWhatWasExpected) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Only the first reported error is compared, so a row also fixes which problem comes first.
    // The text with "input" lacks "inputs" as well, yet the unknown field has to lead the list.
    // The 1e999 row is a number too large for a double, which counts as a syntax error and not as
    // a dead zone out of range.
    const std::vector<Case> cases = {
        {R"({"inputs": {"Jump": {"positive": ["Spacebar"]}}})",
         R"(bad.json: /inputs/Jump/positive/0: "Spacebar" is not a key name (expected one such as "Space")"},
        {R"({"inputs": {"Jump": {"positive": "Space"}}})",
         "bad.json: /inputs/Jump/positive: expected an array of key names, found a string"},
        {R"({"inputs": {"Horizontal": {"gravity": "fast"}}})",
         "bad.json: /inputs/Horizontal/gravity: expected a number above 0 (units per second), found a "
         "string"},
        {R"({"inputs": {"Horizontal": {"sensitivity": 0}}})",
         "bad.json: /inputs/Horizontal/sensitivity: expected a number above 0"},
        {R"({"inputs": {"Look": {"axes": ["MouseZ"]}}})",
         R"(bad.json: /inputs/Look/axes/0: "MouseZ" is not an axis (expected one of MouseX, MouseY)"},
        {R"({"inputs": {"Jump": {"postive": ["Space"]}}})",
         "bad.json: /inputs/Jump/postive: unknown field (expected positive, negative"},
        {R"({"inputs": {"Jump": {"snap": 1}}})",
         "bad.json: /inputs/Jump/snap: expected true or false, found an integer"},
        {R"({"inputs": {"Jump": ["Space"]}})", "bad.json: /inputs/Jump: expected an object of bindings"},
        {R"({"deadZone": 2, "inputs": {}})", "bad.json: /deadZone: expected a number in 0..0.99, found 2"},
        {R"({"input": {}})", "bad.json: /input: unknown field"},
        {R"({})", "bad.json: /inputs: missing"},
        {R"([1, 2])", "bad.json: /: expected an object {\"inputs\": {...}}, found an array"},
        {R"({"inputs": )", "bad.json: /: not valid JSON"},
        {R"({"deadZone": 1e999, "inputs": {}})", "bad.json: /: not valid JSON: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        InputBindings out;
        // The output starts with one entry of its own, so the checks after the call can tell a
        // result left alone from one that was cleared or partly filled.
        out.inputs.push_back({.name = "Untouched"});
        std::vector<std::string> errors;
        EXPECT_FALSE(InputBindings::Parse(c.text, "bad.json", out, errors));
        // This stops the test before errors[0] is read from an empty list.
        ASSERT_FALSE(errors.empty());
        // rfind with position 0 can match only at the very start, so this is a "starts with" test.
        // It lets a row stop before the tail of a message, such as the full list of known fields.
        EXPECT_EQ(errors[0].rfind(c.message, 0), 0u) << errors[0];
        ASSERT_EQ(out.inputs.size(), 1u);  // nothing half-applied
        EXPECT_EQ(out.inputs[0].name, "Untouched");
    }
}

// Two inputs hold one bad value each. Parsing has to carry on past the bad key in A to reach the
// bad axis in B, and a count of exactly two also rules out follow-up errors for the same value.
TEST(InputBindings, EveryProblemInAFileIsListedAtOnce) {
    InputBindings out;
    std::vector<std::string> errors;
    EXPECT_FALSE(InputBindings::Parse(R"({"inputs": {"A": {"positive": ["Nope"]}, "B": {"axes": ["Up"]}}})",
                                      "f.json", out, errors));
    EXPECT_EQ(errors.size(), 2u);
}

// Steer sets every tuning field but the dead zone, while Horn sets its own dead zone. Together
// they show that the top-level deadZone of 0.3 fills in only where an input gives none: Steer gets
// 0.3 and Horn keeps 0.05.
TEST(InputBindings, ReadsKeysAxesAndTuning) {
    InputBindings b;
    std::vector<std::string> errors;
    // The streamed errors[0] is evaluated only when the assertion fails, so the empty list of a
    // successful parse is not indexed.
    ASSERT_TRUE(InputBindings::Parse(R"({"deadZone": 0.3, "inputs": {
        "Steer": {"positive": ["D"], "negative": ["A", "GamepadDpadLeft"], "axes": ["-LeftX", "MouseX"],
                  "gravity": 2, "sensitivity": 4, "snap": false, "mouseScale": 0.5, "pressPoint": 0.25},
        "Horn": {"positive": ["H"], "deadZone": 0.05}}})",
                                     "ok.json", b, errors))
        << errors[0];
    const InputBinding* steer = b.Find("Steer");
    ASSERT_NE(steer, nullptr);
    EXPECT_EQ(steer->positive, std::vector<KeyCode>{KeyCode::D});
    // Vectors compare element by element, so the keys must come out in the order the file lists
    // them.
    EXPECT_EQ(steer->negative, (std::vector<KeyCode>{KeyCode::A, KeyCode::GamepadDpadLeft}));
    ASSERT_EQ(steer->axes.size(), 2u);
    // A leading minus is not part of the axis name: "-LeftX" becomes axis LeftX with scale -1.
    EXPECT_EQ(steer->axes[0].axis, AnalogAxis::LeftX);
    EXPECT_EQ(steer->axes[0].scale, -1.0f);
    EXPECT_EQ(steer->axes[1].axis, AnalogAxis::MouseX);
    EXPECT_EQ(steer->gravity, 2.0f);
    EXPECT_EQ(steer->sensitivity, 4.0f);
    EXPECT_FALSE(steer->snap);
    EXPECT_FLOAT_EQ(steer->deadZone, 0.3f);  // the file's default
    EXPECT_FLOAT_EQ(steer->mouseScale, 0.5f);
    EXPECT_FLOAT_EQ(steer->pressPoint, 0.25f);
    EXPECT_FLOAT_EQ(b.Find("Horn")->deadZone, 0.05f);
    // An unknown name gives a null pointer, so callers have to test the result of Find before
    // using it.
    EXPECT_EQ(b.Find("Nope"), nullptr);
}

// The shipped file is what a player edits; the built-in copy is what a broken file falls back to.
TEST(InputBindings, TheShippedFileMatchesTheBuiltInDefaultsAndCoversEveryNameTheGameReads) {
    // The two lists are compared by position, so the order of the inputs has to match as well as
    // their contents.
    InputBindings shipped;
    std::vector<std::string> errors;
    ASSERT_TRUE(InputBindings::LoadFile(std::string(OPENCITY_SOURCE_DIR) + "/assets/InputBindings.json",
                                        shipped, errors))
        << errors[0];
    const InputBindings& builtIn = InputBindings::Defaults();
    // A fatal check, because the loop below uses one index for both lists and would run past the
    // end of the shorter one.
    ASSERT_EQ(shipped.inputs.size(), builtIn.inputs.size())
        << "the built-in defaults are compiled from assets/InputBindings.json: rebuild";
    for (size_t i = 0; i < shipped.inputs.size(); ++i) {
        const InputBinding& a = shipped.inputs[i];
        const InputBinding& b = builtIn.inputs[i];
        // Adds the input's name to any failure inside the loop; without it a mismatch in a number
        // such as gravity would not say which input it belongs to.
        SCOPED_TRACE(a.name);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.positive, b.positive);
        EXPECT_EQ(a.negative, b.negative);
        // Fatal for the same reason as the check on the inputs: k indexes both axis lists.
        ASSERT_EQ(a.axes.size(), b.axes.size());
        for (size_t k = 0; k < a.axes.size(); ++k) {
            EXPECT_EQ(a.axes[k].axis, b.axes[k].axis);
            EXPECT_EQ(a.axes[k].scale, b.axes[k].scale);
        }
        EXPECT_EQ(a.gravity, b.gravity);
        EXPECT_EQ(a.sensitivity, b.sensitivity);
        EXPECT_EQ(a.snap, b.snap);
        // Exact comparison is meant here and for the other numbers: the same decimal text should
        // give the same float on both sides, with no tolerance to hide an edit.
        EXPECT_EQ(a.deadZone, b.deadZone);
        EXPECT_EQ(a.mouseScale, b.mouseScale);
        EXPECT_EQ(a.pressPoint, b.pressPoint);
    }
    // The names are looked up only in the built-in list, since the loop above has already compared
    // it with the shipped one. The list is kept by hand, so a new name read by game code is
    // covered only once it is added here.
    for (const char* name : {"Horizontal",
                             "Vertical",
                             "Mouse X",
                             "Mouse Y",
                             "UpDown",
                             "Fire",
                             "Fire1",
                             "Aim",
                             "Punch",
                             "Kick",
                             "Use",
                             "Jump",
                             "Sprint",
                             "Defend",
                             "Reload",
                             "ThrowGrenade",
                             "CycleWeapons",
                             "Select Next Weapon",
                             "Select Previous Weapon",
                             "EnterExit",
                             "Handbrake",
                             "Horn",
                             "Pause",
                             "Map",
                             "ThrowWeb",
                             "Fly"})
        EXPECT_NE(builtIn.Find(name), nullptr) << name;
}

// One key should not fire two on-foot actions at once (vehicle controls may share keys with them).
TEST(InputBindings, OnFootActionsUseDistinctKeys) {
    // Horn and Handbrake are absent because vehicle controls may reuse these keys. An on-foot
    // action takes part in the check only if it is listed here.
    const std::vector<std::string> onFoot = {
        "Fire",   "Aim",        "Punch",        "Kick",         "Use",       "Jump",  "Sprint",
        "Defend", "Reload",     "ThrowGrenade", "CycleWeapons", "EnterExit", "Pause", "Map",
        "UpDown", "Horizontal", "Vertical",     "ThrowWeb",     "Fly"};
    // Maps each key to the first action seen using it.
    std::map<KeyCode, std::string> owner;
    for (const std::string& name : onFoot) {
        const InputBinding* b = InputBindings::Defaults().Find(name);
        ASSERT_NE(b, nullptr) << name;
        // A copy, because the negative keys are appended to it and the shared defaults must stay
        // as they are.
        std::vector<KeyCode> keys = b->positive;
        keys.insert(keys.end(), b->negative.begin(), b->negative.end());
        for (KeyCode k : keys) {
            // emplace does not overwrite. For a key already present, fresh is false and it points
            // at the earlier entry, which is how the message can name both actions. A key repeated
            // inside one binding fails too, with the same name printed twice.
            auto [it, fresh] = owner.emplace(k, name);
            EXPECT_TRUE(fresh) << KeyCodeName(k) << " is bound to both " << it->second << " and " << name;
        }
    }
}

// Starts an engine whose data folder is a temporary one, with the start put off until the test
// asks for it. The bindings are read while the engine starts, so a file written later would come
// too late for these tests.
class PlayerBindings : public testing_support::EngineTest {
protected:
    TempDir data;
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.dataDir = data.path.string();
        return c;
    }
    void SetUp() override {}  // each test writes its file first, then starts the engine
    // Runs the base SetUp that the empty override holds back. Each test has to call it once, after
    // preparing the folder and before touching Input or stepping.
    void Start() { EngineTest::SetUp(); }
};

// The file binds Jump to K, while the defaults use Space, so a press through K can only come from
// the player's file.
TEST_F(PlayerBindings, APlayersOwnFileInTheDataFolderReplacesTheShippedOne) {
    data.Write("InputBindings.json", R"({"inputs": {"Jump": {"positive": ["K"]}}})");
    Start();
    Input::SetKey(KeyCode::K, true);
    // The key change shows up in the button only when a frame runs, so the step has to come before
    // the read.
    Step(1);
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    // Fire exists in the defaults but not in this file. Finding nothing shows that the player's
    // file is not merged with them.
    EXPECT_EQ(Input::bindings().Find("Fire"), nullptr);  // the whole file is the player's
}

TEST_F(PlayerBindings, ABrokenFileIsReportedAndTheDefaultsApply) {
    std::string path =
        data.Write("InputBindings.json", R"({"inputs": {"Jump": {"positive": ["Spacebar"]}}})");
    Start();
    EXPECT_TRUE(Logged(path + ": /inputs/Jump/positive/0: \"Spacebar\" is not a key name"));
    EXPECT_TRUE(Logged("the built-in defaults apply"));
    // Space is the default key of Jump. The press working shows that the defaults are in force and
    // not merely that a message was logged.
    Input::SetKey(KeyCode::Space, true);
    Step(1);
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
}

TEST_F(PlayerBindings, AFolderInPlaceOfTheFileIsReportedNamingItAndTheDefaultsApply) {
    const std::string path = (data.path / "InputBindings.json").string();
    // Makes a folder carrying the very name the loader looks for, so the path exists but cannot be
    // read as a file.
    std::filesystem::create_directories(path);
    Start();
    EXPECT_TRUE(Logged(path + ": is a folder, not a file")) << log;
    EXPECT_TRUE(Logged("the built-in defaults apply"));
    EXPECT_NE(Input::bindings().Find("Jump"), nullptr);
}

// Points the engine at an assets folder that stays empty. Unlike PlayerBindings it keeps the base
// SetUp, so the engine has already started, and the message is already in the log, when the test
// body begins.
class NoShippedBindings : public testing_support::EngineTest {
protected:
    TempDir assets;
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.assetsDir = assets.path.string();
        return c;
    }
};

TEST_F(NoShippedBindings, AMissingBindingsFileIsSaidNamingItAndTheDefaultsApply) {
    EXPECT_TRUE(Logged((assets.path / "InputBindings.json").string() +
                       ": no such file; the built-in input bindings apply"))
        << log;
    EXPECT_NE(Input::bindings().Find("Jump"), nullptr);
}

// Jump is held by an on-screen button while its key changes. Swapping the bindings must neither
// drop the hold nor count as a new press.
TEST_F(PlayerBindings, RebindingAtRunTimeKeepsWhatIsHeld) {
    Start();
    Input::SetButton("Jump", true);
    Step(1);
    // Changes are made to a copy and take effect only through SetBindings; editing b alone does
    // nothing to the running input.
    InputBindings b = Input::bindings();
    for (auto& ib : b.inputs)
        if (ib.name == "Jump") ib.positive = {KeyCode::Return};
    Input::SetBindings(b);
    Step(1);
    EXPECT_TRUE(Input::GetButton("Jump"));
    // The button was already down before the swap, so a second down frame here would make game
    // code jump again.
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    // The on-screen hold ends and Return goes down before the next frame, leaving the new key as
    // the only thing that can keep Jump held.
    Input::SetButton("Jump", false);
    Input::SetKey(KeyCode::Return, true);
    Step(2);
    EXPECT_TRUE(Input::GetButton("Jump"));
}

}  // namespace

namespace {

// The name table and the enum are two lists kept in step by hand; a slip shifts every name after it.
TEST(KeyCodeNames, EveryKeyIsSpelledLikeItsEnumerator) {
    // The samples include both ends of runs such as Alpha0 to Alpha9, A to Z and F1 to F12. A name
    // missing or added inside a run shifts its last entry, so checking the ends finds the slip
    // without listing every key.
    const std::vector<std::pair<KeyCode, const char*>> spot = {
        {KeyCode::Backspace, "Backspace"},
        {KeyCode::Alpha0, "Alpha0"},
        {KeyCode::Alpha9, "Alpha9"},
        {KeyCode::A, "A"},
        {KeyCode::Z, "Z"},
        {KeyCode::F1, "F1"},
        {KeyCode::F12, "F12"},
        {KeyCode::RightArrow, "RightArrow"},
        {KeyCode::LeftShift, "LeftShift"},
        {KeyCode::RightAlt, "RightAlt"},
        {KeyCode::Keypad9, "Keypad9"},
        {KeyCode::KeypadPeriod, "KeypadPeriod"},
        {KeyCode::BackQuote, "BackQuote"},
        {KeyCode::Mouse0, "Mouse0"},
        {KeyCode::Mouse4, "Mouse4"},
        {KeyCode::GamepadA, "GamepadA"},
        {KeyCode::GamepadStart, "GamepadStart"},
        {KeyCode::GamepadDpadRight, "GamepadDpadRight"},
    };
    for (auto [key, name] : spot) {
        EXPECT_EQ(KeyCodeName(key), name);
        // Starts as None, which no row uses, so a parse that returns true without writing its
        // result is caught.
        KeyCode parsed = KeyCode::None;
        EXPECT_TRUE(ParseKeyCode(name, parsed));
        EXPECT_EQ(parsed, key) << name;
    }
    KeyCode untouched = KeyCode::Q;
    EXPECT_FALSE(ParseKeyCode("space", untouched));  // exact spelling only
    // None is an enumerator but not a name a file may use, so it is refused like a misspelled one.
    EXPECT_FALSE(ParseKeyCode("None", untouched));
    // A failed parse leaves the caller's value alone, so Q survives both calls.
    EXPECT_EQ(untouched, KeyCode::Q);
    EXPECT_EQ(MouseButtonIndex(KeyCode::Mouse2), 2);
    // Any key that is not a mouse button gives -1, which callers must not use as an index.
    EXPECT_EQ(MouseButtonIndex(KeyCode::Space), -1);
}

}  // namespace
