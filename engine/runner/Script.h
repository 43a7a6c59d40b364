#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Game time of one frame of a scripted run.
inline constexpr float kScriptFrameSeconds = 1.0f / 30;

// The frames "seconds S" runs: whole frames until S seconds of game time have passed; none
// when S is negative, not finite, or more frames than a run can count.
std::optional<int> FramesForSeconds(float seconds);

// A script line that cannot run: an unknown command, a missing or extra argument, a bad
// number or an unterminated quote. The message names the line and its text.
class ScriptError : public std::runtime_error {
  public:
    ScriptError(int line, const std::string& source, const std::string& problem);
    // 1-based line of the script.
    int line;
};

class Driver;

// One checked line of a headless script, its arguments already converted into what it does.
struct ScriptCommand {
    // Plays the line on a driver; a dump without a file prints to out.
    using Action = std::function<void(Driver&, std::ostream& out)>;

    // 1-based line number and the line as written, for error messages.
    int line = 0;
    std::string source;
    Action run;
    // The line only looks at the game (dump, screenshot, visibility), so it still runs once
    // the game has quit.
    bool looksOnly = false;
};

// A headless script: one command a line, "#" starts a comment, arguments with blanks or "#"
// in double quotes. The whole text is checked before anything runs.
class Script {
  public:
    // Throws ScriptError on the first bad line.
    static Script Parse(std::string_view source);
    // Reads and parses a file; throws std::runtime_error when it cannot be read, a folder
    // included.
    static Script Load(const std::string& path);

    // The commands in order, comments and blank lines left out.
    const std::vector<ScriptCommand>& commands() const { return commands_; }

  private:
    std::vector<ScriptCommand> commands_;
};

}  // namespace engine
