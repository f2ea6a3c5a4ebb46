/*
 * Looks up and edits named screen effects, each a bag of named floats, and moves them to and from
 * JSON. Effects and parameters both sit in plain vectors searched from the front by exact name, so
 * their order is kept and the first match answers. The registrar at the end adds one custom field,
 * "effects", built from three callbacks that read, clone and write the whole list.
 */
#include "engine/render/PostProcessProfile.h"

#include <algorithm>

#include "engine/core/JsonText.h"
#include "engine/core/Reflect.h"
#include "engine/render/detail/CustomField.h"

namespace engine {

// A stored value equal to `fallback` looks the same as an unset one; Has() tells them apart.
float PostProcessEffect::Get(std::string_view p, float fallback) const {
    for (auto& [k, v] : parameters)
        if (k == p) return v;
    return fallback;
}
// Overwrites the first entry of that name and appends only when the search finds none, so repeated
// calls never add a second entry.
void PostProcessEffect::Set(std::string_view p, float value) {
    for (auto& [k, v] : parameters)
        if (k == p) {
            v = value;
            return;
        }
    parameters.emplace_back(std::string(p), value);
}
bool PostProcessEffect::Has(std::string_view p) const {
    for (auto& [k, v] : parameters)
        if (k == p) return true;
    return false;
}

PostProcessEffect* PostProcessProfile::GetEffect(std::string_view n) {
    for (auto& e : effects)
        if (e.name == n) return &e;
    return nullptr;
}
const PostProcessEffect* PostProcessProfile::GetEffect(std::string_view n) const {
    for (auto& e : effects)
        if (e.name == n) return &e;
    return nullptr;
}
// An effect already present comes back untouched, so an inactive one stays inactive. The reference
// points into the `effects` vector: adding or removing effects later may leave it dangling, so
// don't hold on to it.
PostProcessEffect& PostProcessProfile::AddEffect(std::string_view n) {
    if (PostProcessEffect* e = GetEffect(n)) return *e;
    effects.push_back({std::string(n), true, {}});
    return effects.back();
}
// Erases every effect of that name, whereas GetEffect() sees just the first. An unknown name
// changes nothing.
void PostProcessProfile::RemoveEffect(std::string_view n) {
    std::erase_if(effects, [n](const PostProcessEffect& e) { return e.name == n; });
}
bool PostProcessProfile::IsActive(std::string_view n) const {
    const PostProcessEffect* e = GetEffect(n);
    return e && e->active;
}

static Registrar reg([] {
    Class<PostProcessProfile, ScriptableObject>("PostProcessProfile");
    detail::AddCustomField<PostProcessProfile>(
        "effects", "[{name, active, parameters...}]",
        [](PostProcessProfile& p, const Json& j, ReadContext& c) {
            if (!j.is_array()) {
                c.Error(
                    "expected an array of effects [{\"name\": \"Vignette\", \"active\": true, \"intensity\": "
                    "0.4}]");
                return;
            }
            // Cleared only once the value is known to be an array, so a value of the wrong kind
            // leaves the current effects in place. A valid array replaces them and is not merged.
            p.effects.clear();
            for (size_t i = 0; i < j.size(); ++i) {
                ReadContext::Scope si(c, std::to_string(i));
                const Json& e = j[i];
                if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
                    c.Error("expected an effect {\"name\": \"Vignette\", \"active\": true, ...numbers}");
                    // A malformed entry is reported and skipped; the entries after it still load.
                    continue;
                }
                PostProcessEffect fx;
                fx.name = e["name"].get<std::string>();
                for (auto& [k, v] : e.items()) {
                    // The name was taken above, and "comment" lets a data file carry notes without
                    // tripping the number check below.
                    if (k == "name" || k == "comment") continue;
                    ReadContext::Scope sk(c, k);
                    if (k == "active") {
                        detail::ReadBuiltin(fx.active, v, c);
                    } else if (float f = 0.0f; JsonToFloat(v, f)) {
                        fx.parameters.emplace_back(k, f);
                    } else if (v.is_boolean()) {
                        // Flags are kept as floats: {"name": "Bloom", "hdr": true} stores hdr =
                        // 1.0, and the writer below puts it out as a number, not as true.
                        fx.parameters.emplace_back(k, v.get<bool>() ? 1.0f : 0.0f);
                    } else {
                        c.Error("effect parameters are numbers; found " + detail::JsonTypeName(v));
                    }
                }
                p.effects.push_back(std::move(fx));
            }
        },
        [](PostProcessProfile& dst, const PostProcessProfile& src, CloneContext&) {
            dst.effects = src.effects;
        },
        [](const PostProcessProfile& p) {
            Json a = Json::array();
            for (auto& e : p.effects) {
                Json o = {{"name", e.name}, {"active", e.active}};
                for (auto& [k, v] : e.parameters) o[k] = v;
                a.push_back(o);
            }
            return a;
        });
});

}  // namespace engine
