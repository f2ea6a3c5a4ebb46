/*
 * Computes a graphic's fading colour multiplier and supplies its default shape, one quad covering
 * the rect. Fades need no update per frame: starting one records its end points, start time and
 * clock, and crossFadeColor works out the value when asked. Colour and alpha run as separate
 * fades, so one can restart while the other goes on.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

static Registrar registration([] {
    Class<Graphic, UIBehaviour>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
});

Canvas* Graphic::canvas() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->canvas() : nullptr;
}

double Graphic::Now(bool unscaled) { return unscaled ? Time::unscaledTime() : Time::timeAsDouble(); }

float Graphic::Progress(const Fade& f) {
    // Avoids dividing by zero and makes such a fade finish at once; a fresh Fade relies on this to
    // give its end value, 1.
    if (f.duration <= 0.0f) return 1.0f;
    return Mathf::Clamp01(static_cast<float>((Now(f.unscaled) - f.start) / f.duration));
}

Color Graphic::crossFadeColor() const {
    float t = Progress(rgb_), ta = Progress(alpha_);
    auto lerp = [](float a, float b, float k) { return a + (b - a) * k; };
    return {lerp(rgb_.from[0], rgb_.to[0], t), lerp(rgb_.from[1], rgb_.to[1], t),
            lerp(rgb_.from[2], rgb_.to[2], t), lerp(alpha_.from[3], alpha_.to[3], ta)};
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Sampled before either fade is overwritten, so the new one starts from what shows now: a fade
    // from 1 to 0 interrupted halfway continues from 0.5.
    Color now = crossFadeColor();
    auto start = [&](Fade& f) {
        f.from[0] = now.r, f.from[1] = now.g, f.from[2] = now.b, f.from[3] = now.a;
        f.to[0] = target.r, f.to[1] = target.g, f.to[2] = target.b, f.to[3] = target.a;
        f.start = Now(ignoreTimeScale);
        f.duration = duration;
        f.unscaled = ignoreTimeScale;
    };
    start(rgb_);
    if (useAlpha) start(alpha_);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color now = crossFadeColor();
    // Only slot 3 is set, since crossFadeColor reads no other colour slot of alpha_.
    alpha_.from[3] = now.a;
    alpha_.to[3] = alpha;
    alpha_.start = Now(ignoreTimeScale);
    alpha_.duration = duration;
    alpha_.unscaled = ignoreTimeScale;
}

bool Graphic::IsRaycastLocationValid(Vector2) const { return true; }

void Graphic::PopulateMesh(UiMesh& mesh) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    mesh.AddQuad(r.min(), r.max(), {0.0f, 0.0f}, {1.0f, 1.0f}, color);
}

}  // namespace engine
