// The HUD controller and its widgets on a HUD built in code: the control panel of each player state, the
// steering-mode image, the urine bar, the drift panel's reward, notices and their icons, the health and
// coins labels, the desktop's key hints until a touch, and the developer-only cheats.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/guns/BulletType.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/ui/CoinsUpdater.h"
#include "game/ui/PlayerHealthUpdater.h"
#include "game/ui/TopDownNotification.h"
#include "game/ui/UIController.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::CurrentPlayerStateEnum;
using game::UIController;
using game::UIObjectsContainer;

namespace {

// Builds the whole HUD in code, then lets the tests drive the controller through direct calls,
// events and frame steps and read the outcome off the widgets. SetUp makes the managers first and
// the controller second, and keeps each inactive until its references are set. The tests share
// four pointers: player state goes in through objects, calls go to hud, most widgets are read back
// through ui, and canvas is the default parent of new children. Waits are counted in frames, about
// sixty to the second. The developer fixture near the end reuses the same HUD and changes only the
// engine configuration.
class UIControllerTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto* managers = new GameObject("GameManagers");
        // The managers stay inactive until every reference below is filled in, so that switching
        // them on finds a complete set of widgets.
        managers->SetActive(false);
        objects = managers->AddComponent<game::GameObjectsContainer>();
        ui = managers->AddComponent<UIObjectsContainer>();
        managers->AddComponent<game::Data_Container>();
        canvas = new GameObject("HUD");
        canvas->AddComponent<Canvas>();
        // Each child carries the name of the field it fills, and the name picks the field. A name
        // added to this list also needs its own line below, or its image is created but never
        // referenced.
        for (const char* name :
             {"urinateFillerBar", "urinateWarning", "driftFillerBarImage", "driftTickImage"}) {
            Image* image = Child(name)->AddComponent<Image>();
            if (std::string(name) == "urinateFillerBar") ui->urinateFillerBar = image;
            if (std::string(name) == "urinateWarning") ui->urinateWarning = image;
            if (std::string(name) == "driftFillerBarImage") ui->driftFillerBarImage = image;
            if (std::string(name) == "driftTickImage") ui->driftTickImage = image;
        }
        // Starts hidden, so a warning seen later can only have been switched on by the controller.
        ui->urinateWarning->gameObject()->SetActive(false);
        ui->urinValueText = Child("urinValueText")->AddComponent<Text>();
        ui->driftValueText = Child("driftValueText")->AddComponent<Text>();
        ui->driftMultiplyerValueText = Child("driftMultiplyerValueText")->AddComponent<Text>();
        // The order matters: the steering test identifies each of these four images by its index.
        for (int i = 0; i < 4; ++i)
            ui->mobileControlsImagesToSet.push_back(Child("mode" + std::to_string(i))->AddComponent<Image>());
        // The banner: an icon inside its frame, and the text.
        GameObject* banner = Child("topDownNotification");
        // The banner starts out of sight, and the first notice has to bring it up.
        banner->SetActive(false);
        banner->AddComponent<Image>();
        auto* notice = banner->AddComponent<game::TopDownNotification>();
        // The icon sits in a frame of its own because a notice without an icon is expected to hide
        // the frame, not just the picture.
        GameObject* frame = Child("IconFrame", banner);
        notice->iconImage = Child("Icon", frame)->AddComponent<Image>();
        notice->notificationText = Child("Text", banner)->AddComponent<Text>();
        ui->topDownNotification = notice;
        managers->SetActive(true);

        auto* hudObject = new GameObject("UIController");
        // As with the managers, the controller is switched on only after its panels and lists are
        // assigned.
        hudObject->SetActive(false);
        hud = hudObject->AddComponent<UIController>();
        hud->tpsControlsPanel = Child("tpsControlsPanel");
        hud->shootingControlsPanel = Child("shootingControlsPanel");
        hud->vehicleControls = Child("vehicleControls");
        hud->flyingControlsPanel = Child("flyingControlsPanel");
        hud->wallClimbingControlsPanel = Child("wallClimbingControlsPanel");
        hud->helicopterFlyingControlsPanel = Child("helicopterFlyingControlsPanel");
        hud->horseRiddingControlsPanel = Child("horseRiddingControlsPanel");
        hud->swimmingControlsPanel = Child("swimmingControlsPanel");
        hud->torvoSpecificButtons = Child("torvoSpecificButtons");
        hud->driftStatesPanel = Child("driftStatesPanel");
        // Starts closed so that the drift test can tell a short drift, which leaves it closed,
        // from a longer one that opens it.
        hud->driftStatesPanel->SetActive(false);
        hud->keyHintText = Child("KeyHints")->AddComponent<Text>();
        // No CanvasGroup is added here, yet the key hint test expects to find one on this object
        // once the controller is running.
        hud->onScreenControls.push_back(Child("Sticks"));
        hudObject->SetActive(true);
        // Lets one frame pass before the test body. The key hint test relies on it, since it
        // checks the hidden controls before stepping itself.
        Step();
    }
    // Without a parent the new object goes under the HUD canvas, so the canvas must exist before
    // the first call.
    GameObject* Child(const std::string& name, GameObject* parent = nullptr) {
        auto* go = new GameObject(name);
        go->transform()->SetParent((parent ? parent : canvas)->transform(), false);
        return go;
    }
    // Changes only the player's state. The caller still has to refresh the panels or step a frame
    // before looking at the HUD.
    void SetState(CurrentPlayerStateEnum s) { objects->CurrentPlayer()->SetState(s); }

    game::GameObjectsContainer* objects = nullptr;
    UIObjectsContainer* ui = nullptr;
    UIController* hud = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(UIControllerTest, OnlyTheControlPanelOfThePlayersStateShows) {
    // The names are compared as a vector, so their order must match the order in which the
    // controller reports its panels.
    struct Case {
        CurrentPlayerStateEnum state;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {CurrentPlayerStateEnum::TPCombatMode, {"tpsControlsPanel"}},
        {CurrentPlayerStateEnum::TPShootingMode, {"shootingControlsPanel"}},
        {CurrentPlayerStateEnum::Driving,
         {"vehicleControls"}},  // a body without the package's car controller
        {CurrentPlayerStateEnum::Flying, {"flyingControlsPanel"}},
        {CurrentPlayerStateEnum::WallClimbing, {"wallClimbingControlsPanel"}},
        {CurrentPlayerStateEnum::CopterFlying, {"helicopterFlyingControlsPanel"}},
        {CurrentPlayerStateEnum::HorseRidding, {"horseRiddingControlsPanel"}},
        {CurrentPlayerStateEnum::Swimming, {"swimmingControlsPanel"}},
        {CurrentPlayerStateEnum::None, {}},
    };
    // A plain object with no car controller. The same Driving state gives one panel for this body
    // and two for the car further down.
    auto* body = new GameObject("Body");
    objects->CurrentPlayer()->ChangeCurrentPlayer(body->transform(), CurrentPlayerStateEnum::None, nullptr);
    // Nothing is reset between cases, so each one also proves that the panel of the state before
    // has gone. The last case, None, must leave the HUD with no panel at all.
    for (const Case& c : cases) {
        SetState(c.state);
        hud->TurnControlsPanelOnOff();
        EXPECT_EQ(hud->VisibleControlPanels(), c.shown) << ToString(c.state);
    }
    // The package's cars add their own buttons.
    auto* car = new GameObject("Car");
    car->AddComponent<Torvo_CarController>();
    objects->CurrentPlayer()->ChangeCurrentPlayer(car->transform(), CurrentPlayerStateEnum::Driving, nullptr);
    hud->TurnControlsPanelOnOff();
    EXPECT_EQ(hud->VisibleControlPanels(),
              (std::vector<std::string>{"vehicleControls", "torvoSpecificButtons"}));
    // The player is still Driving here, so this call has to hide the panels regardless of the
    // state.
    hud->TurnControlPanelsCompletelyOff();
    EXPECT_TRUE(hud->VisibleControlPanels().empty());
}

TEST_F(UIControllerTest, TheSteeringImageIsTheModeAFurtherPressSelects) {
    auto* settings = Torvo_Settings::Instance();
    // The settings are a shared instance, so the mode is kept and put back at the end. The checks
    // between are EXPECTs, which carry on after a failure, so the restoring line is still reached.
    const auto before = settings->mobileController;
    // The number is the index of the mode that comes next in the cycle: touch screen (0) shows
    // image 1, steering wheel (2) shows 3, and joystick (3) wraps round to 0.
    const std::pair<Torvo_Settings::MobileController, int> cases[] = {
        {Torvo_Settings::MobileController::TouchScreen, 1},
        {Torvo_Settings::MobileController::SteeringWheel, 3},
        {Torvo_Settings::MobileController::Joystick, 0},
    };
    for (const auto& [mode, shown] : cases) {
        settings->mobileController = mode;
        hud->UpdateMobileControlsUI();
        // All four images are checked, so an image left on from the mode before fails the test
        // too.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ui->mobileControlsImagesToSet[static_cast<size_t>(i)]->gameObject()->activeSelf(),
                      i == shown)
                << static_cast<int>(mode) << " image " << i;
    }
    settings->mobileController = before;
}

TEST_F(UIControllerTest, TheUrineBarFillsToAHundredAndWarnsAboveSeventy) {
    GameObject* warning = ui->urinateWarning->gameObject();
    // A value past the top is held at 100 in both places: the bar stops at 1.0 instead of 1.5 and
    // the text does not read 150.
    hud->UpdateUrineBar(150.0f);
    EXPECT_FLOAT_EQ(ui->urinateFillerBar->fillAmount, 1.0f);
    EXPECT_EQ(ui->urinValueText->text, "100/100");
    EXPECT_TRUE(warning->activeSelf());
    // Coming down from 150 also shows that the warning is switched off again, not only on.
    hud->UpdateUrineBar(70.0f);
    EXPECT_FALSE(warning->activeSelf()) << "70 exactly is not a warning";
    EXPECT_EQ(ui->urinValueText->text, "70/100");
    // Half a point over the limit is enough. Cutting the value down to a whole 70 before comparing
    // would lose this warning.
    hud->UpdateUrineBar(70.5f);
    EXPECT_TRUE(warning->activeSelf());
    hud->UpdateUrineBar(90.0f);
    EXPECT_TRUE(warning->activeSelf());
    EXPECT_EQ(ui->urinValueText->text, "90/100");
}

TEST_F(UIControllerTest, TheDriftPanelOpensAfterASecondAndPaysItsPointsOnceWhenItCloses) {
    auto* data = game::Data_Container::Instance();
    ASSERT_NE(data, nullptr);
    // The reward is measured against the balance at the start, so the test does not depend on how
    // many coins there are.
    const int coins = data->Coins();
    hud->UpdateDriftValues(1.0f, 10, 1);
    EXPECT_FALSE(hud->driftStatesPanel->activeSelf()) << "a drift of 1 s or less does not open the panel";
    hud->UpdateDriftValues(25.5f, 120, 3);
    EXPECT_TRUE(hud->driftStatesPanel->activeSelf());
    // The expected fill equals 5.5 out of 10, what remains of 25.5 after two full tens. A bar that
    // merely stopped at full would show 1.
    EXPECT_NEAR(ui->driftFillerBarImage->fillAmount, 0.55f, 1e-4f);
    EXPECT_EQ(ui->driftValueText->text, "+120");
    EXPECT_EQ(ui->driftMultiplyerValueText->text, "x3");

    // Closing takes time: the flag and the tick appear at once, while the panel stays open and the
    // coins are not yet paid.
    hud->HideDriftPanel(120);
    EXPECT_TRUE(hud->isDriftCoroutineInProcess);
    EXPECT_TRUE(ui->driftTickImage->gameObject()->activeSelf());
    hud->UpdateDriftValues(30.0f, 999, 9);  // ignored while closing
    // A second request during the closing must not replace the amount or add another payment: the
    // balance below grows by 120, not by 999 or 1119.
    hud->HideDriftPanel(999);
    EXPECT_EQ(ui->driftValueText->text, "+120");
    Step(170);  // 2.8 s
    EXPECT_EQ(data->Coins(), coins);
    // Brings the total to 190 steps, about 3.2 s. With the check before it, this places the
    // payment and the closing between roughly 2.8 and 3.2 s.
    Step(20);
    EXPECT_FALSE(hud->driftStatesPanel->activeSelf());
    EXPECT_FALSE(hud->isDriftCoroutineInProcess);
    EXPECT_EQ(data->Coins(), coins + 120);
    EXPECT_EQ(ui->topDownNotification->notificationText->text, "Reward $120");
    Step(60);
    EXPECT_EQ(data->Coins(), coins + 120) << "paid once";
}

TEST_F(UIControllerTest, NoticesWaitTheirTurnAndOneWithoutAnIconHidesTheIconBefore) {
    auto* banner = ui->topDownNotification.get();
    // The frame is reached through the icon's parent, the same link that SetUp builds.
    GameObject* frame = banner->iconImage->transform()->parent()->gameObject();
    auto* cash = new Sprite();
    hud->NotifyPlayer("Cash +50", cash);
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_EQ(banner->iconImage->sprite.get(), cash);
    EXPECT_EQ(banner->notificationText->text, "Cash +50");

    // Two more at once, one of them raised by the health system, and a repeat that waits only once.
    hud->NotifyPlayer("Player Is Already Dead", nullptr);
    // Raised through the static event rather than the controller, yet it must land in the same
    // queue as the direct calls.
    game::HealthSystem::onNotifyPlayer.Invoke("Health Kit Used", nullptr);
    hud->NotifyPlayer("Health Kit Used", nullptr);
    // The notice on screen is not counted, and the repeated text is dropped: three requests after
    // the first leave two waiting.
    EXPECT_EQ(banner->waiting(), 2u);
    EXPECT_EQ(banner->notificationText->text, "Cash +50") << "the fresh notice stays readable";
    // 92 steps are about 1.53 s, just over the shortest time a notice is shown while others wait
    // behind it.
    Step(92);  // past 1.5 s
    EXPECT_EQ(banner->notificationText->text, "Player Is Already Dead");
    EXPECT_FALSE(frame->activeSelf()) << "no icon: the cash icon does not stay";
    Step(92);
    EXPECT_EQ(banner->notificationText->text, "Health Kit Used");
    EXPECT_EQ(banner->waiting(), 0u);
    // The last one stays its full time, then the banner leaves.
    Step(170);
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    // With nothing behind it the last notice stays about twice as long: still there after 170
    // steps, gone by 190.
    Step(20);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    // A notice after a quiet moment shows at once.
    hud->NotifyPlayer("Reward $10", cash);
    EXPECT_EQ(banner->notificationText->text, "Reward $10");
    EXPECT_TRUE(frame->activeSelf());
}

TEST_F(UIControllerTest, OnADesktopKeyHintsStandInForTheOnScreenControlsUntilATouch) {
    GameObject* sticks = hud->onScreenControls[0].get();
    auto* group = sticks->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0.0f);
    // Transparency alone would leave an invisible control catching presses, so the group has to
    // let them through as well.
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_TRUE(sticks->activeSelf()) << "hidden, not switched off: the code that shows it keeps its say";
    EXPECT_TRUE(hud->keyHintText->gameObject()->activeSelf());
    EXPECT_NE(hud->keyHintText->text.find("Space: jump"), std::string::npos) << hud->keyHintText->text;
    SetState(CurrentPlayerStateEnum::Driving);
    // The hints are read again only after a frame, which gives the controller the chance to follow
    // the new state.
    Step();
    EXPECT_NE(hud->keyHintText->text.find("F: get out"), std::string::npos) << hud->keyHintText->text;

    // Stands in for a real touch. One frame later the two sides have swapped: controls visible and
    // pressable, hints gone.
    Input::NoteTouch();
    Step();
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_FALSE(hud->keyHintText->gameObject()->activeSelf());
    EXPECT_TRUE(hud->onScreenControlsShown());
}

TEST_F(UIControllerTest, HealthAndCoinsLabelsFollowTheirValues) {
    auto* playerObject = new GameObject("Player");
    playerObject->SetActive(false);
    auto* hub = playerObject->AddComponent<game::PlayerCharacterScriptsContainer>();
    auto* health = playerObject->AddComponent<game::HealthSystem>();
    // A maximum other than 100 separates points from percent: losing 50 of 200 leaves 150, which
    // the label must show as 75/100.
    health->MaxHp = 200;
    health->CurrentHp = 200;
    hub->healthSystem = health;
    playerObject->SetActive(true);

    auto* widget = new GameObject("HealthWidget");
    widget->SetActive(false);
    auto* healthUpdater = widget->AddComponent<game::PlayerHealthUpdater>();
    healthUpdater->playerHealthText = Child("HealthText")->AddComponent<Text>();
    healthUpdater->healthFillerBar = Child("HealthBar")->AddComponent<Image>();
    // The widget is given no reference to the player, and must show the full value on activation,
    // before any change of health.
    widget->SetActive(true);
    EXPECT_EQ(healthUpdater->playerHealthText->text, "100/100");
    health->SubstractHealth(50, false);
    EXPECT_EQ(healthUpdater->playerHealthText->text, "75/100");
    EXPECT_FLOAT_EQ(healthUpdater->healthFillerBar->fillAmount, 0.75f);

    auto* coinsObject = new GameObject("Coins");
    coinsObject->SetActive(false);
    auto* coins = coinsObject->AddComponent<game::CoinsUpdater>();
    // Added while the parent is still inactive, and coinsText is left unset, so the updater has to
    // find the label itself when it is switched on.
    Child("CoinsLabel", coinsObject)->AddComponent<Text>();  // found among the children
    coins->leftExtensionText = "$ ";
    coins->rightExtensionText = " coins";
    coinsObject->SetActive(true);
    ASSERT_NE(coins->coinsText.get(), nullptr);
    // No frame is stepped between this call and the check, so the label must be updated during the
    // call itself.
    game::Data_Container::Instance()->SetCoins(1234);
    EXPECT_EQ(coins->coinsText->text, "$ 1234 coins");
    coinsObject->SetActive(false);
    game::Data_Container::Instance()->SetCoins(99);
    EXPECT_EQ(coins->coinsText->text, "$ 1234 coins") << "a disabled label no longer listens";
}

TEST_F(UIControllerTest, TheGunAndAmmunitionCheatsActOnlyInDeveloperMode) {
    const int before = game::PlayerPrefsHandler::GetBackUpBullets(game::BulletType::_RPG);
    // Outside developer mode the call must leave the reserve as it was, and the log must say how
    // to enable the cheats.
    hud->IncreaseBullets();
    hud->UnlockAllGuns();
    EXPECT_EQ(game::PlayerPrefsHandler::GetBackUpBullets(game::BulletType::_RPG), before);
    EXPECT_TRUE(Logged("run the game with --dev"));
}

// The same HUD with developer mode on, so the ammunition cheat runs instead of being refused.
class UIControllerDevTest : public UIControllerTest {
protected:
    EngineConfig Config() override {
        EngineConfig c;
        c.devMode = true;
        return c;
    }
};

TEST_F(UIControllerDevTest, InDeveloperModeTheAmmunitionCheatFillsEveryReserve) {
    // These are the amounts one call adds to each reserve, not the totals it should reach.
    const std::pair<game::BulletType, int> added[] = {
        {game::BulletType::_5p56mm, 10},        {game::BulletType::_RPG, 5},
        {game::BulletType::_FlameThrower, 100}, {game::BulletType::_MoloTV, 10},
        {game::BulletType::_Remoter, 5},
    };
    std::vector<int> before;
    // Read before the cheat and in the order of the table, so that index i pairs each old reserve
    // with its expected increase, whatever the player started with.
    for (const auto& [type, n] : added) before.push_back(game::PlayerPrefsHandler::GetBackUpBullets(type));
    hud->IncreaseBullets();
    for (size_t i = 0; i < std::size(added); ++i)
        EXPECT_EQ(game::PlayerPrefsHandler::GetBackUpBullets(added[i].first), before[i] + added[i].second);
}

}  // namespace
