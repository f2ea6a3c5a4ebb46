#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

/// The longest run --seconds (and --screenshot-at) may ask for: a million seconds, about eleven days.
constexpr double kMaxRunSeconds = 1e6;
/// The frame time --dt may ask for: one frame of a 10 kHz clock up to one second.
constexpr double kMinFrameSeconds = 1e-4, kMaxFrameSeconds = 1.0;

struct Options {
    bool headless = false;          ///< --headless (also when there is no display)
    float seconds = -1.0f;          ///< --seconds; below 0: not given
    int frames = -1;                ///< --frames; below 0: not given
    float dt = 1.0f / 60.0f;        ///< --dt, seconds per frame of a headless run
    std::string dataDir;            ///< --data-dir; empty: DefaultDataDir()
    std::string scene;              ///< --scene; empty: the game's first scene
    std::string inputFile;          ///< --input, scripted input (JSON)
    std::string reportFile;         ///< --report, end-state JSON
    uint64_t seed = 1;              ///< --seed
    int memoryMb = 0;               ///< --memory-mb; 0: the machine's
    std::string logLevel = "info";  ///< --log-level
    bool logLevelGiven = false;     ///< --log-level was on the command line
    bool dev = false;               ///< --dev
    bool offline = false;           ///< --offline
    std::string screenshot;         ///< --screenshot, PNG path
    float screenshotAt = -1.0f;     ///< --screenshot-at, seconds; below 0: at the end of a timed run
    bool demo = false;              ///< --demo
};

/// Reads the command line into `out`. Returns the exit status when the program should stop at once
/// (0 after --help, 1 for a bad command line, with the message printed), nothing otherwise.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

/// True when a window can open: DISPLAY or WAYLAND_DISPLAY is set.
bool HasDisplay();

/// $XDG_DATA_HOME/open-city, else ~/.local/share/open-city.
std::string DefaultDataDir();

}  // namespace app
