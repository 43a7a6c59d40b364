#pragma once

namespace testing_support {

// Where the fake web answers the game's daily check: the probe that says the internet is
// there, and the content server on kContentHost that tells the day.
inline constexpr const char* kProbe = "http://probe.test/";
inline constexpr const char* kContentHost = "content.test";
inline constexpr const char* kServer = "http://content.test/content/Pelomarix/index.php";

// Frames a check takes, from its start until it is answered and its outcome shown.
inline constexpr int kDailyCheckFrames = 45;

}  // namespace testing_support
