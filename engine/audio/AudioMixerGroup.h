#pragma once
// One group of an AudioMixer's tree. Sources routed to a group are scaled by its volume and by every
// group above it (gains multiply; -80 dB is silent). Owned by its mixer.
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup : public Object {
public:
    /// The mixer this group belongs to.
    AudioMixer* audioMixer() const { return mixer_; }
    /// The group above; null for the mixer's root ("Master").
    AudioMixerGroup* parent() const { return parent_; }
    const std::vector<AudioMixerGroup*>& children() const { return children_; }
    /// This group's own level in dB (-80..20; default 0); exposed parameters change it.
    float volumeDb() const { return volumeDb_; }
    /// The linear gain of everything routed here: this group's and its parents' levels multiplied.
    float gain() const;
    /// "Master/SFX/Weapons".
    std::string path() const;

private:
    friend class AudioMixer;
    AudioMixer* mixer_ = nullptr;
    AudioMixerGroup* parent_ = nullptr;
    std::vector<AudioMixerGroup*> children_;
    float volumeDb_ = 0.0f;
    float assetVolumeDb_ = 0.0f;  ///< the level the asset gives (ClearFloat goes back to it)
};

}  // namespace engine
