#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr int kSubPixelBits = 8;
constexpr std::int64_t kOne = std::int64_t{1} << kSubPixelBits;
constexpr std::int64_t kHalf = kOne / 2;

struct ByteTable {
    std::array<float, 256> v{};
    ByteTable() {
        for (int i = 0; i < 256; ++i)
            v[static_cast<size_t>(i)] = static_cast<float>(i) / 255.0f;
    }
};
const ByteTable kByteToUnit;

inline float Unit(std::uint8_t b) {
    return kByteToUnit.v[b];
}

inline float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// Rounds like Texture::SetPixel, so a colour lands on the same byte either way.
inline std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f);
}

// Nearest texel index along one axis, wrapping like Texture::Sample.
inline int Wrap(float t, int size) {
    float s = std::clamp(t, -1e6f, 1e6f) * static_cast<float>(size);
    int i = static_cast<int>(s);
    if (s < static_cast<float>(i))
        --i;
    if (static_cast<unsigned>(i) >= static_cast<unsigned>(size)) {
        i %= size;
        if (i < 0)
            i += size;
    }
    return i;
}

inline const std::uint8_t* Texel(const Texture& t, float u, float v) {
    int x = Wrap(u, t.width), y = Wrap(v, t.height);
    return &t.pixels[(static_cast<size_t>(y) * static_cast<size_t>(t.width) + x) * 4];
}

inline bool Usable(const Texture* t) {
    return t && t->width > 0 && t->height > 0 &&
           t->pixels.size() >= static_cast<size_t>(t->width) * t->height * 4;
}

// Signed distance of a clip vertex inside one of the six view planes (>= 0 is inside).
inline float PlaneDistance(const ClipVertex& v, int plane) {
    switch (plane) {
        case 0:
            return v.w + v.x;
        case 1:
            return v.w - v.x;
        case 2:
            return v.w + v.y;
        case 3:
            return v.w - v.y;
        case 4:
            return v.w + v.z;
        default:
            return v.w - v.z;
    }
}

inline ClipVertex Between(const ClipVertex& a, const ClipVertex& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}

// Floor and ceiling of n / d for d > 0.
inline std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
    std::int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}
inline std::int64_t CeilDiv(std::int64_t n, std::int64_t d) {
    return -FloorDiv(-n, d);
}

}  // namespace

Rasterizer::Rasterizer(Texture& color, std::vector<float>& depth)
    : color_(color), depth_(depth), width_(color.width), height_(color.height) {}

void Rasterizer::Begin(const Shading& shading) {
    shading_ = shading;
    if (!Usable(shading_.mainTexture))
        shading_.mainTexture = nullptr;
    if (!Usable(shading_.decal))
        shading_.decal = nullptr;
    solid_ = !shading_.mainTexture && !shading_.decal && shading_.color.a >= 1;
    const Color& c = shading_.color;
    solidBytes_[0] = ToByte(c.r);
    solidBytes_[1] = ToByte(c.g);
    solidBytes_[2] = ToByte(c.b);
    solidBytes_[3] = 255;
}

void Rasterizer::DrawTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c,
                              Faces faces) {
    int outside[3] = {0, 0, 0};
    const ClipVertex* tri[3] = {&a, &b, &c};
    for (int plane = 0; plane < 6; ++plane)
        for (int k = 0; k < 3; ++k)
            if (PlaneDistance(*tri[k], plane) < 0)
                outside[k] |= 1 << plane;
    if (outside[0] & outside[1] & outside[2])
        return;
    ClipVertex poly[9] = {a, b, c};
    int count = 3;
    if (outside[0] | outside[1] | outside[2]) {
        // Cut the triangle plane by plane; each cut adds at most one corner.
        ClipVertex next[9];
        for (int plane = 0; plane < 6 && count > 0; ++plane) {
            if (!((outside[0] | outside[1] | outside[2]) & (1 << plane)))
                continue;
            int n = 0;
            for (int i = 0; i < count; ++i) {
                const ClipVertex& p = poly[i];
                const ClipVertex& q = poly[(i + 1) % count];
                float dp = PlaneDistance(p, plane), dq = PlaneDistance(q, plane);
                if (dp >= 0)
                    next[n++] = p;
                if ((dp >= 0) != (dq >= 0))
                    next[n++] = Between(p, q, dp / (dp - dq));
            }
            std::copy(next, next + n, poly);
            count = n;
        }
    }
    if (count >= 3)
        DrawPolygon(poly, count, faces);
}

void Rasterizer::DrawPolygon(const ClipVertex* poly, int count, Faces faces) {
    ScreenVertex s[9];
    for (int i = 0; i < count; ++i) {
        const ClipVertex& v = poly[i];
        // Only a camera with its near plane at 0 gets here; nothing sensible to draw.
        if (!(v.w > 0))
            return;
        float iw = 1.0f / v.w;
        float sx = (v.x * iw + 1) * 0.5f * static_cast<float>(width_);
        float sy = (v.y * iw + 1) * 0.5f * static_cast<float>(height_);
        s[i] = {std::llround(sx * kOne),
                std::llround(sy * kOne),
                (v.z * iw + 1) * 0.5f,
                iw,
                v.u * iw,
                v.v * iw};
    }
    for (int i = 1; i + 1 < count; ++i) {
        const ScreenVertex &a = s[0], &b = s[i], &c = s[i + 1];
        std::int64_t area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // Positive area is counter-clockwise with y up.
        if (area == 0 || (faces == Faces::Clockwise && area > 0) ||
            (faces == Faces::CounterClockwise && area < 0))
            continue;
        if (area > 0)
            Fill(a, b, c);
        else
            Fill(a, c, b);
    }
}

void Rasterizer::Fill(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
    std::int64_t area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (solid_)
        FillSpans<true>(a, b, c, area);
    else
        FillSpans<false>(a, b, c, area);
}

template <bool kSolid>
void Rasterizer::FillSpans(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2,
                           std::int64_t area) {
    // Pixels whose centre lies in the triangle's box.
    std::int64_t loX = std::min({v0.x, v1.x, v2.x}), hiX = std::max({v0.x, v1.x, v2.x});
    std::int64_t loY = std::min({v0.y, v1.y, v2.y}), hiY = std::max({v0.y, v1.y, v2.y});
    int minX = static_cast<int>(std::max<std::int64_t>(0, CeilDiv(loX - kHalf, kOne)));
    int maxX = static_cast<int>(std::min<std::int64_t>(width_ - 1, FloorDiv(hiX - kHalf, kOne)));
    int minY = static_cast<int>(std::max<std::int64_t>(0, CeilDiv(loY - kHalf, kOne)));
    int maxY = static_cast<int>(std::min<std::int64_t>(height_ - 1, FloorDiv(hiY - kHalf, kOne)));
    if (minX > maxX || minY > maxY)
        return;

    // Edge i runs opposite vertex i; its function is A x + B y + C, positive inside.
    const ScreenVertex* v[3] = {&v0, &v1, &v2};
    std::int64_t A[3], B[3], C[3], bias[3];
    for (int i = 0; i < 3; ++i) {
        const ScreenVertex& p = *v[(i + 1) % 3];
        const ScreenVertex& q = *v[(i + 2) % 3];
        std::int64_t dx = q.x - p.x, dy = q.y - p.y;
        A[i] = -dy;
        B[i] = dx;
        C[i] = dy * p.x - dx * p.y;
        // Top and left edges own the pixel centres on them.
        bool topLeft = dy < 0 || (dy == 0 && dx < 0);
        bias[i] = topLeft ? 0 : 1;
    }

    // Attributes as a0 + w1 * d1 + w2 * d2 with w1, w2 the edge values of vertices 1 and 2.
    float inv = 1.0f / static_cast<float>(area);
    auto plane = [&](float a0, float a1, float a2) {
        return std::array<float, 3>{a0, (a1 - a0) * inv, (a2 - a0) * inv};
    };
    auto z = plane(v0.z, v1.z, v2.z);
    auto iw = plane(v0.iw, v1.iw, v2.iw);
    auto uw = plane(v0.uw, v1.uw, v2.uw);
    auto vw = plane(v0.vw, v1.vw, v2.vw);
    // A parallel view keeps 1/w constant: no divide per pixel.
    bool affine = v0.iw == v1.iw && v1.iw == v2.iw;
    float affineW = 1.0f / v0.iw;

    std::uint8_t* pixels = color_.pixels.data();
    float* depth = depth_.data();
    std::int64_t px0 = static_cast<std::int64_t>(minX) * kOne + kHalf;
    int span = maxX - minX;
    for (int y = minY; y <= maxY; ++y) {
        std::int64_t py = static_cast<std::int64_t>(y) * kOne + kHalf;
        std::int64_t row[3], step[3];
        std::int64_t first = 0, last = span;
        for (int i = 0; i < 3; ++i) {
            row[i] = A[i] * px0 + B[i] * py + C[i];
            step[i] = A[i] * kOne;
            // Columns k with row + step * k >= bias.
            if (step[i] == 0) {
                if (row[i] < bias[i])
                    first = span + 1;
            } else if (step[i] > 0) {
                first = std::max(first, CeilDiv(bias[i] - row[i], step[i]));
            } else {
                last = std::min(last, FloorDiv(row[i] - bias[i], -step[i]));
            }
        }
        if (first > last)
            continue;
        size_t base = static_cast<size_t>(y) * static_cast<size_t>(width_) + minX;
        for (std::int64_t k = first; k <= last; ++k) {
            float w1 = static_cast<float>(row[1] + step[1] * k);
            float w2 = static_cast<float>(row[2] + step[2] * k);
            float pz = z[0] + w1 * z[1] + w2 * z[2];
            size_t at = base + static_cast<size_t>(k);
            if (pz < 0 || pz > 1 || pz > depth[at])
                continue;
            std::uint8_t* dst = pixels + at * 4;
            if constexpr (kSolid) {
                dst[0] = solidBytes_[0];
                dst[1] = solidBytes_[1];
                dst[2] = solidBytes_[2];
                dst[3] = solidBytes_[3];
                depth[at] = pz;
            } else {
                float u = uw[0] + w1 * uw[1] + w2 * uw[2];
                float t = vw[0] + w1 * vw[1] + w2 * vw[2];
                float wv = affine ? affineW : 1.0f / (iw[0] + w1 * iw[1] + w2 * iw[2]);
                ShadePixel(u * wv, t * wv, dst, depth + at, pz);
            }
        }
    }
}

void Rasterizer::ShadePixel(float u, float v, std::uint8_t* dst, float* depth, float z) const {
    const Color& c = shading_.color;
    float r = c.r, g = c.g, b = c.b, a = c.a;
    if (shading_.mainTexture) {
        const std::uint8_t* t = Texel(*shading_.mainTexture, u, v);
        r *= Unit(t[0]);
        g *= Unit(t[1]);
        b *= Unit(t[2]);
        a *= Unit(t[3]);
    }
    r = Clamp01(r);
    g = Clamp01(g);
    b = Clamp01(b);
    a = Clamp01(a);
    if (shading_.decal) {
        const std::uint8_t* t = Texel(*shading_.decal, u, v);
        const Color& tint = shading_.decalTint;
        float da = Clamp01(Unit(t[3]) * tint.a);
        r += (Clamp01(Unit(t[0]) * tint.r) - r) * da;
        g += (Clamp01(Unit(t[1]) * tint.g) - g) * da;
        b += (Clamp01(Unit(t[2]) * tint.b) - b) * da;
        a = da + a * (1 - da);
    }
    // Fully clear pixels leave colour and depth alone, so cut-outs show what lies behind.
    if (a <= 0)
        return;
    if (a < 1) {
        float keep = 1 - a;
        r = r * a + Unit(dst[0]) * keep;
        g = g * a + Unit(dst[1]) * keep;
        b = b * a + Unit(dst[2]) * keep;
        a = a + Unit(dst[3]) * keep;
    }
    dst[0] = ToByte(r);
    dst[1] = ToByte(g);
    dst[2] = ToByte(b);
    dst[3] = ToByte(a);
    *depth = z;
}

}  // namespace engine
