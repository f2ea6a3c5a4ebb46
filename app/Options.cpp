/*
 * Reads the command line into an Options and finds the default data folder. CLI11 does the parsing
 * and writes straight into the fields, with Number as the check on numeric options so that a
 * refusal reads in plain words. Limits on single values are checked during the parse; the one that
 * joins two options is checked after it.
 */
#include "app/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace app {

namespace {
// A variable set to an empty string counts as not set.
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// A number plainly written as a number for a message: 1000000, not 1e+06.
std::string Plain(double v) {
    // The size limit keeps the cast within long long; larger and fractional values are printed as
    // doubles.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return fmt::format("{}", static_cast<long long>(v));
    return fmt::format("{}", v);
}

// A number check whose message says in words what was expected and repeats what was typed ("expected a
// number of seconds from 0 to 1000000, got "abc""), where the library's own spells out the range of a
// double. NaN, infinities and numbers past a double's range are refused like any other text.
CLI::Validator Number(const std::string& what, double lo, double hi, bool whole = false) {
    // The lambda copies its captures because the check runs during the parse, after Number has
    // returned. An empty result means the text is accepted.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            const std::string expected =
                "expected " + what + " from " + Plain(lo) + " to " + Plain(hi) + ", got \"" + text + "\"";
            char* end = nullptr;
            // strtod sets errno on a range error but does not clear it on success, so an old
            // ERANGE would refuse a good number.
            errno = 0;
            const double v = std::strtod(text.c_str(), &end);
            // `end` must reach the end of the text: "12abc" stops after 2 characters and is
            // refused.
            if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v))
                return expected;
            if (whole && v != std::floor(v)) return expected;
            // Both ends of the range are allowed.
            if (v < lo || v > hi) return expected;
            return {};
        },
        what);
}
}  // namespace

bool HasDisplay() { return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY"); }

std::string DefaultDataDir() {
    namespace fs = std::filesystem;
    // A relative XDG_DATA_HOME is skipped, as the XDG rules ask: "/srv/data" gives
    // "/srv/data/open-city", while "data" moves on to HOME. With neither usable, the folder goes
    // under the current directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / "open-city").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "open-city").string();
    return (fs::current_path() / "open-city-data").string();
}

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
    // Options that are not given leave their fields alone, so `o` should arrive with its defaults:
    // callers read -1 or an empty string as "not given".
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
            ->check(Number("a number of seconds", 0.0, kMaxRunSeconds));
    auto* frames = cli.add_option("--frames", o.frames, "Frames to run (instead of --seconds)")
                       ->check(Number("a whole number of frames", 0.0, 2147483647.0, true));
    // Giving both is a parse error, so a run never has two lengths to choose between.
    seconds->excludes(frames);
    cli.add_option("--dt", o.dt, "Seconds per frame in a headless run (default 1/60)")
        ->check(Number("a number of seconds", kMinFrameSeconds, kMaxFrameSeconds));
    cli.add_option("--data-dir", o.dataDir, "Folder for saves and logs (default ~/.local/share/open-city)");
    cli.add_option("--scene", o.scene, "Scene to start in (default: the game's first scene)");
    cli.add_option("--input", o.inputFile,
                   "Scripted input: a JSON array of timed presses, axes, keys, clicks and text");
    cli.add_option("--report", o.reportFile, "Write the end state as JSON to this file");
    cli.add_option("--seed", o.seed, "Seed of the run's random numbers (default 1)");
    cli.add_option("--memory-mb", o.memoryMb, "Device memory to report, in MB (default: the machine's)")
        ->check(Number("a whole number of megabytes", 0.0, 2147483647.0, true));
    auto* logLevel = cli.add_option("--log-level", o.logLevel,
                                    "Least severe log lines shown: debug, info, warning, error or off")
                         ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
    cli.add_flag("--dev", o.dev, "Developer mode: developer panels, cheats, verbose gated logging");
    cli.add_flag("--offline", o.offline, "Make the network unreachable");
    cli.add_option("--screenshot", o.screenshot, "Save a PNG of a rendered frame to this file");
    cli.add_option("--screenshot-at", o.screenshotAt,
                   "When to take the screenshot, in seconds (default: the end of the run)")
        ->check(Number("a number of seconds", 0.0, kMaxRunSeconds));
    cli.add_flag("--demo", o.demo,
                 "Headless: tell what happens (scenes, clicks, the player every 2 s); without --scene, play "
                 "the engine demo scene. Runs 20 seconds unless --seconds or --frames says otherwise");
    try {
        cli.parse(argc, argv);
        // The value alone cannot tell a typed "info" from the default, and a narrated headless run
        // lowers the log level only when none was typed.
        o.logLevelGiven = logLevel->count() > 0;
    } catch (const CLI::ParseError& e) {
        // Prints the help or the error. CLI11 has a different code for each kind of error; all but
        // 0 become 1 here.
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
