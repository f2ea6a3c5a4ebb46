/*
 * Types text into one label and controls the chat box and its close button around it. Both print
 * calls open the box, stop whatever runs and start their own routine, and both routines type
 * through TypeOut. The two coroutine handles are the shared state: IsPrinting reads them, so each
 * routine clears its own when it finishes, and StopPrinting clears both.
 */
#include "game/missions/TypeWritterController.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/core/time_audio/AudioPlayer.h"

namespace game {

namespace {
/// Bytes of the first `chars` characters of UTF-8 `s` (whole characters only, so no glyph is cut).
size_t PrefixBytes(const std::string& s, size_t chars) {
    // Each round takes one lead byte and then its continuation bytes (10xxxxxx). For the bytes C3
    // A9 21, one character gives 2 and two characters give 3; asking for more than the text holds
    // gives its full size.
    size_t i = 0;
    for (size_t n = 0; i < s.size() && n < chars; ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}
}  // namespace

void TypeWritterController::Awake() {
    Singleton<TypeWritterController>::Awake();
    // An instance that did not become the registered one stops here and adds no click listener.
    if (!IsRegisteredInstance()) return;
    if (Button* close = chatBoxCloseButton.get()) {
        Ref<TypeWritterController> self = this;
        close->onClick.AddListener(this, [self] {
            if (self) self->CloseChatBox();
        });
    }
    if (!TMPTextComponent)
        Log::Warning(this, "TypeWritterController: TMPTextComponent is not set; no text shows");
}

void TypeWritterController::PlayClip(AudioClip* clip) {
    if (!clip) return;
    if (Brondo::AudioPlayer* audio = GlobalAudioPlayer::audioPlayer()) audio->playSFXAudioClip(clip, false);
}

void TypeWritterController::StopPrinting() {
    if (printTextCoroutineInstance) StopCoroutine(printTextCoroutineInstance);
    if (printTextArrayCoroutineInstance) StopCoroutine(printTextArrayCoroutineInstance);
    printTextCoroutineInstance = {};
    printTextArrayCoroutineInstance = {};
}

void TypeWritterController::OpenBox() {
    if (GameObject* box = chatBoxObject.get(); box && !box->activeSelf()) box->SetActive(true);
    ShowCloseButton(false);
}

void TypeWritterController::ShowCloseButton(bool on) {
    if (Button* close = chatBoxCloseButton.get()) close->gameObject()->SetActive(on);
}

void TypeWritterController::PrintText(const std::string& text, AudioClip* audioClipToPlay) {
    PlayClip(audioClipToPlay);
    OpenBox();
    // Both routines type into the one label: the new text replaces whatever runs.
    StopPrinting();
    textToPrint = text;
    // TypeOut measures its progress by the label's length, so old text left here would end the
    // typing early or at once.
    if (Text* label = TMPTextComponent.get()) label->text.clear();
    printTextCoroutineInstance = StartCoroutine(PrintTextRoutine());
}

void TypeWritterController::PrintTextArray(const std::vector<std::string>& texts,
                                           const std::vector<Ref<AudioClip>>& audioClips) {
    OpenBox();
    StopPrinting();
    printTextArrayCoroutineInstance = StartCoroutine(PrintTextArrayRoutine(texts, audioClips));
}

void TypeWritterController::CloseChatBox() {
    StopPrinting();
    if (GameObject* box = chatBoxObject.get()) box->SetActive(false);
    ShowCloseButton(false);
}

// The text is taken by value because the routine is suspended between characters, and textToPrint
// may change meanwhile.
Coroutine TypeWritterController::TypeOut(std::string text) {
    Text* label = TMPTextComponent.get();
    // For "Hi" the label shows "H", waits a frame, shows "Hi", waits again and the loop ends. An
    // empty text ends it without waiting.
    for (size_t shown = 1; label && label->text.size() < text.size(); ++shown) {
        label->text = text.substr(0, PrefixBytes(text, shown));
        co_await WaitForEndOfFrame();
        // Fetched again after each frame, since the label may have been destroyed during the wait;
        // typing then simply ends.
        label = TMPTextComponent.get();
    }
}

Coroutine TypeWritterController::PrintTextRoutine() {
    co_await TypeOut(textToPrint);
    co_await WaitForSecondsRealtime(kCloseButtonDelay);
    ShowCloseButton(true);
    printTextCoroutineInstance = {};
}

// Both lists are copied into the coroutine: it outlives the call that started it, and references
// to the caller's vectors could dangle after the first wait.
Coroutine TypeWritterController::PrintTextArrayRoutine(std::vector<std::string> texts,
                                                       std::vector<Ref<AudioClip>> clips) {
    for (size_t i = 0; i < texts.size(); ++i) {
        // Clips may be fewer than texts, in which case the remaining texts are typed without
        // sound. With no texts at all, the close button shows straight away.
        if (i < clips.size()) PlayClip(clips[i].get());
        textToPrint = texts[i];
        if (Text* label = TMPTextComponent.get()) label->text.clear();
        co_await TypeOut(textToPrint);
        co_await WaitForSecondsRealtime(kCloseButtonDelay);
    }
    ShowCloseButton(true);
    printTextArrayCoroutineInstance = {};
}

static Registrar reg([] {
    using C = TypeWritterController;
    Class<C, SingletonBase>("TypeWritterController")
        .Field("chatBoxObject", &C::chatBoxObject)
        .Field("textToPrint", &C::textToPrint)
        .Field("TMPTextComponent", &C::TMPTextComponent)
        .Field("chatBoxCloseButton", &C::chatBoxCloseButton)
        .Method("CloseChatBox", &C::CloseChatBox);
});

}  // namespace game
