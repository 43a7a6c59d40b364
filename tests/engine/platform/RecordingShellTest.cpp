/*
 * Runs a table of links through a shell whose launcher is a lambda that only notes the link, then
 * checks that the verdict, the result of OpenURL, the shell's own list and the launcher's calls
 * all agree.
 */
#include <gtest/gtest.h>

#include "engine/platform/standin/Recorders.h"

namespace engine {
namespace {

TEST(RecordingShell, OnlyWebAndMailLinksAreOpened) {
    struct Case {
        std::string url;
        bool allowed;
    };
    // The NUL row passes its length, 24 (20 characters, the zero byte, "nul"), since a string
    // built from the bare literal would stop before the zero byte.
    const Case cases[] = {
        {"http://example.com", true},
        {"https://example.com/shop?item=3&x=%20#top", true},
        {"mailto:support@example.com?subject=Hello", true},
        // A scheme is the same in any case.
        {"HTTPS://EXAMPLE.COM/app", true},
        {"Http://example.com", true},
        {"MailTo:support@example.com", true},
        {"HTTPX://example.com", false},
        {"FILE:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"ftp://example.com/file", false},
        {"data:text/html,<b>hi</b>", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"market://details?id=x", false},
        {"httpx://example.com", false},
        {"http:/example.com", false},
        {" https://example.com", false},
        {"https://example.com/\nSecond: line", false},
        {"mailto:a@example.com\r\nBcc: b@example.com", false},
        {"https://example.com/\ttab", false},
        {std::string("https://example.com/\0nul", 24), false},
        {"https://example.com/\x7f", false},
    };
    // Declared before the shell, whose callback holds a reference to it.
    std::vector<std::string> launched;
    RecordingShell shell([&](const std::string& url) { launched.push_back(url); });
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(RecordingShell::IsAllowedLink(c.url), c.allowed) << c.url;
        EXPECT_EQ(shell.OpenURL(c.url), c.allowed) << c.url;
        if (c.allowed)
            expected.push_back(c.url);
    }
    // Whole lists are compared, so a refused link let through, a link launched twice or a changed
    // order fails here.
    EXPECT_EQ(shell.urls(), expected);
    EXPECT_EQ(launched, expected);
}

}  // namespace
}  // namespace engine
