#pragma once
// A mixer data asset: a tree of groups and named, exposed volume parameters in dB.
//   {"type": "AudioMixer",
//    "master": {"name": "Master", "children": [{"name": "Music", "volume": -10}, {"name": "SFX"}]},
//    "exposedParameters": [{"name": "MasterVolume", "group": "Master"}, {"name": "MusicVolume", "group":
//    "Music"}]}
// A source routed to a group is scaled by that group's gain and every gain above it.
// Scene files name a group as "<mixer resource>/<group>", e.g. "Audio/MainMixer/SFX".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/ScriptableObject.h"

namespace engine {

/// One group in the asset: its name, level and the groups under it.
struct AudioMixerGroupDesc {
    std::string name;     ///< unique within the mixer
    float volume = 0.0f;  ///< dB, -80..20
    std::vector<AudioMixerGroupDesc> children;
};

/// A named handle on a group's volume.
struct AudioMixerParameterDesc {
    std::string name;   ///< e.g. "MusicVolume"
    std::string group;  ///< the group whose volume it sets
};

class AudioMixer : public ScriptableObject {
public:
    // ---- the asset's fields ----
    AudioMixerGroupDesc master{"Master"};                    ///< the root group and its tree
    std::vector<AudioMixerParameterDesc> exposedParameters;  ///< names game code sets

    /// Sets an exposed volume in dB (clamped to -80..20); false (logged) for a name the mixer lacks.
    bool SetFloat(std::string_view name, float dB);
    /// The exposed volume in dB; false (value untouched) for a name the mixer lacks.
    bool GetFloat(std::string_view name, float& value) const;
    /// Back to the level the asset gives; false for a name the mixer lacks.
    bool ClearFloat(std::string_view name);

    /// The root group.
    AudioMixerGroup* outputAudioMixerGroup() const {
        return groups_.empty() ? nullptr : groups_.front().get();
    }
    /// The group with that name; null if none.
    AudioMixerGroup* FindGroup(std::string_view name) const;
    /// Groups whose path ("Master/SFX/Weapons") contains `subPath`, in tree order.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;

    /// dB to linear gain: 0 dB -> 1, -6.02 dB -> 0.5, -80 dB and below -> 0.
    static float DbToGain(float dB);
    /// Linear gain to dB: 1 -> 0, 0 -> -80.
    static float GainToDb(float gain);
    /// "Audio/MainMixer/SFX": group "SFX" (or a group path, "Master/SFX") of the mixer asset
    /// "Audio/MainMixer"; null if absent, with the reason in `error`, or logged when `error` is null.
    static AudioMixerGroup* LoadGroup(std::string_view path, std::string* error = nullptr);

    /// Builds the groups and parameters from the fields (done after loading; call again after changing
    /// the fields in code). Problems are logged naming the asset file and the JSON path.
    void Rebuild();
    void OnLoaded() override { Rebuild(); }

private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group;
    };
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;  ///< tree order; [0] is the root
    std::vector<Parameter> parameters_;
    const Parameter* FindParameter(std::string_view name) const;
    void AddGroup(const AudioMixerGroupDesc& d, AudioMixerGroup* parent, const std::string& jsonPath,
                  const std::string& file);
};

}  // namespace engine
