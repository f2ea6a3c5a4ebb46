#pragma once
// The player's wanted level as stars (0..maximumStars). Kills raise it; quiet time lets it fall one star at
// a time. The star count picks how many police cars and police men may chase at once, how many further
// kills the next star needs, and which police templates the spawner draws from. The HUD's wanted stars read
// the count; the spawner asks `CheckToRemoveStar` at a fixed interval while stars are up.
#include "game/core/helpers/Singleton.h"

namespace game {

/// The chase limits of one star count.
struct PoliceCountDataWRTStars {
    int maxPoliceVehiclesToChase = 0;
    int maxPoliceMenToChase = 0;
    int nextKillCountToAddStar = 3;
};

/// The police templates of one star count (resource names).
struct StarsLevel {
    std::string Name;                       ///< a label
    std::vector<std::string> assetPrefabs;  ///< resource names of the templates
};

/// Empty marker of the HUD's star strip.
class PoliceChaseStar : public Behaviour {};

class PoliceChaseController : public Singleton<PoliceChaseController> {
public:
    float distanceToStartChase = 30.0f;  ///< metres: a police car this near counts as chasing; default 30
    int maximumStars = 5;
    int currentStars = 0;
    int totalKills = 0;
    int sessionKills = 0;  ///< kills not yet turned into stars; never negative
    int nextKillCountToAddStar = 3;
    float waitTimeToRemoveStar = 60.0f;  ///< seconds without a kill or a change before a star falls
    float lastTimeStarsChanged = 0.0f;
    float lastKillTime = 0.0f;
    std::vector<PoliceCountDataWRTStars> policeCountDataWRTStarsList;  ///< indexed by star count
    int maxPoliceVehiclesToChase = 0;
    int maxPoliceMenToChase = 0;
    int policeVehiclesChasing = 0;
    int policeMenChasing = 0;
    int policeVehiclesChasingKilled = 0;
    int policeMenChasingKilled = 0;
    std::vector<Ref<GameObject>> policeVehiclesInstancedList;
    std::vector<Ref<GameObject>> policeMenInstancedList;
    std::vector<StarsLevel> policeVehiclesPrefabs;  ///< indexed by star count
    std::vector<StarsLevel> policeMenPrefabs;       ///< indexed by star count

    /// The player killed an AI character or destroyed a vehicle worth `killsCount` kills.
    void OnKillCallBack(int killsCount);
    void AddToStar();
    void RemoveStar();
    /// Drops a star when neither a kill nor a change happened within `waitTimeToRemoveStar`.
    void CheckToRemoveStar();
    /// Copies the limits of the current star count's table entry (kept when there is none).
    void UpdateMaxChaseValues();
    /// The HUD's star image shows currentStars / maximumStars.
    void UpdateStarsImage();
    /// Clears the chase: stars to 0, police cars back to traffic, police men wander.
    void PlayerAvadedFromPolice();
    /// The templates of the current star count; empty when the list has no entry for it.
    const std::vector<std::string>& currentLevelPoliceVehiclesPrefabs() const;
    const std::vector<std::string>& currentLevelPoliceMenPrefabs() const;
    /// A police man of the chase died: one fewer chasing, one more taken out of this wave.
    void OnPoliceManDown(GameObject* man);
    /// A police car of the chase was destroyed.
    void OnPoliceVehicleDown(GameObject* car);
    void ValidatePoliceVehicleListData();
    void ValidatePoliceMenListData();
    std::string sirenClip = "Audio/Siren";  ///< looped on every chasing police car
    float sirenVolume = 0.7f;

    /// Switches the chasing car's siren on (made on first use) or off.
    void Siren(GameObject* car, bool on) const;
    /// Police cars and men alive in the chase now.
    int PoliceChasingNow() const;

    /// The radio that plays while the player is wanted: the audio manager's song channel loops this clip
    /// from the first star on (resumed where it stopped at later chases) and is paused when the last star
    /// falls.
    std::string policeRadioClip = "Audio/Music_Gameplay";
    void ResumePoliceRadio();
    void PausePoliceRadio();
    /// The song channel plays now.
    static bool policeRadioPlaying();

    /// The run's figures (static: they outlive scenes): the most stars and the most police chasing at once.
    static int maxStarsSeen();
    static int maxPoliceChasingSeen();
    static void ResetRun();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static const std::vector<std::string>& TemplatesAt(const std::vector<StarsLevel>& levels, int stars);
};

}  // namespace game
