#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// A sprite (or a plain colour without one) drawn in the rect: stretched, nine-sliced by the sprite's
/// borders, or partly filled (bars, radial timers).
class Image : public Graphic, public ILayoutElement {
public:
    const ILayoutElement* layoutElement() const override { return this; }
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    /// fillOrigin values per method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    Ref<Sprite> sprite;           ///< null: a solid rectangle of `color`
    Type type = Type::Simple;     ///< Tiled draws as Simple
    bool preserveAspect = false;  ///< Simple/Filled: fit the sprite's aspect inside the rect
    bool fillCenter = true;       ///< Sliced: draw the middle part
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;                    ///< Filled: 0..1 of the picture shown
    bool fillClockwise = true;                  ///< radial fills
    int fillOrigin = 0;                         ///< where filling starts (the Origin* enum of the method)
    float alphaHitTestMinimumThreshold = 0.0f;  ///< > 0: only pixels at least this opaque are hit
    float pixelsPerUnitMultiplier = 1.0f;       ///< Sliced: scales the border sizes down (> 1) or up

    /// Sizes the rect to the sprite's pixel size (in canvas units).
    void SetNativeSize();
    /// Sprite pixels per canvas unit.
    float pixelsPerUnit() const;

    bool IsRaycastLocationValid(Vector2 localPoint) const override;
    void PopulateMesh(UiMesh& mesh) const override;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;

private:
    Rect DrawingRect(bool withAspect) const;
    void AddSliced(UiMesh& mesh, const Rect& r, Rect uv, Color c) const;
    void AddFilled(UiMesh& mesh, const Rect& r, Rect uv, Color c) const;
};

}  // namespace engine
