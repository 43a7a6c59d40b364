/*
 * Fills in the window's size, title, icon and sound folder, then hands the engine to
 * engine::RunWindow and returns its exit code.
 */
#include "app/lib/WindowMain.h"

#include "engine/core/Engine.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/resources/Texture.h"

namespace dressup {

int RunWindowed(engine::Engine& engine, int width, int height) {
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.title = "Dress Up";
    // The icon and the sounds come from the engine's resources, whose root must be set by now.
    options.icon = engine.resources.Load<engine::Texture>("AppIcon");
    options.soundFolder = engine.resources.root() + "/Sounds";
    return engine::RunWindow(engine, options);
}

}  // namespace dressup
