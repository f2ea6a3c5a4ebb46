// The HUD and the phone in the gameplay scene as shipped: the panels follow the player's modes and go off
// while the body is thrown as a ragdoll, the phone button's dead time and the phone pose, the mission call
// ringing and airplane mode holding it back, and the report's "hud" and "phone" fields.
#include <gtest/gtest.h>

#include "app/ReportHooks.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/core/flow/CallReceiverController.h"
#include "game/core/flow/GameController.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/missions/LevelController.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/PlayerRagdollController.h"
#include "game/ui/UIController.h"
#include "game/ui/phone/MobilePhoneInterfaceController.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// Plays the shipped gameplay scene and checks the HUD and the phone through their public calls, UI
// clicks and the report's JSON. SetUp() loads the scene, waits for the loading image to go and
// then takes the singletons the tests work with. A change is usually followed by some frames,
// because panels, animator and phone catch up in their updates. The tests end by requiring that no
// error was logged.
class GamePlayHudTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(SceneManager::LoadScene("GamePlay")) << log;
        Step();
        // Waits for at most 400 frames, under 7 s, so a loading image that stays up cannot hang
        // the test.
        for (int i = 0; i < 400 && GameStateController::Instance()->IsLoadingImageEnabled(); ++i) Step();
        hud = UIController::Instance();
        phone = MobilePhoneInterfaceController::Instance();
        hub = PlayerCharacterScriptsContainer::Instance();
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(phone, nullptr);
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(hub->playerAdvanceController.get(), nullptr);
    }
    // Runs the report's hook at the moment of the call, so it shows the present state. An unknown
    // key throws.
    static nlohmann::json Report(const std::string& key) { return app::ReportHooks::All().at(key)(); }
    void StepSeconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }

    UIController* hud = nullptr;
    MobilePhoneInterfaceController* phone = nullptr;
    PlayerCharacterScriptsContainer* hub = nullptr;
};

TEST_F(GamePlayHudTest, ThePanelsFollowThePlayersModesAndGoOffWhileThrown) {
    EXPECT_EQ(Report("hud"), nlohmann::json({"tpsControlsPanel"}));
    EXPECT_FALSE(hud->onScreenControlsShown()) << "a desktop: no touch yet";
    EXPECT_TRUE(hud->keyHintText->gameObject()->activeInHierarchy());

    hub->playerAdvanceController->EnableFlyingMode();
    // The panels are chosen during the update, so each change of mode needs a frame before the
    // report shows it.
    Step();
    EXPECT_EQ(Report("hud"), nlohmann::json({"flyingControlsPanel"}));
    hub->playerAdvanceController->DisableFlyingMode();
    Step();
    EXPECT_EQ(Report("hud"), nlohmann::json({"tpsControlsPanel"}));

    ASSERT_NE(hub->playerRagdollController.get(), nullptr);
    hub->playerRagdollController->EnableRagdoll();
    Step();
    // The list must be empty here, not merely lack the walking panel.
    EXPECT_EQ(Report("hud"), nlohmann::json::array()) << "no controls while the body flies";
    hub->playerRagdollController->DisableRagdoll();
    Step();
    EXPECT_EQ(Report("hud"), nlohmann::json({"tpsControlsPanel"}));
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(GamePlayHudTest, ThePhoneButtonHasADeadTimeAndThePhoneTakesThePhonePose) {
    // Places the last press far in the past, so the first one below is not swallowed by the dead
    // time.
    hud->lastTimeMobileButtonClicked = -100.0f;
    hud->TakeMobileOutClicked();
    EXPECT_TRUE(phone->isOut());
    EXPECT_TRUE(PlayerAdvanceController::IsUsingMobilePhone());
    EXPECT_FLOAT_EQ(hub->animator->GetLayerWeight(PlayerAdvanceController::kPhoneLayer), 1.0f);
    EXPECT_TRUE(hub->animator->GetBool("IsUsingPhone"));
    Step();
    EXPECT_NE(hud->keyHintText->text.find("P: put the phone away"), std::string::npos)
        << hud->keyHintText->text;

    hub->playerAdvanceController->MobileButtonAction();  // the back button on the apps drawer
    // The player's state changes at once, while the phone itself needs the time below to go away.
    EXPECT_FALSE(PlayerAdvanceController::IsUsingMobilePhone());
    StepSeconds(0.9f);
    EXPECT_FALSE(phone->isOut());
    EXPECT_FALSE(hub->animator->GetBool("IsUsingPhone"));

    // 0.9 s after the first press: too soon. 2 s after it: taken.
    hud->TakeMobileOutClicked();
    EXPECT_FALSE(phone->isOut());
    StepSeconds(0.6f);
    // The dead time counts from the last press that was taken, not from refused ones. The presses
    // come about 0.9, 1.5 and 2.0 s after the first. If a refusal restarted it, the last press
    // would be only 0.5 s into a new wait and would fail too.
    hud->TakeMobileOutClicked();
    EXPECT_FALSE(phone->isOut()) << "1.5 s after the first press";
    StepSeconds(0.5f);
    hud->TakeMobileOutClicked();
    EXPECT_TRUE(phone->isOut());
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(GamePlayHudTest, OnATouchScreenTheHudsButtonsGoThroughTheController) {
    // The on-screen controls stay hidden on a desktop until a touch is noted, and the clicks below
    // need them.
    Input::NoteTouch();
    Step();
    ASSERT_TRUE(UI::Click("HUDCanvas/Status/shoutButton")) << log;
    // Either the request is still waiting for the next update, or it has been taken up and the
    // button is locked meanwhile.
    EXPECT_TRUE(hub->playerAdvanceController->doShoutOnNextUpdate ||
                !UIObjectsContainer::Instance()->shoutButton->interactable)
        << "the shout is asked for";
    ASSERT_TRUE(UI::Click("HUDCanvas/Status/healthRefillButton")) << log;
    ASSERT_TRUE(UI::Click("HUDCanvas/touchControlsCanvas/takeOutPhoneButton")) << log;
    EXPECT_TRUE(phone->isOut());
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(GamePlayHudTest, TheMissionCallRingsUnlessAirplaneModeHoldsItBack) {
    // The open world with story missions left: the countdown runs.
    PlayerPrefsHandler::SetCurrentLevel(1);
    auto* gc = GameController::Instance();
    ASSERT_NE(gc, nullptr);
    // Levels still loading would appear after the clean-up below, so the loads have to finish
    // first.
    for (int i = 0; i < 600 && gc->pendingLoads() > 0; ++i) Step();
    // Removes the story levels, so that the generic one made next is the only level left.
    for (LevelController* story : FindObjectsOfType<LevelController>()) Object::Destroy(story->gameObject());
    Step();
    auto* level = new GameObject("OpenWorld");
    level->AddComponent<LevelController>()->isGenericLevel = true;
    auto* calls = CallReceiverController::Instance();
    ASSERT_NE(calls, nullptr);
    auto* ui = UIObjectsContainer::Instance();

    calls->airplaneModeFlag = true;
    // The count is 1 s, so each wait of 1.2 s below covers one full round.
    calls->StartCounterToReceiveCall(1.0f, 1.0f);
    StepSeconds(1.2f);
    EXPECT_FALSE(phone->ringing());
    EXPECT_TRUE(ui->turnAirPlaneModeOffText->gameObject()->activeSelf()) << "the hint to switch it off";
    // The held-back call is not dropped: the count is running again by itself.
    EXPECT_TRUE(calls->canReceiveCall) << "the count starts again";

    calls->airplaneModeFlag = false;
    // No new count is started here. The one that restarted in airplane mode runs out and brings
    // the call.
    StepSeconds(1.2f);
    EXPECT_TRUE(phone->ringing());
    // Only one call is offered although the count ran out twice, so the one held back by airplane
    // mode is not counted.
    EXPECT_EQ(Report("phone"),
              (nlohmann::json{{"ringing", true},
                              {"inCall", false},
                              {"airplaneMode", false},
                              {"calls", {{"offered", 1}, {"accepted", 0}, {"rejected", 0}}}}));
    EXPECT_TRUE(PlayerAdvanceController::IsUsingMobilePhone()) << "the player takes the phone out";

    phone->AcceptCall();
    // Accepting takes effect over a short time, so the talking pose and the report are checked
    // after 0.9 s.
    StepSeconds(0.9f);
    EXPECT_TRUE(phone->inCall());
    EXPECT_TRUE(hub->animator->GetBool("IsTalkingOnPhone"));
    EXPECT_EQ(Report("phone")["inCall"], true);
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

}  // namespace
