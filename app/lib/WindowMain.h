#pragma once

namespace engine {
class Engine;
}

namespace dressup {

// Runs the game in its desktop window, first width x height big (0 for the window's own
// default), until the player closes it or the game quits; the process exit code. The engine
// should have its first scene loading: it is built on the first frame, at the window's size.
int RunWindowed(engine::Engine& engine, int width = 0, int height = 0);

}  // namespace dressup
