#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// A picture for UI images: a rectangle of a texture, with a pivot, a pixel density and nine-slice
/// borders. A PNG or JPEG in resources loads by name as a Sprite of the whole picture that is also the
/// Texture2D holding its pixels, so one file serves both images (Resources::Load<Sprite>) and materials
/// (Resources::Load<Texture2D>). An optional "<file>.meta" JSON beside the picture gives
/// {"border": [left, bottom, right, top], "pixelsPerUnit": 100, "pivot": [0.5, 0.5]}.
class Sprite : public Texture2D {
public:
    Rect rect;                     ///< pixels of texture(), origin bottom-left
    Vector2 pivot{0.5f, 0.5f};     ///< fraction of rect
    float pixelsPerUnit = 100.0f;  ///< texture pixels per unit (canvas units at referencePixelsPerUnit)
    Vector4 border;                ///< nine-slice borders in pixels: left, bottom, right, top

    Sprite();
    ~Sprite() override;

    /// A sprite cut from `texture` (not owned; the sprite reads it while it lives). An empty rect takes
    /// the whole texture. Lives until Object::Destroy or the end of the engine.
    static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100.0f, Vector4 border = {});
    /// Reads a picture file (and its .meta) as a sprite; null (logged, naming the file) on failure.
    static std::unique_ptr<Sprite> LoadFile(const std::string& path);
    /// Makes PNG and JPEG files in resources load as sprites (the UI module does this when it starts).
    static void RegisterLoaders();

    /// The texture holding the pixels: the one it was cut from, else this sprite itself.
    Texture2D* texture() const;
    /// rect in texture coordinates (0..1, origin bottom-left).
    Rect uvRect() const;

private:
    Ref<Texture2D> source_;
    bool runtime_ = false;
};

}  // namespace engine
