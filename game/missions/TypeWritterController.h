#pragma once
// The mission chat box: dialogue and hints typed out one character per rendered frame into one label.
// A close button shows once typing is over (2 s of real time after the last character, so a paused game
// does not hold it back).
//
// One label shows one text: a new print, single or array, stops whatever is being typed and starts from
// the first character of the new text.
#include <string>
#include <vector>

#include "game/core/helpers/Singleton.h"

namespace engine {
class AudioClip;
class Button;
class Text;
}  // namespace engine

namespace game {

class TypeWritterController : public Singleton<TypeWritterController> {
public:
    Ref<GameObject> chatBoxObject;   ///< the box; hidden until something prints
    std::string textToPrint;         ///< the text being typed
    Ref<Text> TMPTextComponent;      ///< the visible text
    Ref<Button> chatBoxCloseButton;  ///< shown only when typing is over
    CoroutineHandle printTextArrayCoroutineInstance;
    CoroutineHandle printTextCoroutineInstance;

    static constexpr float kCloseButtonDelay = 2.0f;  ///< real seconds after a text is typed

    /// Plays the clip (if any) once as a sound effect, opens the box, hides the close button and types
    /// `text` from its first character.
    void PrintText(const std::string& text, AudioClip* audioClipToPlay);
    /// Types the texts one after another, each followed by 2 s of real time; clip i (when given) plays
    /// as text i starts. The close button shows after the last.
    void PrintTextArray(const std::vector<std::string>& texts, const std::vector<Ref<AudioClip>>& audioClips);
    /// Hides the box and the close button; also the close button's click.
    void CloseChatBox();
    /// A text is being typed or waits for its close button.
    bool IsPrinting() const {
        return printTextCoroutineInstance.running() || printTextArrayCoroutineInstance.running();
    }

    void Awake() override;

private:
    void StopPrinting();
    void OpenBox();
    void ShowCloseButton(bool on);
    Coroutine TypeOut(std::string text);
    Coroutine PrintTextRoutine();
    Coroutine PrintTextArrayRoutine(std::vector<std::string> texts, std::vector<Ref<AudioClip>> clips);
    static void PlayClip(AudioClip* clip);
};

}  // namespace game
