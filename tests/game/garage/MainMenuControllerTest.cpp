// The menu's way into the game: the loading screen and one load, and the steps before it (the shown
// vehicle saved, the loading background up, the pause lifted).
#include <gtest/gtest.h>

#include "engine/packages/vehicle_physics/Torvo_Customizer.h"
#include "game/core/flow/FadeInOutController.h"
#include "game/core/flow/SceneLoader.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameStateController.h"
#include "game/garage/MainMenuController.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::FadeInOutController;
using game::GameStateController;
using game::MainMenuController;
using game::PlayerPrefsHandler;
using game::SceneLoader;

namespace {

class MainMenuControllerTest : public game_testing::GameTest {
protected:
    MainMenuController* Menu() {
        SceneLoader::backgroundLoader = [this](std::string_view, LoadSceneMode) {
            ++loadCount;
            return std::make_shared<AsyncOperation>();
        };
        auto* loadingScreen = new GameObject("LoadingScreen");
        auto* loader = loadingScreen->AddComponent<SceneLoader>();
        loader->sceneName_s = "GamePlay";
        auto* menu = (new GameObject("Menu"))->AddComponent<MainMenuController>();
        menu->sceneLoader = loader;
        return menu;
    }
    /// A garage vehicle on show, with a customizer saved as `saveName` (none when null).
    static GameObject* Vehicle(const char* saveName, bool shown) {
        auto* car = new GameObject(saveName ? saveName : "NoCustomizer");
        if (saveName) {
            auto* body = new GameObject("Body");
            body->transform()->SetParent(car->transform(), false);
            body->AddComponent<Torvo_Customizer>()->saveFileName = saveName;
        }
        car->SetActive(shown);
        return car;
    }
    int loadCount = 0;  ///< loads started by Menu()'s loader
};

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

TEST_F(MainMenuControllerTest, PlaySavesTheShownVehiclePutsUpTheBackgroundAndUnpauses) {
    auto* state = (new GameObject("GameState"))->AddComponent<GameStateController>();
    state->IsTimeScalePaused = true;
    auto* fadesObject = new GameObject("Fades");
    auto* loadingPanel = new GameObject("LoadingPanel");
    loadingPanel->SetActive(false);
    auto* fades = fadesObject->AddComponent<FadeInOutController>();
    fades->loadingPanel = loadingPanel;
    MainMenuController* menu = Menu();
    // The first shown vehicle with a customizer: not the hidden one, not the one without.
    menu->garageVehicles = {Vehicle("Mustang", false), Vehicle(nullptr, true), Vehicle("Cobra", true),
                            Vehicle("Beetle", true)};
    ASSERT_EQ(PlayerPrefsHandler::CurrentSelectedPurchasedVehicle(), "Fortuner");

    menu->LoadGamePlay();
    EXPECT_EQ(PlayerPrefsHandler::CurrentSelectedPurchasedVehicle(), "Cobra");
    EXPECT_TRUE(loadingPanel->activeSelf()) << "the loading background is up";
    EXPECT_FALSE(state->IsTimeScalePaused) << "the background's pause is lifted so the game starts running";
    Step(2);
    EXPECT_EQ(loadCount, 1);
}

TEST_F(MainMenuControllerTest, PlayWithoutAVehicleToTakeKeepsTheSavedOne) {
    PlayerPrefsHandler::SetCurrentSelectedPurchasedVehicle("Cobra");
    MainMenuController* menu = Menu();
    // Nothing shown with a usable save name (and no fade or game state in the menu): the save stays.
    menu->garageVehicles = {Vehicle("Mustang", false), Vehicle("", true), nullptr};
    menu->LoadGamePlay();
    EXPECT_EQ(PlayerPrefsHandler::CurrentSelectedPurchasedVehicle(), "Cobra");
    Step(2);
    EXPECT_EQ(loadCount, 1);
}

}  // namespace
