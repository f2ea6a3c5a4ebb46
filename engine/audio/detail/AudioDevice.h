#pragma once
// Engine-private: the output the audio system drives. The system keeps every voice's time itself (the
// same with or without a device); a device only makes the sound. OpenAL Soft is the one implementation.
#include <memory>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

class AudioClip;

/// What a device voice is told each frame.
struct DeviceVoiceParams {
    float gain = 1.0f;   ///< linear, attenuation and mixer included
    float pitch = 1.0f;  ///< > 0
    /// Where the sound comes from, in the listener's frame (x right, y up, z forward); length 1 or 0
    /// (0: centred, a 2D sound).
    Vector3 direction;
    bool loop = false;
    bool paused = false;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::string name() const = 0;
    /// Starts `clip` at `seconds` into it; the slot, or -1 when every device voice is busy.
    virtual int Play(const AudioClip& clip, double seconds, const DeviceVoiceParams& p) = 0;
    virtual void Update(int slot, const DeviceVoiceParams& p) = 0;
    virtual void Seek(int slot, double seconds) = 0;
    /// Frees the slot.
    virtual void Stop(int slot) = 0;
    /// The clip is going away: drop its samples (its voices have been stopped).
    virtual void ForgetClip(const AudioClip& clip) = 0;
    virtual int busyVoices() const = 0;
    /// How many voices the device can play at once.
    virtual int capacity() const = 0;
};

/// Opens the default output with OpenAL Soft; null with `whyNot` set when no device opens.
std::unique_ptr<AudioDevice> OpenOpenAlDevice(std::string& whyNot);

}  // namespace engine
