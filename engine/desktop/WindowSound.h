#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Log;

// The game's sounds heard through SDL's audio output. A sound is the WAV file named after it in
// a folder ("click" plays "click.wav"), loaded at its first play and mixed with whatever still
// sounds. Without an audio output, or without a sound's file, it stays silent and the log says
// why, once.
class WindowSound {
  public:
    // Samples a second of the mix; files of other rates and formats are converted on loading.
    static constexpr int kRate = 22050;

    // Opens the default audio output; never throws.
    WindowSound(std::string folder, Log& log);
    ~WindowSound();
    WindowSound(const WindowSound&) = delete;
    WindowSound& operator=(const WindowSound&) = delete;

    void Play(const std::string& name);
    // An audio output is open.
    bool open() const { return device_ != 0; }

  private:
    using Samples = std::vector<std::int16_t>;
    struct Voice {
        std::shared_ptr<const Samples> samples;
        size_t at = 0;
    };
    // SDL's audio thread asks for the next bytes of the mix.
    static void Mix(void* self, std::uint8_t* stream, int bytes);
    // Null when the file is missing or unreadable.
    std::shared_ptr<const Samples> Load(const std::string& name);

    std::string folder_;
    Log& log_;
    bool started_ = false;
    std::uint32_t device_ = 0;
    std::map<std::string, std::shared_ptr<const Samples>> clips_;
    // Shared with the audio thread, under SDL's lock of the device.
    std::vector<Voice> voices_;
};

}  // namespace engine
