// The gated logger: which lines are written for each combination of switches, mode and force.
#include <gtest/gtest.h>

#include "game/core/helpers/LumenDebugExtensions.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::LumenDebugExtensions;

namespace {

// Runs the three logging calls through a table of switch settings and compares what reaches the
// engine log with the expected result. A line is written when it is forced, or when debugging is
// enabled and either the editor-only switch is off or developer mode is on. Each row becomes its
// own test, with developer mode set through the engine configuration and the two switches set on a
// logger object. A separate test checks the level of the lines and their context.
struct GateCase {
    const char* name;
    bool hasLogger;
    bool debugEnabled;
    bool onlyInEditor;
    bool devMode;
    bool forced;
    bool written;
};
// The test library finds this function by the argument type and prints the row's name in place of
// its raw bytes.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class LoggerGate : public game_testing::GameTest, public ::testing::WithParamInterface<GateCase> {
protected:
    EngineConfig Config() override {
        EngineConfig c;
        c.devMode = GetParam().devMode;
        return c;
    }
};

TEST_P(LoggerGate, WritesOnlyWhenForcedOrAllowed) {
    const GateCase& k = GetParam();
    // Without a logger object the two switches of the row are not applied. Such rows list true and
    // true, the defaults that the static calls then use.
    if (k.hasLogger) {
        auto* l = (new GameObject("Logger"))->AddComponent<LumenDebugExtensions>();
        l->debugEnabled = k.debugEnabled;
        l->onlyDebugInEditorMode = k.onlyInEditor;
    }
    // The three calls pass a literal, a std::string and a number, so the gate is checked for each
    // kind of argument. The 42 must arrive in the log as text.
    LumenDebugExtensions::LogError("gate-error", k.forced);
    LumenDebugExtensions::LogWarning(std::string("gate-warning"), k.forced);
    LumenDebugExtensions::Log(42, k.forced);
    EXPECT_EQ(Logged("gate-error"), k.written);
    EXPECT_EQ(Logged("gate-warning"), k.written);
    EXPECT_EQ(Logged("42"), k.written);
}

// With enabled and editor-only both true, a row writes nothing outside developer mode but does
// write inside it. The function at the end takes the test name from the row, so names must be
// unique and contain only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoggerGate,
    ::testing::Values(
        // name, logger, debugEnabled, onlyInEditor, dev, forced, written
        GateCase{"DefaultsWriteNothing", true, true, true, false, false, false},
        GateCase{"ForcedIsAlwaysWritten", true, false, true, false, true, true},
        GateCase{"ForcedWithoutLogger", false, true, true, false, true, true},
        GateCase{"NoLoggerWritesNothing", false, true, true, false, false, false},
        GateCase{"EnabledOutsideEditorOnly", true, true, false, false, false, true},
        GateCase{"DisabledWritesNothing", true, false, false, false, false, false},
        GateCase{"DevModeCountsAsEditor", true, true, true, true, false, true},
        GateCase{"DevModeStillNeedsEnabled", true, false, true, true, false, false},
        GateCase{"DevModeWithoutLoggerUsesDefaults", false, true, true, true, false, true}),
    [](const ::testing::TestParamInfo<GateCase>& i) { return std::string(i.param.name); });

class LoggerTest : public game_testing::GameTest {};

TEST_F(LoggerTest, LinesGoToTheEngineLogAtTheirLevelWithTheContext) {
    auto* ctx = new GameObject("Context");
    // The counts are compared with their values from before the calls, so lines logged during
    // setup do not matter.
    const int errors = Log::errorCount(), warnings = Log::warningCount();
    // Forced, because no logger object is in the scene to allow the line.
    LumenDebugExtensions::LogError("bad thing", ctx, true);
    LumenDebugExtensions::LogWarning("odd thing", ctx, true);
    EXPECT_EQ(Log::errorCount(), errors + 1);
    EXPECT_EQ(Log::warningCount(), warnings + 1);
    EXPECT_TRUE(Logged("Context"));
}

}  // namespace
