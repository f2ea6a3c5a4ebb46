#pragma once
// The loaded level's task runner. For now only the two facts other code reads of it: whether the level is
// a generic (open-world) one, and which of its tasks is running; the tasks themselves come with the
// missions.
#include "game/core/helpers/Prelude.h"

namespace game {

class LevelController : public Behaviour {
public:
    bool isGenericLevel = true;  ///< false: a story level (its progress goes to analytics)
    int currentTaskIndex = 0;    ///< the running task, from 0
};

}  // namespace game
