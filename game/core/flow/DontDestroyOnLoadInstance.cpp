/*
 * Marks its own game object in Awake to outlive scene changes, along with its children.
 */
#include "game/core/flow/DontDestroyOnLoadInstance.h"

#include "engine/core/Reflect.h"

namespace game {

void DontDestroyOnLoadInstance::Awake() { Object::DontDestroyOnLoad(gameObject()); }

static Registrar reg([] { Class<DontDestroyOnLoadInstance, Behaviour>("DontDestroyOnLoadInstance"); });

}  // namespace game
