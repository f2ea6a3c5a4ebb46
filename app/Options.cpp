#include "app/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace app {

namespace {
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

/// A number of seconds in `lo`..`hi`; NaN and infinities are refused by name (the comparisons alone would
/// let NaN through).
CLI::Validator Seconds(double lo, double hi, bool loOpen) {
    return CLI::Validator(
        [lo, hi, loOpen](std::string& text) -> std::string {
            double v = 0.0;
            try {
                size_t used = 0;
                v = std::stod(text, &used);
                if (used != text.size()) return "\"" + text + "\" is not a number of seconds";
            } catch (const std::exception&) {
                return "\"" + text + "\" is not a number of seconds";
            }
            if (!std::isfinite(v)) return "\"" + text + "\" is not a finite number of seconds";
            if ((loOpen ? v <= lo : v < lo) || v > hi)
                return fmt::format("{} is outside {}{}..{} seconds", text, loOpen ? "above " : "", lo, hi);
            return {};
        },
        fmt::format("SECONDS in {}..{}", lo, hi));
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
    cli.footer(
        "Environment:\n"
        "  OPENCITY_ASSETS=DIR  play from another asset folder (a copy of assets/ with its scenes, "
        "resources,\n"
        "                       ProjectSettings.json and InputBindings.json); default: the built-in assets/");
    cli.add_flag("--headless", o.headless, "Run without a window or sound, on a fixed clock");
    auto* seconds =
        cli.add_option("--seconds", o.seconds, "Seconds of game time to run (default: until the game quits)")
            ->check(Seconds(0.0, kMaxRunSeconds, false));
    auto* frames = cli.add_option("--frames", o.frames, "Frames to run (instead of --seconds)")
                       ->check(CLI::NonNegativeNumber);
    seconds->excludes(frames);
    cli.add_option("--dt", o.dt, "Seconds per frame in a headless run (default 1/60)")
        ->check(Seconds(kMinFrameSeconds, kMaxFrameSeconds, false));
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
        ->check(Seconds(0.0, kMaxRunSeconds, false));
    cli.add_flag("--demo", o.demo,
                 "Play the demo scene (20 seconds unless --seconds or --frames says otherwise)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int status = cli.exit(e);
        return status == 0 ? 0 : 1;
    }
    // A headless run counts its frames in an int; a length and step that need more would end at once.
    if (o.seconds > 0.0f && static_cast<double>(o.seconds) / o.dt > static_cast<double>(INT32_MAX)) {
        std::fprintf(stderr, "game: --seconds %g at --dt %g needs more than %d frames\n",
                     static_cast<double>(o.seconds), static_cast<double>(o.dt), INT32_MAX);
        return 1;
    }
    return std::nullopt;
}

}  // namespace app
