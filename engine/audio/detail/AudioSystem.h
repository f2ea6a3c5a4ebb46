#pragma once
// Engine-private: the voices of every playing source, their clocks, gains and 3D positions, and the
// device (if one opened). Owned by the audio engine module; sources and listeners reach it through
// instance(). Voices are kept in start order; work per frame is one pass over them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDebug.h"
#include "engine/audio/detail/AudioDevice.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;

struct AudioVoice {
    uint64_t id = 0;
    Ref<AudioClip> clip;
    AudioSource* source = nullptr;  ///< its voices go before the source does
    bool oneShot = false;
    float volumeScale = 1.0f;
    double time = 0.0;    ///< seconds into the clip
    double delay = 0.0;   ///< real seconds left before it starts (PlayDelayed)
    bool paused = false;  ///< by AudioSource::Pause
    bool ended = false;
    int slot = -1;  ///< device voice; -1 when none (silent device, or all device voices busy)
};

class AudioSystem {
public:
    /// `openDevice`: try OpenAL (never in headless runs); silent when it does not open.
    explicit AudioSystem(bool openDevice);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The running engine's system; null when none.
    static AudioSystem* instance();

    // ---- voices ----
    uint64_t Start(AudioSource* source, AudioClip* clip, bool oneShot, float volumeScale, double startSeconds,
                   double delaySeconds);
    AudioVoice* Find(uint64_t id);
    const AudioVoice* Find(uint64_t id) const;
    void Stop(uint64_t id);
    /// Every voice of the source.
    void StopAll(const AudioSource* source);
    void SetPaused(const AudioSource* source, bool paused);
    /// Any voice of the source started or waiting on PlayDelayed, and not paused.
    bool AnySounding(const AudioSource* source) const;
    void Seek(uint64_t id, double seconds);
    void ClipDestroyed(const AudioClip* clip);

    // ---- listeners ----
    void AddListener(AudioListener* l);
    void RemoveListener(AudioListener* l);

    // ---- per frame ----
    /// Moves every clock on by `seconds` of real time and ends finished voices (start of frame).
    void Advance(double seconds);
    /// Gains and positions from the sources and the listener, handed to the device (after LateUpdate).
    void Sync();

    std::vector<AudioVoiceInfo> Playing() const;
    std::string deviceName() const;
    int deviceVoices() const { return device_ ? device_->busyVoices() : 0; }

    /// The gain a voice is heard at (see AudioVoiceInfo::gain) with the source and the ears there.
    float EffectiveGain(const AudioVoice& v, Vector3 sourcePosition, Vector3 earPosition) const;
    /// 3D attenuation of `source` at `distance` metres, 0..1.
    static float Attenuation(const AudioSource& source, float distance);

private:
    std::vector<AudioVoice> voices_;
    std::vector<AudioListener*> listeners_;
    std::unique_ptr<AudioDevice> device_;
    uint64_t nextId_ = 1;

    bool Held(const AudioVoice& v) const;
    void End(AudioVoice& v);
    void Sweep();  ///< drops ended voices (never while iterating them)
    void Ears(Vector3& position, Quaternion& rotation) const;
    DeviceVoiceParams Params(const AudioVoice& v, Vector3 earPos, Quaternion earRotInverse) const;
};

}  // namespace engine
