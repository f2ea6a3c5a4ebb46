#pragma once
// What every player weapon asks of the controls and of the weapon selector: the fire inputs, the
// crosshair, the switch lock, and playing a clip on a gun's own audio source.
#include "game/core/helpers/Prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class WeaponSelector;
class PlayerShootingController;

/// Fire input ("Fire" held, or its axis above 0.1).
bool FireInput();
/// Aim input ("Aim" held, or its axis above 0.1).
bool AimInput();
/// "Fire1" held, or its axis above 0.1.
bool Fire1Input();
/// The wide fire test of the special weapons: "Fire1" or "Fire", held or axis above 0.1.
bool AnyFireInput();

/// The player's weapon selector; null outside play.
WeaponSelector* PlayerWeaponSelector();
/// The player's shooting controller; null outside play.
PlayerShootingController* PlayerShooting();
/// The player runs (in shooting mode).
bool PlayerRunning();
/// Shows the crosshair (true); false leaves it as it is.
void ShowAim(bool show);
/// Allows or forbids weapon switching.
void SetCanSwitch(bool on);

/// A copy of the resource template `name` at the given place; null, with an error naming the template and
/// `context`, when there is none.
GameObject* SpawnTemplate(const std::string& name, Vector3 position, Quaternion rotation,
                          const Object* context = nullptr);
/// A copy of the resource template `name` at the given place that does not collide with the player (it
/// leaves from the player's hands); null, with an error naming the template, when there is none.
GameObject* SpawnFromPlayer(const std::string& name, Vector3 position, Quaternion rotation);

/// Sets the source's clip and plays it (looping off, volume 1); nothing without a source.
void PlayClip(AudioSource* source, AudioClip* clip);
/// Plays the clip once on the source over what plays.
void PlayOnce(AudioSource* source, AudioClip* clip);
/// The source is playing.
bool IsPlaying(const AudioSource* source);

}  // namespace game
