#pragma once
#include "app/Options.h"

namespace app {

/// Runs the game as the options say: start-up checks, the loop (window or headless), the report.
/// Returns the exit status: 0 for a normal end, 1 for a fatal start-up error (printed as one line).
int Run(const Options& options);

}  // namespace app
