#pragma once

namespace engine {
class Engine;
}

namespace dressup {

// Runs the game in its desktop window until the player closes it or the game quits; the
// process exit code. The engine should have its first scene loading: it is built on the first
// frame, at the window's size.
int RunWindowed(engine::Engine& engine);

}  // namespace dressup
