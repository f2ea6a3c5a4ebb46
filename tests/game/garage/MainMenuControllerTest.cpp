// The menu's way into the game.
#include <gtest/gtest.h>

#include "game/core/flow/SceneLoader.h"
#include "game/garage/MainMenuController.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::MainMenuController;
using game::SceneLoader;

namespace {

class MainMenuControllerTest : public game_testing::GameTest {};

TEST_F(MainMenuControllerTest, PlayHidesTheMenuShowsTheLoadingScreenAndLoadsOnce) {
    int loads = 0;
    SceneLoader::backgroundLoader = [&](std::string_view name, LoadSceneMode) {
        EXPECT_EQ(name, "GamePlay");
        ++loads;
        return std::make_shared<AsyncOperation>();
    };
    auto* panel = new GameObject("MainMenuPanel");
    auto* loadingScreen = new GameObject("LoadingScreen");
    loadingScreen->SetActive(false);
    auto* loader = loadingScreen->AddComponent<SceneLoader>();
    loader->sceneName_s = "GamePlay";
    auto* menu = (new GameObject("Menu"))->AddComponent<MainMenuController>();
    menu->sceneLoader = loader;
    menu->selectionPanels = {panel};

    menu->LoadGamePlay();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(loadingScreen->activeSelf());
    Step(2);
    menu->LoadGamePlay();  // a second tap while loading
    Step(2);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(loader->isLoading());
}

}  // namespace
