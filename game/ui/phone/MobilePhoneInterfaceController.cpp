/*
 * Runs the in-game phone: OpenPanel switches between its screens, and the dial sequence swaps
 * keypad and calling panel on its own. Typed digits go from ButtonPressed through Call to
 * CheckForDialedNumber, which passes an accepted code to GameController while a coroutine plays
 * the dialling lines. Accepting, rejecting or ending a call shrinks its panel first and tells
 * GameController when the shrink is over. The dial sequence and the delayed return to the keypad
 * both end by showing the keypad, so starting either one stops whichever is still running.
 */
#include "game/ui/phone/MobilePhoneInterfaceController.h"

#include <charconv>
#include <utility>

#include "app/ReportHooks.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"
#include "engine/packages/tweening/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/flow/CallReceiverController.h"
#include "game/core/flow/GameController.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/services/ShowAdsController.h"
#include "game/ui/phone/TextMessageHandler.h"

namespace game {

using PanelType = MobilePhoneInterfaceController::MobileInterfacePanelType;

namespace {

// Shared by ToString and the enum registration at the end, so both use the same names.
constexpr engine::EnumName<PanelType> kPanelNames[] = {
    {"AppsDrawer", PanelType::AppsDrawer},
    {"ContactsList", PanelType::ContactsList},
    {"PhoneKeyPad", PanelType::PhoneKeyPad},
    {"CallingPanel", PanelType::CallingPanel},
    {"SettingsPanel", PanelType::SettingsPanel},
    {"MessagesListPanel", PanelType::MessagesListPanel},
    {"IndividualTextMessagePanel", PanelType::IndividualTextMessagePanel},
    {"IncomingCall", PanelType::IncomingCall},
    {"CallInProcess", PanelType::CallInProcess},
};

// The panels OpenPanel hides before showing one. SettingsPanel is absent because Panel() has no
// object for it. A new panel type has to be added here and in Panel(), or it would stay up when
// another opens.
constexpr PanelType kAllPanels[] = {PanelType::AppsDrawer,        PanelType::ContactsList,
                                    PanelType::PhoneKeyPad,       PanelType::CallingPanel,
                                    PanelType::MessagesListPanel, PanelType::IndividualTextMessagePanel,
                                    PanelType::IncomingCall,      PanelType::CallInProcess};

void SetShown(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// The flag lives in the call receiver, not in the phone; without a receiver the mode reads as off.
bool AirplaneMode() {
    auto* calls = CallReceiverController::Instance();
    return calls && calls->airplaneModeFlag;
}

// Looks the phone up on each call, so the report works without one: ringing and inCall are then
// false, while the counts, being static, are still given.
nlohmann::json PhoneReport() {
    auto* phone = MobilePhoneInterfaceController::Instance();
    return {{"ringing", phone && phone->ringing()},
            {"inCall", phone && phone->inCall()},
            {"airplaneMode", AirplaneMode()},
            {"calls",
             {{"offered", GameController::callCounts.offered},
              {"accepted", GameController::callCounts.accepted},
              {"rejected", GameController::callCounts.rejected}}}};
}

}  // namespace

const char* ToString(PanelType value) { return engine::NameIn(kPanelNames, value); }

void MobilePhoneInterfaceController::Awake() { Singleton<MobilePhoneInterfaceController>::Awake(); }

// Gives null for SettingsPanel and for a panel that isn't set, so callers test the result before
// using it.
Ref<GameObject> MobilePhoneInterfaceController::Panel(PanelType panelType) const {
    switch (panelType) {
        case PanelType::AppsDrawer:
            return AppsDrawer;
        case PanelType::ContactsList:
            return ContactListPanel;
        case PanelType::PhoneKeyPad:
            return PhoneKeyPadPanel;
        case PanelType::CallingPanel:
            return CallingPanel;
        case PanelType::MessagesListPanel:
            return MessagesListPanel;
        // This field refers to the viewer component, so its object has to be fetched, and only
        // when the viewer exists.
        case PanelType::IndividualTextMessagePanel:
            return IndividualTextMessageViewer ? Ref<GameObject>(IndividualTextMessageViewer->gameObject())
                                               : Ref<GameObject>();
        case PanelType::IncomingCall:
            return IncomingCallPanel;
        case PanelType::CallInProcess:
            return CallInProcessPanel;
        case PanelType::SettingsPanel:
            break;
    }
    return {};
}

bool MobilePhoneInterfaceController::isOut() const {
    return mobileMainPanel && mobileMainPanel->activeInHierarchy();
}

// Goes by the whole hierarchy: a panel that is itself active doesn't count as shown while the
// phone's body is put away.
bool MobilePhoneInterfaceController::IsShown(PanelType panelType) const {
    Ref<GameObject> panel = Panel(panelType);
    return panel && panel->activeInHierarchy();
}

// ---- in and out of the pocket ----

void MobilePhoneInterfaceController::TakeMobileOutOfPocket() {
    if (mobileMainPanel) {
        // Coming out while the shrink still runs: the phone stays out, at full size.
        Tween::Cancel(mobileMainPanel.get());
        mobileMainPanel->SetActive(true);
        mobileMainPanel->transform()->SetLocalScale(Vector3::one());
    }
    // The phone comes out with an empty number and the app drawer, whatever was open when it was
    // put away.
    ResetCallerText();
    OpenPanel(PanelType::AppsDrawer);
}

void MobilePhoneInterfaceController::PutMobileBackInPocket() {
    // The body stays active until the shrink ends, so isOut() is still true in the meantime. The
    // callback holds its own Ref and tests it, because the body may be missing or gone by then.
    Ref<GameObject> body = mobileMainPanel;
    ShrinkThen(body.get(), [body] {
        if (body) body->SetActive(false);
    });
}

// Runs `then` when the shrink completes, or at once, before returning, when the panel is null or
// not visible. Callers can thus put the game's next step into `then` without caring whether there
// was anything to animate.
void MobilePhoneInterfaceController::ShrinkThen(GameObject* panel, std::function<void()> then) {
    if (!panel || !panel->activeInHierarchy()) {
        then();
        return;
    }
    Tween::ScaleTo(panel, Vector3::zero(), kShrinkSeconds, Tween::Ease::Spring, std::move(then));
}

// ---- panels ----

void MobilePhoneInterfaceController::OpenPanel(PanelType panelType) {
    // Recorded even when the type has no object; opening SettingsPanel therefore leaves all the
    // listed panels hidden. EnableAirPlaneMode later reads this value to see whether a call is
    // coming in.
    panelTypeToOpen = panelType;
    // The requested panel is switched off as well, so opening the one already shown turns it off
    // and on again.
    for (PanelType each : kAllPanels) SetShown(Panel(each).get(), false);
    Ref<GameObject> shown = Panel(panelType);
    if (!shown) return;
    // A panel that shrank away earlier comes back at full size.
    Tween::Cancel(shown.get());
    shown->transform()->SetLocalScale(Vector3::one());
    shown->SetActive(true);
}

void MobilePhoneInterfaceController::ShowIndividualTextMessage(TextMessage* message) {
    // The message is handed over before the panel opens; the viewer's own object is that panel.
    if (IndividualTextMessageViewer) IndividualTextMessageViewer->Show(message);
    OpenPanel(PanelType::IndividualTextMessagePanel);
}

// One step back per press: message, message list, drawer; or keypad, contacts, drawer; from the
// drawer the player controller's phone action is used. It tests what is visible rather than
// panelTypeToOpen, since the dial sequence swaps panels without updating that field. While a
// calling, incoming or in-progress call screen is the one showing, no branch matches and the press
// does nothing.
void MobilePhoneInterfaceController::Back() {
    if (IsShown(PanelType::IndividualTextMessagePanel)) {
        OpenPanel(PanelType::MessagesListPanel);
    } else if (IsShown(PanelType::MessagesListPanel)) {
        OpenPanel(PanelType::AppsDrawer);
    } else if (IsShown(PanelType::PhoneKeyPad)) {
        OpenPanel(PanelType::ContactsList);
    } else if (IsShown(PanelType::ContactsList)) {
        OpenPanel(PanelType::AppsDrawer);
    } else if (IsShown(PanelType::AppsDrawer)) {
        auto* hub = PlayerCharacterScriptsContainer::Instance();
        if (hub && hub->playerAdvanceController) hub->playerAdvanceController->MobileButtonAction();
    }
}

// ---- keypad ----

void MobilePhoneInterfaceController::ButtonPressed(const std::string& digit) {
    if (!dialingText_DialUpPanel) return;
    // The length is tested before appending: with a limit of 8, a ninth digit is ignored.
    if (static_cast<int>(dialingText_DialUpPanel->text.size()) < maxNumbersToDial)
        dialingText_DialUpPanel->text += digit;
}

void MobilePhoneInterfaceController::ClearOneDigit() {
    // The empty check is required: pop_back on an empty string is undefined behaviour.
    if (dialingText_DialUpPanel && !dialingText_DialUpPanel->text.empty())
        dialingText_DialUpPanel->text.pop_back();
}

void MobilePhoneInterfaceController::ResetCallerText() {
    if (dialingText_DialUpPanel) dialingText_DialUpPanel->text.clear();
}

void MobilePhoneInterfaceController::Call() {
    CheckForDialedNumber(dialingText_DialUpPanel ? dialingText_DialUpPanel->text : std::string());
    // CloseCallingPanel counts its guard time from here, so the press that dials can't be followed
    // at once by one that hangs up.
    lastTimeCalled = Time::time();
    auto* state = GameStateController::Instance();
    // The ad depends on the saved level alone, not on whether the number was a cheat.
    if (state && PlayerPrefsHandler::CurrentLevel() >= state->cutSceneLevelsToAutoStart)
        if (auto* ads = ShowAdsController::Instance()) ads->ShowInterstitialAd(true, false);
}

// Leading zeros vanish in the parse: "001234" becomes 1234 and is judged as four digits. A text
// with * or # is turned away before parsing, with its own line on the dial screen.
void MobilePhoneInterfaceController::CheckForDialedNumber(const std::string& textValue) {
    if (textValue.find_first_of("*#") != std::string::npos) {
        StartDialSequence("Enter Valid Number...");
        return;
    }
    int64_t code = 0;
    const char* end = textValue.data() + textValue.size();
    auto [ptr, ec] = std::from_chars(textValue.data(), end, code);
    // from_chars stops without an error at the first character that doesn't fit, so `ptr != end`
    // is what catches trailing text.
    if (ec != std::errc() || ptr != end) {
        const char* why = textValue.empty()                      ? "the number is empty"
                          : ec == std::errc::result_out_of_range ? "the number is too large"
                                                                 : "it is not a whole number";
        LumenDebugExtensions::LogError(std::string("Error In Parsing String = ") + why, this);
        // Without this reset "1234a" would leave 1234 in `code` and be judged as that number.
        code = 0;
    }
    // The check and the line shown depend on the digit count only. GameController gets the code
    // right after the sequence starts, so it acts while the screen is still dialling.
    if (CheckCheatCodeStatus(code)) {
        StartDialSequence("Cheat Processing...");
        if (auto* gc = GameController::Instance()) gc->InstantiateOnCheatCode(code);
    } else {
        StartDialSequence("No Cheat Aailable");
    }
}

bool MobilePhoneInterfaceController::CheckCheatCodeStatus(int64_t code) {
    const size_t digits = std::to_string(code).size();
    return digits >= kMinCheatDigits && digits <= kMaxCheatDigits;
}

// ---- dialling ----

std::string MobilePhoneInterfaceController::dialStatus() const {
    return dialingText_DialingPanel ? dialingText_DialingPanel->text : std::string();
}

void MobilePhoneInterfaceController::SetDialStatus(const std::string& line) {
    if (dialingText_DialingPanel) dialingText_DialingPanel->text = line;
}

// Both coroutines are stopped first: an older sequence would write its lines over the new ones,
// and a pending return to the keypad would hide the calling panel midway.
void MobilePhoneInterfaceController::StartDialSequence(std::string resultLine) {
    if (callingCoroutine) StopCoroutine(callingCoroutine);
    if (closeDialRoutine_) StopCoroutine(closeDialRoutine_);
    // Only callingCoroutine gets a new handle below, so this one is cleared by hand.
    closeDialRoutine_ = {};
    callingCoroutine = StartCoroutine(DialSequence(std::move(resultLine)));
}

// The line is taken by value so that the coroutine owns it across its waits; a reference to the
// caller's string could dangle after the first one.
Coroutine MobilePhoneInterfaceController::DialSequence(std::string resultLine) {
    // The two panels are switched directly, so panelTypeToOpen keeps its value during dialling.
    SetShown(PhoneKeyPadPanel.get(), false);
    if (CallingPanel) {
        CallingPanel->transform()->SetLocalScale(Vector3::one());
        CallingPanel->SetActive(true);
    }
    SetDialStatus("Dialing...");
    for (int step = 0; step < kDialSteps; ++step) {
        // Three times the latest frame's time, read afresh at each step: about 0.05 s at 60 frames
        // a second.
        co_await WaitForSeconds(3.0f * Time::deltaTime());
        // The dots cycle from one to four: step 0 shows one, step 3 four, and step 4 one again.
        SetDialStatus("Dialing" + std::string(static_cast<size_t>(step % 4 + 1), '.'));
    }
    SetDialStatus(resultLine);
    // The result stays up for 2 s and the closing line for 1 s before the keypad returns.
    co_await WaitForSeconds(2.0f);
    SetDialStatus("Call Ended.");
    co_await WaitForSeconds(1.0f);
    // Cleared before the keypad returns, so a later close or dial doesn't try to stop a sequence
    // that has finished.
    callingCoroutine = {};
    ShowKeypadAfterDial();
}

// The common end of a dial that ran its course and of one the player closed. It touches only these
// two panels and leaves any other as it is.
void MobilePhoneInterfaceController::ShowKeypadAfterDial() {
    SetShown(CallingPanel.get(), false);
    if (PhoneKeyPadPanel) {
        PhoneKeyPadPanel->transform()->SetLocalScale(Vector3::one());
        PhoneKeyPadPanel->SetActive(true);
    }
}

void MobilePhoneInterfaceController::CloseCallingPanel() {
    // Presses within kCloseDialGuard seconds of dialling, or of the last close that took effect,
    // are ignored. Setting the time anew below keeps repeated presses from restarting the delay
    // again and again.
    if (Time::time() < lastTimeCalled + kCloseDialGuard) return;
    lastTimeCalled = Time::time();
    // The dial sequence ends here too: left running, it would bring the keypad back later over whatever
    // the player opened since.
    if (callingCoroutine) StopCoroutine(callingCoroutine);
    callingCoroutine = {};
    // The line stays readable for kCloseDialDelay seconds, until ShowKeypadAfter swaps the panels.
    SetDialStatus("Call Ended.");
    if (closeDialRoutine_) StopCoroutine(closeDialRoutine_);
    closeDialRoutine_ = StartCoroutine(ShowKeypadAfter(kCloseDialDelay));
}

Coroutine MobilePhoneInterfaceController::ShowKeypadAfter(float realSeconds) {
    // Waits in real time, so the keypad comes back even while game time is slowed or stopped.
    co_await WaitForSecondsRealtime(realSeconds);
    closeDialRoutine_ = {};
    ShowKeypadAfterDial();
}

// ---- calls ----

void MobilePhoneInterfaceController::AcceptCall() {
    // The callback can run after the shrink, when this controller may be gone, so it holds a Ref
    // and tests it instead of using a bare `this`. RejectCall and DisconnectCall do the same.
    Ref<MobilePhoneInterfaceController> self = this;
    ShrinkThen(IncomingCallPanel.get(), [self] {
        if (!self) return;
        self->OpenPanel(PanelType::CallInProcess);
        // Called last, when the in-call screen is already up.
        if (auto* gc = GameController::Instance()) gc->CallIsAccepted_StartLevel();
    });
}

void MobilePhoneInterfaceController::RejectCall() {
    Ref<MobilePhoneInterfaceController> self = this;
    // If the incoming-call panel isn't visible there is nothing to shrink, and the rejection goes
    // through within this call.
    ShrinkThen(IncomingCallPanel.get(), [self] {
        if (!self) return;
        self->OpenPanel(PanelType::PhoneKeyPad);
        if (auto* gc = GameController::Instance()) gc->RejectCall();
    });
}

void MobilePhoneInterfaceController::DisconnectCall() {
    Ref<MobilePhoneInterfaceController> self = this;
    ShrinkThen(CallInProcessPanel.get(), [self] {
        if (!self) return;
        // Hanging up leads to the keypad, as rejecting does, and GameController is told after the
        // switch.
        self->OpenPanel(PanelType::PhoneKeyPad);
        if (auto* gc = GameController::Instance()) gc->DisconnectCall();
    });
}

// ---- airplane mode ----

void MobilePhoneInterfaceController::EnableAirPlaneMode() {
    if (auto* calls = CallReceiverController::Instance()) calls->airplaneModeFlag = true;
    // Must follow the flag change, because the labels are set by reading the flag back.
    UpdateAirPlaneModeUI();
    // A call that is ringing is turned down as the mode goes on. The test uses the last panel
    // opened, not what is visible, so it holds even if the phone's body is hidden.
    if (panelTypeToOpen == PanelType::IncomingCall) RejectCall();
}

void MobilePhoneInterfaceController::DisableAirPlaneMode() {
    // Only clears the flag; a call rejected when the mode went on isn't brought back.
    if (auto* calls = CallReceiverController::Instance()) calls->airplaneModeFlag = false;
    UpdateAirPlaneModeUI();
}

void MobilePhoneInterfaceController::UpdateAirPlaneModeUI() {
    // Exactly one of the two labels is active at a time when both are set; without a call receiver
    // it is the disabled one.
    const bool on = AirplaneMode();
    if (airplaneModeEnabledText) airplaneModeEnabledText->gameObject()->SetActive(on);
    if (airplaneModeDisabledText) airplaneModeDisabledText->gameObject()->SetActive(!on);
}

static Registrar reg([] {
    engine::RegisterEnum("MobilePhoneInterfaceController.MobileInterfacePanelType", kPanelNames);
    // The hook gets the function rather than a finished report, so the values are those at the
    // time it is called.
    app::ReportHooks::Set("phone", &PhoneReport);
    using C = MobilePhoneInterfaceController;
    // The bound name "OpenPanel" leads to OpenPanelByIndex, not to the overload taking the enum
    // that the C++ code calls. Bindings that use these names depend on their exact spelling.
    Class<C, SingletonBase>("MobilePhoneInterfaceController")
        .Field("mobileMainPanel", &C::mobileMainPanel)
        .Field("AppsDrawer", &C::AppsDrawer)
        .Field("ContactListPanel", &C::ContactListPanel)
        .Field("PhoneKeyPadPanel", &C::PhoneKeyPadPanel)
        .Field("CallingPanel", &C::CallingPanel)
        .Field("MessagesListPanel", &C::MessagesListPanel)
        .Field("IncomingCallPanel", &C::IncomingCallPanel)
        .Field("CallInProcessPanel", &C::CallInProcessPanel)
        .Field("IndividualTextMessageViewer", &C::IndividualTextMessageViewer)
        .Field("airplaneModeEnabledText", &C::airplaneModeEnabledText)
        .Field("airplaneModeDisabledText", &C::airplaneModeDisabledText)
        .Field("dialingText_DialUpPanel", &C::dialingText_DialUpPanel)
        .Field("dialingText_DialingPanel", &C::dialingText_DialingPanel)
        .Field("callTimeText", &C::callTimeText)
        .Field("maxNumbersToDial", &C::maxNumbersToDial)
        .Field("panelTypeToOpen", &C::panelTypeToOpen)
        .Field("lastTimeCalled", &C::lastTimeCalled)
        .Method("TakeMobileOutOfPocket", &C::TakeMobileOutOfPocket)
        .Method("PutMobileBackInPocket", &C::PutMobileBackInPocket)
        .Method("OpenPanel", &C::OpenPanelByIndex)
        .Method("OpenContactsListMenu", &C::OpenContactsListMenu)
        .Method("OpenPhoneKeypadMenu", &C::OpenPhoneKeypadMenu)
        .Method("OpenTextMessages", &C::OpenTextMessages)
        .Method("Back", &C::Back)
        .Method("ButtonPressed", &C::ButtonPressed)
        .Method("ClearOneDigit", &C::ClearOneDigit)
        .Method("ResetCallerText", &C::ResetCallerText)
        .Method("Call", &C::Call)
        .Method("CloseCallingPanel", &C::CloseCallingPanel)
        .Method("AcceptCall", &C::AcceptCall)
        .Method("RejectCall", &C::RejectCall)
        .Method("DisconnectCall", &C::DisconnectCall)
        .Method("EnableAirPlaneMode", &C::EnableAirPlaneMode)
        .Method("DisableAirPlaneMode", &C::DisableAirPlaneMode)
        .Method("UpdateAirPlaneModeUI", &C::UpdateAirPlaneModeUI);
});

}  // namespace game
