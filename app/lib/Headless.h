#pragma once

#include <iosfwd>

#include "app/lib/AppOptions.h"
#include "engine/runner/Driver.h"

namespace dressup {

// Plays the options' script without a window: the real store in the data folder (under the
// driver's overlay, so only a run that ends well changes it) and canned web replies from the
// settings. Snapshots without a file go to out, errors to err. Returns the exit code: 0 done,
// 1 could not start, 2 a line of the script was bad or failed.
int RunHeadless(const AppOptions& options, std::ostream& out, std::ostream& err);

// The runner's screenshots: the whole screen as it stands when they are taken.
engine::Driver::ScreenCapture RunnerCapture();

}  // namespace dressup
