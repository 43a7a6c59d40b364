/*
 * Plays a sound in a real window on a virtual X display while SDL writes its audio output to a
 * file, then compares that file with the sound's own samples. A small component starts the sound
 * once the game is running and quits when the file has grown enough. The driver hint and the file
 * name must be set before the window opens its audio, and the window is destroyed before the file
 * is read.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/components/AudioSource.h"
#include "engine/desktop/DesktopWindow.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/engine/render/XServer.h"
#include "tests/support/SourcePaths.h"

using namespace engine;
using engine_test::LeaksIgnored;
using engine_test::Stage;

namespace {

const std::string kSounds = testing_support::kAssets + "/Sounds";

// Plays its source a few frames in, then ends the game once the output has gone on long enough
// to have taken the whole sound (the audio runs on a thread of its own, at its own pace).
struct PlayOnce : BehaviourBase<PlayOnce> {
    // The file's growth serves as the clock, since frames say nothing about how far the audio
    // thread has come.
    void Update() override {
        ++frames;
        // With an error code, a file that does not exist yet gives no exception; the size is then
        // meaningless, so ec is checked before it is used.
        std::error_code ec;
        const auto written = static_cast<long long>(std::filesystem::file_size(output, ec));
        if (frames == 3) {
            gameObject().GetComponent<AudioSource>()->Play();
            playedAt = ec ? 0 : written;
        }
        // Measured from the size at the moment of playing, so silence written earlier doesn't
        // count. A sound of 10000 bytes needs more than 56384 further bytes.
        if (frames > 3 && !ec && written > playedAt + 4 * soundBytes + 16384)
            Engine::current().services.shell->Quit();
    }
    // The test fills in output and soundBytes before the game runs.
    std::string output;
    long long soundBytes = 0, playedAt = 0;
    int frames = 0;
};

// Reads the bytes as 16-bit samples in the machine's own byte order. An odd last byte is dropped:
// 5 bytes give 2 samples.
std::vector<std::int16_t> Samples(const std::string& bytes) {
    std::vector<std::int16_t> s(bytes.size() / 2);
    std::memcpy(s.data(), bytes.data(), s.size() * 2);
    return s;
}

// The samples of one of our sound files, as the mix plays them.
std::vector<std::int16_t> Clip(const std::string& name) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    // A file that can't be loaded gives no samples, which the test's size check turns into a
    // failure.
    if (!SDL_LoadWAV((kSounds + "/" + name + ".wav").c_str(), &spec, &data, &length))
        return {};
    std::vector<std::int16_t> s = Samples(std::string(reinterpret_cast<const char*>(data), length));
    // SDL owns the buffer. It can go now because the samples were copied.
    SDL_FreeWAV(data);
    return s;
}

class WindowSoundTest : public engine_test::XServerTest {};

}  // namespace

// SDL's "disk" audio output writes the mix to a file, so the test hears what a player would.
TEST_F(WindowSoundTest, APlayInTheWindowIsHeardUnlessMutedOrMissing) {
    struct Case {
        const char* what;
        std::string clip;
        bool mute;
        bool heard;
    };
    const Case cases[] = {
        {"the click", "click", false, true},
        {"a muted source", "click", true, false},
        {"a sound without a file", "nosuch", false, false},
    };
    const std::vector<std::int16_t> click = Clip("click");
    ASSERT_GT(click.size(), 100u);
    engine::test::TempDir tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string out = tmp / (c.clip + (c.mute ? "-muted" : "") + ".raw");
        // Replaces the silent "dummy" driver that SetUp chose.
        SetHints("disk");
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
        Stage stage;
        GameObject& source = stage.Make("click");
        auto& audio = source.AddComponent<AudioSource>();
        audio.clip = c.clip;
        audio.mute = c.mute;
        auto& player = source.AddComponent<PlayOnce>();
        player.output = out;
        // Two bytes to a sample.
        player.soundBytes = static_cast<long long>(click.size() * 2);
        WindowOptions options;
        options.title = Title();
        options.width = 90;
        options.height = 160;
        options.soundFolder = kSounds;
        // An upper limit: if the output file never grows, the run still ends, and the frame count
        // then shows why.
        options.maxFrames = 300;
        {
            // Optional so that the window can be made inside the inner braces, where leaks are
            // ignored, and live on after them. The outer braces destroy it before the output is
            // read.
            std::optional<DesktopWindow> window;
            {
                [[maybe_unused]] LeaksIgnored ignored;
                window.emplace(stage.eng, options);
            }
            ASSERT_TRUE(window->sound() && window->sound()->open());
            window->Run();
            EXPECT_LT(window->frames(), options.maxFrames) << "the output never went on";
        }
        // Recorded as headless runs record it, heard only when it plays.
        EXPECT_EQ(stage.eng.services.shell->sounds().size(), c.mute ? 0u : 1u);
        const std::vector<std::int16_t> mix = Samples(engine::test::TempDir::Read(out));
        // Holds for the silent cases too, so silence means zeros were written and not that nothing
        // was.
        ASSERT_GT(mix.size(), click.size());
        auto first = std::find_if(mix.begin(), mix.end(), [](std::int16_t s) { return s != 0; });
        const bool missing = c.clip == "nosuch";
        EXPECT_EQ(std::any_of(stage.eng.log.lines().begin(), stage.eng.log.lines().end(),
                              [](const std::string& l) { return l.find("nosuch.wav") != l.npos; }),
                  missing);
        if (!c.heard) {
            EXPECT_EQ(first, mix.end()) << "silence";
            continue;
        }
        ASSERT_NE(first, mix.end()) << "nothing was heard";
        // Enough samples must be left after the first sound, or the comparison below would read
        // past the end of the mix.
        ASSERT_GE(mix.end() - first, static_cast<std::ptrdiff_t>(click.size()));
        // The click's first sample may be silent itself.
        auto start =
            std::find_if(click.begin(), click.end(), [](std::int16_t s) { return s != 0; });
        EXPECT_TRUE(std::equal(start, click.end(), first)) << "the output holds the click";
        // Starts just after the matched part, so a second play or a leftover tail would show up as
        // a sample that isn't zero.
        EXPECT_TRUE(std::all_of(first + (click.end() - start), mix.end(), [](std::int16_t s) {
            return s == 0;
        })) << "and only once";
    }
    unsetenv("SDL_DISKAUDIOFILE");
}
