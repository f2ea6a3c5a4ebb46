// Every scene and resource the game ships loads without an error; each bad file is named with its path.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Skip.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class Assets : public testing_support::EngineTest {
protected:
    // The directory is built from the source tree macro, so the shipped assets are found whatever
    // the working directory is.
    EngineConfig Config() override {
        EngineConfig c;
        c.assetsDir = std::string(OPENCITY_SOURCE_DIR) + "/assets";
        return c;
    }
};

TEST_F(Assets, EverySceneLoads) {
    std::string dir = std::string(OPENCITY_SOURCE_DIR) + "/assets/scenes";
    // Checked first because directory_iterator throws on a directory that does not exist.
    if (!fs::is_directory(dir)) OPENCITY_SKIP("no scenes yet");
    for (auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() != ".json") continue;
        std::string name = e.path().stem().string();
        // Cleared for each file, so a failure prints only that file's messages and its error count
        // starts from zero.
        log.clear();
        Log::ResetCounts();
        EXPECT_TRUE(SceneManager::LoadScene(name)) << name << ":\n" << log;
        // Checked apart from the result, since a scene that loads may still have logged errors.
        // Neither check stops the loop, so one run covers every file.
        EXPECT_EQ(Log::errorCount(), 0) << name << ":\n" << log;
    }
}

TEST_F(Assets, EveryJsonResourceLoads) {
    std::string root = std::string(OPENCITY_SOURCE_DIR) + "/assets/resources";
    if (!fs::is_directory(root)) OPENCITY_SKIP("no resources yet");
    for (auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        // Resource names are relative to the root and have no extension: ui/menu.json under the
        // root is loaded as "ui/menu".
        std::string name = fs::relative(e.path(), root).replace_extension("").string();
        log.clear();
        Log::ResetCounts();
        EXPECT_NE(Resources::Load(name, &TypeOf<Object>()), nullptr) << name << ":\n" << log;
        EXPECT_EQ(Log::errorCount(), 0) << name << ":\n" << log;
    }
}

}  // namespace
