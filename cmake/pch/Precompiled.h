#pragma once
// Headers nearly every file of the engine, the game and the tests includes, parsed once per build instead
// of once per file when the build is configured with -DOPENCITY_PCH=ON (see cmake/OpenCity.cmake). Only
// what changes rarely belongs here: any edit to these headers rebuilds everything that uses them.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
