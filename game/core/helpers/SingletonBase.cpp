#include "game/core/helpers/SingletonBase.h"

#include "engine/core/Reflect.h"

namespace game {

void SingletonBase::KeepAcrossScenesWhenAsked() {
    if (!dontDestroyOnLoad) return;
    // Only root objects can survive loads; a manager placed under an organising parent leaves it.
    transform()->SetParent(nullptr, true);
    Object::DontDestroyOnLoad(gameObject());
}

static Registrar reg([] {
    Class<SingletonBase, Behaviour>("SingletonBase")
        .Field("dontDestroyOnLoad", &SingletonBase::dontDestroyOnLoad);
});

}  // namespace game
