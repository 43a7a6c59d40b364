#include "engine/platform/desktop/DesktopLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <system_error>
#include <thread>

#include "engine/platform/standin/Recorders.h"

extern char** environ;

namespace engine {

namespace {

// Waits for the child on a thread of its own, so it leaves no zombie and the caller never
// waits; only this child is waited for, so other code's children are left alone.
void ReapLater(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

DesktopLauncher::DesktopLauncher(Logger log, std::string program)
    : log_(std::move(log)), program_(std::move(program)) {
    if (!log_)
        log_ = [](const std::string& line) { std::cerr << line << '\n'; };
}

pid_t DesktopLauncher::Launch(const std::string& url) const {
    if (!RecordingShell::IsAllowedLink(url)) {
        log_("Not opening the link " + url + ": only http, https and mailto links are opened");
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener must not read our input, write into our output (the headless runner prints
    // its snapshot there) or keep our files open.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    std::string program = program_, link = url;
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t pid = -1;
    const int err = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) {
        log_("Cannot open the link " + url + ": " + program_ + " could not be started (" +
             std::strerror(err) + ")");
        return -1;
    }
    try {
        ReapLater(pid);
    } catch (const std::system_error& e) {
        log_("Opened the link " + url + " but cannot wait for " + program_ + ": " + e.what());
    }
    return pid;
}

}  // namespace engine
