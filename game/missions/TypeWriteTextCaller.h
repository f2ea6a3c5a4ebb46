#pragma once
// Prints its text (or text array) into the mission chat box when its object becomes active, and closes
// the box when the object goes away: mission steps and triggers carry one.
#include <string>
#include <vector>

#include "game/core/helpers/Prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class TypeWriteTextCaller : public Behaviour {
public:
    float initialWaitTimeBeforeCalling = 0.0f;  ///< game seconds; 0 prints at once, below 0 never
    bool doPlayOnEnable = true;
    bool doStopOnDisable = true;
    bool doHaveTextArray = false;  ///< print _textToPrintArray instead of _textToPrint
    std::string _textToPrint;
    Ref<AudioClip> audioClipToPlay;  ///< played on audioSource with the single text
    std::vector<std::string> _textToPrintArray;
    std::vector<Ref<AudioClip>> audioClipToPlayArray;  ///< entry i goes with text i
    Ref<AudioSource> audioSource;                      ///< taken from this object when not set

    void PrintText();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CoroutineHandle wait_;
    Coroutine PrintAfter(float seconds);
};

}  // namespace game
