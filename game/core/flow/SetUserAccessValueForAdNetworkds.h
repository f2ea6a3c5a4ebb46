#pragma once
// The start-up scene's consent gate. On the first run it stops game time and shows the consent panel,
// asking whether ads may be personalised; the answer is saved ("IsConsentSetted" 1, "ConsentValue" 1 for
// yes, 0 for no) and the panel never shows again. Once the answer is known (at once on later runs) the
// gate, through the main-thread queue, hides the panel and starts the start-up scene's loader. It also
// keeps the screen awake.
//
// The buttons act once: presses after the first answer are ignored.
#include "game/core/helpers/Singleton.h"

namespace game {

class SceneLoader;

class SetUserAccessValueForAdNetworkds : public Singleton<SetUserAccessValueForAdNetworkds> {
public:
    Ref<GameObject> consentPanelToEnable;  ///< the consent panel with the yes and no buttons
    Ref<SceneLoader> sceneLoader;          ///< the start-up scene's loader

    /// The "yes" button: saves consent 1, lets time run and posts the user action.
    void SetConsentToYes();
    /// The "no" button: saves consent 0, lets time run and posts the user action.
    void SetConsentToNo();
    /// Queues, to the main thread, hiding the panel and starting sceneLoader's load of its scene.
    void PostUserAction();

    /// Whether an answer has been taken in this run (the buttons then do nothing).
    bool answered() const { return answered_; }

    /// The reason the gate holds game time at 0 while the panel waits for an answer.
    static constexpr std::string_view kPauseReason = "ConsentPanel";

    void Awake() override;
    void OnDisable() override;

private:
    bool answered_ = false;
    void Answer(int consentValue);
    static void RunTime();
};

}  // namespace game
