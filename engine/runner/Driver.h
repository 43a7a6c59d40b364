#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/OfferWall.h"
#include "engine/render/Visibility.h"
#include "engine/resources/Texture.h"
#include "engine/runner/OverlayStore.h"
#include "engine/runner/Script.h"

namespace engine {

// Something a driver action could not do: a missing object, no point to tap, no keyboard.
class DriverError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Plays a game without a window, in fixed frames of 1/30 s, from a script or from a test.
// The actions are named after the script commands. The game writes into an overlay over the
// store it was given; run() commits the overlay only when the whole script succeeded, so a
// failed run leaves the real store as it was.
class Driver {
  public:
    // Makes an engine with its scenes registered and its first scene requested.
    using EngineFactory = std::function<std::unique_ptr<Engine>(Services)>;
    // Makes the platform services of one start of the game, anew for each start as a new
    // process makes them; its store, folders and platform are replaced by the kept ones, and
    // empty slots get the stand-ins.
    using ServicesFactory = std::function<Services()>;
    // Reads the screen for screenshot.
    using ScreenCapture = std::function<Texture(const Engine&)>;

    // Seconds of one headless frame.
    static constexpr float kFrameSeconds = kScriptFrameSeconds;
    // The grid of points tried over an object's collider, after its centre.
    static constexpr int kTapGrid = 16;

    // Starts the game; no frame has run yet. Every start, the first and each restart, gets the
    // store, the folders and the platform of `kept` (a memory store when it has none) and its
    // other services from `fresh`. Throws std::invalid_argument when `kept` holds any other
    // service: a restart could not start it anew.
    explicit Driver(EngineFactory factory, Services kept = {}, ServicesFactory fresh = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // The running game; throws DriverError after finish().
    Engine& engine() const;
    // What the game wrote and has not been committed yet, over the store given.
    OverlayStore& overlay() const { return *overlay_; }
    // Until a renderer sets it, screenshots are blank.
    ScreenCapture capture;

    // The game asked to quit; from then on no frame runs.
    bool quitRequested() const;

    // Runs frames, none once the game has asked to quit.
    void frames(int n);
    void seconds(float s);
    // Presses finger 0 on the object where the interface camera sees its collider first, runs
    // a frame, releases, runs a frame.
    void tap(const std::string& name);
    // The screen point that tap and drag use for the object.
    Vector3 tapPoint(const std::string& name) const;
    // Finger 0 (and so the pointer) down, moved or up; one frame each.
    void press(float x, float y);
    void move(float x, float y);
    void release();
    // Presses on the object, moves by (dx, dy) in steps frames, releases.
    void drag(const std::string& name, float dx, float dy, int steps = 10);
    // The Back key pressed and released within one frame, which then runs.
    void keyBack();
    // A native message, delivered at the start of the next frame.
    void message(const std::string& object, const std::string& method,
                 std::optional<std::string> text = std::nullopt);
    // A message with a whole number, as the game's objects send requests to the bridge.
    void message(const std::string& object, const std::string& method, int number);
    // The application paused or resumed: every behaviour's OnApplicationPause, now; frames go
    // on running. Throws when the game is paused already, or not paused.
    void pause();
    void resume();
    // The snapshot of the game now, or written indented to a file.
    nlohmann::json dump() const;
    void dump(const std::string& file) const;
    // Writes the screen as PNG.
    void screenshot(const std::string& file) const;
    // Draws the screen as it stands and tells what it shows, or writes that to a file.
    Visibility visibility() const;
    void visibility(const std::string& file) const;
    // Writes one key of the store now.
    void store(const std::string& key, const KeyValueStore::Value& value);
    // Ends the game (its destroy callbacks run) and starts it again from its first scene with
    // what a new process starts from: only the store and the folders are kept.
    void restart();
    // Finger i down or moved, or lifted; takes effect at the next frame, no frame runs.
    void touch(int finger, float x, float y);
    void untouch(int finger);
    // Types into the open touch keyboard, or submits it; throws when none is open.
    void keyboard(const std::string& text);
    void keyboardDone();
    // The player dismisses the open touch keyboard; throws when none is open.
    void keyboardCancel();
    // The offer-wall SDK raises the event with its number; the game gets it when it next polls
    // the SDK. Throws when the offer wall is not the stand-in.
    void offerWall(OfferWall::Event event, int value = 0);

    // Runs the script to its end, then ends the game and commits the store: 0 (1 when the
    // store cannot take the writes). On the first failing line: the message to err, the game
    // ended, nothing committed, 2. Once the game has asked to quit, only dump and screenshot
    // lines still run; every other line is reported to err as not run, and the run ends as
    // a normal one.
    int run(const Script& script, std::ostream& out, std::ostream& err);
    // Ends the game and commits what it wrote to the store.
    void finish();

  private:
    void Start();
    void End();

    EngineFactory factory_;
    Services kept_;
    ServicesFactory fresh_;
    std::shared_ptr<OverlayStore> overlay_;
    std::unique_ptr<Engine> engine_;
    // Fingers the driver holds down.
    std::set<int> fingers_;
    bool paused_ = false;
};

}  // namespace engine
