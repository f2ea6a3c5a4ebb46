#pragma once
#include <string>

#include "engine/core/Event.h"

namespace engine {

class Application {
public:
    static void Quit();
    static bool quitRequested();
    static bool isPlaying();
    /// True in developer mode (`--dev`): the gated logger treats the build as the editor.
    static bool isEditor();
    static bool isHeadless();
    /// The player's data folder (saves, logs, analytics).
    static const std::string& persistentDataPath();
    static const std::string& assetsPath();
    static std::string version();
    /// Frames per second the window loop aims at; -1 for as fast as vsync allows.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool runInBackground;
    /// Reachability as the network layer sees it; false with --offline.
    static bool internetReachable();
    /// The app lost (true) or regained (false) the player's attention: the window's focus.
    static Event<bool>& onPause();
    /// Raises onPause when the state changes (the window loop; tests).
    static void SetPaused(bool paused);
};

}  // namespace engine
