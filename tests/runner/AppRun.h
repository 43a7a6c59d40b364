#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/engine/platform/TempDir.h"

namespace runner_test {

namespace fs = std::filesystem;

// Runs the built game on a temporary data folder and keeps what it printed.
class AppRun : public ::testing::Test {
  protected:
    fs::path Write(const std::string& name, const std::string& text) {
        engine::test::TempDir::Write(dir / name, text);
        return dir / name;
    }
    static std::string Read(const fs::path& p) { return engine::test::TempDir::Read(p); }
    // The exit code; out and err hold what the game printed.
    int Run(const std::string& args) {
        std::string cmd = limits + "env -u DISPLAY -u WAYLAND_DISPLAY " + env +
                          " XDG_DATA_HOME=" + (dir / "xdg").string() +
                          " XDG_CACHE_HOME=" + (dir / "cache").string() + " " + DRESSUP_BINARY +
                          " " + args + " >" + (dir / "out").string() + " 2>" +
                          (dir / "err").string();
        int status = std::system(cmd.c_str());
        out = Read(dir / "out");
        err = Read(dir / "err");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int RunScript(const std::string& script) {
        return Run("--headless --scene 100 --data " + data().string() + " --script " +
                   Write("run.script", script).string());
    }
    fs::path data() const { return dir / "data"; }

    engine::test::TempDir temp;
    const fs::path dir = temp.path();
    // More of the game's environment, as NAME=VALUE words.
    std::string env;
    // A command the game runs under, with a blank after it ("prlimit --fsize=20480 ").
    std::string limits;
    std::string out, err;
};

}  // namespace runner_test
