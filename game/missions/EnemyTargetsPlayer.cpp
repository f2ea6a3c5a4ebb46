/*
 * On each enable, gives the enemy's brain the current player as its target, taken from the objects
 * container or else found by tag.
 */
#include "game/missions/EnemyTargetsPlayer.h"

#include "engine/core/Reflect.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/core/state/GameObjectsContainer.h"

namespace game {

void EnemyTargetsPlayer::OnEnable() {
    if (!enemy) enemy = GetComponent<EnemyAI>();
    EnemyAI* brain = enemy.get();
    if (!Check(brain != nullptr, this, "EnemyTargetsPlayer: no enemy to point at the player")) return;
    auto* objects = GameObjectsContainer::Instance();
    CurrentPlayerStruct* current = objects ? objects->CurrentPlayer() : nullptr;
    Transform* player = current ? current->PlayerTransform() : nullptr;
    // The tag search is used when the container, its current player or that player's transform is
    // missing. If it finds nothing either, the brain keeps the target it had.
    GameObject* target = player ? player->gameObject() : GameObject::FindWithTag("Player");
    if (target) brain->target = target;
}

static Registrar reg([] {
    Class<EnemyTargetsPlayer, Behaviour>("EnemyTargetsPlayer").Field("enemy", &EnemyTargetsPlayer::enemy);
});

}  // namespace game
