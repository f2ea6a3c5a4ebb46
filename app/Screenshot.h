#pragma once
// --screenshot / --screenshot-at: a PNG of a rendered frame.
#include "app/Options.h"

namespace app {

/// Asks for the screenshot the options name (nothing when none). Without --screenshot-at it is taken at
/// the end of a run of `runLength` seconds (frames of `dt`), or of the first frame when the length is open.
void RequestScreenshot(const Options& options, float runLength, float dt);
/// After the run: false (with one line printed) when a screenshot was asked for and not written.
bool FinishScreenshot(const Options& options);

}  // namespace app
