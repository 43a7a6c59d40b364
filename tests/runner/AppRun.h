#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace runner_test {

namespace fs = std::filesystem;

// Runs the built game on a temporary data folder and keeps what it printed.
class AppRun : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "dressup-app-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    static std::string Read(const fs::path& p) {
        std::stringstream s;
        s << std::ifstream(p).rdbuf();
        return s.str();
    }
    // The exit code; out and err hold what the game printed.
    int Run(const std::string& args) {
        std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY " + env +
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

    fs::path dir;
    // More of the game's environment, as NAME=VALUE words.
    std::string env;
    std::string out, err;
};

}  // namespace runner_test
