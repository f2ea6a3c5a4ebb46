/*
 * Sorts the registered hostile units into attackers and waiters through static lists shared by
 * every caller. A unit that starts fighting enters through SetEnemyTactics, and one that has stood
 * up again goes through ResetEnemyTactics; both rebuild the active list first and then move units
 * between the two role lists. The helpers that add a unit to a role list also write its tactic, so
 * list and behaviour change together. Distances to the player decide who gives up a place and who
 * is promoted. Units must be registered and active before they can be given a role here.
 */
#include "game/ai/enemies/EnemyManager.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/ai/enemies/EnemyWaveSystem.h"
#include "game/core/state/AICharacterScriptsContainer.h"

namespace game {

namespace {

constexpr int kDefaultMaxAttackers = 3;

bool Contains(const EnemyManager::List& list, const GameObject* g) {
    return std::any_of(list.begin(), list.end(), [g](const Ref<GameObject>& e) { return e.get() == g; });
}

bool Remove(EnemyManager::List& list, const GameObject* g) {
    auto it =
        std::remove_if(list.begin(), list.end(), [g](const Ref<GameObject>& e) { return e.get() == g; });
    // The result has to be read before the erase, which invalidates the iterator. Every entry
    // equal to g goes, so duplicates cannot survive a removal.
    const bool found = it != list.end();
    list.erase(it, list.end());
    return found;
}

// Entries of destroyed objects go too, so the counts the roles are decided on are the live ones.
void DropDestroyed(EnemyManager::List& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<GameObject>& e) { return !e; }),
               list.end());
}

template <class Better>
GameObject* Pick(const EnemyManager::List& list, const GameObject* excluded, Better better) {
    GameObject* best = nullptr;
    float bestDistance = 0.0f;
    for (const Ref<GameObject>& e : list) {
        GameObject* g = e.get();
        if (!g || g == excluded) continue;
        const float d = EnemyManager::DistanceFromPlayer(g);
        // The first usable entry is taken whatever its distance, so bestDistance needs no
        // sentinel. The callers pass strict comparisons, which keep the earlier entry on a tie;
        // without a player all distances are 0 and the first usable entry wins.
        if (!best || better(d, bestDistance)) {
            best = g;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

EnemyActions* EnemyManager::UnitOf(const GameObject* g) {
    if (!g) return nullptr;
    // The hub's reference is preferred, and the component on the object itself is the fallback
    // when there is no hub or its reference is empty.
    if (const auto* hub = g->GetComponent<AICharacterScriptsContainer>(); hub && hub->enemyAI)
        return hub->enemyAI.get();
    return g->GetComponent<EnemyActions>();
}

float EnemyManager::DistanceFromPlayer(const GameObject* g) {
    const GameObject* player = GameObject::FindWithTag("Player");
    if (!g || !player) return 0.0f;
    Vector3 d = g->transform()->position() - player->transform()->position();
    // Height is dropped before measuring: a unit 3 m and 4 m away on the ground axes and 10 m
    // higher up counts as 5 m away.
    d.y = 0.0f;
    return d.magnitude();
}

EnemyManager::List& EnemyManager::getActiveEnemies() {
    // The shared list is refilled in place, so a reference kept from an earlier call sees the new
    // contents, and a loop over it must not call this again.
    activeEnemies.clear();
    for (const Ref<GameObject>& e : enemyList)
        if (e && e->activeInHierarchy() && !Contains(activeEnemies, e.get())) activeEnemies.push_back(e);
    return activeEnemies;
}

void EnemyManager::Register(GameObject* g) {
    if (g && !Contains(enemyList, g)) enemyList.push_back(g);
}

void EnemyManager::RemoveEnemyFromList(GameObject* g) {
    Remove(enemyList, g);
    Remove(activeEnemies, g);
    Remove(enemiesAttackingPlayer, g);
    Remove(enemiesWaitingToAttackPlayer, g);
}

void EnemyManager::SetTactic(GameObject* g, ENEMYTACTIC tactic) {
    if (EnemyActions* unit = UnitOf(g)) unit->enemyTactic = tactic;
}

void EnemyManager::NoteAttackers() {
    // Keeps a high-water mark: it rises with the live attackers and falls back only in ResetRun.
    _maxAttackersSeen = std::max(_maxAttackersSeen, LiveCount(enemiesAttackingPlayer));
}

int EnemyManager::LiveCount(const List& list) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const Ref<GameObject>& e) { return bool(e); }));
}

void EnemyManager::SetEnemyTactics(GameObject* u) {
    getActiveEnemies();
    if (!u || !Contains(activeEnemies, u)) return;
    DropDestroyed(enemiesAttackingPlayer);
    // A unit already attacking keeps its place rather than pushing another attacker out.
    if (Contains(enemiesAttackingPlayer, u)) {
        AddEnemyToAttackingList(u);
        return;
    }
    const int cap = MaxEnemyAttacking();
    if (LiveCount(enemiesAttackingPlayer) < cap) {
        Remove(enemiesWaitingToAttackPlayer, u);
        AddEnemyToAttackingList(u);
        return;
    }
    // All places are taken, so one attacker must leave. With a cap of 3 and attackers at 2, 5 and
    // 9 m, the one at 9 m goes to the waiting list; the newcomer's own distance is not compared,
    // so it gets the place even from 12 m.
    GameObject* farthest = FarthestEnemy(enemiesAttackingPlayer, u);
    if (!farthest) {
        // No attacker to swap with (a cap of 0): the unit waits.
        AddEnemyToWaitingList(u);
        return;
    }
    RemoveEnemyFromAttackingList(farthest);
    Remove(enemiesWaitingToAttackPlayer, u);
    AddEnemyToAttackingList(u);
    AddEnemyToWaitingList(farthest);
}

void EnemyManager::ResetEnemyTactics(GameObject* u) {
    getActiveEnemies();
    if (activeEnemies.empty() || !u) return;
    DropDestroyed(enemiesAttackingPlayer);
    DropDestroyed(enemiesWaitingToAttackPlayer);
    // Counted before u leaves the attackers, because the test further down needs to know whether
    // the places were full with u among them.
    const int attackers = LiveCount(enemiesAttackingPlayer);
    if (!Contains(activeEnemies, u)) {
        Remove(enemiesWaitingToAttackPlayer, u);
        Remove(enemiesAttackingPlayer, u);
        return;
    }
    if (enemiesWaitingToAttackPlayer.empty()) {
        AddEnemyToAttackingList(u);
        return;
    }
    // Someone is waiting: the unit that stood up goes to the back. It leaves the attackers, so it is
    // never counted as one while keeping its distance.
    RemoveEnemyFromAttackingList(u);
    // With a cap of 3 and u as one of three attackers, the count is 3, u leaves, the nearest
    // waiter takes the place and u waits. Below the cap nobody is promoted here. u joins the
    // waiters only afterwards, so that it is not added just in time to be picked again.
    if (attackers >= MaxEnemyAttacking()) MoveEnemyFromWaitingListToAttackList();
    AddEnemyToWaitingList(u);
}

void EnemyManager::setAgressive(GameObject* u) {
    if (!u) return;
    SetTactic(u, ENEMYTACTIC::ENGAGE);
    // Works on the active list as last built, without refreshing it. Only the tactics change;
    // membership of the attacking and waiting lists stays as it was.
    for (const Ref<GameObject>& e : activeEnemies) {
        if (e && e.get() != u) {
            SetTactic(e.get(), ENEMYTACTIC::KEEPMEDIUMDISTANCE);
            break;
        }
    }
}

bool EnemyManager::AddEnemyToAttackingList(GameObject* g) {
    if (!g) return false;
    const bool added = !Contains(enemiesAttackingPlayer, g);
    if (added) enemiesAttackingPlayer.push_back(g);
    SetTactic(g, ENEMYTACTIC::ENGAGE);
    NoteAttackers();
    return added;
}

bool EnemyManager::RemoveEnemyFromAttackingList(GameObject* g) { return Remove(enemiesAttackingPlayer, g); }

void EnemyManager::AddEnemyToWaitingList(GameObject* g) {
    if (!g) return;
    if (!Contains(enemiesWaitingToAttackPlayer, g)) enemiesWaitingToAttackPlayer.push_back(g);
    SetTactic(
        g, Random::Range(0, 10) % 2 == 0 ? ENEMYTACTIC::KEEPCLOSEDISTANCE : ENEMYTACTIC::KEEPMEDIUMDISTANCE);
}

bool EnemyManager::MoveEnemyFromWaitingListToAttackList() {
    GameObject* nearest = NearestEnemy(enemiesWaitingToAttackPlayer);
    if (!nearest) return false;
    // Joining the attackers sets ENGAGE, which replaces the distance-keeping tactic given while
    // waiting.
    const bool added = AddEnemyToAttackingList(nearest);
    Remove(enemiesWaitingToAttackPlayer, nearest);
    return added;
}

int EnemyManager::MaxEnemyAttacking() {
    // A negative setting counts as 0. With a cap of 0, SetEnemyTactics finds neither a free place
    // nor an attacker to swap, and the unit waits.
    if (const auto* waves = FindObjectOfType<EnemyWaveSystem>()) return std::max(0, waves->MaxAttackers);
    return kDefaultMaxAttackers;
}

GameObject* EnemyManager::NearestEnemy(const List& list, const GameObject* excludedObject) {
    return Pick(list, excludedObject, [](float d, float best) { return d < best; });
}

GameObject* EnemyManager::FarthestEnemy(const List& list, const GameObject* excludedObject) {
    return Pick(list, excludedObject, [](float d, float best) { return d > best; });
}

void EnemyManager::ForceEnemyTactic(ENEMYTACTIC tactic) {
    for (const Ref<GameObject>& e : getActiveEnemies()) SetTactic(e.get(), tactic);
}

void EnemyManager::DisableAllEnemyAIs() {
    for (const Ref<GameObject>& e : getActiveEnemies())
        if (auto* brain = dynamic_cast<EnemyAI*>(UnitOf(e.get()))) brain->enableAI = false;
}

void EnemyManager::PlayerHasDied() {
    // Must come before the lists are cleared: it finds the units through enemyList and would reach
    // none afterwards.
    DisableAllEnemyAIs();
    // The roles go with the registry: nobody attacks or waits for a player who is gone.
    enemyList.clear();
    activeEnemies.clear();
    enemiesAttackingPlayer.clear();
    enemiesWaitingToAttackPlayer.clear();
}

void EnemyManager::Shuffle(List& list) {
    // Walks from the back, swapping each entry with one at or before it. Four entries take three
    // swaps (i = 3, 2, 1); an empty or single-entry list is left alone.
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i)
        std::swap(list[i], list[Random::Range(0, i + 1)]);
}

// Unlike PlayerHasDied, this also zeroes the figures and leaves the units' own decision flags
// untouched.
void EnemyManager::ResetRun() {
    enemyList.clear();
    activeEnemies.clear();
    enemiesAttackingPlayer.clear();
    enemiesWaitingToAttackPlayer.clear();
    _kills = 0;
    _maxAttackersSeen = 0;
}

}  // namespace game
