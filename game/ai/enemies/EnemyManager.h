#pragma once
// The scene's hostile units in shared lists, and which of them attack the player and which keep a
// distance, so that only a few close in at a time. A unit's role shows in its `enemyTactic`: attackers
// get ENGAGE, waiting units a close or medium distance.
//
// The lists are static and outlive scenes; entries of destroyed objects read as null and are skipped.
// Units leave every list when they die and when the player dies (the registry is then emptied and no
// unit takes a further decision). The run's figures (most attackers at once, kills) are kept here too,
// for the report.
#include <vector>

#include "game/ai/enemies/ENEMYTACTIC.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class EnemyActions;

class EnemyManager {
public:
    using List = std::vector<Ref<GameObject>>;

    static inline List enemyList;      ///< every registered unit, live or not
    static inline List activeEnemies;  ///< registered units whose object is active (rebuilt on demand)
    static inline List enemiesAttackingPlayer;        ///< units allowed to engage
    static inline List enemiesWaitingToAttackPlayer;  ///< units keeping a distance until a place frees up

    /// Rebuilds `activeEnemies`: every live entry of `enemyList` whose object is active, once, in list order.
    static List& getActiveEnemies();
    /// Adds a unit to `enemyList` unless it is there.
    static void Register(GameObject* g);
    /// Takes `g` off all four lists.
    static void RemoveEnemyFromList(GameObject* g);

    /// Gives a unit that starts fighting its role: attacker while places are free, else it takes the place
    /// of the attacker farthest from the player, who goes to the waiting list.
    static void SetEnemyTactics(GameObject* targetedObject);
    /// Re-sorts a unit that stood up: it waits when others wait and the attackers are full.
    static void ResetEnemyTactics(GameObject* targetedObject);
    /// A distance-keeping unit that was hit engages; the first other active unit falls back to medium
    /// distance.
    static void setAgressive(GameObject* enemy);

    /// Adds the unit to the attackers if absent and makes it engage in any case; true when it was added.
    static bool AddEnemyToAttackingList(GameObject* newTarget);
    /// True when the unit was an attacker (it no longer is).
    static bool RemoveEnemyFromAttackingList(GameObject* targetedObject);
    /// Adds the unit to the waiting list if absent; it keeps a close or medium distance (even or odd draw of
    /// 0..9).
    static void AddEnemyToWaitingList(GameObject* targetedObject);
    /// The waiting unit nearest to the player becomes an attacker; true when it was newly added.
    static bool MoveEnemyFromWaitingListToAttackList();
    /// Attackers allowed at once: the scene's wave system's `MaxAttackers`, else 3.
    static int MaxEnemyAttacking();

    /// The live entry nearest to (farthest from) the player; on equal distances the earlier entry wins;
    /// null for an empty list. The overloads with `excludedObject` skip it.
    static GameObject* NearestEnemy(const List& list, const GameObject* excludedObject = nullptr);
    static GameObject* FarthestEnemy(const List& list, const GameObject* excludedObject = nullptr);

    /// Gives every active unit the same tactic.
    static void ForceEnemyTactic(ENEMYTACTIC tactic);
    /// Stops the decisions of every active unit.
    static void DisableAllEnemyAIs();
    /// The player died: every active unit stops deciding and the registry is emptied.
    static void PlayerHasDied();
    /// Shuffles a list in place with the engine's random generator.
    static void Shuffle(List& list);

    /// The unit's distance from the player on the ground plane (0 without a player).
    static float DistanceFromPlayer(const GameObject* g);
    /// The fighting body on a unit's object (null when it has none).
    static EnemyActions* UnitOf(const GameObject* g);

    /// A unit died this run (counted for the report).
    static void CountKill() { ++_kills; }
    static int kills() { return _kills; }
    /// The most attackers at once this run.
    static int maxAttackersSeen() { return _maxAttackersSeen; }
    /// Live entries of a list.
    static int LiveCount(const List& list);
    /// Empties the lists and the run's figures (a new run).
    static void ResetRun();

private:
    static void SetTactic(GameObject* g, ENEMYTACTIC tactic);
    static void NoteAttackers();
    static inline int _kills = 0;
    static inline int _maxAttackersSeen = 0;
};

}  // namespace game
