/*
 * Plays the shot each time the object is enabled, at its position at that moment, and destroys the
 * object on a collision, whatever it hit.
 */
#include "game/core/behaviours/BulletInCutScene.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collision.h"
#include "game/ai/audio/GlobalAudioPlayer.h"

namespace game {

void BulletInCutScene::OnEnable() {
    GlobalAudioPlayer::PlaySFXAtPosition("GunShot", transform()->position());
}

void BulletInCutScene::OnCollisionEnter(const Collision&) { Object::Destroy(gameObject()); }

static Registrar reg([] { Class<BulletInCutScene, Behaviour>("BulletInCutScene"); });

}  // namespace game
