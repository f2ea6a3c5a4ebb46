#pragma once
// What the audio system is playing, for tests, reports and debug panels.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class AudioSource;
class GameObject;

/// One sounding voice: a source's clip or one of its one-shots.
struct AudioVoiceInfo {
    std::string clip;               ///< the clip's name
    AudioSource* source = nullptr;  ///< valid for the duration of the call that returned it
    GameObject* gameObject = nullptr;
    Vector3 position;  ///< the source's world position
    /// What the device is given: mute ? 0 : volume x one-shot scale x mixer group gain
    /// x 3D attenuation (blended by spatialBlend) x AudioListener::volume.
    float gain = 0.0f;
    float pitch = 1.0f;
    float time = 0.0f;  ///< seconds into the clip
    bool oneShot = false;
    bool loop = false;
};

class AudioDebug {
public:
    /// Every voice that is sounding now (started, not waiting on PlayDelayed, not paused), in start order.
    static std::vector<AudioVoiceInfo> Playing();
    /// "silent" without a device (headless runs, no sound card), else the OpenAL device's name.
    static std::string deviceName();
    /// Voices that currently hold a device voice (0 on the silent device).
    static int deviceVoices();
};

}  // namespace engine
