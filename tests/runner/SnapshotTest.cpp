/*
 * Checks the JSON picture of a running game that the driver's dump returns. The fixture plays the
 * runner scene for a few frames, and the tests look up objects, materials and Probe's fields in
 * the dump. A separate test covers the escaping of text that is not valid UTF-8, without which
 * such a dump could not be written out.
 */
#include <gtest/gtest.h>

#include "engine/runner/ValidText.h"
#include "tests/runner/RunnerScene.h"

namespace runner_test {
namespace {

using nlohmann::json;

// Returns the first object with that path. If there is none the failure is recorded and an empty
// object returned, so the test goes on; a missing key then reads as null, which can make a
// comparison with null pass.
json ObjectAt(const json& snap, const std::string& path) {
    for (const auto& o : snap["objects"])
        if (o["path"] == path)
            return o;
    ADD_FAILURE() << "no object " << path;
    return json::object();
}

class SnapshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Two frames and the two of the tap make the frame count 4 that the first test expects.
        // The tap also gives Probe a release and a last hit to show.
        driver.frames(2);
        driver.tap("Target");
    }
    Driver driver{RunnerGame()};
};

TEST_F(SnapshotTest, HasEveryTopLevelKey) {
    Engine& e = driver.engine();
    e.services.host->CallStatic("rate", {"5", "stars"});
    e.services.shell->OpenURL("https://example.org/a");
    e.services.shell->PlaySound("click");
    e.log.Write("hello log");
    json s = driver.dump();
    for (const char* key : {"frame", "time", "scene", "controller", "objects", "store", "host",
                            "quitRequested", "urls", "sounds", "log"})
        EXPECT_TRUE(s.contains(key)) << key;
    // Together with the loop this allows no key beyond the eleven listed.
    EXPECT_EQ(s.size(), 11u);
    EXPECT_EQ(s["quitRequested"], false);
    EXPECT_EQ(s["frame"], 4);
    EXPECT_FLOAT_EQ(s["time"].get<float>(), 4 * Driver::kFrameSeconds);
    EXPECT_EQ(s["scene"], "Runner");
    // The driver was given no store, so the game began with an empty one. "closed" is missing
    // because Probe writes it only when it is destroyed.
    EXPECT_EQ(s["store"], json({{"releases", 1}}));
    EXPECT_EQ(s["host"], json::parse(R"([{"method": "rate", "args": ["5", "stars"]}])"));
    EXPECT_EQ(s["urls"], json({"https://example.org/a"}));
    EXPECT_EQ(s["sounds"], json({"click"}));
    // Only the last entry is compared, so earlier lines in the log do no harm.
    EXPECT_EQ(s["log"].back(), "hello log");
}

TEST(ValidText, BytesThatAreNotUtf8AreWrittenEscaped) {
    struct Case {
        const char* what;
        std::string text, valid;
    };
    // Valid text comes back unchanged. In a bad sequence each byte is escaped by itself, as a
    // backslash, an x and two hex digits.
    const Case cases[] = {
        {"plain", "abc", "abc"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"a stray continuation byte", "a\x80z", "a\\x80z"},
        {"a cut sequence", "a\xE2\x82", "a\\xE2\\x82"},
        {"an overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
        {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::ValidUtf8(c.text), c.valid);
    }
    // Keys too, at any depth, so the whole value can be written.
    json value = {{"store", {{"k\xFF", "v\xFE"}}}, {"log", {"ok", "\xFF"}}};
    engine::MakeTextsValid(value);
    // By default dump() throws on a string that is not UTF-8, so the escaping has to come first.
    // JSON doubles the backslash, and the library sorts keys, which puts "log" before "store".
    EXPECT_EQ(value.dump(), R"({"log":["ok","\\xFF"],"store":{"k\\xFF":"v\\xFE"}})");
}

TEST_F(SnapshotTest, ObjectsComeDepthFirstWithTheirPlacement) {
    json s = driver.dump();
    std::vector<std::string> paths;
    for (const auto& o : s["objects"])
        paths.push_back(o["path"]);
    // Label is created after Ledge but listed right behind its parent Target. Roots keep the order
    // of their creation, and the inactive Asleep is listed too.
    std::vector<std::string> expected = {"/Main Camera", "/Target", "/Target/Label", "/HalfCover",
                                         "/Hidden",      "/Lid",    "/Pad",          "/Ledge",
                                         "/Off",         "/Asleep"};
    EXPECT_EQ(paths, expected);

    json label = ObjectAt(s, "/Target/Label");
    EXPECT_EQ(label["parent"], "/Target");
    EXPECT_EQ(label["position"], json({0.0f, 1.0f, 0.0f}));  // world
    EXPECT_EQ(label["scale"], json({2.0f, 2.0f, 2.0f}));     // local
    EXPECT_EQ(label["text"], "hello");
    // The collider has three states: null for none, false for one that is disabled as on Off, and
    // true for one in use.
    EXPECT_EQ(label["collider"], nullptr);
    EXPECT_EQ(label["materials"], json::array());

    EXPECT_EQ(ObjectAt(s, "/Target")["parent"], nullptr);
    EXPECT_EQ(ObjectAt(s, "/Target")["collider"], true);
    EXPECT_FALSE(ObjectAt(s, "/Target").contains("text"));
    EXPECT_EQ(ObjectAt(s, "/Off")["collider"], false);
    EXPECT_EQ(ObjectAt(s, "/Asleep")["active"], false);
    EXPECT_EQ(ObjectAt(s, "/Pad")["active"], true);
}

TEST_F(SnapshotTest, MaterialsListTheirColoursAndTextures) {
    json materials = ObjectAt(driver.dump(), "/Target")["materials"];
    // An empty material slot is kept as null, so a place in the list matches the slot on the
    // renderer.
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[1], nullptr);  // an empty slot
    const json& m = materials[0];
    EXPECT_EQ(m["name"], "Paint");
    EXPECT_EQ(m["color"], json({1.0f, 1.0f, 1.0f, 1.0f}));
    // A texture appears by its name. "_DecalTex" was declared but not given a texture, and it is
    // listed as null and not left out.
    EXPECT_EQ(m["textures"], json({{"_MainTex", "Stripes"}, {"_DecalTex", nullptr}}));
    EXPECT_EQ(m["colors"]["_DecalColor"], json({1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(m["colors"]["_Color"], m["color"]);
}

TEST_F(SnapshotTest, ControllerShowsTheInspectableFields) {
    // The message is delivered by the next frame, so the dump has to wait for it.
    driver.message("Main Camera", "Say", "x");
    driver.frames(1);
    json c = driver.dump()["controller"];
    EXPECT_EQ(c["releases"], 1);
    EXPECT_EQ(c["lastHit"], "Target");
    EXPECT_EQ(c["messages"], json({"Say x"}));
    EXPECT_EQ(c["tint"], json({0.25f, 0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(c["aim"], json({1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(c["zoomed"], true);
    // Floats keep only the digits that tell them apart.
    EXPECT_EQ(c["speed"].dump(), "0.1");
    // A reference is written as the name of its game object, even when it points to a transform;
    // one that points to nothing becomes null.
    EXPECT_EQ(c["camera"], "Main Camera");
    EXPECT_EQ(c["nobody"], nullptr);
}

TEST(Snapshot, ControllerIsNullWithoutAnInspectable) {
    // The factory loads its scene before it returns the engine, so the first frame already has the
    // object. Nothing here implements Inspectable, and there is no camera.
    Driver d([](Services s) {
        auto e = std::make_unique<Engine>(std::move(s));
        e->RegisterScene(0, "Bare", [](Scene& scene) { scene.CreateObject("Only"); });
        e->LoadScene(0);
        return e;
    });
    d.frames(1);
    json s = d.dump();
    EXPECT_EQ(s["controller"], nullptr);
    EXPECT_EQ(s["objects"].size(), 1u);
}

}  // namespace
}  // namespace runner_test
