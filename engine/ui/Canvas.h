#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// A screen-space overlay: the root of a UI tree, drawn over the 3D view. Its rect covers the screen
/// in canvas units; the scaler fields decide how many pixels one unit is. A canvas nested in another
/// is laid out by its parent and, with overrideSorting, drawn and hit at its own sortingOrder.
class Canvas : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    int sortingOrder = 0;          ///< higher draws on top and receives pointers first
    bool overrideSorting = false;  ///< nested canvases: use sortingOrder instead of the parent's place

    // ---- scaler (root canvases) ----
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float constantScaleFactor = 1.0f;             ///< ConstantPixelSize: pixels per canvas unit
    Vector2 referenceResolution{800.0f, 600.0f};  ///< ScaleWithScreenSize: the design size, pixels
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;        ///< 0 scales by width, 1 by height, log-blend between
    float referencePixelsPerUnit = 100.0f;  ///< sprite pixels per unit that map 1:1 to canvas units

    Canvas() { uiRoles_ = kCanvas; }

    /// Pixels per canvas unit in force (the root canvas's, for nested ones).
    float scaleFactor() const;
    /// True for a canvas with no enabled canvas above it.
    bool isRootCanvas() const;
    /// The top canvas of this one's tree (itself when root).
    Canvas* rootCanvas() const;
    /// The sorting order this canvas draws at (the root's unless overrideSorting).
    int renderOrder() const;

    /// The scale factor a root canvas with these fields gets on a screen of `width` x `height` pixels.
    float ScaleFactorFor(float width, float height) const;

private:
    struct ScaleKey {
        float width, height;
        ScaleMode mode;
        float constant;
        Vector2 reference;
        ScreenMatchMode match;
        float blend;
        bool operator==(const ScaleKey& o) const {
            return width == o.width && height == o.height && mode == o.mode && constant == o.constant &&
                   reference.x == o.reference.x && reference.y == o.reference.y && match == o.match &&
                   blend == o.blend;
        }
    };
    mutable ScaleKey scaleKey_{};
    mutable float scale_ = 1.0f;
    mutable bool scaleKnown_ = false;
};

}  // namespace engine
