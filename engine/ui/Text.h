#pragma once
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

namespace detail {
struct TextLayout;
}

/// A text label in DejaVu Sans. Sizes are canvas units (the em size, as font sizes go). Rich text
/// understands <b>...</b> and <color=#RRGGBB>...</color> (also #RRGGBBAA and a few colour names).
/// Layout is the same with or without a window.
class Text : public Graphic, public ILayoutElement {
public:
    const ILayoutElement* layoutElement() const override { return this; }
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };  ///< italic draws upright
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    Text();
    ~Text() override;

    std::string text;   ///< UTF-8; "\n" breaks lines
    int fontSize = 14;  ///< canvas units
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;  ///< multiple of the font's line height
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;  ///< Truncate drops lines that do not fit
    bool resizeTextForBestFit = false;  ///< pick the largest size in min..max that fits the rect
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    Color outlineColor = Color(0, 0, 0, 0);  ///< a rim around the glyphs; alpha 0 draws none
    float outlineWidth = 1.5f;               ///< canvas units

    /// The size drawn at: the best fit when on, else fontSize.
    int fontSizeUsed() const;
    /// The text with rich-text tags removed.
    std::string plainText() const;
    /// Lines drawn now (after wrapping and truncation).
    int lineCount() const;

    float minWidth() const override { return 0.0f; }
    /// Width of the longest line without wrapping, at fontSize.
    float preferredWidth() const override;
    float minHeight() const override { return 0.0f; }
    /// Height of the text wrapped to the current width, at fontSize.
    float preferredHeight() const override;

    /// The laid-out lines for the current rect (cached until something changes).
    const detail::TextLayout& Layout() const;

private:
    mutable std::unique_ptr<detail::TextLayout> cache_;
};

}  // namespace engine
