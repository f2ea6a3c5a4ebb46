#pragma once
// A headless engine per test: no data folder (in-memory store), the repository's assets unless a
// test points elsewhere, logging captured so a test can assert on what was said.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineConfig c = Config();
        c.logLevel = engine::LogLevel::Off;
        engine::Log::SetCapture(&log);
        eng = std::make_unique<engine::Engine>(c);
    }
    void TearDown() override {
        eng.reset();
        engine::Log::SetCapture(nullptr);
    }
    /// Override to change the engine's configuration.
    virtual engine::EngineConfig Config() { return {}; }
    void Step(int frames = 1, float dt = 1.0f / 60.0f) { eng->RunFrames(frames, dt); }
    bool Logged(const std::string& text) const { return log.find(text) != std::string::npos; }

    std::unique_ptr<engine::Engine> eng;
    std::string log;
};

/// Where the test fixtures live (tests/fixtures).
inline std::string FixturesDir() { return OPENCITY_TEST_FIXTURES; }

}  // namespace testing_support
