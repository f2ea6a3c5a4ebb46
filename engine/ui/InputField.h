#pragma once
#include <string>
#include <string_view>

#include "engine/core/PersistentEvent.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

struct Registrar;

/// A one-line text box. Pressing it gives it focus; typed text (Input::inputString(), or
/// UI::TypeText) goes into the focused field, filtered by contentType and characterLimit. Backspace
/// ("\b") deletes, Return ("\n" or "\r") ends the edit; so does focus moving elsewhere.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

    Ref<Text> textComponent;   ///< shows the text (stars for passwords)
    Ref<Graphic> placeholder;  ///< shown while the text is empty
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  ///< 0: no limit
    bool readOnly = false;
    float caretBlinkRate = 0.85f;  ///< blinks per second
    float caretWidth = 1.0f;       ///< canvas units
    Color caretColor{0.196f, 0.196f, 0.196f, 1.0f};
    PersistentEvent<std::string> onValueChanged;  ///< each change of the text
    PersistentEvent<std::string> onEndEdit;       ///< when editing ends (Return or focus lost)

    InputField() { uiRoles_ |= kPassHook; }

    const std::string& text() const { return text_; }
    /// Sets the text (filtered by the content type and limit) and notifies when it changed.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    /// True while the field takes typing.
    bool isFocused() const { return focused_; }
    /// Caret index, in characters (the end of the text).
    int caretPosition() const;
    /// Unscaled time focus or the last keystroke came, seconds (the caret blinks from then).
    double focusTime() const { return focusTime_; }
    void ActivateInputField();
    void DeactivateInputField();
    /// Applies typed characters as the keyboard would.
    void ProcessTyping(std::string_view chars);

    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerClick(PointerEventData* eventData) override;
    void OnDisable() override;

protected:
    void OnLayoutPass() override;

private:
    friend class detail::UiSystem;
    static Registrar registration_;
    std::string text_;
    bool focused_ = false;
    double focusTime_ = 0.0;
    std::string Filter(const std::string& current, std::string_view typed) const;
    bool Accepts(const std::string& current, uint32_t c) const;
    void Changed(bool notify);
};

}  // namespace engine
