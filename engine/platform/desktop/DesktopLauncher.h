#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace engine {

// Opens links in the desktop's browser or mail program through xdg-open, started directly
// (never through a shell) and not waited for. Usable as RecordingShell::Launcher.
class DesktopLauncher {
  public:
    using Logger = std::function<void(const std::string&)>;

    // program is looked up on PATH like a shell would; tests point it elsewhere.
    explicit DesktopLauncher(Logger log = {}, std::string program = "xdg-open");

    // Opens the link; what goes wrong is logged, never thrown.
    void operator()(const std::string& url) const { Launch(url); }
    // Starts the program with the link as its only argument: its process id, or -1 when the
    // link is not one to open or the program cannot be started.
    pid_t Launch(const std::string& url) const;

  private:
    Logger log_;
    std::string program_;
};

}  // namespace engine
