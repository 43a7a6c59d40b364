/*
 * Plays a game without a person: it steps the engine in frames of fixed length, feeds it touches,
 * keys and messages, and writes out what it holds and shows. Start builds an engine over a store
 * overlay that outlives it, so a restarted game finds what the last one stored. A script runs
 * command by command against this driver; at its end the engine is dropped and the overlay
 * committed, or discarded if a command failed. Once the engine is dropped, calls that need it
 * throw until restart builds another.
 */
#include "engine/runner/Driver.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>

#include "engine/components/BoxCollider.h"
#include "engine/components/Camera.h"
#include "engine/components/Physics.h"
#include "engine/input/KeyCodes.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/standin/MemoryStore.h"
#include "engine/platform/standin/PointsLedger.h"
#include "engine/platform/standin/Recorders.h"
#include "engine/resources/ImageCodec.h"
#include "engine/runner/Snapshot.h"

namespace engine {

namespace {

// Screen points over the collider's projected box: its centre first, then a grid over the part
// on screen, ordered by distance from the centre, so a tap lands as near the middle as the
// cover allows.
std::vector<Vector3> Candidates(const Camera& cam, const BoxCollider& box, int grid) {
    Matrix4x4 world = box.transform().localToWorldMatrix();
    Vector3 centre = cam.WorldToScreenPoint(world.MultiplyPoint(box.center));
    Vector3 lo = centre, hi = centre;
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 local = box.center;
        // Each bit of the corner number picks a side on one axis: 5, binary 101, is +x, -y, +z.
        for (int a = 0; a < 3; ++a)
            local[a] += ((corner >> a) & 1 ? 0.5f : -0.5f) * box.size[a];
        Vector3 p = cam.WorldToScreenPoint(world.MultiplyPoint(local));
        for (int a = 0; a < 2; ++a) {
            lo[a] = std::min(lo[a], p[a]);
            hi[a] = std::max(hi[a], p[a]);
        }
    }
    // Only the visible part, so a large object mostly off screen still gets a full grid.
    const Camera::PixelRect view = cam.pixelRect();
    // If the box lies wholly beside the view, lo passes hi and the grid falls in the gap between
    // box and view, where OnScreen turns it down.
    lo.x = std::max(lo.x, static_cast<float>(view.x0));
    lo.y = std::max(lo.y, static_cast<float>(view.y0));
    hi.x = std::min(hi.x, static_cast<float>(view.x1));
    hi.y = std::min(hi.y, static_cast<float>(view.y1));
    std::vector<Vector3> points;
    for (int i = 0; i < grid; ++i)
        for (int j = 0; j < grid; ++j) {
            // Points sit in the middle of their cells: a grid of 4 gives 0.125, 0.375, 0.625 and
            // 0.875, so none lies on the box's very edge.
            float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(grid);
            float v = (static_cast<float>(j) + 0.5f) / static_cast<float>(grid);
            points.push_back({lo.x + (hi.x - lo.x) * u, lo.y + (hi.y - lo.y) * v, 0});
        }
    // The distance is taken from the unclipped centre, and the stable sort keeps equal distances
    // in grid order, so the same scene yields the same tap point.
    std::stable_sort(points.begin(), points.end(), [&](const Vector3& a, const Vector3& b) {
        return (Vector2(a) - Vector2(centre)).sqrMagnitude() <
               (Vector2(b) - Vector2(centre)).sqrMagnitude();
    });
    // The centre goes in even when it is off the screen; the caller has to test each point.
    points.insert(points.begin(), {centre.x, centre.y, 0});
    return points;
}

bool OnScreen(const Vector3& p, const Camera& cam) {
    const Camera::PixelRect view = cam.pixelRect();
    // The right and top edges are outside: in a view from 0 to 100, 99.5 counts and 100 does not.
    return p.x >= static_cast<float>(view.x0) && p.y >= static_cast<float>(view.y0) &&
           p.x < static_cast<float>(view.x1) && p.y < static_cast<float>(view.y1);
}

Texture BlankScreen(const Engine& e) {
    Texture t(e.screenWidth, e.screenHeight);
    // The texture starts as all zeros, so setting each fourth byte makes it solid black instead of
    // see-through.
    for (size_t i = 3; i < t.pixels.size(); i += 4)
        t.pixels[i] = 255;
    return t;
}

void WriteFile(const std::string& file, const std::string& bytes) {
    std::ofstream f(file, std::ios::binary);
    // Remembered before writing, so that a file which could not be opened, and may hold something
    // older, is not removed below.
    const bool opened = f.is_open();
    errno = 0;
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a full disk may show only here; the stream is tested
    // afterwards.
    f.close();
    if (!f) {
        // Copied at once, since removing the file can change errno.
        const int error = errno;
        // A cut-off picture is no picture (a full disk, a file-size limit): what this call
        // opened is taken away again.
        if (opened) {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
        throw DriverError("cannot write \"" + file + "\"" +
                          (error ? std::string(": ") + std::strerror(error) : ""));
    }
}

}  // namespace

Driver::Driver(EngineFactory factory, Services kept, ServicesFactory fresh)
    : factory_(std::move(factory)), kept_(std::move(kept)), fresh_(std::move(fresh)) {
    // Start takes only the store, the two folders and the platform from kept_; any other service
    // given here would be dropped silently, so it is refused.
    if (kept_.web || kept_.host || kept_.cameras || kept_.keyboard || kept_.shell ||
        kept_.offerWall)
        throw std::invalid_argument("a driver keeps only the store and the folders");
    if (!kept_.store)
        kept_.store = std::make_shared<MemoryStore>();
    // Made once and handed to each engine in turn. What a game stores gathers here until finish
    // commits it or a failed script discards it.
    overlay_ = std::make_shared<OverlayStore>(kept_.store);
    Start();
}

Driver::~Driver() = default;

void Driver::Start() {
    // Without a factory the services start out empty. The kept ones are set afterwards and so
    // replace whatever the factory put in their place.
    Services s = fresh_ ? fresh_() : Services{};
    s.store = overlay_;
    s.persistentDataPath = kept_.persistentDataPath;
    s.temporaryCachePath = kept_.temporaryCachePath;
    s.platform = kept_.platform;
    engine_ = factory_(std::move(s));
    // Held fingers and the pause belonged to the previous engine; left standing, move would drag a
    // finger the new game never saw go down.
    fingers_.clear();
    paused_ = false;
}

void Driver::End() {
    engine_.reset();
}

Engine& Driver::engine() const {
    if (!engine_)
        throw DriverError("the game has ended");
    return *engine_;
}

bool Driver::quitRequested() const {
    return engine().services.shell->quitRequested();
}

void Driver::frames(int n) {
    Engine& e = engine();
    // Asked before each step, so a game that quits in the third of ten frames runs no fourth, and
    // no error is raised.
    for (int i = 0; i < n && !quitRequested(); ++i)
        e.Step(kFrameSeconds);
}

void Driver::seconds(float s) {
    const std::optional<int> n = FramesForSeconds(s);
    if (!n)
        throw DriverError(std::to_string(s) + " seconds are not a time a run can count in frames");
    frames(*n);
}

Vector3 Driver::tapPoint(const std::string& name) const {
    Ref<GameObject> go = engine().Find(name);
    if (!go)
        throw DriverError("no active object named \"" + name + "\"");
    Ref<Camera> cam = Camera::main();
    if (!cam)
        throw DriverError("no main camera to tap through");
    auto colliders = go->GetComponents<BoxCollider>();
    if (colliders.empty())
        throw DriverError("\"" + name + "\" has no box collider");
    // Disabled colliders are passed over, and the first point that works is taken. If all are
    // disabled, the search ends in the error below.
    for (const auto& box : colliders) {
        if (!box->enabled)
            continue;
        for (const Vector3& p : Candidates(*cam, *box, kTapGrid)) {
            if (!OnScreen(p, *cam))
                continue;
            RaycastHit hit;
            // The hit is compared by object and not by collider, so striking another collider of
            // the same object counts too. A point covered by something else just leads to the next
            // candidate.
            if (Physics::Raycast(cam->ScreenPointToRay(p), hit) &&
                &hit.collider->gameObject() == go.get())
                return p;
        }
    }
    throw DriverError("no point of the screen reaches \"" + name + "\" before other colliders");
}

// Takes two frames, one with the finger down and one after it lifts, so the game sees the two in
// separate steps. The point is found before the first of them and not looked up again.
void Driver::tap(const std::string& name) {
    Vector3 p = tapPoint(name);
    press(p.x, p.y);
    release();
}

void Driver::press(float x, float y) {
    touch(0, x, y);
    frames(1);
}

void Driver::move(float x, float y) {
    // Without a press the pointer only hovers.
    if (fingers_.count(0))
        touch(0, x, y);
    else
        engine().input.FeedPointer(x, y);
    frames(1);
}

void Driver::release() {
    untouch(0);
    frames(1);
}

// A dx of 100 in 4 steps moves to 25, 50, 75 and 100 from the start, one frame each; with press
// and release that makes 6 frames. Positions are counted from the start point, so rounding does
// not pile up. With zero steps the finger goes down and up in place.
void Driver::drag(const std::string& name, float dx, float dy, int steps) {
    Vector3 p = tapPoint(name);
    press(p.x, p.y);
    for (int k = 1; k <= steps; ++k) {
        float f = static_cast<float>(k) / static_cast<float>(steps);
        move(p.x + dx * f, p.y + dy * f);
    }
    release();
}

void Driver::keyBack() {
    // Both the press and the release are fed before the single frame runs.
    engine().input.FeedKey(KeyCode::Back, true);
    engine().input.FeedKey(KeyCode::Back, false);
    frames(1);
}

// Only queues the message and runs no frame, unlike the touch calls.
void Driver::message(const std::string& object, const std::string& method,
                     std::optional<std::string> text) {
    engine().QueueMessage(object, method, std::move(text));
}

void Driver::message(const std::string& object, const std::string& method, int number) {
    engine().QueueMessage(object, method, number);
}

void Driver::pause() {
    if (paused_)
        throw DriverError("the game is paused already");
    engine().Pause(true);
    // Set after the engine's call, so if that throws the driver still counts the game as running.
    paused_ = true;
}

void Driver::resume() {
    if (!paused_)
        throw DriverError("the game is not paused");
    engine().Pause(false);
    paused_ = false;
}

nlohmann::json Driver::dump() const {
    return TakeSnapshot(engine());
}

void Driver::dump(const std::string& file) const {
    WriteFile(file, dump().dump(2) + "\n");
}

void Driver::screenshot(const std::string& file) const {
    Engine& e = engine();
    if (!capture)
        e.log.Write("screenshot: nothing draws the screen yet, the picture is blank");
    Texture screen = capture ? capture(e) : BlankScreen(e);
    std::vector<std::uint8_t> png = EncodePng(screen);
    WriteFile(file, std::string(png.begin(), png.end()));
}

Visibility Driver::visibility() const {
    return ProbeScreen(engine());
}

void Driver::visibility(const std::string& file) const {
    WriteFile(file, visibility().ToJson().dump(2) + "\n");
}

void Driver::store(const std::string& key, const KeyValueStore::Value& value) {
    // Goes through the running engine's own store, so the value is kept only if the run ends well.
    SetValue(*engine().services.store, key, value);
}

void Driver::restart() {
    // The old engine is gone before the factory is called, so two never exist side by side.
    End();
    Start();
}

// Runs no frame, so several fingers can be put down or moved within the same one; press and move
// add the frame themselves.
void Driver::touch(int finger, float x, float y) {
    engine().input.FeedTouch(finger, x, y);
    fingers_.insert(finger);
}

void Driver::untouch(int finger) {
    engine().input.FeedTouchUp(finger);
    fingers_.erase(finger);
}

namespace {
ScriptedKeyboard& OpenKeyboard(Engine& e) {
    // The cast gives null both for another kind of keyboard and for none at all, so the two share
    // one error.
    auto* kb = dynamic_cast<ScriptedKeyboard*>(e.services.keyboard.get());
    if (!kb)
        throw DriverError("the touch keyboard cannot be scripted");
    if (!kb->current() || !kb->current()->active)
        throw DriverError("no touch keyboard is open");
    return *kb;
}
}  // namespace

void Driver::keyboard(const std::string& text) {
    OpenKeyboard(engine()).Type(text);
}
void Driver::keyboardDone() {
    OpenKeyboard(engine()).Submit();
}
void Driver::keyboardCancel() {
    OpenKeyboard(engine()).Cancel();
}

void Driver::offerWall(OfferWall::Event event, int value) {
    // A missing wall and one of another kind both end in the error below.
    auto* wall = dynamic_cast<PointsLedger*>(engine().services.offerWall.get());
    if (!wall)
        throw DriverError("the offer wall cannot be scripted");
    wall->Raise(event, value);
}

// Returns 0 when the script ran through and the store was saved, 1 when saving failed and 2 at the
// first command that failed; the commands after that one are not run.
int Driver::run(const Script& script, std::ostream& out, std::ostream& err) {
    for (const ScriptCommand& c : script.commands()) {
        // A game that has quit can still be looked at, but nothing more happens in it.
        if (quitRequested() && !c.looksOnly) {
            err << ScriptError(c.line, c.source, "not run, the game has quit").what() << std::endl;
            // A skipped command is reported but leaves the result alone: the run can still return
            // 0.
            continue;
        }
        try {
            c.run(*this, out);
        } catch (const std::exception& e) {
            err << ScriptError(c.line, c.source, e.what()).what() << std::endl;
            // The engine goes first, so anything it stores while being torn down is discarded too.
            End();
            overlay_->Discard();
            return 2;
        }
    }
    try {
        finish();
    } catch (const std::exception& e) {
        err << "the store could not be saved: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}

void Driver::finish() {
    // Ending the engine before the commit lets values stored during its teardown be saved as well.
    End();
    overlay_->Commit();
}

}  // namespace engine
