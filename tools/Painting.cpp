// Colours, text-free shapes and pattern painters for the placeholder art, and the writer that
// puts pictures and materials into the resources folder.
#include "tools/Painting.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/resources/ImageCodec.h"
#include "engine/resources/Material.h"
#include "tools/ToolFiles.h"

namespace tools {

// ------------------------------------------------------------------ colours and shapes

Color Hsv(float h, float s, float v, float a) {
    // Keeps only the fraction, so any hue is accepted: 1.306 from HueOf(2) becomes 0.306, and -0.1
    // becomes 0.9.
    h = h - std::floor(h);
    float i = std::floor(h * 6), f = h * 6 - i;
    // In each sixth of the wheel one channel stays at v, one at the low p, and the third falls
    // along q or rises along t. Hue 0.5 with s 0.5 and v 0.95 gives i = 3, f = 0, hence (0.475,
    // 0.95, 0.95).
    float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    switch (static_cast<int>(i) % 6) {
        case 0:
            return {v, t, p, a};
        case 1:
            return {q, v, p, a};
        case 2:
            return {p, v, t, a};
        case 3:
            return {p, q, v, a};
        case 4:
            return {t, p, v, a};
        default:
            return {v, p, q, a};
    }
}

float HueOf(int n) {
    // Steps by the golden ratio's fraction, which keeps neighbours far apart: 1, 2 and 3 land near
    // 0.69, 0.31 and 0.92 once Hsv has wrapped them.
    return 0.07f + 0.618034f * static_cast<float>(n);
}

int Hash(const std::string& s) {
    // 32-bit FNV-1a, relying on unsigned wrap-around. Colours and shapes are picked from the
    // result, so changing it repaints the icons that have no picture of their own.
    unsigned h = 2166136261u;
    for (char c : s)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // Dropping the top bit keeps the int non-negative, so a caller's remainder works as an index.
    return static_cast<int>(h & 0x7fffffff);
}

Color Mix(const Color& a, const Color& b, float t) {
    return a * (1 - t) + b * t;
}

bool InShape(int shape, float u, float v) {
    // Moves the origin to the centre with both axes in -1..1, y up; the sizes below are in these
    // units.
    float x = u * 2 - 1, y = v * 2 - 1;
    float r = std::sqrt(x * x + y * y);
    // Numbers past 7 start over, so the decal at index 9 gets the ring of shape 1.
    switch (shape % 8) {
        case 0:
            return r < 0.7f;
        case 1:
            return r < 0.8f && r > 0.45f;
        case 2:
            return std::fabs(x) + std::fabs(y) < 0.8f;
        case 3:
            return std::fabs(x) < 0.25f || std::fabs(y) < 0.25f;
        case 4:
            return y > -0.7f && std::fabs(x) < (0.7f - y) * 0.55f && y < 0.7f;
        case 5: {
            // Five petals: the edge swings between radius 0.8 at a petal's tip and 0.1 between two
            // petals.
            float a = std::atan2(y, x);
            return r < 0.45f + 0.35f * std::cos(5 * a);
        }
        case 6: {
            float hx = std::fabs(x), hy = -y + 0.2f;
            return (hx - 0.35f) * (hx - 0.35f) + (hy - 0.25f) * (hy - 0.25f) < 0.13f ||
                   (hy < 0.25f && hy > -0.75f && hx < (hy + 0.75f) * 0.68f);
        }
        default:
            return std::fabs(x) < 0.7f && std::fabs(y) < 0.7f &&
                   (std::fabs(x) > 0.45f || std::fabs(y) > 0.45f);
    }
}

// ------------------------------------------------------------------ painters

Paint Stripes(Color a, Color b, int count, int direction) {
    return [=](float u, float v) {
        // Halving u + v keeps the diagonal in 0..1 too, so `count` means the same number of stripe
        // pairs in each direction. With count 2, t = 0.3 gives 1.2, band 1, colour b.
        float t = direction == 0 ? v : direction == 1 ? u : (u + v) * 0.5f;
        return static_cast<int>(t * static_cast<float>(count) * 2) % 2 ? b : a;
    };
}

Paint Checker(Color a, Color b, int cells) {
    return [=](float u, float v) {
        int cx = static_cast<int>(u * static_cast<float>(cells));
        int cy = static_cast<int>(v * static_cast<float>(cells));
        return (cx + cy) % 2 ? b : a;
    };
}

Paint Dots(Color a, Color b, int count) {
    return [=](float u, float v) {
        float fx = u * static_cast<float>(count), fy = v * static_cast<float>(count);
        // Offset from the centre of the dot's own tile; 0.09 is a radius of 0.3 tiles squared, so
        // dots never touch.
        float dx = fx - std::floor(fx) - 0.5f, dy = fy - std::floor(fy) - 0.5f;
        return dx * dx + dy * dy < 0.09f ? b : a;
    };
}

Paint ShapeOn(Color ground, Color ink, int shape) {
    return [=](float u, float v) { return InShape(shape, u, v) ? ink : ground; };
}

Paint Icon(Color base, int shape) {
    return [=](float u, float v) {
        // At the default 16 texels the centres lie at 0.031, 0.094 and so on, so the frame is one
        // texel wide. The added alpha makes up for what the scaling takes from an opaque base.
        if (u < 0.08f || u > 0.92f || v < 0.08f || v > 0.92f)
            return base * 0.55f + Color(0, 0, 0, 0.45f);
        return InShape(shape, u, v) ? Color(1, 1, 1, 1) : base;
    };
}

// A page of 3 x 3 cells, each in its own hue with its own shape.
Paint Atlas(float hue) {
    return [=](float u, float v) {
        // The clamp keeps a coordinate of exactly 1 in the last cell instead of a fourth.
        int cx = std::min(2, static_cast<int>(u * 3)), cy = std::min(2, static_cast<int>(v * 3));
        int cell = cy * 3 + cx;
        Color ground = Hsv(hue + 0.08f * static_cast<float>(cell), 0.5f, 0.95f);
        // Each cell gets its own 0..1 coordinates. Cell 8 wraps round to the disc of cell 0, and
        // only the hue tells them apart.
        return InShape(cell, u * 3 - static_cast<float>(cx), v * 3 - static_cast<float>(cy))
                   ? Hsv(hue + 0.08f * static_cast<float>(cell), 0.9f, 0.5f)
                   : ground;
    };
}

// ------------------------------------------------------------------ output

engine::Texture Painted(const Paint& paint, int w, int h) {
    engine::Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.SetPixel(x, y,
                       paint((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                             (static_cast<float>(y) + 0.5f) / static_cast<float>(h)));
    return t;
}

engine::Texture Sampled(int w, int h, const std::function<Color(float, float)>& paint) {
    constexpr int kSamples = 4;
    engine::Texture out(w, h);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            Color sum{0, 0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Color c = paint(static_cast<float>(px) + (sx + 0.5f) / kSamples,
                                          static_cast<float>(py) + (sy + 0.5f) / kSamples);
                    // Weighted by alpha, so clear samples don't darken an edge: 4 opaque white
                    // samples out of 16 give white at alpha 0.25.
                    sum = sum + Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
                }
            out.SetPixel(px, py,
                         sum.a > 0 ? Color(sum.r / sum.a, sum.g / sum.a, sum.b / sum.a,
                                           sum.a / (kSamples * kSamples))
                                   : Color::clear());
        }
    return out;
}

void Writer::Picture(const std::string& path, const Paint& paint, int w, int h) {
    // Only looks the path up: the overload below records it, and would write nothing if it were
    // already recorded here.
    if (pictures_.count(path))
        return;
    Picture(path, Painted(paint, w, h));
}

void Writer::Picture(const std::string& path, const engine::Texture& picture, bool opaque) {
    // The first picture for a path wins and later ones are dropped without an error.
    if (!pictures_.insert(path).second)
        return;
    Write(path + ".png", engine::EncodePng(picture, !opaque));
}

namespace {

nlohmann::ordered_json Json(const Color& c) {
    auto r = [](float f) { return std::round(f * 1000) / 1000; };
    return {r(c.r), r(c.g), r(c.b), r(c.a)};
}

}  // namespace

void Writer::Material(const std::string& path, const Color& color,
                      const std::map<std::string, std::string>& textures,
                      const std::map<std::string, Color>& colors, bool lit) {
    // Kept apart from the pictures, so a material and a picture may share a path. Repeated calls
    // for one atlas set write a single file.
    if (!materials_.insert(path).second)
        return;
    nlohmann::ordered_json j;
    if (lit)
        j["shader"] = engine::Material::kLitShader;
    j["color"] = Json(color);
    if (!colors.empty()) {
        nlohmann::ordered_json c = nlohmann::ordered_json::object();
        for (const auto& [k, v] : colors)
            c[k] = Json(v);
        j["colors"] = c;
    }
    // Made an object up front, so a material without textures writes {} and not null.
    nlohmann::ordered_json t = nlohmann::ordered_json::object();
    for (const auto& [k, v] : textures)
        t[k] = v.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(v);
    j["textures"] = t;
    std::string text = j.dump() + "\n";
    Write(path + ".mat", {text.begin(), text.end()});
}

void Writer::Write(const std::string& rel, const std::vector<std::uint8_t>& bytes) {
    WriteBytes(root_ / rel, bytes);
}

}  // namespace tools
