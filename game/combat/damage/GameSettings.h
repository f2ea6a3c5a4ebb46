#pragma once
// The game's starting settings, the data asset "GameSettings". The audio manager takes MusicVolume and
// SFXVolume as its starting volumes when it wakes; the other fields are read by nothing.
#include "engine/core/ScriptableObject.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class GameSettings : public ScriptableObject {
public:
    static constexpr const char* kResourceName = "GameSettings";

    float timeScale = 1.0f;       ///< not read
    int framerate = 60;           ///< frames per second; not read
    bool showFPSCounter = false;  ///< not read
    float MusicVolume = 0.7f;     ///< 0..1, starting music volume
    float SFXVolume = 0.9f;       ///< 0..1, starting sound-effect volume

    /// The loaded asset, or null (logged by the loader) when it is missing.
    static GameSettings* Load();
    void OnLoaded() override;
};

}  // namespace game
