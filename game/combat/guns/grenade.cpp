/*
 * Waits out the fuse in a coroutine, then places the explosion before removing the grenade, since
 * the blast takes its position and rotation from the grenade's transform.
 */
#include "game/combat/guns/grenade.h"

#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "game/combat/guns/GunControls.h"

namespace game {

void grenade::Start() { StartCoroutine(Fuse()); }

Coroutine grenade::Fuse() {
    co_await WaitForSeconds(waitTime);
    SpawnTemplate(explosion, transform()->position(), transform()->rotation(), this);
    Object::Destroy(gameObject());
}

static Registrar reg([] {
    Class<grenade, Behaviour>("grenade")
        .Field("explosion", &grenade::explosion)
        .Field("waitTime", &grenade::waitTime);
});

}  // namespace game
