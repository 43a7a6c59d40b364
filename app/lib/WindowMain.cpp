#include "app/lib/WindowMain.h"

#include "engine/desktop/DesktopWindow.h"

namespace dressup {

int RunWindowed(engine::Engine& engine) {
    engine::WindowOptions options;
    options.title = "Dress Up";
    return engine::RunWindow(engine, options);
}

}  // namespace dressup
