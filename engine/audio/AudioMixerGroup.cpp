/*
 * Works out a mixer group's overall gain and its path by following parent links up to the root.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Reflect.h"

namespace engine {

namespace {
const Registrar registrar([] { Class<AudioMixerGroup, Object>("AudioMixerGroup"); });
}  // namespace

float AudioMixerGroup::gain() const {
    float g = 1.0f;
    // A -6.02 dB group under a -6.02 dB parent gives about 0.5 * 0.5 = 0.25.
    for (const AudioMixerGroup* p = this; p; p = p->parent_) g *= AudioMixer::DbToGain(p->volumeDb_);
    return g;
}

std::string AudioMixerGroup::path() const { return parent_ ? parent_->path() + "/" + name : name; }

}  // namespace engine
