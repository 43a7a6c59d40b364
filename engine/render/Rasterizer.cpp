/*
 * Turns clip-space triangles into pixels in two stages. SetUpTriangle cuts a triangle to the view,
 * snaps its corners to 1/256 pixel and appends ScreenTriangles: integer edge functions plus
 * attributes as planes over them. MakePaint reduces a draw's shading to byte multipliers and a
 * kind. Rasterizer::Fill picks a loop by that kind and the processor; FillRows finds each row's
 * columns and Quads tests depth, samples, lights and blends them in groups. Coverage is exact
 * integer work and attributes are taken from the triangle's own box, so splitting the frame into
 * rows and columns leaves the pixels the same.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/render/Lanes.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Functions marked with the avx2 target are built next to the plain ones; HasAvx2 decides at run
// time whether they may be called.
#define DRESSUP_AVX2_FILL 1
#endif

namespace engine {

namespace {

using lanes::F4;
using lanes::I4;

// Corners are whole numbers of 1/256 pixel, which keeps the edge functions free of rounding. Pixel
// centres lie half a pixel in: that of column 3 is at 3 * 256 + 128 = 896.
constexpr int kSubPixelBits = 8;
constexpr std::int64_t kOne = std::int64_t{1} << kSubPixelBits;
constexpr std::int64_t kHalf = kOne / 2;

// Not-a-number comes out as 0.
inline float Clamp01(float v) {
    return v > 0 ? (v < 1 ? v : 1) : 0;
}

// Rounds like Texture::SetPixel, so a colour lands on the same byte either way.
inline std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f);
}

// A colour channel as a multiplier of 256; colours are not clamped, so up to four times.
inline int Scale(float v) {
    // A multiplier of 256 leaves a byte as it is: 1.0 gives 256, 0.5 gives 128, and anything from
    // 4.0 up gives 1024. Negative values and not-a-number give 0.
    return v > 0 ? static_cast<int>(std::min(v, 4.0f) * 256.0f + 0.5f) : 0;
}
inline I4 Scale(F4 v) {
    // Lanes that are negative or not-a-number convert to something useless; the mask sets them to
    // 0, as the scalar Scale does.
    return lanes::ToInt(lanes::Min(v, 4.0f) * 256.0f + 0.5f) & (v > 0.0f);
}

// x / 255 rounded, for x up to 255 * 255.
inline I4 Div255(I4 x) {
    // Exact rounding without a division: 255 * 255 = 65025 becomes 65153, plus 254 is 65407,
    // shifted down is 255.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Bytes times multipliers of 256, kept to a byte: (byte * scale + 128) / 256, exact in float
// (under 2^24) and floored by the cast.
inline I4 Times(I4 bytes, F4 scale) {
    // For example 100 at scale 128 gives 12928 / 256 = 50.5, so 50, and 200 at scale 384 gives
    // 300, cut to 255. Scale 256 returns the byte itself, so callers may skip that step without
    // changing a pixel.
    return lanes::Min(lanes::ToInt((lanes::ToFloat(bytes) * scale + 128.0f) * (1.0f / 256)), 255);
}
// Products of bytes, exact in float.
inline I4 Product(I4 a, I4 b) {
    return lanes::ToInt(lanes::ToFloat(a) * lanes::ToFloat(b));
}
// Callers pass weights b and d that add up to 255, so the sum stays within the 255 * 255 that
// Div255 takes.
inline I4 Product(I4 a, I4 b, I4 c, I4 d) {
    return lanes::ToInt(lanes::ToFloat(a) * lanes::ToFloat(b) +
                        lanes::ToFloat(c) * lanes::ToFloat(d));
}

// Nearest texel index along one axis, wrapping like Texture::Sample.
inline int Wrap(float t, int size) {
    float s = t * static_cast<float>(size);
    // Inside the texture the cast equals the floor, so the usual case needs no modulo.
    if (s >= 0 && s < static_cast<float>(size))
        return static_cast<int>(s);
    // Must come before the clamp, which would let not-a-number through to the integer cast.
    if (std::isnan(s))
        return 0;
    // Keeps huge and infinite values within what the cast can hold.
    s = std::clamp(s, -1e9f, 1e9f);
    // The remainder takes the sign of the dividend: t = -0.25 on 8 texels gives s = -2, remainder
    // -2, and so texel 6.
    auto i = static_cast<long long>(std::floor(s)) % size;
    return static_cast<int>(i < 0 ? i + size : i);
}

// A texture as the pixel loops read it, copied out so the loops' stores cannot alias it.
struct TextureView {
    const std::uint8_t* pixels = nullptr;
    int width = 0, height = 0;
    float w = 0, h = 0;
    // Every texel's number fits a lane.
    bool indexFits = false;

    TextureView() = default;
    explicit TextureView(const Texture* t) {
        if (!t)
            return;
        pixels = t->pixels.data();
        width = t->width;
        height = t->height;
        w = static_cast<float>(width);
        h = static_cast<float>(height);
        // Texel numbers are 32-bit lanes: a 46340 x 46340 texture still fits, a 46341 x 46341 one
        // does not and takes the slower path in Texels.
        indexFits = static_cast<std::int64_t>(width) * height <= INT32_MAX;
    }
};

#if DRESSUP_AVX2_FILL
// The words at four texel numbers in one instruction.
__attribute__((target("avx2"))) inline I4 GatherWords(const std::uint8_t* pixels, I4 at) {
    return std::bit_cast<I4>(
        _mm_i32gather_epi32(reinterpret_cast<const int*>(pixels), std::bit_cast<__m128i>(at), 4));
}
#endif

// The four texels nearest to u, v as RGBA words; lanes outside the mask read the first texel.
template <bool kGather>
[[gnu::always_inline]] inline I4 Texels(const TextureView& t, F4 u, F4 v, I4 mask) {
    const F4 su = u * t.w, sv = v * t.h;
    // Not-a-number fails these comparisons, so it too goes to the path with Wrap.
    const I4 inside = (su >= 0.0f) & (su < t.w) & (sv >= 0.0f) & (sv < t.h);
    // Words gathered one by one (a lane has no address of its own), then loaded as lanes.
    std::uint32_t out[4];
    if (t.indexFits && lanes::All(inside | ~mask)) {
        // Texel numbers in the lanes: the usual case, every lane within the texture.
        const I4 at = (lanes::ToInt(sv) & mask) * t.width + (lanes::ToInt(su) & mask);
#if DRESSUP_AVX2_FILL
        // The gather reads all four lanes, also those outside the mask, which is why their
        // coordinates were masked to 0 above.
        if constexpr (kGather)
            return GatherWords(t.pixels, at);
#endif
        for (int i = 0; i < 4; ++i)
            std::memcpy(&out[i], t.pixels + static_cast<size_t>(at[i]) * 4, 4);
        return lanes::LoadI(out);
    }
    std::int32_t x[4], y[4];
    // Some lane needs wrapping or the numbers may not fit: each coordinate goes through Wrap, and
    // the offset is worked out in size_t.
    for (int i = 0; i < 4; ++i) {
        x[i] = mask[i] ? Wrap(u[i], t.width) : 0;
        y[i] = mask[i] ? Wrap(v[i], t.height) : 0;
    }
    const auto width = static_cast<size_t>(t.width);
    for (int i = 0; i < 4; ++i)
        std::memcpy(&out[i], t.pixels + (static_cast<size_t>(y[i]) * width + x[i]) * 4, 4);
    return lanes::LoadI(out);
}

// The pixel loops read texels without checking bounds, so an empty texture, or one with fewer
// bytes than its size calls for, counts as none.
inline bool Usable(const Texture* t) {
    return t && t->width > 0 && t->height > 0 &&
           t->pixels.size() >= static_cast<size_t>(t->width) * t->height * 4;
}

// Signed distance of a clip vertex inside one of the six view planes (>= 0 is inside).
inline float PlaneDistance(const ClipVertex& v, int plane) {
    // Inside means -w <= x, y, z <= w. The plane numbers are also the bit numbers of
    // SetUpTriangle's masks.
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

// Mixes all nine values with the same t, 0 at a and 1 at b. This happens before the division by w,
// where they still vary linearly along the edge.
inline ClipVertex Between(const ClipVertex& a, const ClipVertex& b, float t) {
    auto mix = [t](float p, float q) { return p + (q - p) * t; };
    return {mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z), mix(a.w, b.w), mix(a.u, b.u),
            mix(a.v, b.v), mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

// Floor and ceiling of n / d for d > 0.
inline std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
    // Integer division rounds towards zero: -7 / 2 gives -3 with a remainder, so one less, -4, is
    // the floor.
    std::int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}
inline std::int64_t CeilDiv(std::int64_t n, std::int64_t d) {
    return -FloorDiv(-n, d);
}

struct ScreenVertex {
    // Values divided by w change linearly across the screen, so planes can carry them; multiplying
    // by w at each pixel brings the real ones back. SetUp, Uses and the shading code all rely on
    // the order of the seven attributes.
    std::int64_t x, y;  // pixels in 1/256ths
    // Depth, 1/w, and u, v and the light over w.
    float attributes[7];
};

// Expects the corners counter-clockwise and area, twice the triangle's, above 0; SetUpPolygon sees
// to both. Appends nothing when no pixel centre of the viewport lies in the triangle's box.
void SetUp(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2,
           std::int64_t area, const PixelBox& view, std::uint32_t paint,
           std::vector<ScreenTriangle>& out) {
    // Pixels whose centre lies in the triangle's box.
    std::int64_t loX = std::min({v0.x, v1.x, v2.x}), hiX = std::max({v0.x, v1.x, v2.x});
    std::int64_t loY = std::min({v0.y, v1.y, v2.y}), hiY = std::max({v0.y, v1.y, v2.y});
    ScreenTriangle t;
    // Within the viewport: the view's edges round to sub-pixels, not to its pixels.
    t.minX = static_cast<int>(std::max<std::int64_t>(view.x0, CeilDiv(loX - kHalf, kOne)));
    // Centres count, not pixel corners: a right end of 900 gives (900 - 128) / 256 = 3.01, so
    // column 3 with its centre at 896, while a left end of 300 rounds up to column 1 with its
    // centre at 384.
    t.maxX = static_cast<int>(std::min<std::int64_t>(view.x1 - 1, FloorDiv(hiX - kHalf, kOne)));
    t.minY = static_cast<int>(std::max<std::int64_t>(view.y0, CeilDiv(loY - kHalf, kOne)));
    t.maxY = static_cast<int>(std::min<std::int64_t>(view.y1 - 1, FloorDiv(hiY - kHalf, kOne)));
    if (t.minX > t.maxX || t.minY > t.maxY)
        return;
    const ScreenVertex* v[3] = {&v0, &v1, &v2};
    // Edge i runs between the two corners other than i. Its function A * x + B * y + C is 0 on the
    // edge, positive inside and equal to area at corner i, so divided by area it is that corner's
    // weight.
    for (int i = 0; i < 3; ++i) {
        const ScreenVertex& p = *v[(i + 1) % 3];
        const ScreenVertex& q = *v[(i + 2) % 3];
        std::int64_t dx = q.x - p.x, dy = q.y - p.y;
        t.A[i] = -dy;
        t.B[i] = dx;
        t.C[i] = dy * p.x - dx * p.y;
        // Top and left edges own the pixel centres on them.
        bool topLeft = dy < 0 || (dy == 0 && dx < 0);
        // A centre is inside when the function is at least the bias; being whole, at least 1 means
        // strictly inside. Two triangles that share an edge run along it in opposite directions,
        // so exactly one of them has bias 0 and a centre on the edge is drawn once.
        t.bias[i] = topLeft ? 0 : 1;
    }
    const float inv = 1.0f / static_cast<float>(area);
    // One column is 256 sub-pixels, so the edge functions change by A * 256 from pixel to pixel.
    const float step1 = static_cast<float>(t.A[1] * kOne),
                step2 = static_cast<float>(t.A[2] * kOne);
    // An attribute is a0 + e1 * d1 + e2 * d2 with e1 and e2 the functions of edges 1 and 2; corner
    // 0 needs no term, since the three weights add up to 1. The step is the change per column.
    for (int i = 0; i < 7; ++i) {
        const float a0 = v0.attributes[i];
        ScreenTriangle::Plane& p = t.planes[i];
        p = {a0, (v1.attributes[i] - a0) * inv, (v2.attributes[i] - a0) * inv, 0};
        p.step = step1 * p.d1 + step2 * p.d2;
    }
    // With the same 1/w at all corners w is constant, and the pixel loops use affineW instead of
    // dividing at each pixel.
    t.affine = v0.attributes[1] == v1.attributes[1] && v1.attributes[1] == v2.attributes[1];
    t.affineW = 1.0f / v0.attributes[1];
    t.paint = paint;
    out.push_back(t);
}

void SetUpPolygon(const ClipVertex* poly, int count, Faces faces, const PixelBox& view,
                  std::uint32_t paint, std::vector<ScreenTriangle>& out) {
    // Three corners plus at most one from each of the six planes make nine.
    ScreenVertex s[9];
    for (int i = 0; i < count; ++i) {
        const ClipVertex& v = poly[i];
        // Only a camera with its near plane at 0 gets here; nothing sensible to draw.
        if (!(v.w > 0))
            return;
        float iw = 1.0f / v.w;
        // Maps x/w from -1..1 to the viewport: with x/w = 0.5 and columns 0 to 640, sx is 1.5 *
        // 0.5 * 640 = 480. Rows work the same way, y growing with the row number.
        float sx = static_cast<float>(view.x0) +
                   (v.x * iw + 1) * 0.5f * static_cast<float>(view.x1 - view.x0);
        float sy = static_cast<float>(view.y0) +
                   (v.y * iw + 1) * 0.5f * static_cast<float>(view.y1 - view.y0);
        // A broken transform (not-a-number) draws nothing rather than overflowing the edges.
        if (!std::isfinite(sx) || !std::isfinite(sy))
            return;
        // Positions round to the nearest 1/256: 10.3 becomes 2637. Depth goes from -1..1 to 0..1,
        // the range the pixel loops accept.
        s[i] = {std::llround(sx * kOne),
                std::llround(sy * kOne),
                {(v.z * iw + 1) * 0.5f, iw, v.u * iw, v.v * iw, v.r * iw, v.g * iw, v.b * iw}};
    }
    // Cutting a triangle leaves a convex polygon, so a fan around its first corner covers it
    // without overlap.
    for (int i = 1; i + 1 < count; ++i) {
        const ScreenVertex &a = s[0], &b = s[i], &c = s[i + 1];
        // Twice the signed area, in square sub-pixels. An area of 0 covers nothing and must be
        // dropped here, as SetUp divides by it.
        std::int64_t area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // Positive area is counter-clockwise with y up.
        if (area == 0 || (faces == Faces::Clockwise && area > 0) ||
            (faces == Faces::CounterClockwise && area < 0))
            continue;
        // Swapping two corners turns a clockwise triangle round, so that SetUp's edge functions
        // are positive inside.
        if (area > 0)
            SetUp(a, b, c, area, view, paint, out);
        else
            SetUp(a, c, b, -area, view, paint, out);
    }
}

}  // namespace

// At an unchanged size the contents stay; otherwise everything starts afresh, with depth at the
// farthest value, 1, and object 0. Negative sizes count as 0.
void RenderTargets::Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == color.width && height == color.height)
        return;
    color = Texture(width, height);
    auto size = static_cast<size_t>(width) * static_cast<size_t>(height);
    depth.assign(size, 1.0f);
    objects.assign(size, 0);
}

// The paint keeps pointers to the textures, not copies, so they must outlive its use. A texture
// that is not Usable is dropped, and the draw falls back to what is left, down to the plain
// colour.
Paint MakePaint(const Shading& shading, std::uint32_t object, bool counted) {
    Paint p;
    p.object = object;
    p.counted = counted;
    p.mainTexture = Usable(shading.mainTexture) ? shading.mainTexture : nullptr;
    p.decal = Usable(shading.decal) ? shading.decal : nullptr;
    p.lit = shading.lit;
    // Solid writes one ready-made word with no blending, so light, a colour alpha below 1 or an
    // opacity below 1 moves an untextured draw to Plain.
    if (p.mainTexture)
        p.kind = p.decal ? Paint::Kind::MainDecal : Paint::Kind::Main;
    else if (p.decal)
        p.kind = Paint::Kind::Decal;
    else if (shading.lit || shading.color.a < 1 || shading.opacity < 1)
        p.kind = Paint::Kind::Plain;
    else
        p.kind = Paint::Kind::Solid;
    // Capped at 1, so opacity can only fade; 256 means no fading and lets the loops skip that
    // step.
    p.opacityScale = Scale(std::min(shading.opacity, 1.0f));
    const Color& c = shading.color;
    const Color& t = shading.decalTint;
    const float channels[4] = {c.r, c.g, c.b, c.a}, tints[4] = {t.r, t.g, t.b, t.a};
    p.plainTexture = true;
    // Multipliers may pass 256 to brighten a texture, while the bytes are the colour itself and
    // clamp at 255. A single multiplier other than 256 means texels no longer show unchanged.
    for (int i = 0; i < 4; ++i) {
        p.colorScale[i] = Scale(channels[i]);
        p.tintScale[i] = Scale(tints[i]);
        p.colorBytes[i] = ToByte(channels[i]);
        p.plainTexture = p.plainTexture && p.colorScale[i] == 256;
    }
    // The decal keeps a full alpha full: its own alpha plus the rest of the one under it.
    const bool fullAlpha =
        p.mainTexture ? p.mainTexture->opaque && p.colorScale[3] >= 256 : p.colorBytes[3] == 255;
    // May only be true when every pixel's alpha comes out as 255, because shading then skips both
    // the test for clear pixels and the blending. An opaque texture with a colour alpha of 0.5 has
    // colorScale[3] = 128 and does not qualify.
    p.opaque = fullAlpha && p.opacityScale == 256;
    return p;
}

void SetUpTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, Faces faces,
                   const PixelBox& viewport, std::uint32_t paint,
                   std::vector<ScreenTriangle>& out) {
    // One bit per plane the corner lies beyond; a corner exactly on a plane counts as inside.
    int outside[3] = {0, 0, 0};
    const ClipVertex* tri[3] = {&a, &b, &c};
    for (int plane = 0; plane < 6; ++plane)
        for (int k = 0; k < 3; ++k)
            if (PlaneDistance(*tri[k], plane) < 0)
                outside[k] |= 1 << plane;
    // All three corners beyond the same plane: nothing can be visible. Corners beyond different
    // planes may still span the view, so those triangles go on to be cut.
    if (outside[0] & outside[1] & outside[2])
        return;
    ClipVertex poly[9] = {a, b, c};
    int count = 3;
    if (outside[0] | outside[1] | outside[2]) {
        // Cut the triangle plane by plane; each cut adds at most one corner.
        ClipVertex next[9];
        for (int plane = 0; plane < 6 && count > 0; ++plane) {
            // New corners lie between old ones, so a plane that no original corner was beyond
            // needs no cut.
            if (!((outside[0] | outside[1] | outside[2]) & (1 << plane)))
                continue;
            int n = 0;
            for (int i = 0; i < count; ++i) {
                const ClipVertex& p = poly[i];
                const ClipVertex& q = poly[(i + 1) % count];
                float dp = PlaneDistance(p, plane), dq = PlaneDistance(q, plane);
                // Walks the edges p to q: an inside p is kept, and an edge that changes sides adds
                // its crossing point.
                if (dp >= 0)
                    next[n++] = p;
                // With distances 1 and -3 the crossing is at 1 / (1 + 3) = 0.25 of the way. The
                // two lie on different sides, so the divisor is not 0.
                if ((dp >= 0) != (dq >= 0))
                    next[n++] = Between(p, q, dp / (dp - dq));
            }
            std::copy(next, next + n, poly);
            count = n;
        }
    }
    if (count >= 3)
        SetUpPolygon(poly, count, faces, viewport, paint, out);
}

// Holds references, so targets and drawn must outlive it. It works on rows y0 to y1 - 1;
// rasterizers running side by side need separate rows, and a drawn of their own, as counts are
// added without locking.
Rasterizer::Rasterizer(RenderTargets& targets, int y0, int y1, std::vector<std::uint64_t>& drawn)
    : targets_(targets),
      width_(targets.color.width),
      y0_(y0),
      y1_(y1),
      x1_(targets.color.width),
      drawn_(drawn) {}

// Limits the clears and fills that follow to columns x0 to x1 - 1. The second clamp starts at the
// new x0_, so a reversed range becomes empty instead of negative.
void Rasterizer::Columns(int x0, int x1) {
    x0_ = std::clamp(x0, 0, width_);
    x1_ = std::clamp(x1, x0_, width_);
}

// The result can be empty or reversed; callers must test x0 against x1 before turning the
// difference into a size_t, where a negative width would become huge.
PixelBox Rasterizer::InColumns(const PixelBox& box) const {
    return {std::max(box.x0, x0_), box.y0, std::min(box.x1, x1_), box.y1};
}

// Also sets the object numbers to 0, since whatever was shown there is gone. Depth stays and has
// its own clear.
void Rasterizer::ClearColor(const PixelBox& whole, const std::uint8_t (&rgba)[4]) {
    const PixelBox box = InColumns(whole);
    if (box.x0 >= box.x1)
        return;
    const auto w = static_cast<size_t>(width_), x0 = static_cast<size_t>(box.x0);
    const auto n = static_cast<size_t>(box.x1 - box.x0);
    std::uint32_t word;
    std::memcpy(&word, rgba, 4);
    for (int y = std::max(box.y0, y0_); y < std::min(box.y1, y1_); ++y) {
        const size_t first = static_cast<size_t>(y) * w + x0;
        std::uint8_t* row = targets_.color.pixels.data() + first * 4;
        for (size_t x = 0; x < n; ++x)
            std::memcpy(row + x * 4, &word, 4);
        std::fill_n(targets_.objects.data() + first, n, 0u);
    }
}

void Rasterizer::ClearDepth(const PixelBox& whole) {
    const PixelBox box = InColumns(whole);
    if (box.x0 >= box.x1)
        return;
    const auto w = static_cast<size_t>(width_), x0 = static_cast<size_t>(box.x0);
    const auto n = static_cast<size_t>(box.x1 - box.x0);
    // Depth 1 is the farthest that shading accepts, so the first triangle within the depth range
    // passes.
    for (int y = std::max(box.y0, y0_); y < std::min(box.y1, y1_); ++y)
        std::fill_n(targets_.depth.data() + static_cast<size_t>(y) * w + x0, n, 1.0f);
}

namespace {

// One kind of draw's pixels, the branches settled at compile time.
template <bool kSolidFill, bool kMainTexture, bool kDecalTexture, bool kLight, bool kGatherTexels>
struct PixelShader {
    static constexpr bool kSolid = kSolidFill;
    static constexpr bool kMain = kMainTexture;
    static constexpr bool kDecal = kDecalTexture;
    static constexpr bool kTextured = kMain || kDecal;
    static constexpr bool kLit = kLight;
    // Texels fetched with the AVX2 gather.
    static constexpr bool kGather = kGatherTexels;
};

// A triangle's pixels four at a time, with everything the loop reads copied in: the loop's
// byte stores could alias anything it read through a pointer.
template <class Pixel>
struct Quads {
    // Only u, v and light were divided by w; a kind with neither never works out w.
    static constexpr bool kPerspective = Pixel::kTextured || Pixel::kLit;
    // Depth always; 1/w, u and v, the light as the kind needs them.
    static constexpr bool Uses(int i) {
        // A solid draw uses the depth alone, an unlit textured one attributes 0 to 3, a lit
        // untextured one 0, 1 and 4 to 6. The rest are never set in Row, so they must not be read.
        return i == 0 || (i == 1 && kPerspective) || ((i == 2 || i == 3) && Pixel::kTextured) ||
               (i >= 4 && Pixel::kLit);
    }

    float a0[7], d1[7], d2[7];
    F4 step[7], row[7];
    bool affine;
    F4 affineW;
    TextureView main, decal;
    bool plainTexture, opaque;
    // An opaque texture shown as it is, unfaded: each pixel is its texel.
    bool copiesTexels;
    int fade;
    F4 colorScale[4], tintScale[4], fadeScale;
    I4 colorBytes[4], colorWord, object;

    Quads(const ScreenTriangle& t, const Paint& p)
        : affine(t.affine),
          affineW(F4{} + t.affineW),
          main(p.mainTexture),
          decal(p.decal),
          plainTexture(p.plainTexture),
          opaque(p.opaque),
          copiesTexels(p.plainTexture && p.opaque),
          fade(p.opacityScale),
          fadeScale(F4{} + static_cast<float>(p.opacityScale)),
          object(I4{} + static_cast<std::int32_t>(p.object)) {
        for (int i = 0; i < 7; ++i) {
            a0[i] = t.planes[i].a0;
            d1[i] = t.planes[i].d1;
            d2[i] = t.planes[i].d2;
            step[i] = F4{} + t.planes[i].step;
            row[i] = F4{};
        }
        std::uint32_t word;
        // The four bytes as one word, in the order the pixels have in memory.
        std::memcpy(&word, p.colorBytes, 4);
        colorWord = I4{} + static_cast<std::int32_t>(word);
        for (int i = 0; i < 4; ++i) {
            colorScale[i] = F4{} + static_cast<float>(p.colorScale[i]);
            tintScale[i] = F4{} + static_cast<float>(p.tintScale[i]);
            colorBytes[i] = I4{} + p.colorBytes[i];
        }
    }
    // The attributes at the first pixel of the box's row, from its edges 1 and 2 there.
    void Row(float e1, float e2) {
        // Must run for each row before its pixels are shaded. It starts from the exact edge values
        // each time, so no rounding error builds up from row to row.
        for (int i = 0; i < 7; ++i)
            if (Uses(i))
                row[i] = F4{} + (a0[i] + e1 * d1[i] + e2 * d2[i]);
    }
    // Worked out from the row's start, not from the pixel before, so a pixel gets the same value
    // whatever column the loop began at.
    F4 At(int i, F4 fk) const { return row[i] + fk * step[i]; }

#if DRESSUP_AVX2_FILL
    __attribute__((target("avx2"))) __m256 AtEight(int i, __m256 fk) const {
        // The same multiply and then add as At; fusing them would round differently and change
        // pixels.
        return _mm256_add_ps(_mm256_set1_ps(row[i][0]),
                             _mm256_mul_ps(fk, _mm256_set1_ps(step[i][0])));
    }
    // Times and Scale eight at a time.
    __attribute__((target("avx2"))) static __m256i TimesEight(__m256i bytes, __m256 scale) {
        const __m256 x = _mm256_mul_ps(
            _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(bytes), scale), _mm256_set1_ps(128.0f)),
            _mm256_set1_ps(1.0f / 256));
        return _mm256_min_epi32(_mm256_cvttps_epi32(x), _mm256_set1_epi32(255));
    }
    __attribute__((target("avx2"))) static __m256 ScaleEight(__m256 v) {
        const __m256 four = _mm256_set1_ps(4.0f);
        // Not-a-number fails the comparison and stays in the lane here; the mask on v > 0 below
        // turns it into 0, as in Scale.
        const __m256 low = _mm256_blendv_ps(v, four, _mm256_cmp_ps(four, v, _CMP_LT_OQ));
        const __m256i scale = _mm256_cvttps_epi32(
            _mm256_add_ps(_mm256_mul_ps(low, _mm256_set1_ps(256.0f)), _mm256_set1_ps(0.5f)));
        return _mm256_cvtepi32_ps(_mm256_and_si256(
            scale, _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ))));
    }
    __attribute__((target("avx2"))) static __m256i Div255Eight(__m256i x) {
        x = _mm256_add_epi32(x, _mm256_set1_epi32(128));
        return _mm256_srli_epi32(_mm256_add_epi32(x, _mm256_srli_epi32(x, 8)), 8);
    }
    // Eight pixels of a paint's main texture, from column k of the box, all eight in the
    // triangle, with the very operations of Shade. False, with nothing written, when a texel
    // needs wrapping.
    __attribute__((target("avx2"))) bool ShadeEight(std::uint8_t* color, float* depth,
                                                    std::uint32_t* objects, std::int32_t k) const {
        const __m256 fk = _mm256_cvtepi32_ps(
            _mm256_add_epi32(_mm256_set1_epi32(k), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
        const __m256 pz = AtEight(0, fk);
        const __m256 d = _mm256_loadu_ps(depth);
        // Depth must lie in 0..1 and be no farther than what is stored. Equal depth passes, so of
        // two surfaces at the same depth the later one shows; not-a-number fails.
        const __m256 pass =
            _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(pz, _mm256_setzero_ps(), _CMP_GE_OQ),
                                        _mm256_cmp_ps(pz, _mm256_set1_ps(1.0f), _CMP_LE_OQ)),
                          _mm256_cmp_ps(pz, d, _CMP_LE_OQ));
        const int passing = _mm256_movemask_ps(pass);
        // True means the eight pixels are dealt with, even if none of them changes.
        if (passing == 0)
            return true;
        const __m256 w = affine ? _mm256_set1_ps(affineW[0])
                                : _mm256_div_ps(_mm256_set1_ps(1.0f), AtEight(1, fk));
        // Times w first and the texture's size second, the order Shade and Texels use, to round
        // alike.
        const __m256 su = _mm256_mul_ps(_mm256_mul_ps(AtEight(2, fk), w), _mm256_set1_ps(main.w));
        const __m256 sv = _mm256_mul_ps(_mm256_mul_ps(AtEight(3, fk), w), _mm256_set1_ps(main.h));
        const __m256 inside =
            _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(su, _mm256_setzero_ps(), _CMP_GE_OQ),
                                        _mm256_cmp_ps(su, _mm256_set1_ps(main.w), _CMP_LT_OQ)),
                          _mm256_and_ps(_mm256_cmp_ps(sv, _mm256_setzero_ps(), _CMP_GE_OQ),
                                        _mm256_cmp_ps(sv, _mm256_set1_ps(main.h), _CMP_LT_OQ)));
        // Only lanes that passed the depth test matter. This comes before any store, so the caller
        // can shade the same pixels again with Shade.
        if (!main.indexFits || ((_mm256_movemask_ps(inside) | ~passing) & 255) != 255)
            return false;
        const __m256i mask = _mm256_castps_si256(pass);
        // Lanes that failed may hold coordinates outside the texture; masked to 0 they read the
        // first texel, as the gather loads all eight.
        const __m256i texel =
            _mm256_add_epi32(_mm256_mullo_epi32(_mm256_and_si256(_mm256_cvttps_epi32(sv), mask),
                                                _mm256_set1_epi32(main.width)),
                             _mm256_and_si256(_mm256_cvttps_epi32(su), mask));
        __m256i out = _mm256_i32gather_epi32(reinterpret_cast<const int*>(main.pixels), texel, 4);
        __m256i write = mask;
        // Otherwise the gathered words are the finished pixels.
        if (Pixel::kLit || !copiesTexels) {
            const __m256i byte = _mm256_set1_epi32(255);
            __m256i c[4] = {
                _mm256_and_si256(out, byte), _mm256_and_si256(_mm256_srli_epi32(out, 8), byte),
                _mm256_and_si256(_mm256_srli_epi32(out, 16), byte), _mm256_srli_epi32(out, 24)};
            if (!plainTexture)
                for (int i = 0; i < 4; ++i)
                    c[i] = TimesEight(c[i], _mm256_set1_ps(colorScale[i][0]));
            if constexpr (Pixel::kLit)
                for (int i = 0; i < 3; ++i)
                    c[i] = TimesEight(c[i], ScaleEight(_mm256_mul_ps(AtEight(4 + i, fk), w)));
            if (fade != 256)
                c[3] = TimesEight(c[3], _mm256_set1_ps(fadeScale[0]));
            if (!opaque) {
                // Lanes with alpha 0 keep colour, depth and object.
                write =
                    _mm256_andnot_si256(_mm256_cmpeq_epi32(c[3], _mm256_setzero_si256()), write);
                if (_mm256_movemask_ps(_mm256_castsi256_ps(write)) == 0)
                    return true;
                // Blending is needed only where alpha is neither 0 nor 255; the other lanes keep
                // their colour as it is.
                const __m256i blend = _mm256_andnot_si256(_mm256_cmpeq_epi32(c[3], byte), write);
                if (_mm256_movemask_ps(_mm256_castsi256_ps(blend)) != 0) {
                    const __m256i keep = _mm256_sub_epi32(byte, c[3]);
                    const __m256i dst = _mm256_loadu_si256(reinterpret_cast<__m256i*>(color));
                    // Each lane holds two 16-bit halves, alpha low and the rest of 255 high. The
                    // multiply-add below pairs them with the new byte and the one under it: 200 at
                    // alpha 128 over 100 gives 200 * 128 + 100 * 127 = 38300, and Div255 makes
                    // that 150.
                    const __m256i alphas = _mm256_or_si256(c[3], _mm256_slli_epi32(keep, 16));
                    for (int i = 0; i < 3; ++i) {
                        const __m256i under = _mm256_and_si256(_mm256_srli_epi32(dst, 8 * i), byte);
                        const __m256i mixed = Div255Eight(_mm256_madd_epi16(
                            _mm256_or_si256(c[i], _mm256_slli_epi32(under, 16)), alphas));
                        c[i] = _mm256_blendv_epi8(c[i], mixed, blend);
                    }
                    // The upper halves are 0 here, so this is the plain product of the alpha
                    // underneath and keep. Over a full alpha the result is full again.
                    const __m256i alpha = _mm256_add_epi32(
                        c[3], Div255Eight(_mm256_madd_epi16(_mm256_srli_epi32(dst, 24), keep)));
                    c[3] = _mm256_blendv_epi8(c[3], alpha, blend);
                }
            }
            out = _mm256_or_si256(
                _mm256_or_si256(c[0], _mm256_slli_epi32(c[1], 8)),
                _mm256_or_si256(_mm256_slli_epi32(c[2], 16), _mm256_slli_epi32(c[3], 24)));
        }
        const __m256i shown = _mm256_set1_epi32(object[0]);
        auto* colorWords = reinterpret_cast<__m256i*>(color);
        auto* objectWords = reinterpret_cast<__m256i*>(objects);
        // All eight pixels change, so there is no need to read back what is stored.
        if (_mm256_movemask_ps(_mm256_castsi256_ps(write)) == 255) {
            _mm256_storeu_si256(colorWords, out);
            _mm256_storeu_ps(depth, pz);
            _mm256_storeu_si256(objectWords, shown);
            return true;
        }
        _mm256_storeu_si256(colorWords,
                            _mm256_blendv_epi8(_mm256_loadu_si256(colorWords), out, write));
        _mm256_storeu_ps(depth, _mm256_blendv_ps(d, pz, _mm256_castsi256_ps(write)));
        _mm256_storeu_si256(objectWords,
                            _mm256_blendv_epi8(_mm256_loadu_si256(objectWords), shown, write));
        return true;
    }
#endif

    // Four pixels from column fk of the box: lanes outside valid are left alone.
    [[gnu::always_inline]] void Shade(std::uint8_t* color, float* depth, std::uint32_t* objects,
                                      F4 fk, I4 valid) const {
        const F4 pz = At(0, fk);
        const F4 d = lanes::LoadF(depth);
        // Besides lanes outside valid, this drops depths outside 0..1 and pixels behind what is
        // stored; equal depth passes.
        const I4 pass = valid & (pz >= 0.0f) & (pz <= 1.0f) & (pz <= d);
        if (!lanes::Any(pass))
            return;
        const I4 dst = lanes::LoadI(color);
        I4 out, write = pass;
        if constexpr (Pixel::kSolid) {
            out = colorWord;
        } else {
            I4 r = colorBytes[0], g = colorBytes[1], b = colorBytes[2], a = colorBytes[3];
            [[maybe_unused]] F4 w = F4{} + 1.0f;
            // Attribute 1 is 1/w, linear across the screen; its inverse undoes the division made
            // in SetUpPolygon.
            if constexpr (kPerspective)
                w = affine ? affineW : 1.0f / At(1, fk);
            if constexpr (Pixel::kTextured) {
                const F4 u = At(2, fk) * w, v = At(3, fk) * w;
                if constexpr (Pixel::kMain) {
                    const I4 s = Texels<Pixel::kGather>(main, u, v, pass);
                    if constexpr (!Pixel::kDecal && !Pixel::kLit) {
                        // The texel as it is: nothing to multiply, fade or blend.
                        if (copiesTexels)
                            return Write(color, depth, objects, s, pz, d, write);
                    }
                    // Lanes are signed, so shifting a word with alpha 128 or more drags in sign
                    // bits; the & 255 cuts them off.
                    r = s & 255;
                    g = s >> 8 & 255;
                    b = s >> 16 & 255;
                    a = s >> 24 & 255;
                    if (!plainTexture) {
                        r = Times(r, colorScale[0]);
                        g = Times(g, colorScale[1]);
                        b = Times(b, colorScale[2]);
                        a = Times(a, colorScale[3]);
                    }
                }
                if constexpr (Pixel::kDecal) {
                    const I4 s = Texels<Pixel::kGather>(decal, u, v, pass);
                    // The decal lies over what is there, weighted by its own alpha times the
                    // tint's: da = 0 leaves the colour as it was, da = 255 shows the decal alone.
                    const I4 da = Times(s >> 24 & 255, tintScale[3]), keep = 255 - da;
                    r = Div255(Product(r, keep, Times(s & 255, tintScale[0]), da));
                    g = Div255(Product(g, keep, Times(s >> 8 & 255, tintScale[1]), da));
                    b = Div255(Product(b, keep, Times(s >> 16 & 255, tintScale[2]), da));
                    // The decal covers da and the alpha below shows through the rest: 100 over 0
                    // gives 100, anything over 255 stays 255.
                    a = da + Div255(Product(a, keep));
                }
            }
            if constexpr (Pixel::kLit) {
                // Light can brighten up to four times, and Times stops at 255. Alpha is not lit.
                r = Times(r, lanes::ToFloat(Scale(At(4, fk) * w)));
                g = Times(g, lanes::ToFloat(Scale(At(5, fk) * w)));
                b = Times(b, lanes::ToFloat(Scale(At(6, fk) * w)));
            }
            // Fades after the decal went on, so the decal fades along with what is under it.
            if (fade != 256)
                a = Times(a, fadeScale);
            // Fully clear pixels leave colour and depth alone, so cut-outs show what is behind.
            // An opaque paint has none, and nothing to blend.
            if (!opaque) {
                write &= a != 0;
                if (!lanes::Any(write))
                    return;
            }
            const I4 blend = write & (a != 255);
            if (!opaque && lanes::Any(blend)) {
                // Mixes by alpha with what the pixel showed before, so translucent triangles
                // depend on drawing order.
                const I4 keep = 255 - a;
                r = lanes::Select(blend, Div255(Product(r, a, dst & 255, keep)), r);
                g = lanes::Select(blend, Div255(Product(g, a, dst >> 8 & 255, keep)), g);
                b = lanes::Select(blend, Div255(Product(b, a, dst >> 16 & 255, keep)), b);
                a = lanes::Select(blend, a + Div255(Product(dst >> 24 & 255, keep)), a);
            }
            out = r | g << 8 | b << 16 | a << 24;
        }
        Write(color, depth, objects, out, pz, d, write);
    }
    // The lanes of write take the colour, depth and object.
    [[gnu::always_inline]] void Write(std::uint8_t* color, float* depth, std::uint32_t* objects,
                                      I4 out, F4 pz, F4 d, I4 write) const {
        if (lanes::All(write)) {
            lanes::Store(color, out);
            lanes::Store(depth, pz);
            lanes::Store(objects, object);
            return;
        }
        // Lanes not in write are stored back as they were read. These can be up to three pixels
        // past the triangle's end in the same row, also beyond the band's columns, so two threads
        // must not fill the same rows.
        lanes::Store(color, lanes::Select(write, out, lanes::LoadI(color)));
        lanes::Store(depth, lanes::Select(write, pz, d));
        lanes::Store(objects, lanes::Select(write, object, lanes::LoadI(objects)));
    }
};

// floor((row - bias) / d) for an edge whose function changes by step (d = |step|) along a
// row, kept exact from row to row without dividing: the last column inside for step < 0, the
// first one (negated) for step > 0.
struct EdgeWalk {
    // Keeps row - bias = floor * d + rest with 0 <= rest < d. With row - bias = 7 and step -3,
    // floor is 2: columns 0 to 2 hold 7, 4 and 1, and column 3 is outside. With -7 and step 3,
    // floor is -3, so column 3 is the first inside.
    std::int64_t floor, rest, d, floorStep, restStep;

    EdgeWalk(std::int64_t row, std::int64_t step, std::int64_t bias, std::int64_t rowStep)
        : d(step > 0 ? step : -step) {
        const std::int64_t m = row - bias;
        floor = FloorDiv(m, d);
        rest = m - floor * d;
        floorStep = FloorDiv(rowStep, d);
        restStep = rowStep - floorStep * d;
    }
    void NextRow() {
        floor += floorStep;
        rest += restStep;
        // Both rests are below d, so their sum is below 2 * d and one carry is enough.
        if (rest >= d) {
            rest -= d;
            ++floor;
        }
    }
};

// The buffers, rows and columns a band's fills write.
struct Band {
    // The width is that of a whole row of the frame, used to find pixels; y1 and x1 lie just past
    // the end.
    std::uint8_t* pixels;
    float* depth;
    std::uint32_t* objects;
    int width, y0, y1, x0, x1;
};

// Fills the triangle's pixels in the band (only counts them without kShade); returns how many it
// covers, depth aside.
template <class Pixel, bool kShade = true>
[[gnu::always_inline]] inline std::uint64_t FillRows(const Band& band, const ScreenTriangle& t,
                                                     const Paint& paint) {
    const int yFirst = std::max(t.minY, band.y0), yLast = std::min(t.maxY, band.y1 - 1);
    if (yFirst > yLast)
        return 0;
    // Columns are counted from the left of the triangle's own box, even when the band starts
    // further right, so every band computes the same attributes for a pixel.
    const std::int64_t px0 = static_cast<std::int64_t>(t.minX) * kOne + kHalf;
    const std::int64_t span = t.maxX - t.minX;
    std::int64_t row[3], step[3];
    const std::int64_t py = static_cast<std::int64_t>(yFirst) * kOne + kHalf;
    for (int i = 0; i < 3; ++i) {
        // The edge functions at the centre of the box's first column in the first row to fill.
        row[i] = t.A[i] * px0 + t.B[i] * py + t.C[i];
        step[i] = t.A[i] * kOne;
    }
    // Edges along which the row's ends move; a flat edge only ever empties whole rows.
    EdgeWalk walks[3] = {
        {row[0], step[0] != 0 ? step[0] : 1, t.bias[0], t.B[0] * kOne},
        {row[1], step[1] != 0 ? step[1] : 1, t.bias[1], t.B[1] * kOne},
        {row[2], step[2] != 0 ? step[2] : 1, t.bias[2], t.B[2] * kOne},
    };
    Quads<Pixel> quads(t, paint);
    std::uint8_t* pixels = band.pixels;
    float* depth = band.depth;
    std::uint32_t* objects = band.objects;
    const I4 iota = {0, 1, 2, 3};
    // Four pixels from the box's left may run past the row's last pixel only near the frame's
    // right edge; there they are shaded in a copy.
    const std::int64_t directEnd = band.width - t.minX - 3;
    std::uint64_t count = 0;
    // The band's columns, as columns of the box.
    const std::int64_t firstColumn = std::max<std::int64_t>(0, band.x0 - t.minX);
    const std::int64_t lastColumn = std::min<std::int64_t>(span, band.x1 - 1 - t.minX);
    for (int y = yFirst; y <= yLast; ++y) {
        // Starts with all the band's columns and lets each edge narrow them.
        std::int64_t first = firstColumn, last = lastColumn;
        for (int i = 0; i < 3; ++i) {
            if (step[i] == 0) {
                // A flat edge has the same value along the row, so the row is wholly in or out; a
                // first past the span makes it empty.
                if (row[i] < t.bias[i])
                    first = span + 1;
            } else if (step[i] > 0) {
                first = std::max(first, -walks[i].floor);
            } else {
                last = std::min(last, walks[i].floor);
            }
        }
        if (first <= last) {
            // Counted before any depth test, so hidden and clear pixels are included.
            count += static_cast<std::uint64_t>(last - first + 1);
            if constexpr (kShade) {
                quads.Row(static_cast<float>(row[1]), static_cast<float>(row[2]));
                const size_t base =
                    static_cast<size_t>(y) * static_cast<size_t>(band.width) + t.minX;
                // Columns as floats, exact: a box is far narrower than 2^24.
                F4 fk = lanes::ToFloat(iota + static_cast<std::int32_t>(first));
                for (std::int64_t k = first; k <= last; k += 4, fk += 4.0f) {
                    // Lanes past the last column are masked off: with columns 0 to 5, the second
                    // group starts at 4 and has two valid lanes.
                    const I4 valid = k + 3 <= last ? I4{} - 1
                                                   : iota + static_cast<std::int32_t>(k) <=
                                                         static_cast<std::int32_t>(last);
                    const size_t at = base + static_cast<size_t>(k);
#if DRESSUP_AVX2_FILL
                    if constexpr (Pixel::kGather && Pixel::kMain && !Pixel::kDecal) {
                        // Eight at a time where all eight are inside.
                        if (k + 7 <= last) {
                            if (!quads.ShadeEight(pixels + at * 4, depth + at, objects + at,
                                                  static_cast<std::int32_t>(k))) {
                                // A texel needed wrapping and nothing was written, so the same
                                // eight pixels go through Shade in two halves. All eight are
                                // inside, so valid is full for both.
                                quads.Shade(pixels + at * 4, depth + at, objects + at, fk, valid);
                                quads.Shade(pixels + (at + 4) * 4, depth + at + 4, objects + at + 4,
                                            fk + 4.0f, valid);
                            }
                            // Four more on top of the loop's own four.
                            k += 4;
                            fk += 4.0f;
                            continue;
                        }
                    }
#endif
                    // In a frame 640 wide with minX = 630, directEnd is 7: a group at 6 ends at
                    // column 639, while one at 7 would touch the next row, which may belong to
                    // another thread, or run past the buffer.
                    if (k < directEnd) {
                        quads.Shade(pixels + at * 4, depth + at, objects + at, fk, valid);
                        continue;
                    }
                    // Copies in only the pixels left in the row, shades them, and copies the same
                    // number back; valid masks off the spare lanes.
                    const auto n = static_cast<size_t>(std::min<std::int64_t>(4, last - k + 1));
                    std::uint8_t color[16] = {};
                    float z[4] = {};
                    std::uint32_t shown[4] = {};
                    std::memcpy(color, pixels + at * 4, n * 4);
                    std::memcpy(z, depth + at, n * sizeof(float));
                    std::memcpy(shown, objects + at, n * sizeof(std::uint32_t));
                    quads.Shade(color, z, shown, fk, valid);
                    std::memcpy(pixels + at * 4, color, n * 4);
                    std::memcpy(depth + at, z, n * sizeof(float));
                    std::memcpy(objects + at, shown, n * sizeof(std::uint32_t));
                }
            }
        }
        // Runs for empty rows too, so the edge values and their walks stay on the same row.
        for (int i = 0; i < 3; ++i) {
            row[i] += t.B[i] * kOne;
            walks[i].NextRow();
        }
    }
    return count;
}

// The paint's pixel loop, with texels gathered or fetched one by one.
template <bool kGather>
std::uint64_t FillPaint(const Band& band, const ScreenTriangle& t, const Paint& paint) {
    using Kind = Paint::Kind;
    // Turns the paint's lit flag into a compile-time one. Solid needs no such choice, as MakePaint
    // makes lit draws Plain.
    auto fill = [&]<bool kMain, bool kDecal>() {
        if (paint.lit)
            return FillRows<PixelShader<false, kMain, kDecal, true, kGather>>(band, t, paint);
        return FillRows<PixelShader<false, kMain, kDecal, false, kGather>>(band, t, paint);
    };
    switch (paint.kind) {
        case Kind::Solid:
            return FillRows<PixelShader<true, false, false, false, kGather>>(band, t, paint);
        case Kind::Plain:
            return fill.template operator()<false, false>();
        case Kind::Main:
            return fill.template operator()<true, false>();
        case Kind::Decal:
            return fill.template operator()<false, true>();
        case Kind::MainDecal:
            return fill.template operator()<true, true>();
    }
    return 0;
}

#if DRESSUP_AVX2_FILL
// The same loops built for AVX2: the same float operations (no fused multiply-adds), so the
// same pixels, with wider integer work and gathered texels.
__attribute__((target("avx2"), flatten)) std::uint64_t FillPaintAvx2(const Band& band,
                                                                     const ScreenTriangle& t,
                                                                     const Paint& paint) {
    // Flatten pulls the whole loop into this function, so it is built for AVX2 as well. Must be
    // called only once HasAvx2 has said yes.
    return FillPaint<true>(band, t, paint);
}

// Shared by all rasterizers. Either setting gives the same pixels, so a change during a fill does
// no harm and relaxed order is enough.
std::atomic<bool> g_wideFills{true};

bool HasAvx2() {
    // The processor is asked once, on the first call; the switch is read each time.
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has && g_wideFills.load(std::memory_order_relaxed);
}
#endif

}  // namespace

void Rasterizer::UseWideFills(bool on) {
#if DRESSUP_AVX2_FILL
    // Turning it on only permits the wide loops; the processor must still have AVX2.
    g_wideFills.store(on, std::memory_order_relaxed);
#else
    (void)on;
#endif
}

// Returns the pixels covered in the band, hidden ones included. A counted paint also adds them to
// its object's entry, so drawn must reach up to that object's number.
std::uint64_t Rasterizer::Fill(const ScreenTriangle& t, const Paint& paint) {
    const Band band{targets_.color.pixels.data(),
                    targets_.depth.data(),
                    targets_.objects.data(),
                    width_,
                    y0_,
                    y1_,
                    x0_,
                    x1_};
#if DRESSUP_AVX2_FILL
    const std::uint64_t count =
        HasAvx2() ? FillPaintAvx2(band, t, paint) : FillPaint<false>(band, t, paint);
#else
    const std::uint64_t count = FillPaint<false>(band, t, paint);
#endif
    if (paint.counted)
        drawn_[paint.object] += count;
    return count;
}

std::uint64_t Rasterizer::Cover(const ScreenTriangle& t) const {
    // Without kShade the loop never touches the buffers or the paint's values, so null pointers
    // and an empty paint will do. The rows and columns are worked out as in Fill, and so the count
    // is the same.
    const Band band{nullptr, nullptr, nullptr, width_, y0_, y1_, x0_, x1_};
    return FillRows<PixelShader<true, false, false, false, false>, false>(band, t, Paint{});
}

}  // namespace engine
