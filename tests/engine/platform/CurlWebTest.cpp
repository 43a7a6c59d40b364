/*
 * Runs the curl-based web client against a small server on this machine, covering answers,
 * redirects, size and time limits, refused connections, file URLs and shutdown. Get hands back a
 * shared request at once, and Poll then carries the work forward until the request is marked done.
 * The tests therefore poll in a loop and read the error, code, text or texture afterwards.
 * Failures arrive as error text in the request, not as exceptions.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/platform/curl/CurlWeb.h"
#include "engine/resources/ImageCodec.h"
#include "engine/resources/Texture.h"
#include "tests/engine/platform/LocalHttpServer.h"
#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Kind = WebRequest::Kind;

// The sides differ and two opposite corners have different colours, so swapped dimensions or a
// flipped image would not compare equal.
Texture Picture() {
    Texture t(3, 2);
    t.SetPixel(0, 0, Color(1, 0, 0, 1));
    t.SetPixel(2, 1, Color(0, 0, 1, 1));
    return t;
}

std::string PictureBytes() {
    auto png = EncodePng(Picture());
    return std::string(png.begin(), png.end());
}

// Short time-outs, and never a proxy: these requests go to this machine only.
CurlWeb::Options Quick() {
    // The tests rely on these numbers: 4096 bytes is less than the 10,000 of /big, and the 1000 ms
    // total lies between the bounds checked for the silent server.
    CurlWeb::Options o;
    o.connectTimeoutMs = 1000;
    o.totalTimeoutMs = 1000;
    o.maxResponseBytes = 4096;
    o.proxy = "";
    return o;
}

// Polls as the engine does each frame until every request is done or the limit passes.
bool PollUntilDone(CurlWeb& web, const std::vector<std::shared_ptr<WebRequest>>& requests,
                   std::chrono::milliseconds limit = 5s) {
    // The default of 5 s is well above the 1 s request time-out, so running out of it points to a
    // request that was not ended. The steady clock is unaffected by changes to the system time.
    const auto end = Clock::now() + limit;
    auto allDone = [&] {
        for (const auto& r : requests)
            if (!r->isDone)
                return false;
        return true;
    };
    while (!allDone() && Clock::now() < end) {
        web.Poll();
        std::this_thread::sleep_for(1ms);
    }
    // Asked again after the loop, so a request finished by the last Poll still counts. An empty
    // list is done without any polling.
    return allDone();
}

TEST(CurlWeb, AnswersFromALocalServer) {
    test::TempDir folder;
    test::TempDir::Write(folder / "picture.png", PictureBytes());
    // Each answer gives a status, a body, a redirect target and whether the server stays silent.
    test::LocalHttpServer server({
        {"/hello", {200, "hello, web", "", false}},
        {"/missing", {404, "nothing here", "", false}},
        {"/picture.png", {200, PictureBytes(), "", false}},
        {"/broken.png", {200, "not a picture", "", false}},
        {"/moved", {302, "", "/hello", false}},
        {"/to-file", {302, "", "file://" + (folder / "picture.png"), false}},
        {"/big", {200, std::string(10'000, 'b'), "", false}},
        {"/loop", {302, "", "/loop", false}},
    });
    struct Case {
        const char* path;
        Kind kind;
        const char* error;  // part of the error text; "" for success
        long code;          // -1: whatever the server last said
        const char* text;
    };
    const Case cases[] = {
        {"/hello", Kind::Text, "", 200, "hello, web"},
        {"/missing", Kind::Text, "HTTP 404", 404, "nothing here"},
        {"/picture.png", Kind::Image, "", 200, nullptr},
        {"/broken.png", Kind::Image, "Failed to decode the image", 200, "not a picture"},
        {"/moved", Kind::Text, "", 200, "hello, web"},
        // A web server must not lead the game to a local file.
        {"/to-file", Kind::Image, "file", -1, ""},
        {"/big", Kind::Text, "larger than 4096 bytes", -1, ""},
        {"/loop", Kind::Text, "redirects", 302, ""},
    };
    CurlWeb web(Quick());
    std::vector<std::shared_ptr<WebRequest>> requests;
    // Requests keep the order of the rows, which the checks below rely on when they pair the two
    // by index.
    for (const Case& c : cases)
        requests.push_back(web.Get(server.Url(c.path), c.kind));
    for (const auto& r : requests)
        EXPECT_FALSE(r->isDone) << "answered before any Poll";
    ASSERT_TRUE(PollUntilDone(web, requests));
    EXPECT_EQ(web.pending(), 0u);

    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const WebRequest& r = *requests[i];
        SCOPED_TRACE(c.path);
        EXPECT_EQ(r.url, server.Url(c.path));
        if (*c.error) {
            EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        } else {
            EXPECT_EQ(r.error, "");
        }
        if (c.code >= 0) {
            EXPECT_EQ(r.responseCode, c.code);
        }
        if (c.text) {
            EXPECT_EQ(r.text, c.text);
            // The raw bytes are kept beside the text, also when the request failed with a 404 or
            // an undecodable picture.
            EXPECT_EQ(std::string(r.bytes.begin(), r.bytes.end()), c.text);
        }
        // A texture must be there exactly when an image request succeeded, so neither the broken
        // picture nor a text answer may carry one.
        EXPECT_EQ(r.texture != nullptr, r.ok() && c.kind == Kind::Image);
    }
    // Index 2 is the /picture.png row; inserting a row before it would shift this.
    ASSERT_TRUE(requests[2]->texture);
    EXPECT_EQ(requests[2]->texture->pixels, Picture().pixels);
}

TEST(CurlWeb, ServerThatNeverAnswersEndsAtTheTimeOut) {
    test::LocalHttpServer server({{"/silent", {200, "", "", true}}});
    CurlWeb web(Quick());
    const auto start = Clock::now();
    auto r = web.Get(server.Url("/silent"), Kind::Text);
    ASSERT_TRUE(PollUntilDone(web, {r}));
    const auto took = Clock::now() - start;
    EXPECT_NE(r->error.find("timed out"), std::string::npos) << r->error;
    // The lower bound shows that the request waited for the time-out instead of failing at once,
    // with 100 ms of slack; the upper bound leaves room for a slow machine.
    EXPECT_GE(took, 900ms);
    EXPECT_LT(took, 3s);
}

TEST(CurlWeb, RefusedConnectionIsAnError) {
    // A bound port with no listener refuses connections, and nobody else can take it.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and the system picks a free one at bind; getsockname then reads
    // back which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);

    CurlWeb web(Quick());
    auto r =
        web.Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x", Kind::Text);
    EXPECT_TRUE(PollUntilDone(web, {r}));
    // Closed after the polling, because the socket is what keeps the port reserved while the
    // request runs.
    close(fd);
    EXPECT_FALSE(r->ok());
    EXPECT_NE(r->error, "");
    // No HTTP answer arrived, so the code keeps 0.
    EXPECT_EQ(r->responseCode, 0);
}

TEST(CurlWeb, FileUrlsLoadPicturesButNotText) {
    test::TempDir folder;
    test::TempDir::Write(folder / "picture.png", PictureBytes());
    const std::string url = "file://" + (folder / "picture.png");
    CurlWeb web(Quick());
    auto image = web.Get(url, Kind::Image);
    // The same URL with another kind: the kind of request decides whether a local file may be
    // read.
    auto text = web.Get(url, Kind::Text);
    ASSERT_TRUE(PollUntilDone(web, {image, text}));

    ASSERT_TRUE(image->ok()) << image->error;
    ASSERT_TRUE(image->texture);
    EXPECT_EQ(image->texture->pixels, Picture().pixels);
    EXPECT_FALSE(text->ok());
    EXPECT_NE(text->error.find("file"), std::string::npos) << text->error;
    EXPECT_TRUE(text->text.empty());
}

TEST(CurlWeb, ShuttingDownEndsRequestsStillRunning) {
    test::LocalHttpServer server({{"/silent", {200, "", "", true}}});
    auto web = std::make_unique<CurlWeb>(Quick());
    auto r = web->Get(server.Url("/silent"), Kind::Text);
    // One Poll gets the request going, so the client is destroyed with work in progress.
    web->Poll();
    EXPECT_EQ(web->pending(), 1u);
    // The destructor has to finish the request itself, since no Poll can follow. The test's shared
    // pointer keeps the request readable after the client is gone.
    web.reset();
    EXPECT_TRUE(r->isDone);
    EXPECT_NE(r->error.find("cancelled"), std::string::npos) << r->error;
}

}  // namespace
}  // namespace engine
