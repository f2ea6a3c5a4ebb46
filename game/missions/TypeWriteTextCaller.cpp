/*
 * Passes its configured text to the shared chat box of TypeWritterController, either when enabled,
 * after an optional wait, or when PrintText is called directly. The typing itself happens in the
 * box; this component decides when to print, which form to use and whether disabling closes the
 * box.
 */
#include "game/missions/TypeWriteTextCaller.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "game/missions/TypeWritterController.h"

namespace game {

void TypeWriteTextCaller::Awake() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void TypeWriteTextCaller::OnEnable() {
    if (!doPlayOnEnable || initialWaitTimeBeforeCalling < 0.0f) return;
    if (initialWaitTimeBeforeCalling == 0.0f) {
        PrintText();
        return;
    }
    // Drops a wait left from an earlier enable, so switching the object off and on quickly leads
    // to one print, not two.
    if (wait_) StopCoroutine(wait_);
    wait_ = StartCoroutine(PrintAfter(initialWaitTimeBeforeCalling));
}

Coroutine TypeWriteTextCaller::PrintAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    wait_ = {};
    PrintText();
}

void TypeWriteTextCaller::OnDisable() {
    if (!doStopOnDisable) return;
    if (auto* box = TypeWritterController::Instance()) box->CloseChatBox();
}

void TypeWriteTextCaller::PrintText() {
    auto* box = TypeWritterController::Instance();
    if (!Check(box != nullptr, this, "TypeWriteTextCaller: no chat box in the scene to print into")) return;
    if (doHaveTextArray) {
        box->PrintTextArray(_textToPrintArray, audioClipToPlayArray);
        return;
    }
    // The box gets no clip because the single text's clip plays on this object's own source;
    // passing it as well would sound it twice. Array clips go to the box instead, which starts
    // each one with its text.
    box->PrintText(_textToPrint, nullptr);
    if (AudioClip* clip = audioClipToPlay.get())
        if (AudioSource* source = audioSource.get()) source->PlayOneShot(clip);
}

static Registrar reg([] {
    using C = TypeWriteTextCaller;
    Class<C, Behaviour>("TypeWriteTextCaller")
        .Field("initialWaitTimeBeforeCalling", &C::initialWaitTimeBeforeCalling)
        .Field("doPlayOnEnable", &C::doPlayOnEnable)
        .Field("doStopOnDisable", &C::doStopOnDisable)
        .Field("doHaveTextArray", &C::doHaveTextArray)
        .Field("_textToPrint", &C::_textToPrint)
        .Field("audioClipToPlay", &C::audioClipToPlay)
        .Field("_textToPrintArray", &C::_textToPrintArray)
        .Field("audioClipToPlayArray", &C::audioClipToPlayArray)
        .Field("audioSource", &C::audioSource)
        .Method("PrintText", static_cast<void (C::*)()>(&C::PrintText));
});

}  // namespace game
