#pragma once

namespace dressup {

// Parses the command line and runs the game with a window or headless with a script.
int RunApp(int argc, char** argv);

}  // namespace dressup
