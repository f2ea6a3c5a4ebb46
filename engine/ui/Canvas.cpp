/*
 * Works out how many pixels a canvas unit takes and in what order canvases draw. Both answers come
 * from walking up the parents: rootCanvas finds the topmost enabled canvas, whose scaler fields
 * ScaleFactorFor turns into a factor for the current screen, while renderOrder climbs to the
 * nearest canvas that decides its own order. ScaleFactorFor keeps its last result together with
 * the inputs behind it, so a new field that affects the scale must join that key.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/detail/UiPlatform.h"

namespace engine {

static Registrar registration([] {
    Enum<Canvas::ScaleMode>("Canvas.ScaleMode",
                            {{"ConstantPixelSize", Canvas::ScaleMode::ConstantPixelSize},
                             {"ScaleWithScreenSize", Canvas::ScaleMode::ScaleWithScreenSize}});
    Enum<Canvas::ScreenMatchMode>("Canvas.ScreenMatchMode",
                                  {{"MatchWidthOrHeight", Canvas::ScreenMatchMode::MatchWidthOrHeight},
                                   {"Expand", Canvas::ScreenMatchMode::Expand},
                                   {"Shrink", Canvas::ScreenMatchMode::Shrink}});
    Class<Canvas, UIBehaviour>("Canvas")
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("uiScaleMode", &Canvas::uiScaleMode)
        .Field("constantScaleFactor", &Canvas::constantScaleFactor)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("screenMatchMode", &Canvas::screenMatchMode)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            // Checks only the fields that the chosen scale mode reads.
            auto* c = static_cast<const Canvas*>(o);
            if (c->uiScaleMode == Canvas::ScaleMode::ScaleWithScreenSize &&
                (c->referenceResolution.x <= 0.0f || c->referenceResolution.y <= 0.0f))
                problems.push_back("referenceResolution must be positive for ScaleWithScreenSize");
            if (c->uiScaleMode == Canvas::ScaleMode::ConstantPixelSize && c->constantScaleFactor <= 0.0f)
                problems.push_back("constantScaleFactor must be positive");
        });
});

float Canvas::ScaleFactorFor(float width, float height) const {
    // Asked for often (every rect under the canvas); the log-blend is only redone when an input changes.
    ScaleKey key{width,
                 height,
                 uiScaleMode,
                 constantScaleFactor,
                 referenceResolution,
                 screenMatchMode,
                 matchWidthOrHeight};
    if (scaleKnown_ && key == scaleKey_) return scale_;
    float s = 1.0f;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        // The screen size plays no part in this mode.
        s = constantScaleFactor;
    } else if (referenceResolution.x > 0.0f && referenceResolution.y > 0.0f && width > 0.0f &&
               height > 0.0f) {
        // For a 1600x600 screen and an 800x600 reference, sx is 2 and sy is 1.
        float sx = width / referenceResolution.x, sy = height / referenceResolution.y;
        switch (screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                // Blend in log space so halving one dimension and doubling the other cancel out.
                float t = Mathf::Clamp01(matchWidthOrHeight);
                // With those ratios and t = 0.5 the logs are 1 and 0, their blend is 0.5, and the
                // scale is about 1.41.
                s = std::pow(2.0f, Mathf::LerpUnclamped(std::log2(sx), std::log2(sy), t));
                break;
            }
            case ScreenMatchMode::Expand:
                // The smaller ratio makes the canvas at least as large as the reference both ways:
                // scale 1 gives 1600x600 units.
                s = Mathf::Min(sx, sy);
                break;
            case ScreenMatchMode::Shrink:
                // The larger ratio keeps the canvas within the reference: scale 2 gives 800x300
                // units.
                s = Mathf::Max(sx, sy);
                break;
        }
    }
    // The floor keeps the factor positive, so dividing by it stays possible even when
    // constantScaleFactor is zero or negative.
    scale_ = s > 1e-4f ? s : 1e-4f;
    scaleKey_ = key;
    scaleKnown_ = true;
    return scale_;
}

// Disabled canvases above do not count, so disabling a parent canvas turns a nested one into a
// root.
bool Canvas::isRootCanvas() const {
    for (Transform* p = transform()->parent(); p; p = p->parent())
        for (Component* c : p->gameObject()->components())
            if (c->type() == &TypeOf<Canvas>() && static_cast<Canvas*>(c)->enabled()) return false;
    return true;
}

// Keeps overwriting root on the way up, so the topmost enabled canvas remains.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (Transform* p = transform()->parent(); p; p = p->parent())
        for (Component* c : p->gameObject()->components())
            if (c->type() == &TypeOf<Canvas>() && static_cast<Canvas*>(c)->enabled())
                root = static_cast<Canvas*>(c);
    return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    Vector2 screen = detail::UiScreenSize();
    return root->ScaleFactorFor(screen.x, screen.y);
}

// The nearest enabled canvas above answers by the same rule, so an override halfway up carries
// down: under a root of order 5 and an overriding canvas of order 20, a plain inner canvas gets
// 20.
int Canvas::renderOrder() const {
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    for (Transform* p = transform()->parent(); p; p = p->parent())
        for (Component* c : p->gameObject()->components())
            if (c->type() == &TypeOf<Canvas>() && static_cast<Canvas*>(c)->enabled())
                return static_cast<Canvas*>(c)->renderOrder();
    return sortingOrder;
}

}  // namespace engine
