// Placeholder sounds made from a formula, so they are small and the same on every run: a short
// tick for the click and a two-part snap for the camera shutter. 16-bit mono PCM WAV.
#include "tools/PlaceholderSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "tools/ToolFiles.h"

namespace tools {

namespace {

constexpr int kRate = 22050;

// The same noise on every run.
class Noise {
  public:
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2 - 1;
    }

  private:
    std::uint32_t state_ = 12345;
};

void Put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::vector<std::uint8_t> Wav(const std::vector<float>& samples) {
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + data);
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    tag("RIFF");
    Put(out, 36 + data, 4);
    tag("WAVE");
    tag("fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, kRate, 4);
    Put(out, kRate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    tag("data");
    Put(out, data, 4);
    for (float s : samples) {
        auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        Put(out, static_cast<std::uint16_t>(v), 2);
    }
    return out;
}

// seconds of sound whose sample at time t (seconds) the formula gives.
std::vector<float> Sound(float seconds, const std::function<float(float t)>& at) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = at(static_cast<float>(i) / kRate);
    return s;
}

std::vector<float> Click() {
    Noise noise;
    return Sound(0.03f, [&](float t) {
        float tone = std::sin(2 * engine::Mathf::PI * 1800 * t) * 0.7f + noise.Next() * 0.3f;
        return tone * std::exp(-t / 0.005f) * 0.8f;
    });
}

// A snap, a short rattle and a softer second snap as the shutter closes.
std::vector<float> Shutter() {
    Noise noise;
    float low = 0;
    return Sound(0.2f, [&](float t) {
        low += (noise.Next() - low) * 0.35f;  // darker noise than a click
        auto burst = [&](float start, float decay, float gain) {
            return t < start ? 0.0f : gain * std::exp(-(t - start) / decay);
        };
        float envelope =
            burst(0, 0.012f, 0.9f) + burst(0.02f, 0.03f, 0.25f) + burst(0.11f, 0.015f, 0.6f);
        return low * envelope * 1.6f;
    });
}

}  // namespace

void WritePlaceholderSounds(const std::filesystem::path& root) {
    WriteBytes(root / "Sounds" / "click.wav", Wav(Click()));
    WriteBytes(root / "Sounds" / "shutter.wav", Wav(Shutter()));
}

}  // namespace tools
