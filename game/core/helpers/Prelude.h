#pragma once
// What every game source starts with: the engine's common headers, and the engine's names brought into
// namespace game once, here, so game code reads `GameObject`, `Time`, `Vector3` without a prefix.
// Reflect.h (component registration) stays out: include it in .cpp files only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/PersistentEvent.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {
using namespace engine;
}  // namespace game
