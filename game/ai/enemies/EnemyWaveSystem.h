#pragma once
// An arena's enemies held back and released in waves. The first wave is active from the start; each later
// wave waits inactive until the player walks through the area of the wave just cleared. A wave is cleared
// when its last enemy has died; a wave with no enemies counts as cleared as soon as it is reached, and a
// death outside the wave being fought never advances it, so the arena cannot stall. The wave system also
// sets how many enemies may attack the player at once.
#include <vector>

#include "game/ai/enemies/EnemyWave.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class EnemyWaveSystem : public Behaviour {
public:
    int MaxAttackers = 3;               ///< attackers allowed at once; default 3
    std::vector<EnemyWave> EnemyWaves;  ///< the waves in order
    int currentWave = 0;                ///< the wave being fought; one past the last when all are cleared

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    /// Activates every enemy of the current wave (the first time it counts as released).
    void StartWave();
    /// Arms the cleared wave's area with a trigger that releases the current wave, and shows the current
    /// wave's area.
    void UpdateAreas();
    /// A unit died: it leaves the wave it belongs to; when the current wave is then empty the waves move on.
    void OnUnitDestroyed(GameObject* g);
    /// Every wave is cleared.
    bool allWavesCompleted() const { return currentWave >= static_cast<int>(EnemyWaves.size()); }

    /// Waves released this run, over every wave system (for the report).
    static int wavesReleased() { return _wavesReleased; }
    static void ResetRun() { _wavesReleased = 0; }

private:
    void AdvanceOverClearedWaves();
    Coroutine CompletionRoutine();
    ListenerId _listener = 0;
    int _releasedUpTo = -1;  ///< highest wave index released so far
    static inline int _wavesReleased = 0;
};

}  // namespace game
