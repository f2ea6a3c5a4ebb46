/*
 * Checks that the reported memory follows a running engine's override, and that a quality level
 * sets shadows and samples and announces its changes. Quality and sleep settings are static and
 * outlive a test, so the fixture resets the quality after each of its tests and an ending Engine
 * puts both back. Engines live in inner blocks, so that the lines after a block see the state once
 * the engine is gone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/QualitySettings.h"
#include "engine/device/SystemInfo.h"

using namespace engine;

namespace {

// 0 megabytes means no override: the machine's own figure is reported then.
EngineConfig WithMemory(int mb) {
    EngineConfig c;
    c.memoryMb = mb;
    c.logLevel = LogLevel::Off;
    return c;
}

// Reads the figure in kB and drops the remainder, so 2151000 kB gives 2100. If the file cannot be
// read, `kb` stays 0 and the caller's check for a positive size stops the test.
int MeminfoMb() {
    std::ifstream in("/proc/meminfo");
    std::string label;
    long long kb = 0;
    in >> label >> kb;  // MemTotal is the first line
    EXPECT_EQ(label, "MemTotal:");
    return static_cast<int>(kb / 1024);
}

TEST(SystemInfo, MemoryFollowsTheEngineOverrideElseTheMachine) {
    // A running engine could override the size, and the first comparison needs the machine's own.
    ASSERT_EQ(Engine::instance(), nullptr);
    const int machine = MeminfoMb();
    ASSERT_GT(machine, 0);
    EXPECT_EQ(SystemInfo::systemMemorySize(), machine);
    {
        Engine engine(WithMemory(2100));
        EXPECT_EQ(SystemInfo::systemMemorySize(), 2100);
        EXPECT_EQ(SystemInfo::graphicsMemorySize(), 2100);
    }
    {
        Engine engine(WithMemory(0));
        EXPECT_EQ(SystemInfo::systemMemorySize(), machine);
        EXPECT_EQ(SystemInfo::graphicsMemorySize(), machine);
    }
    EXPECT_GE(SystemInfo::processorCount(), 1);
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
}

class QualitySettingsTest : public ::testing::Test {
protected:
    void TearDown() override { QualitySettings::Reset(); }
};

TEST_F(QualitySettingsTest, LevelsHaveNamesShadowsAndSamples) {
    const std::vector<std::string> expected = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    EXPECT_EQ(QualitySettings::names(), expected);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kDefaultLevel);

    // Both tables are indexed by level, in the order of the names above: level 3, "High", has
    // shadows and 2 samples.
    const bool shadows[] = {false, false, true, true, true, true};
    const int samples[] = {0, 0, 0, 2, 4, 8};
    for (int i = 0; i < 6; ++i) {
        QualitySettings::SetQualityLevel(i);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), i);
        EXPECT_EQ(QualitySettings::shadows(), shadows[i]) << expected[i];
        EXPECT_EQ(QualitySettings::antiAliasing(), samples[i]) << expected[i];
    }
}

TEST_F(QualitySettingsTest, ChangesAreAnnouncedOnceAndOutOfRangeIsClamped) {
    std::vector<int> seen;
    QualitySettings::activeQualityLevelChanged.AddListener([&](int level) { seen.push_back(level); });
    std::string logged;
    // The capture points at a local string, so it is switched off again before the checks and
    // before the string goes away.
    Log::SetCapture(&logged);
    QualitySettings::SetQualityLevel(4);
    QualitySettings::SetQualityLevel(4);  // no change, no event
    QualitySettings::SetQualityLevel(99);
    QualitySettings::SetQualityLevel(-1);
    Log::SetCapture(nullptr);
    // 4 is reported once, 99 becomes the top level 5, and -1 becomes 0.
    EXPECT_EQ(seen, (std::vector<int>{4, 5, 0}));
    EXPECT_NE(logged.find("99"), std::string::npos) << logged;
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

TEST_F(QualitySettingsTest, CheapChangesKeepTheAntiAliasingUntilAnExpensiveOne) {
    QualitySettings::SetQualityLevel(3);  // 2 samples
    // With false the level changes but the sample count is held back: level 5 stands for 8
    // samples, yet the 2 of level 3 remain.
    QualitySettings::SetQualityLevel(5, false);
    EXPECT_TRUE(QualitySettings::shadows());
    EXPECT_EQ(QualitySettings::antiAliasing(), 2);
    QualitySettings::SetQualityLevel(4, false);
    EXPECT_EQ(QualitySettings::antiAliasing(), 2);
    // The level is already 4 here, so an equal level must not end the call early when expensive
    // changes are now allowed: the 4 samples are still due.
    QualitySettings::SetQualityLevel(4, true);
    EXPECT_EQ(QualitySettings::antiAliasing(), 4);
}

TEST_F(QualitySettingsTest, AnEngineHandsDeviceSettingsBackWhenItEnds) {
    int calls = 0;
    {
        Engine engine(WithMemory(0));
        QualitySettings::activeQualityLevelChanged.AddListener([&](int) { ++calls; });
        QualitySettings::SetQualityLevel(5);
        Device::sleepTimeout = SleepTimeout::NeverSleep;
    }
    // Still 1 although the level has gone back to the default, so the engine's clean-up did not
    // reach this listener.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kDefaultLevel);
    EXPECT_EQ(Device::sleepTimeout, SleepTimeout::SystemSetting);
    QualitySettings::SetQualityLevel(0);  // the ended run's listener is gone
    EXPECT_EQ(calls, 1);
}

}  // namespace
