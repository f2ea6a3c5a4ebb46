/*
 * Holds a surface's look and gives access to it both through plain members and through property
 * names. A few fixed names lead to the public members; other float and colour names live in small
 * lists searched from the front. The registrar exposes the same members to data files, several
 * under more than one key, and adds two custom fields that need their own reading and writing
 * code.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/render/detail/CustomField.h"

namespace engine {

namespace {
// These aliases share one member, so a colour set as "_Color" is read back under "_BaseColor" as
// well.
bool IsBaseColor(std::string_view n) { return n == "_BaseColor" || n == "_Color" || n == "color"; }
bool IsEmission(std::string_view n) { return n == "_EmissionColor"; }
bool IsMainTexture(std::string_view n) {
    return n == "_BaseMap" || n == "_MainTex" || n == "mainTexture" || n == "texture";
}
}  // namespace

Material::Material() { detail::SetObjectType(this, &TypeOf<Material>()); }

Color Material::GetColor(std::string_view n) const {
    if (IsBaseColor(n)) return color;
    if (IsEmission(n)) return emissionColor;
    for (auto& [k, v] : colors_)
        if (k == n) return v;
    // An unset name gives black, the same as a stored black; HasProperty tells the two apart.
    return Color::black();
}

void Material::SetColor(std::string_view n, Color c) {
    if (IsBaseColor(n)) {
        color = c;
        return;
    }
    if (IsEmission(n)) {
        emissionColor = c;
        return;
    }
    // Overwriting an existing entry keeps names unique, which the lookups rely on since they stop
    // at the first match.
    for (auto& [k, v] : colors_)
        if (k == n) {
            v = c;
            return;
        }
    colors_.emplace_back(std::string(n), c);
}

float Material::GetFloat(std::string_view n) const {
    for (auto& [k, v] : floats_)
        if (k == n) return v;
    return 0.0f;
}

void Material::SetFloat(std::string_view n, float value) {
    for (auto& [k, v] : floats_)
        if (k == n) {
            v = value;
            return;
        }
    floats_.emplace_back(std::string(n), value);
}

bool Material::HasProperty(std::string_view n) const {
    // The fixed names count as present even when no texture is assigned, because they are backed
    // by members rather than list entries.
    if (IsBaseColor(n) || IsEmission(n) || IsMainTexture(n)) return true;
    for (auto& [k, v] : floats_)
        if (k == n) return true;
    for (auto& [k, v] : colors_)
        if (k == n) return true;
    return false;
}

Texture2D* Material::GetTexture(std::string_view n) const {
    return IsMainTexture(n) ? mainTexture.get() : nullptr;
}

void Material::SetTexture(std::string_view n, Texture2D* t) {
    if (IsMainTexture(n))
        mainTexture = t;
    else
        Log::Warning(this,
                     "Material::SetTexture: only the main texture (\"_BaseMap\", \"_MainTex\") is drawn; "
                     "\"{}\" ignored",
                     n);
}

std::unique_ptr<Material> Material::Clone() const {
    // The new material gets its own float and colour lists, so later SetFloat or SetColor calls on
    // it leave this one unchanged.
    auto m = std::make_unique<Material>();
    m->name = name;
    m->color = color;
    m->mainTexture = mainTexture;
    m->mainTextureOffset = mainTextureOffset;
    m->mainTextureScale = mainTextureScale;
    m->blend = blend;
    m->unlit = unlit;
    m->emissionColor = emissionColor;
    m->floats_ = floats_;
    m->colors_ = colors_;
    return m;
}

// Friend of Material that hands the clone callback below a writable floats_, since floats() is
// const.
struct MaterialAccess {
    static auto& Floats(Material& m) { return m.floats_; }
};

static Registrar reg([] {
    Enum<MaterialBlend>("MaterialBlend", {{"Opaque", MaterialBlend::Opaque},
                                          {"Transparent", MaterialBlend::Transparent},
                                          {"Additive", MaterialBlend::Additive}});
    Class<Material, ScriptableObject>("Material")
        .Field("color", &Material::color)
        .Field("_BaseColor", &Material::color)
        .Field("_Color", &Material::color)
        .Field("texture", &Material::mainTexture)
        .Field("mainTexture", &Material::mainTexture)
        .Field("_BaseMap", &Material::mainTexture)
        .Field("_MainTex", &Material::mainTexture)
        .Field("mainTextureOffset", &Material::mainTextureOffset)
        .Field("mainTextureScale", &Material::mainTextureScale)
        .Field("worldTiling", &Material::worldTiling)
        .Field("blend", &Material::blend)
        .Field("unlit", &Material::unlit)
        .Field("emissionColor", &Material::emissionColor)
        .Field("_EmissionColor", &Material::emissionColor);
    // A yes/no view of blend rather than a member of its own. Reading false sets Opaque, and a
    // value that cannot be read leaves blend as it was. Writing gives true for Additive too,
    // because isTransparent() covers both.
    detail::AddCustomField<Material>(
        "transparent", "bool",
        [](Material& m, const Json& j, ReadContext& c) {
            bool on = false;
            if (detail::ReadBuiltin(on, j, c))
                m.blend = on ? MaterialBlend::Transparent : MaterialBlend::Opaque;
        },
        nullptr, [](const Material& m) { return Json(m.isTransparent()); });
    // Entries are merged through SetFloat: a name already present is overwritten, and names absent
    // from the data keep their values.
    detail::AddCustomField<Material>(
        "floats", "{name: number}",
        [](Material& m, const Json& j, ReadContext& c) {
            if (!j.is_object()) {
                c.Error("expected an object of named numbers {\"_Smoothness\": 0.5}, found " +
                        detail::JsonTypeName(j));
                return;
            }
            for (auto& [k, v] : j.items()) {
                ReadContext::Scope s(c, k);
                float f = 0.0f;
                // A value that fails to read skips just this name; the loop goes on with the rest.
                if (detail::ReadBuiltin(f, v, c)) m.SetFloat(k, f);
            }
        },
        [](Material& dst, const Material& src, CloneContext&) { MaterialAccess::Floats(dst) = src.floats(); },
        [](const Material& m) {
            Json o = Json::object();
            for (auto& [k, v] : m.floats()) o[k] = v;
            return o;
        });
});

}  // namespace engine
