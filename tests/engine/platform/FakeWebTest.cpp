/*
 * Drives FakeWeb one Poll at a time through a table of prepared replies. Each case gets a new
 * FakeWeb, optionally registers a reply, makes one request and checks that it stays open until the
 * exact poll named in the table. After that the error, response code, text and texture are
 * compared. Time is counted in polls, so nothing here depends on a clock.
 */
#include <gtest/gtest.h>

#include "engine/platform/standin/Recorders.h"
#include "engine/resources/ImageCodec.h"
#include "engine/resources/Texture.h"

namespace engine {
namespace {

using Kind = WebRequest::Kind;

TEST(FakeWeb, AnswersFromItsTableAfterTheirDelay) {
    Texture picture(2, 2);
    // One green pixel off the origin, so a flipped or shifted decode would not compare equal.
    picture.SetPixel(1, 0, Color(0, 1, 0, 1));
    const auto png = EncodePng(picture);
    const std::string pngText(png.begin(), png.end());

    struct Case {
        const char* name;
        bool inTable;
        FakeWeb::Reply reply;
        Kind kind;
        // A delay of n polls is answered at poll n + 1: delay 0 at poll 1, delay 3 at poll 4.
        int answeredAtPoll;
        const char* error;  // "" for success
        long code;
    };
    // clang-format off
    const Case cases[] = {
        {"reply",                   true,  {"hello", "", 0, false},
         Kind::Text,  1, "", 200},
        {"error",                   true,  {"", "Connection refused", 0, false},
         Kind::Text,  1, "Connection refused", 0},
        {"delay",                   true,  {"late", "", 3, false},
         Kind::Text,  4, "", 200},
        {"delayed error",           true,  {"", "HTTP 500", 2, false},
         Kind::Text,  3, "HTTP 500", 0},
        {"never",                   true,  {"", "", 0, true},
         Kind::Text,  6, "Request timeout", 0},
        {"delay past the time-out", true,  {"slow", "", 9, false},
         Kind::Text,  6, "Request timeout", 0},
        {"not in the table",        false, {},
         Kind::Text,  1, "Cannot resolve destination host", 0},
        {"image",                   true,  {pngText, "", 0, false},
         Kind::Image, 1, "", 200},
        {"not an image",            true,  {"plain text", "", 0, false},
         Kind::Image, 1, "Failed to decode the image", 200},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeWeb web;
        // With a limit of 5, an unanswered request fails at poll 6. The delay of 9 would be
        // answered at poll 10, so it times out first.
        web.timeoutPolls = 5;
        const std::string url = std::string("https://example.test/") + c.name;
        if (c.inTable)
            web.Set(url, c.reply);
        auto r = web.Get(url, c.kind);
        EXPECT_EQ(r->url, url);
        EXPECT_EQ(web.requested(), std::vector<std::string>{url});
        // Does not run when the answer is due at poll 1; otherwise it proves that no earlier poll
        // completes the request.
        for (int poll = 1; poll < c.answeredAtPoll; ++poll) {
            web.Poll();
            ASSERT_FALSE(r->isDone) << "answered at poll " << poll;
        }
        web.Poll();
        ASSERT_TRUE(r->isDone);
        EXPECT_EQ(r->error, c.error);
        EXPECT_EQ(r->responseCode, c.code);
        // A failed request must carry no texture. That includes the undecodable image, which keeps
        // code 200 because the transfer itself worked.
        if (*c.error) {
            EXPECT_EQ(r->texture, nullptr);
            continue;
        }
        EXPECT_EQ(r->text, c.reply.body);
        if (c.kind == Kind::Image) {
            ASSERT_TRUE(r->texture);
            EXPECT_EQ(r->texture->pixels, picture.pixels);
        }
    }
}

}  // namespace
}  // namespace engine
