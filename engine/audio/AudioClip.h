#pragma once
// A sound asset: 16-bit PCM samples in memory, mono or stereo.
// Loaded by name through Resources from WAV (16-bit PCM) or Ogg Vorbis files under assets/resources,
// e.g. Resources::Load<AudioClip>("Audio/Explosion") reads assets/resources/Audio/Explosion.wav;
// or made in code with Create.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AudioClip : public Object {
public:
    AudioClip() = default;
    ~AudioClip() override;

    /// Duration in seconds (samples / frequency).
    float length() const;
    /// Sample frames per channel.
    int samples() const { return channels_ > 0 ? static_cast<int>(pcm_.size()) / channels_ : 0; }
    /// 1 (mono) or 2 (stereo).
    int channels() const { return channels_; }
    /// Sample rate in Hz.
    int frequency() const { return frequency_; }

    /// A clip of `lengthSamples` silent frames, owned by the engine (it lives until the engine ends or
    /// the clip is destroyed). Null (logged) for a bad length, channel count (1 or 2) or frequency.
    static AudioClip* Create(std::string name, int lengthSamples, int channels, int frequency);
    /// Writes interleaved samples in -1..1 from frame `offsetSamples` on; false (logged) if out of range.
    bool SetData(const std::vector<float>& data, int offsetSamples);
    /// Reads `data.size()` interleaved samples from frame `offsetSamples` on; false (logged) if out of range.
    bool GetData(std::vector<float>& data, int offsetSamples) const;

    /// The interleaved 16-bit samples (for the audio device).
    const std::vector<int16_t>& pcm() const { return pcm_; }
    /// Bumped by each SetData, so the device knows to upload the samples again.
    uint32_t version() const { return version_; }

    /// Makes a clip from decoded samples (the file loaders); the caller owns it.
    static std::unique_ptr<AudioClip> FromPcm(std::string name, std::vector<int16_t> interleaved,
                                              int channels, int frequency);

private:
    std::vector<int16_t> pcm_;
    int channels_ = 1;
    int frequency_ = 44100;
    uint32_t version_ = 0;
};

}  // namespace engine
