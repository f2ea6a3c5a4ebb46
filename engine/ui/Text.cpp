/*
 * Connects the label's public fields to the text layout code and caches the result. Layout
 * compares the current text, settings, rect size and best-fit options with those stored in the
 * cache, and lays out again when one differs. Fields can therefore be assigned directly, with no
 * setter or dirty flag. The font size used and the line count come from that cached layout, while
 * the preferred sizes are measured separately on each call.
 */
#include "engine/ui/Text.h"

#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/TextLayout.h"

namespace engine {

static Registrar registration([] {
    Enum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                    {"UpperCenter", TextAnchor::UpperCenter},
                                    {"UpperRight", TextAnchor::UpperRight},
                                    {"MiddleLeft", TextAnchor::MiddleLeft},
                                    {"MiddleCenter", TextAnchor::MiddleCenter},
                                    {"MiddleRight", TextAnchor::MiddleRight},
                                    {"LowerLeft", TextAnchor::LowerLeft},
                                    {"LowerCenter", TextAnchor::LowerCenter},
                                    {"LowerRight", TextAnchor::LowerRight}});
    Enum<Text::FontStyle>("FontStyle", {{"Normal", Text::FontStyle::Normal},
                                        {"Bold", Text::FontStyle::Bold},
                                        {"Italic", Text::FontStyle::Italic},
                                        {"BoldAndItalic", Text::FontStyle::BoldAndItalic}});
    Enum<Text::HorizontalWrapMode>("HorizontalWrapMode", {{"Wrap", Text::HorizontalWrapMode::Wrap},
                                                          {"Overflow", Text::HorizontalWrapMode::Overflow}});
    Enum<Text::VerticalWrapMode>("VerticalWrapMode", {{"Truncate", Text::VerticalWrapMode::Truncate},
                                                      {"Overflow", Text::VerticalWrapMode::Overflow}});
    Class<Text, Graphic>("Text")
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("supportRichText", &Text::supportRichText)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
        .Field("outlineColor", &Text::outlineColor)
        .Field("outlineWidth", &Text::outlineWidth)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            auto* t = static_cast<const Text*>(o);
            if (t->fontSize <= 0) problems.push_back("fontSize must be positive");
            // The limits are compared just when best fit is on, since they have no effect on the
            // label otherwise.
            if (t->resizeTextForBestFit && t->resizeTextMinSize > t->resizeTextMaxSize)
                problems.push_back("resizeTextMinSize is above resizeTextMaxSize");
        });
});

// Replaces the colour inherited from Graphic with an opaque dark grey, about 0.196 per channel.
Text::Text() { color = Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f); }
// Defined here because the header only forward-declares TextLayout, and unique_ptr needs the
// complete type to delete it.
Text::~Text() = default;

namespace {
// Gathers what affects layout into one value, used for both laying out and measuring. The size is
// a parameter rather than read from the label. BoldAndItalic sets the same bold flag as Bold, and
// Italic alone gives the same settings as Normal.
detail::TextSettings SettingsOf(const Text& t, float size) {
    detail::TextSettings s;
    s.fontSize = size;
    s.bold = t.fontStyle == Text::FontStyle::Bold || t.fontStyle == Text::FontStyle::BoldAndItalic;
    s.lineSpacing = t.lineSpacing;
    s.richText = t.supportRichText;
    s.wrap = t.horizontalOverflow == Text::HorizontalWrapMode::Wrap;
    s.truncate = t.verticalOverflow == Text::VerticalWrapMode::Truncate;
    s.alignment = t.alignment;
    s.color = t.color;
    return s;
}
// Has to compare each setting that SettingsOf fills in. One added there but not here could change
// without Layout noticing, leaving old lines on screen. Exact float comparison is enough because
// the values are copied, not recomputed.
bool Same(const detail::TextSettings& a, const detail::TextSettings& b) {
    return a.fontSize == b.fontSize && a.bold == b.bold && a.lineSpacing == b.lineSpacing &&
           a.richText == b.richText && a.wrap == b.wrap && a.truncate == b.truncate &&
           a.alignment == b.alignment && a.color == b.color;
}
}  // namespace

// The returned reference points into the label's own cache, so a later call may overwrite its
// contents and destroying the label ends it. An object without a RectTransform is laid out in a
// zero-sized rect.
const detail::TextLayout& Text::Layout() const {
    if (!cache_) cache_ = std::make_unique<detail::TextLayout>();
    RectTransform* rt = rectTransform();
    Vector2 size = rt ? rt->rect().size() : Vector2();
    detail::TextSettings s = SettingsOf(*this, static_cast<float>(fontSize));
    detail::TextLayout& c = *cache_;
    // A lineHeight that is not above zero marks a cache with no usable layout, so it is redone
    // even if the other values match. The outline fields are left out: changing them does not
    // cause a new layout.
    bool fresh = c.lineHeight > 0.0f && c.source == text && Same(c.settings, s) && c.rectSize == size &&
                 c.bestFit == resizeTextForBestFit && c.bestMin == resizeTextMinSize &&
                 c.bestMax == resizeTextMaxSize;
    if (!fresh) {
        // The inputs are stored along with the result, as they are what the next call compares
        // against. settings.fontSize keeps the requested size, separate from the fontSize that
        // fontSizeUsed reads.
        c.source = text;
        c.settings = s;
        c.rectSize = size;
        c.bestFit = resizeTextForBestFit;
        c.bestMin = resizeTextMinSize;
        c.bestMax = resizeTextMaxSize;
        detail::LayOutText(text, s, size, c);
    }
    return c;
}

int Text::fontSizeUsed() const { return static_cast<int>(Layout().fontSize); }

std::string Text::plainText() const { return supportRichText ? detail::StripRichText(text) : text; }

int Text::lineCount() const { return static_cast<int>(Layout().lines.size()); }

// Wrapping is turned off so that the rect's current width cannot limit the answer; the zero passed
// as width goes with that.
float Text::preferredWidth() const {
    detail::TextSettings s = SettingsOf(*this, static_cast<float>(fontSize));
    s.wrap = false;
    return detail::MeasureText(text, s, 0.0f).x;
}

// Depends on the current width, so a layout must settle the width before asking for this height.
// For example, a narrower rect can wrap the same text onto more lines.
float Text::preferredHeight() const {
    detail::TextSettings s = SettingsOf(*this, static_cast<float>(fontSize));
    RectTransform* rt = rectTransform();
    float width = rt ? rt->rect().width : 0.0f;
    return detail::MeasureText(text, s, width).y;
}

}  // namespace engine
