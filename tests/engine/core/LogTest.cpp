// The log: lines below the level are neither formatted nor written but warnings and errors still count,
// and the one guard helper logs only when its check fails.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Counts how often it is turned into text.
struct Formatted {
    int* times;
};

}  // namespace

template <>
struct fmt::formatter<Formatted> : fmt::formatter<std::string_view> {
    auto format(const Formatted& f, fmt::format_context& ctx) const {
        ++*f.times;
        return fmt::formatter<std::string_view>::format("formatted", ctx);
    }
};

namespace {

class LogTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        Log::SetLevel(LogLevel::Off);
        EngineTest::TearDown();
    }
};

TEST_F(LogTest, LinesGoingNowhereAreNotFormattedButStillCount) {
    int times = 0;
    Log::SetCapture(nullptr);  // nothing listens: only the level decides
    Log::SetLevel(LogLevel::Error);
    Log::ResetCounts();
    Log::Debug("debug {}", Formatted{&times});
    Log::Info("info {}", Formatted{&times});
    Log::Warning("warning {}", Formatted{&times});
    EXPECT_EQ(times, 0);
    EXPECT_EQ(Log::warningCount(), 1);

    Log::SetCapture(&log);  // a capture wants every line
    Log::Debug("debug {}", Formatted{&times});
    EXPECT_EQ(times, 1);
    EXPECT_TRUE(Logged("debug formatted"));
}

TEST_F(LogTest, CheckLogsOnlyWhenItFailsNamingTheObjectAndTheFunction) {
    int times = 0;
    auto* go = new GameObject("Guarded");
    Log::ResetCounts();
    EXPECT_TRUE(Check(true, go, "never {}", Formatted{&times}));
    EXPECT_EQ(times, 0) << "a passing guard formats nothing";
    EXPECT_EQ(Log::errorCount(), 0);

    struct Case {
        LogLevel level;
        int errors, warnings;
    };
    for (const Case& c : {Case{LogLevel::Error, 1, 0}, Case{LogLevel::Warning, 0, 1}}) {
        log.clear();
        Log::ResetCounts();
        EXPECT_FALSE(Check(c.level, false, go, "slot {} is {}", 3, Formatted{&times}));
        EXPECT_TRUE(Logged("[Guarded] slot 3 is formatted (in ")) << log;
        EXPECT_TRUE(Logged("CheckLogsOnlyWhenItFails")) << "names the function: " << log;
        EXPECT_EQ(Log::errorCount(), c.errors);
        EXPECT_EQ(Log::warningCount(), c.warnings);
    }
}

}  // namespace
