#pragma once
// Surface look: a base colour, an optional texture with offset and scale, named float properties and a
// blend mode. A data asset ({"type": "Material", "color": [r, g, b, a], "texture": "Textures/Brick",
// "transparent": true, "floats": {"_Smoothness": 0.3}}) or written inline in a renderer's "material".
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

enum class MaterialBlend {
    Opaque,       ///< depth-written, drawn first
    Transparent,  ///< alpha-blended, drawn back to front after opaque
    Additive,     ///< added light (glows, sparks)
};

class Material : public ScriptableObject {
public:
    Material();
    Color color = Color::white();           ///< "_BaseColor", "_Color" or "color"
    Ref<Texture2D> mainTexture;             ///< "_BaseMap", "_MainTex" or "texture"; none: plain colour
    Vector2 mainTextureOffset{0.0f, 0.0f};  ///< added to the UV after scaling
    Vector2 mainTextureScale{1.0f, 1.0f};   ///< UV multiplier (tiling)
    /// Metres of world per repeat of the texture, laid on each face from the world position along the
    /// face's main axis (a floor by x and z), so a surface reads the same up close at any size; 0 uses
    /// the mesh's UVs.
    float worldTiling = 0.0f;
    MaterialBlend blend = MaterialBlend::Opaque;
    bool unlit = false;                    ///< ignores lights and fog when true
    Color emissionColor = Color::black();  ///< "_EmissionColor": added after lighting

    /// Named colours: the base colour under its names, the emission colour; others are stored.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color c);
    /// Named floats (default 0 when unset).
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    bool HasProperty(std::string_view name) const;
    Texture2D* GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Texture2D* t);
    /// Transparent or additive.
    bool isTransparent() const { return blend != MaterialBlend::Opaque; }

    /// A copy with its own properties (what Renderer::material() hands out).
    std::unique_ptr<Material> Clone() const;

    const std::vector<std::pair<std::string, float>>& floats() const { return floats_; }

private:
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, Color>> colors_;
    friend struct MaterialAccess;
};

}  // namespace engine
