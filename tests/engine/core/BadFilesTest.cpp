// Scenes, templates, data assets and project settings that a player or modder got wrong: each is refused
// with a message naming the file and what is wrong, and the engine goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// Writes broken JSON into a temporary assets folder, loads it as a scene or a data asset, and
// checks that the load fails with the expected message and that a good file still loads
// afterwards. BadFileProbe gives the data assets a float and an int field to overflow. Project
// settings are read as the engine starts, so the fixtures write that file, or leave it out, in
// Config, and the tests on it just look at the outcome.
class BadFileProbe : public ScriptableObject {
public:
    float speed = 0.0f;
    int count = 0;
};
// Built at namespace scope, before main runs the tests. The name given here is what the "type" key
// in the JSON below refers to.
Registrar probeReg([] {
    Class<BadFileProbe, ScriptableObject>("BadFileProbe")
        .Field("speed", &BadFileProbe::speed)
        .Field("count", &BadFileProbe::count);
});

class BadFiles : public testing_support::EngineTest {
protected:
    testing_support::TempFolder assets;
    EngineConfig Config() override {
        // 1e308 still fits a double, so the JSON itself is valid and it is the range check on the
        // setting that must catch it.
        assets.Write("ProjectSettings.json", R"({"tags": ["Enemy"], "fixedDeltaTime": 1e308})");
        EngineConfig c;
        c.assetsDir = assets.path.string();
        return c;
    }
};

TEST_F(BadFiles, BadScenesAreRefusedNamingTheFile) {
    // Used twice: as the template Loop/A, which thereby places itself, and as the text of the
    // SelfPlacing scene that starts the cycle.
    const std::string placing = R"({"objects": [{"template": "Loop/A"}]})";
    assets.Write("resources/Loop/A.json", placing);
    // B places C from a child object and C places B at the top level, so the cycle check has to
    // look into children too.
    assets.Write("resources/Loop/B.json",
                 R"({"objects": [{"name": "B", "children": [{"template": "Loop/C"}]}]})");
    assets.Write("resources/Loop/C.json", R"({"objects": [{"template": "Loop/B"}]})");
    struct Case {
        const char* scene;
        std::string text;  ///< empty: a folder stands where the file should be
        std::string message;
    };
    // The numbers fail at different stages: 1e999 is too big for a double and stops the parser,
    // while -1e300 parses and fails only when stored as a float. "Element 1" counts from zero, so
    // it is the y of the position.
    const std::vector<Case> cases = {
        {"HugeNumber", R"({"objects": [{"name": "A", "position": [1e999, 0, 0]}]})", "number overflow"},
        {"FloatRange", R"({"objects": [{"name": "A", "position": [0, -1e300, 0]}]})",
         "element 1, -1e+300, is beyond the range of a float"},
        {"Folder", "", "Folder.json: is a folder, not a file"},
        {"Deep", "{\"objects\": " + testing_support::DeeplyNested(200000) + "}",
         "nest deeper than 256 levels"},
        {"SelfPlacing", placing, "templates place each other in a cycle: \"Loop/A\" -> \"Loop/A\""},
        {"Cycle", R"({"objects": [{"template": "Loop/B"}]})",
         "templates place each other in a cycle: \"Loop/B\" -> \"Loop/C\" -> \"Loop/B\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const std::string file = "scenes/" + std::string(c.scene) + ".json";
        // Empty text makes a folder whose name ends in .json, so the path exists but cannot be
        // read as a file.
        if (c.text.empty())
            assets.Folder(file);
        else
            assets.Write(file, c.text);
        // Cleared for each case, so a message left by an earlier one cannot satisfy the checks.
        log.clear();
        EXPECT_FALSE(SceneManager::LoadScene(c.scene));
        EXPECT_TRUE(Logged(c.message)) << log;
        // Checked apart from the message, since texts such as "number overflow" do not hold the
        // file's name.
        EXPECT_TRUE(Logged(std::string(c.scene) + ".json")) << log;
    }
    // The engine goes on: a good scene still loads.
    assets.Write("scenes/Good.json", R"({"objects": [{"name": "Fine"}]})");
    EXPECT_TRUE(SceneManager::LoadScene("Good")) << log;
    EXPECT_NE(GameObject::Find("Fine"), nullptr);
}

TEST_F(BadFiles, BadResourcesAreRefusedNamingTheFile) {
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    // The two int cases break different limits. 1e12 is a whole number but too big for a 32-bit
    // int; 18446744073709551615 is 2^64 - 1, beyond even a signed 64-bit integer, and gets its own
    // message. The nesting of 300 lies just past the limit of 256.
    const std::vector<Case> cases = {
        {"Data/Huge", R"({"type": "BadFileProbe", "speed": -1e999})", "Huge.json: not valid JSON"},
        {"Data/Deep", R"({"type": "BadFileProbe", "speed": )" + testing_support::DeeplyNested(300) + "}",
         "Deep.json: not valid JSON: values nest deeper than 256 levels"},
        {"Data/Folder", "", "Folder.json: is a folder, not a file"},
        {"Data/FloatRange", R"({"type": "BadFileProbe", "speed": 1e300})",
         "FloatRange.json: /speed: 1e+300 is beyond the range of a float"},
        {"Data/IntRange", R"({"type": "BadFileProbe", "count": 1e12})",
         "IntRange.json: /count: 1000000000000 is beyond the range of this field"},
        {"Data/HugeWhole", R"({"type": "BadFileProbe", "count": 18446744073709551615})",
         "HugeWhole.json: /count: 18446744073709551615 is beyond the range of a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = "resources/" + std::string(c.name) + ".json";
        if (c.text.empty())
            assets.Folder(file);
        else
            assets.Write(file, c.text);
        log.clear();
        EXPECT_EQ(Resources::Load<BadFileProbe>(c.name), nullptr);
        EXPECT_TRUE(Logged(c.message)) << log;
    }
    // A whole number is accepted for the float field, and count may be left out.
    assets.Write("resources/Data/Fine.json", R"({"type": "BadFileProbe", "speed": 2})");
    ASSERT_NE(Resources::Load<BadFileProbe>("Data/Fine"), nullptr) << log;
}

// A step out of range does not stop the engine from starting: the largest allowed step is used
// instead, and the log gives the value from the file.
TEST_F(BadFiles, AnOutOfRangePhysicsStepIsClampedAndSaid) {
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), kMaxFixedDeltaTime);
    EXPECT_TRUE(Logged("ProjectSettings.json: /fixedDeltaTime: 1e+308 is outside")) << log;
}

class NoProjectSettings : public testing_support::EngineTest {
protected:
    testing_support::TempFolder assets;
    EngineConfig Config() override {
        EngineConfig c;
        // The folder is handed over with nothing written to it, which is the one difference from
        // BadFiles.
        c.assetsDir = assets.path.string();
        return c;
    }
};

TEST_F(NoProjectSettings, AMissingSettingsFileIsSaidOnceNamingIt) {
    EXPECT_TRUE(Logged(assets.path.string() + "/ProjectSettings.json: no such file")) << log;
}

}  // namespace
