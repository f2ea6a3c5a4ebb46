/*
 * Forwards each debug query to the current AudioSystem; without one the answers are an empty list,
 * "silent" and 0, so callers need no check of their own.
 */
#include "engine/audio/AudioDebug.h"

#include "engine/audio/detail/AudioSystem.h"

namespace engine {

std::vector<AudioVoiceInfo> AudioDebug::Playing() {
    const AudioSystem* sys = AudioSystem::instance();
    return sys ? sys->Playing() : std::vector<AudioVoiceInfo>{};
}

std::string AudioDebug::deviceName() {
    const AudioSystem* sys = AudioSystem::instance();
    return sys ? sys->deviceName() : "silent";
}

int AudioDebug::deviceVoices() {
    const AudioSystem* sys = AudioSystem::instance();
    return sys ? sys->deviceVoices() : 0;
}

}  // namespace engine
