/*
 * Adds the listener to the AudioSystem when enabled and removes it when disabled; both hooks do
 * nothing while no system exists.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/detail/AudioSystem.h"
#include "engine/core/Reflect.h"

namespace engine {

namespace {
const Registrar registrar([] { Class<AudioListener, Behaviour>("AudioListener"); });
}  // namespace

void AudioListener::OnEnable() {
    if (AudioSystem* sys = AudioSystem::instance()) sys->AddListener(this);
}

void AudioListener::OnDisable() {
    if (AudioSystem* sys = AudioSystem::instance()) sys->RemoveListener(this);
}

}  // namespace engine
