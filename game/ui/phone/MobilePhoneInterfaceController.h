#pragma once
// The in-game phone: a screen-space panel while the player holds the phone, with an apps drawer, the
// contacts, the keypad (which doubles as the cheat keypad), the dialling screen, the messages and the two
// call screens, and the airplane-mode switch that holds calls back.
//
// Its buttons are bound in data to the operations below. A panel that is shown again always comes back at
// full size (the call screens shrink away before they change), and closing the dialling screen stops the
// dial sequence, so the keypad never reappears under the player's feet later.
#include <cstdint>
#include <string>

#include "game/core/helpers/Singleton.h"

namespace engine {
class Text;
}

namespace game {

class TextMessage;
class TextMessageHandler;

class MobilePhoneInterfaceController : public Singleton<MobilePhoneInterfaceController> {
public:
    enum class MobileInterfacePanelType : int {
        AppsDrawer = 0,
        ContactsList = 1,
        PhoneKeyPad = 2,
        CallingPanel = 3,
        SettingsPanel = 4,  ///< no panel of its own: opening it shows none
        MessagesListPanel = 5,
        IndividualTextMessagePanel = 6,
        IncomingCall = 7,
        CallInProcess = 8,
    };

    /// The phone's body: shown while the player holds the phone, shrunk and hidden when it is put away.
    Ref<GameObject> mobileMainPanel;
    Ref<GameObject> AppsDrawer;
    Ref<GameObject> ContactListPanel;
    Ref<GameObject> PhoneKeyPadPanel;
    Ref<GameObject> CallingPanel;
    Ref<GameObject> MessagesListPanel;
    Ref<GameObject> IncomingCallPanel;
    Ref<GameObject> CallInProcessPanel;
    Ref<TextMessageHandler> IndividualTextMessageViewer;  ///< the single-message viewer (its own panel)
    Ref<Text> airplaneModeEnabledText;                    ///< exactly one of the two labels shows
    Ref<Text> airplaneModeDisabledText;
    Ref<Text> dialingText_DialUpPanel;   ///< the digits typed on the keypad
    Ref<Text> dialingText_DialingPanel;  ///< the status line of the dialling screen
    Ref<Text> callTimeText;              ///< kept for the scene; the call timer is CallTimeUpdater
    int maxNumbersToDial = 4;            ///< most digits the keypad takes; default 4
    MobileInterfacePanelType panelTypeToOpen = MobileInterfacePanelType::AppsDrawer;  ///< the last opened
    float lastTimeCalled =
        0.0f;  ///< game seconds of the last dial, or of the last close of the dialling screen
    CoroutineHandle callingCoroutine;  ///< the running dial sequence, or none

    static constexpr float kShrinkSeconds = 0.8f;   ///< game seconds of the shrink-to-zero animation
    static constexpr float kCloseDialGuard = 6.0f;  ///< seconds after dialling when end is ignored
    static constexpr float kCloseDialDelay = 1.5f;  ///< real seconds from "Call Ended." to the keypad
    static constexpr int kDialSteps = 60;           ///< dots steps of the dial sequence
    static constexpr int kMinCheatDigits = 4;
    static constexpr int kMaxCheatDigits = 8;

    /// The phone comes out: its body shown at full size, typed digits cleared, the apps drawer open.
    void TakeMobileOutOfPocket();
    /// The phone goes away: its body shrinks to nothing over 0.8 s of game time, then the phone hides.
    void PutMobileBackInPocket();
    /// Hides every panel and shows the one of `panelType` (SettingsPanel: none).
    void OpenPanel(MobileInterfacePanelType panelType);
    void OpenPanelByIndex(int panelType) { OpenPanel(static_cast<MobileInterfacePanelType>(panelType)); }
    void OpenContactsListMenu() { OpenPanel(MobileInterfacePanelType::ContactsList); }
    void OpenPhoneKeypadMenu() { OpenPanel(MobileInterfacePanelType::PhoneKeyPad); }
    void OpenTextMessages() { OpenPanel(MobileInterfacePanelType::MessagesListPanel); }
    /// Gives `message` to the viewer and opens it.
    void ShowIndividualTextMessage(TextMessage* message);
    /// The phone's back button: viewer → messages → drawer; keypad → contacts → drawer; drawer → pocket.
    void Back();
    /// A keypad key: appends `digit` while fewer than maxNumbersToDial characters are typed.
    void ButtonPressed(const std::string& digit);
    void ClearOneDigit();
    void ResetCallerText();
    /// The dial button: checks the typed number, notes the time, and after the story levels asks for an ad.
    void Call();
    /// "*" or "#": "Enter Valid Number..."; otherwise the number's digit count decides (see
    /// CheckCheatCodeStatus).
    void CheckForDialedNumber(const std::string& textValue);
    /// A code is valid with 4 to 8 digits in its decimal form (leading zeros are not counted).
    static bool CheckCheatCodeStatus(int64_t code);
    /// The end button of the dialling screen: ignored within 6 s of dialling; else ends the dial.
    void CloseCallingPanel();
    void AcceptCall();
    void RejectCall();
    void DisconnectCall();
    void EnableAirPlaneMode();
    void DisableAirPlaneMode();
    void UpdateAirPlaneModeUI();

    /// The phone is in the player's hand (its body shows).
    bool isOut() const;
    /// The panel of that type shows.
    bool IsShown(MobileInterfacePanelType panelType) const;
    /// The incoming-call screen is up.
    bool ringing() const { return IsShown(MobileInterfacePanelType::IncomingCall); }
    /// The call-in-progress screen is up.
    bool inCall() const { return IsShown(MobileInterfacePanelType::CallInProcess); }
    /// The dialling screen's last status line.
    std::string dialStatus() const;

public:  // engine hooks
    void Awake() override;

private:
    Ref<GameObject> Panel(MobileInterfacePanelType panelType) const;
    void StartDialSequence(std::string resultLine);
    Coroutine DialSequence(std::string resultLine);
    void SetDialStatus(const std::string& line);
    void ShowKeypadAfterDial();
    Coroutine ShowKeypadAfter(float realSeconds);
    /// Shrinks `panel` away, then runs `then` (at once when there is no panel).
    void ShrinkThen(GameObject* panel, std::function<void()> then);
    CoroutineHandle closeDialRoutine_;
};

const char* ToString(MobilePhoneInterfaceController::MobileInterfacePanelType value);

}  // namespace game
