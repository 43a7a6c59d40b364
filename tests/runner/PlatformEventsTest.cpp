// The platform events a script plays (a pause and a resume, the keyboard dismissed, offer-wall
// events, a bridge request with a number, a web picture read from a file), played through the
// game binary by the bundled script, each seen in the snapshot dumped after it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/runner/AppRun.h"
#include "tests/runner/SnapshotLookup.h"

namespace runner_test {
namespace {

using nlohmann::json;

const std::string kPlay = DRESSUP_SOURCE_DIR "/scripts/play/platform-events";

// The main picture of the object's first material: null when it has none.
json Picture(const json& snap, const std::string& path) {
    return Object(snap, path)["materials"][0]["textures"]["_MainTex"];
}

class PlatformEventsTest : public AppRun {
  protected:
    // Every snapshot the script printed, in order.
    std::vector<json> Play() {
        code = Run("--headless --screen 540x960 --data " + data().string() + " --settings " +
                   kPlay + ".settings.json --script " + kPlay + ".script");
        std::vector<json> snaps;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty())
                snaps.push_back(json::parse(line));
        return snaps;
    }
    int code = -1;
};

TEST_F(PlatformEventsTest, EachEventReachesTheGameAsThePlatformDeliversIt) {
    const std::vector<json> snaps = Play();
    ASSERT_EQ(code, 0) << err;
    ASSERT_EQ(snaps.size(), 6u) << err;
    EXPECT_EQ(err.find("log: Error"), std::string::npos) << err;

    // The house advert's picture came from the file: the panel shows a picture of the web's
    // (unnamed), and a tap opens its store link, scheme in capitals and all.
    const json& advert = snaps[0];
    EXPECT_EQ(Object(advert, "/ZantoAd")["active"], true);
    EXPECT_EQ(Picture(advert, "/ZantoAd/ZantoAdPanel"), "");
    EXPECT_EQ(LogCount(advert, "ready Zanto Ads"), 1);
    EXPECT_EQ(snaps[1]["urls"], json({"HTTPS://store.test/app"}));

    // Paused, the live camera behind the doll is let go; resumed, a camera plays there again.
    for (int at : {1, 3}) {
        SCOPED_TRACE(at);
        const json camera = Picture(snaps[at], "/background");
        ASSERT_TRUE(camera.is_string()) << camera;
        EXPECT_EQ(camera.get<std::string>().rfind("Camera ", 0), 0u) << camera;
    }
    EXPECT_EQ(Picture(snaps[2], "/background"), nullptr);

    // The keyboard dismissed: the post dialog keeps the text and takes taps again.
    const json& post = snaps[4];
    EXPECT_EQ(Object(post, "/PostHolder(Clone)/PostText")["text"], "Hello there ");
    EXPECT_EQ(Object(post, "/PostHolder(Clone)/PostButton")["collider"], true);
    EXPECT_EQ(Object(post, "/PostHolder(Clone)/PostText")["materials"][0]["color"],
              json({1.0, 1.0, 1.0, 1.0}));

    // A bridge request with a number goes to the host; the offer wall's points become coins.
    const json& last = snaps[5];
    EXPECT_EQ(last["host"].back(), json({{"method", "isVideoReady"}, {"args", {"2"}}}));
    EXPECT_EQ(LogCount(last, "Offer wall: points spent 0"), 1);
    EXPECT_EQ(last["controller"]["money"], snaps[4]["controller"]["money"].get<double>() + 40);
}

}  // namespace
}  // namespace runner_test
