// The phone as shipped (the UI/MobilePhone template): in and out of the pocket with its shrink, the panels
// and the back button, the keypad's digits and cheat codes by digit count, the dial sequence and its end
// button, the call screens, airplane mode, the messages' read flags, the first-use tutorial and the call
// timer.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/core/flow/CallReceiverController.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/saves/PlayerPrefsHandlerExtensions.h"
#include "game/core/state/GameStateController.h"
#include "game/ui/phone/CallTimeUpdater.h"
#include "game/ui/phone/CheatsCodePrefabsContainer.h"
#include "game/ui/phone/MobilePhoneInterfaceController.h"
#include "game/ui/phone/MobileTutorialController.h"
#include "game/ui/phone/TextMessage.h"
#include "game/ui/phone/TextMessageHandler.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::MobilePhoneInterfaceController;
using Panel = game::MobilePhoneInterfaceController::MobileInterfacePanelType;

namespace {

class MobilePhoneTest : public game_testing::GameTest {
protected:
    // A failed ASSERT in here makes gtest skip the test body, so the tests can use phone and calls
    // without checking them again.
    void SetUp() override {
        GameTest::SetUp();
        // The managers are created ahead of the phone, so they are already there when it runs its
        // first frame.
        auto* managers = new GameObject("GameManagers");
        managers->AddComponent<game::GameStateController>();
        calls = managers->AddComponent<game::CallReceiverController>();
        auto* original = Resources::Load<GameObject>("UI/MobilePhone");
        ASSERT_NE(original, nullptr) << log;
        // The copy gets a fixed name because the paths passed to UI::Click start with
        // "MobilePhone".
        Object::Instantiate(original)->name = "MobilePhone";
        Step();
        phone = MobilePhoneInterfaceController::Instance();
        ASSERT_NE(phone, nullptr);
        ASSERT_NE(phone->mobileMainPanel.get(), nullptr);
        EXPECT_FALSE(phone->isOut()) << "the phone stays in the pocket until taken out";
    }
    std::string Typed() const { return phone->dialingText_DialUpPanel->text; }
    // Presses one key per character, so the limit on the number of digits applies to each press
    // and a string may contain the star key as well.
    void Type(const std::string& digits) {
        for (char c : digits) phone->ButtonPressed(std::string(1, c));
    }
    // Counts 60 frames to the second. Adding 0.5 rounds to the nearest frame, so that a product
    // like 0.9 * 60 that comes out just under 54 is not cut to 53.
    void StepSeconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }

    game::CallReceiverController* calls = nullptr;
    MobilePhoneInterfaceController* phone = nullptr;
};

TEST_F(MobilePhoneTest, ComesOutOnTheAppsDrawerAndShrinksAwayOverEightTenthsOfASecond) {
    phone->TakeMobileOutOfPocket();
    EXPECT_TRUE(phone->isOut());
    EXPECT_TRUE(phone->IsShown(Panel::AppsDrawer));
    phone->OpenPhoneKeypadMenu();
    Type("12");
    phone->PutMobileBackInPocket();
    // The two waits lie on either side of the 0.8 s shrink: after 0.4 s the phone is smaller but
    // still counts as out, after 0.9 s it is put away.
    StepSeconds(0.4f);
    EXPECT_TRUE(phone->isOut());
    EXPECT_NE(phone->mobileMainPanel->transform()->localScale(), Vector3::one());
    StepSeconds(0.5f);
    EXPECT_FALSE(phone->isOut());
    EXPECT_EQ(phone->panelTypeToOpen, Panel::PhoneKeyPad) << "the last panel is remembered";

    // Out again: full size, no digits left, the apps drawer.
    phone->TakeMobileOutOfPocket();
    // The scale was left shrunk by the last trip to the pocket and the digits "12" were never
    // cleared by hand, so taking the phone out has to reset both. The remembered keypad does not
    // decide which panel comes up.
    EXPECT_EQ(phone->mobileMainPanel->transform()->localScale(), Vector3::one());
    EXPECT_EQ(Typed(), "");
    EXPECT_TRUE(phone->IsShown(Panel::AppsDrawer));
}

TEST_F(MobilePhoneTest, BackWalksThePanelsTowardTheAppsDrawer) {
    phone->TakeMobileOutOfPocket();
    phone->OpenPhoneKeypadMenu();
    phone->Back();
    EXPECT_TRUE(phone->IsShown(Panel::ContactsList)) << "the keypad goes back to the contacts";
    phone->Back();
    EXPECT_TRUE(phone->IsShown(Panel::AppsDrawer));
    phone->OpenTextMessages();
    // A single message lies one level below the list, so it takes two steps back to reach the apps
    // drawer.
    phone->ShowIndividualTextMessage(Resources::Load<game::TextMessage>("Phone/Messages/Welcome"));
    phone->Back();
    EXPECT_TRUE(phone->IsShown(Panel::MessagesListPanel));
    phone->Back();
    EXPECT_TRUE(phone->IsShown(Panel::AppsDrawer));
    // Back chooses its target by the panel on show. The settings panel has no target, so the phone
    // must simply stay out.
    phone->OpenPanel(Panel::SettingsPanel);
    for (Panel p : {Panel::AppsDrawer, Panel::ContactsList, Panel::PhoneKeyPad, Panel::MessagesListPanel})
        EXPECT_FALSE(phone->IsShown(p)) << "the settings panel shows none";
    phone->Back();  // no known panel: nothing
    EXPECT_TRUE(phone->isOut());
}

TEST_F(MobilePhoneTest, CheatCodesAreValidByTheirDigitCount) {
    // Four, five and eight digits pass, three and nine do not. 1000 and 99999999 are the smallest
    // and largest numbers of the valid lengths, with 999 and 123456789 just outside.
    const std::pair<int64_t, bool> cases[] = {{0, false},       {999, false},       {1000, true},
                                              {12345678, true}, {123456789, false}, {99999999, true},
                                              {10000, true}};
    for (const auto& [code, valid] : cases)
        EXPECT_EQ(MobilePhoneInterfaceController::CheckCheatCodeStatus(code), valid) << code;

    // The spawn lists by digit count; the entry from the sum of all digits but the last two.
    auto* holder = new GameObject("Cheats");
    auto* cheats = holder->AddComponent<game::CheatsCodePrefabsContainer>();
    cheats->carPrefabsStrings = {"CarA", "CarB", "CarC"};
    cheats->bikesPrefabsStrings = {"Bike"};
    // Four digits choose the car list. For 1000 the digits before the last two are 1 and 0, their
    // sum is 1 and (1 - 1) mod 3 = 0 gives CarA; for 2099 the sum is 2 and the index 1.
    EXPECT_EQ(cheats->PrefabForCode(1000), "CarA");
    EXPECT_EQ(cheats->PrefabForCode(2099), "CarB");
    EXPECT_EQ(cheats->PrefabForCode(9900), "CarC") << "(18 - 1) mod 3";
    // Five digits choose the bikes: 1 + 2 + 3 = 6 and (6 - 1) mod 1 = 0, the only entry. Six
    // digits lead to a list that was not filled here, where a modulo by its size would divide by
    // zero.
    EXPECT_EQ(cheats->PrefabForCode(12345), "Bike");
    EXPECT_EQ(cheats->PrefabForCode(123456), "") << "an empty list spawns nothing";
}

TEST_F(MobilePhoneTest, TheKeypadDialsAndEndsWithTheResultLine) {
    phone->TakeMobileOutOfPocket();
    phone->OpenPhoneKeypadMenu();
    // This limit stays in force for the whole test, so the entries dialled further down have at
    // most four characters.
    phone->maxNumbersToDial = 4;
    Type("12345");
    EXPECT_EQ(Typed(), "1234") << "a fifth key changes nothing with room for four";
    phone->ClearOneDigit();
    EXPECT_EQ(Typed(), "123");
    phone->ResetCallerText();
    phone->ClearOneDigit();  // nothing left: nothing happens
    EXPECT_EQ(Typed(), "");

    struct Case {
        std::string typed;
        std::string result;
    };
    // The star makes the text no number at all, which has its own result line. An empty entry is
    // not treated that way: it gets the same line as a number with too few digits.
    const Case cases[] = {{"12*4", "Enter Valid Number..."},
                          {"999", "No Cheat Aailable"},
                          {"0123", "No Cheat Aailable"},  // leading zeros are lost: 3 digits
                          {"", "No Cheat Aailable"},
                          {"1000", "Cheat Processing..."}};
    // Each round ends on the keypad, where the next one begins. Counted from Call, the checks fall
    // at 1.5 s (dialling), 3.5 s (result), 5.5 s (ended) and 6.5 s (keypad again).
    for (const Case& c : cases) {
        phone->ResetCallerText();
        Type(c.typed);
        phone->Call();
        EXPECT_TRUE(phone->IsShown(Panel::CallingPanel)) << c.typed;
        EXPECT_FALSE(phone->IsShown(Panel::PhoneKeyPad));
        EXPECT_EQ(phone->dialStatus(), "Dialing...");
        StepSeconds(1.5f);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test and whatever follows the word may change while dialling.
        EXPECT_EQ(phone->dialStatus().rfind("Dialing", 0), 0u) << c.typed;
        StepSeconds(2.0f);  // 60 steps of three frames: 3 s
        EXPECT_EQ(phone->dialStatus(), c.result) << c.typed;
        StepSeconds(2.0f);
        EXPECT_EQ(phone->dialStatus(), "Call Ended.");
        StepSeconds(1.0f);
        EXPECT_TRUE(phone->IsShown(Panel::PhoneKeyPad)) << c.typed;
        EXPECT_FALSE(phone->IsShown(Panel::CallingPanel));
    }
}

TEST_F(MobilePhoneTest, TheEndButtonWaitsSixSecondsAndThenStopsTheDial) {
    phone->TakeMobileOutOfPocket();
    phone->OpenPhoneKeypadMenu();
    Type("999");
    phone->Call();
    StepSeconds(1.0f);
    phone->CloseCallingPanel();
    EXPECT_NE(phone->dialStatus(), "Call Ended.") << "ignored within 6 s of dialling";
    EXPECT_TRUE(phone->IsShown(Panel::CallingPanel));

    // A long call: the end button works once 6 s have passed.
    phone->lastTimeCalled = Time::time() - 7.0f;
    phone->CloseCallingPanel();
    EXPECT_EQ(phone->dialStatus(), "Call Ended.");
    EXPECT_FALSE(phone->callingCoroutine) << "ending the call stops its sequence";
    // Ending by hand still leaves the last line up for a moment before the keypad returns.
    StepSeconds(1.6f);
    EXPECT_TRUE(phone->IsShown(Panel::PhoneKeyPad));
    phone->OpenContactsListMenu();
    // Long enough for the whole stopped sequence to have run out. Had it survived, it would have
    // replaced the contacts with the keypad by now.
    StepSeconds(6.0f);
    EXPECT_TRUE(phone->IsShown(Panel::ContactsList)) << "a stopped dial never brings the keypad back later";
    EXPECT_EQ(phone->dialStatus(), "Call Ended.");
}

TEST_F(MobilePhoneTest, CallScreensShrinkThenMoveOnAndComeBackAtFullSize) {
    phone->TakeMobileOutOfPocket();
    phone->OpenPanel(Panel::IncomingCall);
    EXPECT_TRUE(phone->ringing());
    phone->AcceptCall();
    // Accepting only starts the shrink. The switch to the running call comes when it is done, so
    // both states are checked, at 0.4 s and at 0.9 s.
    StepSeconds(0.4f);
    EXPECT_TRUE(phone->ringing()) << "the incoming-call screen shrinks first";
    StepSeconds(0.5f);
    EXPECT_FALSE(phone->ringing());
    EXPECT_TRUE(phone->inCall());
    // The next ring shows its screen at full size again.
    phone->OpenPanel(Panel::IncomingCall);
    // Accepting the first call shrank this same panel, so opening it has to restore the scale. No
    // frame is stepped in between: the reset belongs to the opening itself.
    EXPECT_EQ(phone->IncomingCallPanel->transform()->localScale(), Vector3::one());
    phone->RejectCall();
    StepSeconds(0.9f);
    EXPECT_TRUE(phone->IsShown(Panel::PhoneKeyPad));
    // Hanging up a running call takes the same road as rejecting one: shrink first, then the
    // keypad.
    phone->OpenPanel(Panel::CallInProcess);
    phone->DisconnectCall();
    StepSeconds(0.9f);
    EXPECT_FALSE(phone->inCall());
    EXPECT_TRUE(phone->IsShown(Panel::PhoneKeyPad));
}

TEST_F(MobilePhoneTest, AirplaneModeRejectsTheRingingCallAndSwitchesItsLabel) {
    phone->TakeMobileOutOfPocket();
    // Brings the two labels in line with the current mode, which is off at the start. Exactly one
    // of them may be active at a time.
    phone->UpdateAirPlaneModeUI();
    EXPECT_FALSE(phone->airplaneModeEnabledText->gameObject()->activeSelf());
    EXPECT_TRUE(phone->airplaneModeDisabledText->gameObject()->activeSelf());
    phone->OpenPanel(Panel::IncomingCall);
    // The flag and the labels change at once, while the ringing call goes through the usual reject
    // and needs its shrink time before the keypad shows.
    phone->EnableAirPlaneMode();
    EXPECT_TRUE(calls->airplaneModeFlag);
    EXPECT_TRUE(phone->airplaneModeEnabledText->gameObject()->activeSelf());
    EXPECT_FALSE(phone->airplaneModeDisabledText->gameObject()->activeSelf());
    StepSeconds(0.9f);
    EXPECT_FALSE(phone->ringing());
    EXPECT_TRUE(phone->IsShown(Panel::PhoneKeyPad)) << "the call is rejected";
    phone->DisableAirPlaneMode();
    EXPECT_FALSE(calls->airplaneModeFlag);
    EXPECT_TRUE(phone->airplaneModeDisabledText->gameObject()->activeSelf());
}

TEST_F(MobilePhoneTest, AMessageTappedIsSavedAsReadAndOpensInTheViewer) {
    phone->TakeMobileOutOfPocket();
    phone->OpenTextMessages();
    // One frame for the rows of the freshly opened list to fill in their texts and indicators.
    Step();
    GameObject* row = phone->MessagesListPanel->transform()->Find("Message1")->gameObject();
    auto* handler = row->GetComponent<game::TextMessageHandler>();
    ASSERT_NE(handler, nullptr);
    ASSERT_NE(handler->textMessage.get(), nullptr) << log;
    EXPECT_EQ(handler->messageNameText->text, "Marco");
    EXPECT_TRUE(handler->unreadMessageIndicator->gameObject()->activeSelf());
    // The saved flag and the dot on the row are separate things. Both are checked before and after
    // the tap, so that neither can change without the other.
    EXPECT_FALSE(game::PlayerPrefsHandler::GetMessageReadStatus(handler->textMessage->messageId));

    // Goes through the UI by path rather than calling the handler, so the row's own wiring is
    // tested too.
    ASSERT_TRUE(UI::Click("MobilePhone/PhoneBody/MessagesListPanel/Message1")) << log;
    EXPECT_TRUE(game::PlayerPrefsHandler::GetMessageReadStatus(handler->textMessage->messageId));
    EXPECT_FALSE(handler->unreadMessageIndicator->gameObject()->activeSelf());
    EXPECT_TRUE(phone->IsShown(Panel::IndividualTextMessagePanel));
    EXPECT_EQ(phone->IndividualTextMessageViewer->messageContentText->text,
              handler->textMessage->messageContent);
}

TEST_F(MobilePhoneTest, TheTutorialUnlocksDialAtTheThirdZeroAndNeverShowsAgain) {
    phone->TakeMobileOutOfPocket();
    phone->OpenPhoneKeypadMenu();
    auto* tutorial = phone->PhoneKeyPadPanel->GetComponent<game::MobileTutorialController>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->containerObject->activeSelf());
    EXPECT_FALSE(tutorial->dialButton->interactable);
    const std::string key = "MobilePhone/PhoneBody/PhoneKeyPadPanel/";
    // The 1 does not count towards the three zeros: after 1, 0, 0 three keys are down and dial is
    // still locked. The third zero completes 1000, which is also a valid cheat code.
    ASSERT_TRUE(UI::Click(key + "Key1")) << log;
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(UI::Click(key + "Key0")) << log;
    EXPECT_FALSE(tutorial->dialButton->interactable) << "two presses of zero are not enough";
    ASSERT_TRUE(UI::Click(key + "Key0")) << log;
    EXPECT_TRUE(tutorial->dialButton->interactable);
    EXPECT_EQ(Typed(), "1000");
    // The tutorial is recorded as done at the moment of unlocking, before any call is made.
    // Reopening the keypad is then enough to find it hidden.
    EXPECT_TRUE(game::PlayerPrefsHandlerExtensions::GetBool("mobileScreenTutorial"));
    phone->OpenContactsListMenu();
    phone->OpenPhoneKeypadMenu();
    EXPECT_FALSE(tutorial->containerObject->activeSelf());
}

TEST_F(MobilePhoneTest, TheCallTimerCountsMinutesAndSecondsFromZero) {
    // The fraction is dropped, not rounded: 65.7 s is one minute and 5.7 s and reads 01:05.
    EXPECT_EQ(game::CallTimeUpdater::Format(65.7f), "01:05");
    EXPECT_EQ(game::CallTimeUpdater::Format(0.0f), "00:00");
    phone->TakeMobileOutOfPocket();
    phone->OpenPanel(Panel::CallInProcess);
    auto* timer = phone->CallInProcessPanel->GetComponentInChildren<game::CallTimeUpdater>();
    ASSERT_NE(timer, nullptr);
    // The extra tenth keeps the check clear of the change from 1 to 2 seconds, where one frame
    // would decide the result.
    StepSeconds(2.1f);
    EXPECT_EQ(timer->callTimerText->text, "00:02");
    // Leaving the panel and coming back stands for a new call. The text is read without a step, so
    // the timer must reset on opening and not on its next update.
    phone->OpenPanel(Panel::PhoneKeyPad);
    phone->OpenPanel(Panel::CallInProcess);
    EXPECT_EQ(timer->callTimerText->text, "00:00") << "a new call starts at zero";
}

}  // namespace
