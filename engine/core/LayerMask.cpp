/*
 * Keeps one process-wide ProjectSettings, filled with built-in defaults on first use and reset to
 * them at the start of each Load, before the JSON file is laid over them. Load collects the
 * problems it finds in single entries and logs them together at the end, while the good entries
 * still apply, so a false result can leave the settings partly updated. The LayerMask lookups read
 * that same instance, and Load calls them itself to resolve collision pairs, which is why layer
 * names must be in place first.
 */
#include "engine/core/LayerMask.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace engine {

static void Defaults(ProjectSettings& s) {
    static const char* builtin[] = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    // Slot 3 and slots 6 to 31 get empty names, which NameToLayer never matches.
    for (int i = 0; i < 32; ++i) s.layers[i] = i < 6 ? builtin[i] : "";
    s.tags = {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
    // All 32 bits set in each row: every pair of layers collides until ignoreCollisions clears it.
    for (auto& row : s.collisionMatrix) row = 0xFFFFFFFFu;
    s.fixedDeltaTime = 0.02f;
}

ProjectSettings& ProjectSettings::Get() {
    // The lambda fills in the defaults as part of the static's initialisation, so the first caller
    // already sees usable settings even if Load never runs.
    static ProjectSettings s = [] {
        ProjectSettings p;
        Defaults(p);
        return p;
    }();
    return s;
}

bool ProjectSettings::IsTagDefined(std::string_view t) const {
    for (auto& x : tags)
        if (x == t) return true;
    return false;
}

bool ProjectSettings::Load(const std::string& assetsDir) {
    ProjectSettings& s = Get();
    // Starts over from the defaults, so nothing from an earlier Load carries into this one.
    Defaults(s);
    std::string path = assetsDir + "/ProjectSettings.json";
    std::error_code ec;
    // The error_code overload reports failure instead of throwing. A path that cannot be queried
    // counts as missing and takes the defaults.
    if (!std::filesystem::exists(path, ec)) {
        // Small asset folders (tests, tools) run on the defaults; the game itself refuses to start without
        // it.
        Log::Warning("{}: no such file; the default tags and layers apply", path);
        return true;
    }
    Json j;
    std::string error;
    if (!ReadJsonFile(path, j, error)) {
        Log::Error("{}", error);
        return false;
    }
    std::vector<std::string> errors;
    auto err = [&](const std::string& where, const std::string& what) {
        errors.push_back(path + ": " + where + ": " + what);
    };
    if (!j.is_object()) {
        Log::Error("{}: expected an object with \"tags\", \"layers\", \"collisionMatrix\"", path);
        return false;
    }
    // Layers first: the collision pairs name them.
    std::vector<std::pair<std::string, const Json*>> entries;
    for (auto& [k, v] : j.items()) entries.emplace_back(k, &v);
    // The comparison only asks whether a key is "layers", so that entry moves to the front and the
    // stable sort leaves the others in their order.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return (a.first == "layers") > (b.first == "layers");
    });
    for (auto& [k, vp] : entries) {
        const Json& v = *vp;
        // Tags add to the built-in ones rather than replacing them, and a name already defined is
        // not added twice.
        if (k == "tags") {
            if (!v.is_array())
                err("/tags", "expected an array of tag names");
            else
                for (auto& t : v)
                    if (t.is_string() && !s.IsTagDefined(t.get<std::string>()))
                        s.tags.push_back(t.get<std::string>());
        } else if (k == "layers") {
            // The limit matches the fixed array of 32 names. A shorter list replaces only the
            // slots it covers: three names set 0 to 2, and "Water" stays at 4.
            if (!v.is_array() || v.size() > 32)
                err("/layers", "expected an array of up to 32 layer names");
            else
                for (size_t i = 0; i < v.size(); ++i) {
                    if (!v[i].is_string())
                        err("/layers/" + std::to_string(i), "expected a name");
                    else
                        s.layers[i] = v[i].get<std::string>();
                }
        } else if (k == "ignoreCollisions") {
            // Pairs of layer names that do not collide: [["Player", "PlayerRagdoll"], ...]
            if (!v.is_array())
                err("/ignoreCollisions", "expected an array of [layerA, layerB] pairs");
            else
                for (size_t i = 0; i < v.size(); ++i) {
                    auto& p = v[i];
                    if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string()) {
                        err("/ignoreCollisions/" + std::to_string(i), "expected [layerA, layerB]");
                        continue;
                    }
                    int a = LayerMask::NameToLayer(p[0].get<std::string>()),
                        b = LayerMask::NameToLayer(p[1].get<std::string>());
                    if (a < 0 || b < 0) {
                        err("/ignoreCollisions/" + std::to_string(i), "unknown layer name");
                        continue;
                    }
                    // The matrix is kept symmetric, so LayersCollide gives the same answer for
                    // either argument order. For layers 3 and 8, row 3 loses bit 8 and row 8 loses
                    // bit 3.
                    s.collisionMatrix[a] &= ~(1u << b);
                    s.collisionMatrix[b] &= ~(1u << a);
                }
        } else if (k == "fixedDeltaTime") {
            if (!v.is_number()) {
                err("/fixedDeltaTime", "expected seconds, found " + v.dump());
            } else {
                // A step outside this range either never runs physics within a frame or runs it thousands of
                // times a frame; keep the nearest usable value and say so.
                const double asked = v.get<double>();
                // For example, 1.0 becomes 0.25 with a warning, while 0.02 passes unchanged.
                // Clamping is not an error, so Load can still return true.
                const double kept = std::clamp(asked, static_cast<double>(kMinFixedDeltaTime),
                                               static_cast<double>(kMaxFixedDeltaTime));
                if (kept != asked)
                    Log::Warning("{}: /fixedDeltaTime: {} is outside {}..{} seconds; using {}", path, asked,
                                 kMinFixedDeltaTime, kMaxFixedDeltaTime, kept);
                s.fixedDeltaTime = static_cast<float>(kept);
            }
        } else {
            // An unknown key makes Load return false, so a misspelt setting does not pass
            // unnoticed.
            err("/" + k, "unknown setting");
        }
    }
    for (auto& e : errors) Log::Error("{}", e);
    return errors.empty();
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match the first
    // of them and look like a real layer.
    if (name.empty()) return -1;
    auto& s = ProjectSettings::Get();
    // If two slots share a name, the lower index wins.
    for (int i = 0; i < 32; ++i)
        if (s.layers[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return "";
    return ProjectSettings::Get().layers[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // Starts empty, unlike a default LayerMask, which holds every layer. Names at layers 0 and 4
    // give 1 | 16 = 17; if no name is known the mask is 0.
    int mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        if (l < 0)
            Log::Warning("LayerMask::GetMask: no layer named \"{}\"", n);
        else
            mask |= 1 << l;
    }
    return mask;
}

}  // namespace engine
