#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

namespace app {

namespace {
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}
}  // namespace

bool HasDisplay() { return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY"); }

std::string DefaultDataDir() {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / "open-city").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "open-city").string();
    return (fs::current_path() / "open-city-data").string();
}

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
    CLI::App cli{
        "Open City. With a display it opens a window; without one, or with --headless, it runs on a "
        "fixed clock with no window and no sound."};
    cli.name("game");
    cli.add_flag("--headless", o.headless, "Run without a window or sound, on a fixed clock");
    auto* seconds =
        cli.add_option("--seconds", o.seconds, "Seconds of game time to run (default: until the game quits)")
            ->check(CLI::NonNegativeNumber);
    auto* frames = cli.add_option("--frames", o.frames, "Frames to run (instead of --seconds)")
                       ->check(CLI::NonNegativeNumber);
    seconds->excludes(frames);
    cli.add_option("--dt", o.dt, "Seconds per frame in a headless run (default 1/60)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", o.dataDir, "Folder for saves and logs (default ~/.local/share/open-city)");
    cli.add_option("--scene", o.scene, "Scene to start in (default: the game's first scene)");
    cli.add_option("--input", o.inputFile,
                   "Scripted input: a JSON array of timed presses, axes, keys, clicks and text");
    cli.add_option("--report", o.reportFile, "Write the end state as JSON to this file");
    cli.add_option("--seed", o.seed, "Seed of the run's random numbers (default 1)");
    cli.add_option("--memory-mb", o.memoryMb, "Device memory to report, in MB (default: the machine's)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--log-level", o.logLevel,
                   "Least severe log lines shown: debug, info, warning, error or off")
        ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
    cli.add_flag("--dev", o.dev, "Developer mode: developer panels, cheats, verbose gated logging");
    cli.add_flag("--offline", o.offline, "Make the network unreachable");
    cli.add_option("--screenshot", o.screenshot, "Save a PNG of a rendered frame to this file");
    cli.add_option("--screenshot-at", o.screenshotAt,
                   "When to take the screenshot, in seconds (default: the end of the run)")
        ->check(CLI::NonNegativeNumber);
    cli.add_flag("--demo", o.demo,
                 "Play the demo scene (20 seconds unless --seconds or --frames says otherwise)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int status = cli.exit(e);
        return status == 0 ? 0 : 1;
    }
    return std::nullopt;
}

}  // namespace app
