/*
 * Turns decoded WAV or Ogg data, or a length asked for in code, into clips of interleaved 16-bit
 * samples. The resource loaders and Create both build through FromPcm, which sets the type and
 * drops an incomplete last frame; the loaders hand ownership to their caller, while Create gives
 * it to the asset table. SetData and GetData then convert between those samples and floats,
 * counting offsets in frames but data in single values.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/OggReader.h"
#include "engine/audio/WavReader.h"
#include "engine/audio/detail/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {

using Reader = bool (*)(const std::string&, PcmData&, std::string&);

Resources::Loader LoaderFor(Reader read) {
    return [read](const std::string& path, const std::string& name) -> std::unique_ptr<Object> {
        PcmData pcm;
        std::string error;
        // A failed read logs the reader's own message and yields null, so no half-filled clip is
        // made.
        if (!read(path, pcm, error)) {
            Log::Error("{}", error);
            return nullptr;
        }
        // Named like the file ("Audio/Explosion" -> "Explosion"), as templates are.
        return AudioClip::FromPcm(std::filesystem::path(name).filename().string(), std::move(pcm.samples),
                                  pcm.channels, pcm.frequency);
    };
}

const Registrar registrar([] {
    Class<AudioClip, Object>("AudioClip");
    Resources::RegisterLoader(".wav", &TypeOf<AudioClip>(), LoaderFor(&WavReader::ReadFile));
    Resources::RegisterLoader(".ogg", &TypeOf<AudioClip>(), LoaderFor(&OggReader::ReadFile));
});

}  // namespace

AudioClip::~AudioClip() {
    if (AudioSystem* s = AudioSystem::instance()) s->ClipDestroyed(this);
    // A clip made in code is held in the engine's asset table; let go of it there too.
    Resources::Forget(this);
}

float AudioClip::length() const {
    return frequency_ > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency_) : 0.0f;
}

std::unique_ptr<AudioClip> AudioClip::FromPcm(std::string name, std::vector<int16_t> interleaved,
                                              int channels, int frequency) {
    auto clip = std::make_unique<AudioClip>();
    detail::SetObjectType(clip.get(), &TypeOf<AudioClip>());
    clip->name = std::move(name);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->pcm_ = std::move(interleaved);
    // Cuts a trailing partial frame so that the size is a multiple of the channel count: 7 stereo
    // values become 6. The lower bound of 1 keeps a channel count of 0 from dividing by zero.
    clip->pcm_.resize(clip->pcm_.size() - clip->pcm_.size() % static_cast<size_t>(std::max(channels, 1)));
    return clip;
}

AudioClip* AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    if (!Check(Engine::instance() != nullptr, nullptr, "AudioClip::Create needs a running engine"))
        return nullptr;
    if (lengthSamples <= 0 || (channels != 1 && channels != 2) || frequency < 1000 || frequency > 192000) {
        Log::Error(
            "AudioClip::Create(\"{}\"): {} samples, {} channels at {} Hz; expected samples > 0, 1 or 2 "
            "channels, 1000..192000 Hz",
            name, lengthSamples, channels, frequency);
        return nullptr;
    }
    // The cast comes before the multiplication, so the value count is computed as size_t and not
    // as int.
    auto clip =
        FromPcm(std::move(name), std::vector<int16_t>(static_cast<size_t>(lengthSamples) * channels, 0),
                channels, frequency);
    AudioClip* raw = clip.release();
    // Owned by the asset table, which frees it when the engine ends; the key cannot clash with a file.
    Resources::Keep("<created>/AudioClip/" + std::to_string(raw->GetInstanceID()), raw);
    return raw;
}

bool AudioClip::SetData(const std::vector<float>& data, int offsetSamples) {
    // An index in values, not frames: frame 100 of a stereo clip starts at 200. A negative offset
    // is raised to 0 only to keep the cast from wrapping; the test below still rejects it.
    const size_t start = static_cast<size_t>(std::max(offsetSamples, 0)) * static_cast<size_t>(channels_);
    if (offsetSamples < 0 || start + data.size() > pcm_.size()) {
        Log::Error(
            this, "AudioClip::SetData: {} values from frame {} do not fit the clip's {} frames x {} channels",
            data.size(), offsetSamples, samples(), channels_);
        return false;
    }
    for (size_t i = 0; i < data.size(); ++i) {
        const float v = std::clamp(data[i], -1.0f, 1.0f);
        // Full scale is 32767 both ways, so -1 becomes -32767, and 0.5 gives 16383.5, which rounds
        // to 16384.
        pcm_[start + i] = static_cast<int16_t>(std::lround(v * 32767.0f));
    }
    ++version_;
    return true;
}

bool AudioClip::GetData(std::vector<float>& data, int offsetSamples) const {
    const size_t start = static_cast<size_t>(std::max(offsetSamples, 0)) * static_cast<size_t>(channels_);
    if (offsetSamples < 0 || start + data.size() > pcm_.size()) {
        Log::Error(
            this, "AudioClip::GetData: {} values from frame {} do not fit the clip's {} frames x {} channels",
            data.size(), offsetSamples, samples(), channels_);
        return false;
    }
    // The size of the caller's vector decides how much is read. A stored -32768 comes back
    // slightly below -1, since the divisor is 32767.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<float>(pcm_[start + i]) / 32767.0f;
    return true;
}

}  // namespace engine
