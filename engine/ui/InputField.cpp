/*
 * Keeps the text of a one-line field and edits it at its end. Typed and assigned text both pass
 * Accepts one code point at a time, so the content type and the limit hold for either route. Focus
 * opens and closes an edit: selecting or clicking starts it, and Return, deselecting or disabling
 * ends it with onEndEdit. The label and placeholder are not touched while typing; OnLayoutPass
 * brings them in line with the text later.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/detail/FontMetrics.h"

namespace engine {

// As a static member, the registration may name the private text_. The field binds text_ itself,
// so this route involves neither Filter nor onValueChanged.
Registrar InputField::registration_([] {
    Enum<InputField::ContentType>("InputField.ContentType", {{"Standard", ContentType::Standard},
                                                             {"IntegerNumber", ContentType::IntegerNumber},
                                                             {"DecimalNumber", ContentType::DecimalNumber},
                                                             {"Alphanumeric", ContentType::Alphanumeric},
                                                             {"Password", ContentType::Password}});
    Class<InputField, Selectable>("InputField")
        .Field("text", &InputField::text_)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("contentType", &InputField::contentType)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("readOnly", &InputField::readOnly)
        .Field("caretBlinkRate", &InputField::caretBlinkRate)
        .Field("caretWidth", &InputField::caretWidth)
        .Field("caretColor", &InputField::caretColor)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("SetText", &InputField::SetText)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
});

namespace {
size_t CodepointCount(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        detail::DecodeUtf8(s, i);
        ++n;
    }
    return n;
}
// Removes bytes from the back until a lead byte is gone: "aé" is 61 C3 A9, so A9 and C3 go and "a"
// stays. Empty text is left alone.
void PopCodepoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;  // stop after the lead byte
    }
}
}  // namespace

// Judges one character against the text before it, not the finished value. A number field can
// therefore hold just "-" or ".", which listeners must be ready to parse.
bool InputField::Accepts(const std::string& current, uint32_t c) const {
    if (c < 32 || c == 127) return false;
    if (characterLimit > 0 && CodepointCount(current) >= static_cast<size_t>(characterLimit)) return false;
    bool digit = c >= '0' && c <= '9';
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::IntegerNumber:
            return digit || (c == '-' && current.empty());
        case ContentType::DecimalNumber:
            return digit || (c == '-' && current.empty()) ||
                   (c == '.' && current.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            // The range check comes first because isalnum is undefined for values beyond unsigned
            // char; it also limits this type to ASCII.
            return c < 128 && std::isalnum(static_cast<int>(c));
    }
    return true;
}

std::string InputField::Filter(const std::string& current, std::string_view typed) const {
    std::string out = current;
    std::string s(typed);
    for (size_t i = 0; i < s.size();) {
        uint32_t c = detail::DecodeUtf8(s, i);
        // Backspace must be caught before Accepts, which refuses control characters. For an
        // integer field "1-2" becomes "12", and "12\b3" becomes "13".
        if (c == '\b')
            PopCodepoint(out);
        else if (Accepts(out, c))
            detail::AppendUtf8(out, c);
    }
    return out;
}

void InputField::SetText(std::string value) {
    std::string filtered = Filter("", value);
    // Compares after filtering: with a limit of 3 and the text "abc", setting "abcd" changes
    // nothing and sends no event.
    if (filtered == text_) return;
    text_ = std::move(filtered);
    Changed(true);
}

void InputField::SetTextWithoutNotify(std::string value) { text_ = Filter("", value); }

void InputField::Changed(bool notify) {
    if (notify) onValueChanged.Invoke(text_);
}

int InputField::caretPosition() const { return static_cast<int>(CodepointCount(text_)); }

void InputField::ActivateInputField() {
    // A second call while focused does nothing, so OnSelect and OnPointerClick can both end up
    // here without restarting the blink.
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    focusTime_ = Time::unscaledTime();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls this method again does not trigger a
    // second onEndEdit.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::ProcessTyping(std::string_view chars) {
    if (!focused_ || readOnly || chars.empty()) return;
    // The whole batch sends at most one onValueChanged: "x\b" on unfilled text leaves it as it was
    // and sends none.
    std::string before = text_;
    std::string s(chars);
    for (size_t i = 0; i < s.size();) {
        uint32_t c = detail::DecodeUtf8(s, i);
        if (c == '\n' || c == '\r') {
            // Listeners get the final value before onEndEdit. The rest of the batch is dropped,
            // including the "\n" of a "\r\n".
            if (text_ != before) Changed(true);
            DeactivateInputField();
            return;
        }
        if (c == '\b')
            PopCodepoint(text_);
        else if (Accepts(text_, c))
            detail::AppendUtf8(text_, c);
    }
    if (text_ != before) Changed(true);
    focusTime_ = Time::unscaledTime();  // the caret shows while typing
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnPointerClick(PointerEventData*) {
    if (!IsInteractable()) return;
    // After Return the field can still be selected but no longer focused, so a click has to
    // activate it directly as well.
    if (EventSystem::currentSelectedGameObject() != gameObject()) Select();
    ActivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnLayoutPass() {
    if (Text* label = textComponent.get()) {
        std::string shown =
            contentType == ContentType::Password ? std::string(CodepointCount(text_), '*') : text_;
        // Typed markup such as "<b>" has to appear as plain characters. The flag is set on each
        // pass, so a change made on the label does not last.
        label->supportRichText = false;
        if (label->text != shown) label->text = std::move(shown);
    }
    if (Graphic* ph = placeholder.get()) {
        bool want = text_.empty();
        if (ph->enabled() != want) ph->SetEnabled(want);
    }
}

}  // namespace engine
