#pragma once
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;
/// Something a canvas draws and pointers can hit: the base of Image, RawImage and Text.
class Graphic : public UIBehaviour {
public:
    Color color = Color::white();  ///< multiplies the graphic's own colours
    bool raycastTarget = true;     ///< false: pointers pass through to what lies below

    Graphic() { uiRoles_ = kGraphic; }

    /// The canvas drawing this graphic; null outside a canvas.
    Canvas* canvas() const;

    /// Fades the drawn colour multiplier to `target` over `duration` seconds (controls' tint
    /// transitions use this; `color` stays as set). useAlpha false leaves the alpha fade alone.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    /// Fades the drawn alpha multiplier to `alpha` (0..1) over `duration` seconds.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    /// The multiplier in force now: `color` times this is what is drawn (before canvas-group alpha).
    Color crossFadeColor() const;

    /// Whether a point in local rect space that lies inside the rect counts as a hit.
    virtual bool IsRaycastLocationValid(Vector2 localPoint) const;
    /// This graphic's triangles in local rect space. Text draws through the fonts instead.
    virtual void PopulateMesh(UiMesh& mesh) const;

private:
    struct Fade {
        float from[4] = {1, 1, 1, 1};
        float to[4] = {1, 1, 1, 1};
        double start = 0.0;
        float duration = 0.0f;
        bool unscaled = false;
    };
    Fade rgb_, alpha_;
    static double Now(bool unscaled);
    static float Progress(const Fade& f);
};

}  // namespace engine
