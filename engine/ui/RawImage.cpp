/*
 * Draws a texture, or a part of it, as one quad filling the rect, and can fit the rect to the
 * texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

static Registrar registration([] {
    Class<RawImage, Graphic>("RawImage")
        .Field("texture", &RawImage::texture)
        .Field("uvRect", &RawImage::uvRect)
        .Method("SetNativeSize", &RawImage::SetNativeSize);
});

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture || !rt) return;
    // Joined anchors span nothing, so sizeDelta becomes the whole size: 256 x 128 pixels with half
    // the width shown gives 128 x 128.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {texture->width() * uvRect.width, texture->height() * uvRect.height};
}

void RawImage::PopulateMesh(UiMesh& mesh) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    mesh.texture = texture.get();
    Rect r = rt->rect();
    mesh.AddQuad(r.min(), r.max(), uvRect.min(), uvRect.max(), color);
}

}  // namespace engine
