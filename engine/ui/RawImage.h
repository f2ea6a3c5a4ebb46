#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A texture drawn in the rect (a downloaded icon, a render target); set `texture` at run time,
/// e.g. to a texture made from downloaded bytes with Texture2D::LoadImage.
class RawImage : public Graphic {
public:
    Ref<Texture2D> texture;               ///< null: a solid rectangle of `color`
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};  ///< the part of the texture shown, texture coordinates

    /// Sizes the rect to the texture's pixel size times uvRect.
    void SetNativeSize();
    void PopulateMesh(UiMesh& mesh) const override;
};

}  // namespace engine
