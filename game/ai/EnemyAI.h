#pragma once
// A brawler enemy's decisions (whom to attack, when to wait); the enemy's actions are its base.
// For now only the type; the decisions come with the AI.
#include "game/ai/EnemyActions.h"

namespace game {

class EnemyAI : public EnemyActions {};

}  // namespace game
