// Sound for the desktop window: SDL audio, a few voices mixed in 16-bit mono.
#include "engine/desktop/WindowSound.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Voices sounding at once; a play beyond them is dropped.
constexpr size_t kMostVoices = 16;

}  // namespace

WindowSound::WindowSound(std::string folder, Log& log) : folder_(std::move(folder)), log_(log) {
    // On failure device_ stays 0, which turns Play into a no-op.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Write(std::string("No sound: ") + SDL_GetError());
        return;
    }
    // Kept apart from device_, since the subsystem can start and the device still fail to open;
    // the destructor undoes just what succeeded.
    started_ = true;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    // 512 samples at 22050 a second are about 23 ms of sound for each call of Mix.
    want.samples = 512;
    want.callback = &WindowSound::Mix;
    want.userdata = this;
    // No changes allowed: SDL converts the mix to whatever the output takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        log_.Write(std::string("No sound: ") + SDL_GetError());
        return;
    }
    // SDL opens a device paused; Mix is first called after this.
    SDL_PauseAudioDevice(device_, 0);
}

WindowSound::~WindowSound() {
    // Closing the device ends the calls to Mix, which must happen before voices_ is destroyed.
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    if (started_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void WindowSound::Play(const std::string& name) {
    if (device_ == 0)
        return;
    auto it = clips_.find(name);
    // A failed load is stored as null, so a missing file is tried and logged once. Loading happens
    // before the lock, so reading a file does not hold up the mix.
    if (it == clips_.end())
        it = clips_.emplace(name, Load(name)).first;
    if (!it->second)
        return;
    SDL_LockAudioDevice(device_);
    if (voices_.size() < kMostVoices)
        voices_.push_back({it->second, 0});
    SDL_UnlockAudioDevice(device_);
}

std::shared_ptr<const WindowSound::Samples> WindowSound::Load(const std::string& name) {
    const std::string path = folder_ + "/" + name + ".wav";
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) {
        log_.Write("No sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, kRate) <
        0) {
        log_.Write("No sound " + path + ": " + SDL_GetError());
        SDL_FreeWAV(data);
        return nullptr;
    }
    // SDL converts in place and may need more room than the source, as 8-bit samples double in
    // size at 16 bits; len_mult gives the factor.
    std::vector<Uint8> bytes(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(bytes.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = bytes.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        log_.Write("No sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    // len_cvt is filled in by the conversion, so without one the original length counts.
    const int converted = cvt.needed ? cvt.len_cvt : cvt.len;
    auto samples = std::make_shared<Samples>(static_cast<size_t>(converted) / 2);
    std::memcpy(samples->data(), bytes.data(), samples->size() * 2);
    return samples;
}

// SDL holds the device's lock during this call, so Play cannot change voices_ meanwhile.
void WindowSound::Mix(void* self, std::uint8_t* stream, int bytes) {
    auto& voices = static_cast<WindowSound*>(self)->voices_;
    const size_t count = static_cast<size_t>(bytes) / 2;
    for (size_t i = 0; i < count; ++i) {
        // Summed as int and then clamped: 30000 + 10000 gives 32767 instead of wrapping to a
        // negative sample. With no voices the sum of 0 writes silence.
        int sum = 0;
        for (const Voice& v : voices)
            if (v.at + i < v.samples->size())
                sum += (*v.samples)[v.at + i];
        auto s = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
        std::memcpy(stream + i * 2, &s, 2);
    }
    // Moved on only after the whole buffer, since the loop above reads at v.at + i.
    for (Voice& v : voices)
        v.at += count;
    // Frees the places of finished voices, which Play counts against its limit.
    std::erase_if(voices, [](const Voice& v) { return v.at >= v.samples->size(); });
}

}  // namespace engine
