#pragma once
// An engine that draws without a display: SDL's offscreen driver gives a GL context all the same.
// Each test gets a temporary folder for its images, removed afterwards.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/EngineFixture.h"

namespace testing_support {

class OffscreenEngineTest : public EngineTest {
protected:
    explicit OffscreenEngineTest(std::string folderPrefix) : prefix_(std::move(folderPrefix)) {}
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        dir = std::filesystem::temp_directory_path() / (prefix_ + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        unsetenv("SDL_VIDEODRIVER");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;

private:
    std::string prefix_;
};

}  // namespace testing_support
