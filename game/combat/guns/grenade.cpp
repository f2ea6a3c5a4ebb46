#include "game/combat/guns/grenade.h"

#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"

namespace game {

void grenade::Start() { StartCoroutine(Fuse()); }

Coroutine grenade::Fuse() {
    co_await WaitForSeconds(waitTime);
    if (auto* original = Resources::Load<GameObject>(explosion))
        Object::Instantiate(original, transform()->position(), transform()->rotation());
    else
        Log::Error(this, "no explosion template \"{}\" in resources", explosion);
    Object::Destroy(gameObject());
}

static Registrar reg([] {
    Class<grenade, Behaviour>("grenade")
        .Field("explosion", &grenade::explosion)
        .Field("waitTime", &grenade::waitTime);
});

}  // namespace game
