/*
 * Builds a mixer's group tree and exposed parameters from its reflected description fields, then
 * lets code change group volumes by parameter name. Rebuild creates the groups first and the
 * parameters second, because each parameter stores a pointer to its group. Volumes are kept in
 * decibels within -80..20, with the asset's value held beside the current one so that ClearFloat
 * can restore it. LoadGroup goes from a resource path to a group inside a loaded mixer.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {

constexpr float kSilentDb = -80.0f;
constexpr float kMaxDb = 20.0f;

const Registrar registrar([] {
    Struct<AudioMixerGroupDesc>("AudioMixerGroupDesc")
        .Field("name", &AudioMixerGroupDesc::name)
        .Field("volume", &AudioMixerGroupDesc::volume)
        .Field("children", &AudioMixerGroupDesc::children);
    Struct<AudioMixerParameterDesc>("AudioMixerParameterDesc")
        .Field("name", &AudioMixerParameterDesc::name)
        .Field("group", &AudioMixerParameterDesc::group);
    Class<AudioMixer, ScriptableObject>("AudioMixer")
        .Field("master", &AudioMixer::master)
        .Field("exposedParameters", &AudioMixer::exposedParameters);
});

std::string AssetFile(const std::string& name) {
    return Application::assetsPath() + "/resources/" + name + ".json";
}

}  // namespace

float AudioMixer::DbToGain(float dB) {
    // The floor means true silence: -80 dB gives exactly 0, where the formula would still give
    // 0.0001. Above it, 0 dB gives 1 and 20 dB gives 10.
    if (dB <= kSilentDb) return 0.0f;
    return std::pow(10.0f, dB / 20.0f);
}

float AudioMixer::GainToDb(float gain) {
    // Zero and negative gains have no usable logarithm, so they map to the floor. Tiny positive
    // ones end there too: 0.00001 computes to -100 and is raised to -80.
    if (gain <= 0.0f) return kSilentDb;
    return std::max(kSilentDb, 20.0f * std::log10(gain));
}

// ---------------------------------------------------------------------------------------------
// Building from the fields
// ---------------------------------------------------------------------------------------------
void AudioMixer::AddGroup(const AudioMixerGroupDesc& d, AudioMixerGroup* parent, const std::string& jsonPath,
                          const std::string& file) {
    // Returning here, or on a duplicate below, also drops the whole subtree, since children are
    // added only at the end.
    if (d.name.empty()) {
        Log::Error("{}: {}/name: a group needs a name", file, jsonPath);
        return;
    }
    // Searches the groups added so far. Parents go in before their children and siblings in order,
    // so the first use of a name in that order wins.
    if (FindGroup(d.name)) {
        Log::Error("{}: {}/name: \"{}\" names two groups; group names are unique within a mixer", file,
                   jsonPath, d.name);
        return;
    }
    auto g = std::make_unique<AudioMixerGroup>();
    detail::SetObjectType(g.get(), &TypeOf<AudioMixerGroup>());
    g->name = d.name;
    g->mixer_ = this;
    g->parent_ = parent;
    if (d.volume < kSilentDb || d.volume > kMaxDb)
        Log::Error("{}: {}/volume: {} dB is outside -80..20; clamped", file, jsonPath, d.volume);
    g->volumeDb_ = g->assetVolumeDb_ = std::clamp(d.volume, kSilentDb, kMaxDb);
    // groups_ owns every group; the parent and child links are plain pointers. They stay valid as
    // groups_ grows, because the vector moves the unique_ptrs and not the groups.
    AudioMixerGroup* raw = g.get();
    if (parent) parent->children_.push_back(raw);
    groups_.push_back(std::move(g));
    // The path grows with the depth, as in "/master/children/0/children/1", so that a message
    // points at the exact entry in the JSON.
    for (size_t i = 0; i < d.children.size(); ++i)
        AddGroup(d.children[i], raw, jsonPath + "/children/" + std::to_string(i), file);
}

void AudioMixer::Rebuild() {
    const std::string file = AssetFile(name);
    // Destroys the old groups, so group pointers taken before a rebuild must not be used after it.
    // The parameters are cleared as well because they point into those groups. Volumes set at run
    // time are lost, as new groups start from the asset's values.
    groups_.clear();
    parameters_.clear();
    AddGroup(master, nullptr, "/master", file);
    for (size_t i = 0; i < exposedParameters.size(); ++i) {
        const AudioMixerParameterDesc& p = exposedParameters[i];
        const std::string where = "/exposedParameters/" + std::to_string(i);
        if (p.name.empty()) {
            Log::Error("{}: {}/name: an exposed parameter needs a name", file, where);
            continue;
        }
        // The first entry with a name is kept; a later one is logged and skipped without stopping
        // the rest.
        if (FindParameter(p.name)) {
            Log::Error("{}: {}/name: \"{}\" is exposed twice", file, where, p.name);
            continue;
        }
        AudioMixerGroup* g = FindGroup(p.group);
        if (!g) {
            std::string names;
            for (auto& grp : groups_) names += (names.empty() ? "" : ", ") + grp->name;
            Log::Error("{}: {}/group: \"{}\" is not a group of this mixer (groups: {})", file, where, p.group,
                       names);
            continue;
        }
        parameters_.push_back({p.name, g});
    }
}

// ---------------------------------------------------------------------------------------------
// Exposed parameters
// ---------------------------------------------------------------------------------------------
const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view n) const {
    for (const Parameter& p : parameters_)
        if (p.name == n) return &p;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view n, float dB) {
    const Parameter* p = FindParameter(n);
    if (!p) {
        Log::Error(this, "AudioMixer.SetFloat: no exposed parameter \"{}\" in this mixer", n);
        return false;
    }
    // NaN is tested apart because std::clamp would pass it through. The value is stored on the
    // group itself, so two parameters exposing one group share it and the last call wins.
    p->group->volumeDb_ = std::isnan(dB) ? kSilentDb : std::clamp(dB, kSilentDb, kMaxDb);
    return true;
}

bool AudioMixer::GetFloat(std::string_view n, float& value) const {
    const Parameter* p = FindParameter(n);
    // Unlike SetFloat, a missing name is not logged, and value keeps what the caller had in it.
    if (!p) return false;
    value = p->group->volumeDb_;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view n) {
    const Parameter* p = FindParameter(n);
    if (!p) return false;
    p->group->volumeDb_ = p->group->assetVolumeDb_;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Groups
// ---------------------------------------------------------------------------------------------
AudioMixerGroup* AudioMixer::FindGroup(std::string_view n) const {
    for (auto& g : groups_)
        if (g->name == n) return g.get();
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> out;
    // A match anywhere in the path counts, so one call may return a group along with its
    // descendants; an empty subPath matches every group.
    for (auto& g : groups_)
        if (g->path().find(subPath) != std::string::npos) out.push_back(g.get());
    return out;
}

AudioMixerGroup* AudioMixer::LoadGroup(std::string_view path, std::string* error) {
    // The message goes either to the caller's string or to the log, not both. Returning null lets
    // each failure be a single return statement.
    auto fail = [&](const std::string& what) -> AudioMixerGroup* {
        if (error)
            *error = what;
        else
            Log::Error("{}", what);
        return nullptr;
    };
    // The longest leading part that names a resource is the mixer; the rest names the group.
    std::string p(path);
    // For "Audio/MainMixer/Master/SFX" this tries "Audio/MainMixer/Master" first, then
    // "Audio/MainMixer" with "Master/SFX" left as the group. Stopping at cut 0 keeps cut - 1 from
    // wrapping.
    for (size_t cut = p.rfind('/'); cut != std::string::npos && cut > 0; cut = p.rfind('/', cut - 1)) {
        const std::string mixerName = p.substr(0, cut);
        const std::string groupName = p.substr(cut + 1);
        if (!Resources::Exists(mixerName)) continue;
        auto* mixer = Resources::Load<AudioMixer>(mixerName);
        // Once a prefix exists as a resource the search ends with it: a failed load or an unknown
        // group is an error, and shorter prefixes are not tried.
        if (!mixer) return fail("\"" + mixerName + "\" is not a loadable AudioMixer");
        // The plain group name is tried first, and then the rest is compared with each group's
        // full path.
        if (AudioMixerGroup* g = mixer->FindGroup(groupName)) return g;
        for (auto& g : mixer->groups_)
            if (g->path() == groupName) return g.get();
        std::string names;
        for (auto& g : mixer->groups_) names += (names.empty() ? "" : ", ") + g->name;
        return fail("mixer \"" + mixerName + "\" has no group \"" + groupName + "\" (groups: " + names + ")");
    }
    return fail(
        "\"" + p +
        "\" names no mixer group; expected \"<mixer resource>/<group>\" such as \"Audio/MainMixer/SFX\"");
}

}  // namespace engine
