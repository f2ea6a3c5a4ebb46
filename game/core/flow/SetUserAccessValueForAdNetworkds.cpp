/*
 * Turns a saved or fresh consent answer into the start of the game. Awake reads the save: a known
 * answer goes straight on, otherwise it holds game time at 0 until a button reaches Answer. Both
 * paths set answered_, call RunTime and end in PostUserAction, whose queued task does the panel
 * and scene work.
 */
#include "game/core/flow/SetUserAccessValueForAdNetworkds.h"

#include "engine/core/Reflect.h"
#include "engine/device/Device.h"
#include "game/core/flow/SceneLoader.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/saves/PlayerPrefsHandler.h"

namespace game {

// Gives back the pause under the same reason Awake took it with, then puts the scale at 1. It also
// runs where the gate never paused, as on a later run.
void SetUserAccessValueForAdNetworkds::RunTime() {
    Time::Resume(kPauseReason);
    Time::SetTimeScale(1.0f);
}

void SetUserAccessValueForAdNetworkds::Awake() {
    Singleton::Awake();
    if (!IsRegisteredInstance()) return;  // a duplicate gate must not ask or load a second time

    Device::sleepTimeout = SleepTimeout::NeverSleep;
    // Only this flag decides whether to ask; a stored "ConsentValue" of 0 is an answer too, so it
    // can't serve as the test.
    if (PlayerPrefs::GetInt("IsConsentSetted", 0) != 0) {
        answered_ = true;
        RunTime();
        PostUserAction();
        return;
    }
    // The start-up scene stands still until the player answers.
    Time::Pause(kPauseReason);
    if (GameObject* panel = consentPanelToEnable.get())
        panel->SetActive(true);
    else
        Log::Error(this, "the consent panel (consentPanelToEnable) is not set; nobody can answer");
}

// A gate disabled while the panel waits would otherwise leave its pause reason held and game time
// stopped.
void SetUserAccessValueForAdNetworkds::OnDisable() { RunTime(); }

void SetUserAccessValueForAdNetworkds::SetConsentToYes() { Answer(1); }

void SetUserAccessValueForAdNetworkds::SetConsentToNo() { Answer(0); }

void SetUserAccessValueForAdNetworkds::Answer(int consentValue) {
    if (answered_) {
        LumenDebugExtensions::Log("consent is already answered; the press is ignored", this);
        return;
    }
    // Set before the saves and the post, so a second press before the queued task has run is
    // already turned away.
    answered_ = true;
    RunTime();
    PlayerPrefsHandler::SaveInt("IsConsentSetted", 1);
    PlayerPrefsHandler::SaveInt("ConsentValue", consentValue);
    PostUserAction();
}

void SetUserAccessValueForAdNetworkds::PostUserAction() {
    // The queue may run the task after this object is destroyed, so it holds a Ref and looks the
    // gate up again instead of capturing a bare pointer.
    Ref<SetUserAccessValueForAdNetworkds> self(this);
    MainThread::Post([self] {
        SetUserAccessValueForAdNetworkds* gate = self.get();
        if (!gate) return;  // the start-up scene is gone
        if (GameObject* panel = gate->consentPanelToEnable.get()) panel->SetActive(false);
        if (SceneLoader* loader = gate->sceneLoader.get())
            loader->LoadScene();
        else
            Log::Error(gate, "the start-up loader (sceneLoader) is not set; the game stays here");
    });
}

static Registrar reg([] {
    Class<SetUserAccessValueForAdNetworkds, SingletonBase>("SetUserAccessValueForAdNetworkds")
        .Field("consentPanelToEnable", &SetUserAccessValueForAdNetworkds::consentPanelToEnable)
        .Field("sceneLoader", &SetUserAccessValueForAdNetworkds::sceneLoader)
        .Method("SetConsentToYes", &SetUserAccessValueForAdNetworkds::SetConsentToYes)
        .Method("SetConsentToNo", &SetUserAccessValueForAdNetworkds::SetConsentToNo)
        .Method("PostUserAction", &SetUserAccessValueForAdNetworkds::PostUserAction);
});

}  // namespace game
