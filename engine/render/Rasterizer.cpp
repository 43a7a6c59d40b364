/*
 * Draws clip-space triangles into a colour, a depth and an object-id buffer. Begin fixes the
 * shading for the draws that follow; DrawTriangle then clips, DrawPolygon projects to fixed-point
 * pixels and culls by winding, Fill picks a pixel shader and FillSpans writes the rows. Clears and
 * fills skip rows that OwnsRow rejects, so the work on one target can be split by rows. The target
 * must have its final size before a Rasterizer is constructed, and Begin must come before the
 * triangles it applies to.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Screen positions are integers in 1/256 of a pixel, so edge tests are exact and neighbouring
// triangles agree on their shared edge. kOne is one pixel and kHalf the offset of its centre.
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
    // 1.0 becomes 256, 0.5 becomes 128 and 4.0 or more becomes 1024. Limiting before the cast
    // keeps huge values within an int, and not-a-number fails the comparison and gives 0.
    return v > 0 ? static_cast<int>(std::min(v, 4.0f) * 256.0f + 0.5f) : 0;
}

// x / 255 rounded, for x up to 255 * 255.
inline int Div255(int x) {
    // Rounds without a division: for 255 * 128 = 32640, adding 128 gives 32768, and (32768 + 128)
    // >> 8 is 128.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// A byte times a multiplier of 256, kept to a byte.
inline int Times(int byte, int scale) {
    // A scale of 256 returns the byte unchanged; 200 at scale 128 gives 100, and at scale 384 it
    // would be 300 and stops at 255.
    return std::min(255, (byte * scale + 128) >> 8);
}

// Nearest texel index along one axis, wrapping like Texture::Sample.
inline int Wrap(float t, int size) {
    float s = t * static_cast<float>(size);
    // The usual case, inside the picture, avoids the floor and the remainder.
    if (s >= 0 && s < static_cast<float>(size))
        return static_cast<int>(s);
    if (std::isnan(s))
        return 0;
    // Infinite or huge coordinates are limited so the conversion to an integer is defined.
    s = std::clamp(s, -1e9f, 1e9f);
    auto i = static_cast<long long>(std::floor(s)) % size;
    // The remainder keeps the sign of s: t = -0.25 with size 4 gives -1, which wraps to texel 3.
    return static_cast<int>(i < 0 ? i + size : i);
}

// Byte offset of the texel nearest to u, v in a w x h picture.
inline size_t Texel(int w, int h, float u, float v) {
    return (static_cast<size_t>(Wrap(v, h)) * static_cast<size_t>(w) + Wrap(u, w)) * 4;
}

// The pixel loop reads texels without bounds checks, so a texture must have a size and enough
// bytes for it. Begin drops one that fails.
inline bool Usable(const Texture* t) {
    return t && t->width > 0 && t->height > 0 &&
           t->pixels.size() >= static_cast<size_t>(t->width) * t->height * 4;
}

// Signed distance of a clip vertex inside one of the six view planes (>= 0 is inside).
inline float PlaneDistance(const ClipVertex& v, int plane) {
    // The plane numbers are also the bit positions in DrawTriangle's outside masks. Together the
    // planes demand that x, y and z each lie between -w and w.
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

// Plain linear mixing is right here because clip space comes before the division by w.
inline ClipVertex Between(const ClipVertex& a, const ClipVertex& b, float t) {
    auto mix = [t](float p, float q) { return p + (q - p) * t; };
    return {mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z), mix(a.w, b.w), mix(a.u, b.u),
            mix(a.v, b.v), mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

// Floor and ceiling of n / d for d > 0.
inline std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
    // Integer division cuts towards zero: -7 / 2 is -3 with a remainder, so the floor is one less,
    // -4.
    std::int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}
inline std::int64_t CeilDiv(std::int64_t n, std::int64_t d) {
    return -FloorDiv(-n, d);
}

}  // namespace

void RenderTargets::Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // An unchanged size keeps the old contents, so this does not replace a clear. A new size
    // starts with depth 1, the far end, and object 0.
    if (width == color.width && height == color.height)
        return;
    color = Texture(width, height);
    auto size = static_cast<size_t>(width) * static_cast<size_t>(height);
    depth.assign(size, 1.0f);
    objects.assign(size, 0);
}

// The size is read once, and the viewport starts as the whole target.
Rasterizer::Rasterizer(RenderTargets& targets, int share, int shareCount)
    : targets_(targets),
      width_(targets.color.width),
      height_(targets.color.height),
      share_(share),
      shareCount_(std::max(shareCount, 1)),
      viewX1_(width_),
      viewY1_(height_) {}

// The low edges are clamped first because they bound the high ones; this keeps the clamp ranges
// valid and turns a reversed rectangle into an empty view. With width 100, x0 = 120 and x1 = 50
// both become 100. The high edges are exclusive.
void Rasterizer::SetViewport(int x0, int y0, int x1, int y1) {
    viewX0_ = std::clamp(x0, 0, width_);
    viewY0_ = std::clamp(y0, 0, height_);
    viewX1_ = std::clamp(x1, viewX0_, width_);
    viewY1_ = std::clamp(y1, viewY0_, height_);
}

// Object ids are reset along with the colour, since both describe what is seen at a pixel. Depth
// stays until ClearDepth is called.
void Rasterizer::ClearColor(const std::uint8_t (&rgba)[4]) {
    const auto w = static_cast<size_t>(width_), x0 = static_cast<size_t>(viewX0_);
    const auto n = static_cast<size_t>(viewX1_ - viewX0_);
    for (int y = viewY0_; y < viewY1_; ++y) {
        if (!OwnsRow(y))
            continue;
        const size_t first = static_cast<size_t>(y) * w + x0;
        std::uint8_t* row = targets_.color.pixels.data() + first * 4;
        for (size_t x = 0; x < n; ++x)
            std::copy(rgba, rgba + 4, row + x * 4);
        std::fill_n(targets_.objects.data() + first, n, 0u);
    }
}

// Colour and ids stay, so calling this between draws lets later ones cover the picture so far,
// whatever their distance.
void Rasterizer::ClearDepth() {
    const auto w = static_cast<size_t>(width_), x0 = static_cast<size_t>(viewX0_);
    const auto n = static_cast<size_t>(viewX1_ - viewX0_);
    for (int y = viewY0_; y < viewY1_; ++y)
        if (OwnsRow(y))
            std::fill_n(targets_.depth.data() + static_cast<size_t>(y) * w + x0, n, 1.0f);
}

// Textures are kept by pointer, so they must outlive the draws that follow. The object number
// indexes drawn_ directly: number 5 makes it at least 6 long, and counts already there are kept.
void Rasterizer::Begin(const Shading& shading, std::uint32_t object, bool counted) {
    shading_ = shading;
    object_ = object;
    counted_ = counted;
    if (object_ >= drawn_.size())
        drawn_.resize(object_ + 1, 0);
    if (!Usable(shading_.mainTexture))
        shading_.mainTexture = nullptr;
    if (!Usable(shading_.decal))
        shading_.decal = nullptr;
    // Solid means that neither texture, light nor transparency can change the colour, so FillSpans
    // can store the bytes without blending.
    solid_ = !shading_.mainTexture && !shading_.decal && !shading_.lit && shading_.color.a >= 1 &&
             shading_.opacity >= 1;
    // Capped at 1, so 256 stands for no fading and the pixel loop can skip that step.
    opacityScale_ = Scale(std::min(shading_.opacity, 1.0f));
    const Color& c = shading_.color;
    const Color& t = shading_.decalTint;
    const float channels[4] = {c.r, c.g, c.b, c.a}, tints[4] = {t.r, t.g, t.b, t.a};
    for (int i = 0; i < 4; ++i) {
        // The scales multiply texels and may brighten them; the bytes are the colour itself where
        // there is no main texture. A channel of 1.5 gives scale 384 but byte 255.
        colorScale_[i] = Scale(channels[i]);
        tintScale_[i] = Scale(tints[i]);
        colorBytes_[i] = ToByte(channels[i]);
    }
}

void Rasterizer::DrawTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c,
                              Faces faces) {
    // One bit per plane a corner lies outside of. A bit set in all three corners means the whole
    // triangle is beyond that plane; corners outside different planes still have to be clipped, as
    // the triangle may cross the view.
    int outside[3] = {0, 0, 0};
    const ClipVertex* tri[3] = {&a, &b, &c};
    for (int plane = 0; plane < 6; ++plane)
        for (int k = 0; k < 3; ++k)
            if (PlaneDistance(*tri[k], plane) < 0)
                outside[k] |= 1 << plane;
    if (outside[0] & outside[1] & outside[2])
        return;
    // Three corners plus one for each of six planes makes nine at most.
    ClipVertex poly[9] = {a, b, c};
    int count = 3;
    if (outside[0] | outside[1] | outside[2]) {
        // Cut the triangle plane by plane; each cut adds at most one corner.
        ClipVertex next[9];
        for (int plane = 0; plane < 6 && count > 0; ++plane) {
            // Cut points lie between existing corners, so a plane that no original corner crosses
            // needs no cut.
            if (!((outside[0] | outside[1] | outside[2]) & (1 << plane)))
                continue;
            int n = 0;
            for (int i = 0; i < count; ++i) {
                const ClipVertex& p = poly[i];
                const ClipVertex& q = poly[(i + 1) % count];
                float dp = PlaneDistance(p, plane), dq = PlaneDistance(q, plane);
                // Keeps inside corners and adds a point where an edge changes sides. With dp = 3
                // and dq = -1 the crossing is at t = 3 / 4; differing sides also mean that dp - dq
                // cannot be 0.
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
        // Attributes are divided by w because those quotients, like 1/w itself, run linearly
        // across the screen. FillSpans multiplies w back in for each pixel.
        float iw = 1.0f / v.w;
        float sx = static_cast<float>(viewX0_) +
                   (v.x * iw + 1) * 0.5f * static_cast<float>(viewX1_ - viewX0_);
        float sy = static_cast<float>(viewY0_) +
                   (v.y * iw + 1) * 0.5f * static_cast<float>(viewY1_ - viewY0_);
        // A broken transform (not-a-number) draws nothing rather than overflowing the edges.
        if (!std::isfinite(sx) || !std::isfinite(sy))
            return;
        // In a view from 0 to 200, x / w = 0.5 lands on pixel position 150, stored as 150 * 256 =
        // 38400. Depth goes from -1..1 to 0..1.
        s[i] = {std::llround(sx * kOne),
                std::llround(sy * kOne),
                (v.z * iw + 1) * 0.5f,
                iw,
                v.u * iw,
                v.v * iw,
                v.r * iw,
                v.g * iw,
                v.b * iw};
    }
    // A clipped triangle is convex, so a fan from its first corner covers it without overlap.
    for (int i = 1; i + 1 < count; ++i) {
        const ScreenVertex &a = s[0], &b = s[i], &c = s[i + 1];
        // Twice the signed area, in sub-pixel units. Zero must be dropped, as FillSpans divides by
        // it.
        std::int64_t area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // Positive area is counter-clockwise with y up.
        if (area == 0 || (faces == Faces::Clockwise && area > 0) ||
            (faces == Faces::CounterClockwise && area < 0))
            continue;
        // Swapping two corners makes the area positive, which FillSpans needs for its edge
        // functions to be positive inside.
        if (area > 0)
            Fill(a, b, c);
        else
            Fill(a, c, b);
    }
}

namespace {

// One pixel's shading for a kind of draw, with the branches settled at compile time.
template <bool kMainTexture, bool kDecalTexture, bool kSolid, bool kLight = false>
struct PixelShader {
    static constexpr bool kMain = kMainTexture;
    static constexpr bool kDecal = kDecalTexture;
    static constexpr bool kTextured = kMain || kDecal;
    static constexpr bool kSolidFill = kSolid;
    static constexpr bool kLit = kLight;
};

// Fills with the shader for the draw's textures, lit or not.
template <bool kLit, class Fill>
void Dispatch(bool main, bool decal, Fill&& fill) {
    // The shader object carries no data; its type alone tells the filler which version of the loop
    // to run.
    if (main && decal)
        fill(PixelShader<true, true, false, kLit>{});
    else if (main)
        fill(PixelShader<true, false, false, kLit>{});
    else if (decal)
        fill(PixelShader<false, true, false, kLit>{});
    else
        fill(PixelShader<false, false, false, kLit>{});
}

}  // namespace

void Rasterizer::Fill(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
    std::int64_t area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    bool main = shading_.mainTexture, decal = shading_.decal;
    auto fill = [&](auto shader) { FillSpans<decltype(shader)>(a, b, c, area); };
    // Tested first because a solid draw has no texture and no light. In all there are nine
    // versions of the span loop: one solid, four lit and four unlit.
    if (solid_)
        fill(PixelShader<false, false, true>{});
    else if (shading_.lit)
        Dispatch<true>(main, decal, fill);
    else
        Dispatch<false>(main, decal, fill);
}

template <class Pixel>
void Rasterizer::FillSpans(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2,
                           std::int64_t area) {
    // Pixels whose centre lies in the triangle's box.
    std::int64_t loX = std::min({v0.x, v1.x, v2.x}), hiX = std::max({v0.x, v1.x, v2.x});
    std::int64_t loY = std::min({v0.y, v1.y, v2.y}), hiY = std::max({v0.y, v1.y, v2.y});
    // Within the viewport: the view's edges round to sub-pixels, not to its pixels.
    int minX = static_cast<int>(std::max<std::int64_t>(viewX0_, CeilDiv(loX - kHalf, kOne)));
    // Pixel x has its centre at x * 256 + 128. A triangle from 300 to 1000 therefore starts at
    // pixel 1 (centre 384) and ends at pixel 3 (centre 896).
    int maxX = static_cast<int>(std::min<std::int64_t>(viewX1_ - 1, FloorDiv(hiX - kHalf, kOne)));
    int minY = static_cast<int>(std::max<std::int64_t>(viewY0_, CeilDiv(loY - kHalf, kOne)));
    int maxY = static_cast<int>(std::min<std::int64_t>(viewY1_ - 1, FloorDiv(hiY - kHalf, kOne)));
    if (minX > maxX || minY > maxY)
        return;

    // Edge i runs opposite vertex i; its function is A x + B y + C, positive inside.
    const ScreenVertex* v[3] = {&v0, &v1, &v2};
    std::int64_t A[3], B[3], C[3], bias[3];
    for (int i = 0; i < 3; ++i) {
        const ScreenVertex& p = *v[(i + 1) % 3];
        const ScreenVertex& q = *v[(i + 2) % 3];
        std::int64_t dx = q.x - p.x, dy = q.y - p.y;
        // The function equals dx * (y - p.y) - dy * (x - p.x): 0 on the edge and the full area at
        // the opposite vertex.
        A[i] = -dy;
        B[i] = dx;
        C[i] = dy * p.x - dx * p.y;
        // Top and left edges own the pixel centres on them.
        bool topLeft = dy < 0 || (dy == 0 && dx < 0);
        // A bias of 1 asks for a value above 0. Two triangles run their shared edge in opposite
        // directions, so a centre on it belongs to just one of them, and transparent surfaces do
        // not blend twice along the seam.
        bias[i] = topLeft ? 0 : 1;
    }

    // An attribute is a0 + e1 * d1 + e2 * d2, with e1, e2 the exact edge values of vertices 1
    // and 2; each row starts from them and steps along the span in float.
    float inv = 1.0f / static_cast<float>(area);
    struct Plane {
        float a0, d1, d2;
        float At(float e1, float e2) const { return a0 + e1 * d1 + e2 * d2; }
    };
    // At vertex 1, e1 is the area and e2 is 0, so the sum gives back a1; at vertex 2 it gives a2.
    auto plane = [&](float a0, float a1, float a2) {
        return Plane{a0, (a1 - a0) * inv, (a2 - a0) * inv};
    };
    const Plane z = plane(v0.z, v1.z, v2.z), iw = plane(v0.iw, v1.iw, v2.iw);
    const Plane uw = plane(v0.uw, v1.uw, v2.uw), vw = plane(v0.vw, v1.vw, v2.vw);
    const Plane rw = plane(v0.rw, v1.rw, v2.rw), gw = plane(v0.gw, v1.gw, v2.gw);
    const Plane bw = plane(v0.bw, v1.bw, v2.bw);
    // A parallel view keeps 1/w constant: no divide per pixel.
    const bool affine = v0.iw == v1.iw && v1.iw == v2.iw;
    const float affineW = 1.0f / v0.iw;
    // Everything the pixel loop reads, in locals: its byte stores could alias any member.
    const Texture* mainTex = shading_.mainTexture;
    const Texture* decalTex = shading_.decal;
    const std::uint8_t* mainPixels = mainTex ? mainTex->pixels.data() : nullptr;
    const std::uint8_t* decalPixels = decalTex ? decalTex->pixels.data() : nullptr;
    const int mainW = mainTex ? mainTex->width : 0, mainH = mainTex ? mainTex->height : 0;
    const int decalW = decalTex ? decalTex->width : 0, decalH = decalTex ? decalTex->height : 0;
    const int cs0 = colorScale_[0], cs1 = colorScale_[1], cs2 = colorScale_[2];
    const int cs3 = colorScale_[3];
    const int ts0 = tintScale_[0], ts1 = tintScale_[1], ts2 = tintScale_[2], ts3 = tintScale_[3];
    const int fade = opacityScale_;
    const std::uint8_t cb0 = colorBytes_[0], cb1 = colorBytes_[1], cb2 = colorBytes_[2];
    const std::uint8_t cb3 = colorBytes_[3];

    std::uint8_t* pixels = targets_.color.pixels.data();
    float* depth = targets_.depth.data();
    std::uint32_t* objects = targets_.objects.data();
    const std::uint32_t object = object_;
    std::uint64_t count = 0;
    const std::int64_t px0 = static_cast<std::int64_t>(minX) * kOne + kHalf;
    const std::int64_t span = maxX - minX;
    // One pixel to the right is kOne sub-pixels, so an edge value grows by A * kOne per column.
    const float step1 = static_cast<float>(A[1] * kOne), step2 = static_cast<float>(A[2] * kOne);
    const float zStep = step1 * z.d1 + step2 * z.d2;
    const float iwStep = step1 * iw.d1 + step2 * iw.d2;
    const float uwStep = step1 * uw.d1 + step2 * uw.d2;
    const float vwStep = step1 * vw.d1 + step2 * vw.d2;
    const float rwStep = step1 * rw.d1 + step2 * rw.d2;
    const float gwStep = step1 * gw.d1 + step2 * gw.d2;
    const float bwStep = step1 * bw.d1 + step2 * bw.d2;
    for (int y = minY; y <= maxY; ++y) {
        if (!OwnsRow(y))
            continue;
        std::int64_t py = static_cast<std::int64_t>(y) * kOne + kHalf;
        std::int64_t row[3];
        // Columns count from minX. Each edge narrows the range, so the pixel loop needs no inside
        // test.
        std::int64_t first = 0, last = span;
        for (int i = 0; i < 3; ++i) {
            // The edge value at the centre of the row's first column.
            row[i] = A[i] * px0 + B[i] * py + C[i];
            std::int64_t step = A[i] * kOne;
            // Columns k with row + step * k >= bias.
            if (step == 0) {
                // A horizontal edge has the same value along the row, so the whole row is in or
                // out.
                if (row[i] < bias[i])
                    first = span + 1;
            } else if (step > 0) {
                // With row -700, step 512 and bias 0 the first column is 2, where the value is
                // 324; at column 1 it is still -188.
                first = std::max(first, CeilDiv(bias[i] - row[i], step));
            } else {
                // With row 600, step -256 and bias 1 the last column is 2, where the value is 88;
                // column 3 would be at -168.
                last = std::min(last, FloorDiv(row[i] - bias[i], -step));
            }
        }
        if (first > last)
            continue;
        // Floats begin here, after coverage has been settled in integers, so their rounding can
        // shift a shade but not open a gap.
        const float e1 = static_cast<float>(row[1]), e2 = static_cast<float>(row[2]);
        const float zRow = z.At(e1, e2), iwRow = iw.At(e1, e2);
        const float uwRow = uw.At(e1, e2), vwRow = vw.At(e1, e2);
        const float rwRow = rw.At(e1, e2), gwRow = gw.At(e1, e2), bwRow = bw.At(e1, e2);
        size_t base = static_cast<size_t>(y) * static_cast<size_t>(width_) + minX;
        // Counts covered pixels before the depth and alpha tests, so hidden and fully clear ones
        // are included.
        count += static_cast<std::uint64_t>(last - first + 1);
        for (std::int64_t k = first; k <= last; ++k) {
            const float fk = static_cast<float>(k);
            // Multiplied out from the row's start instead of added up, so rounding errors do not
            // grow along the span.
            float pz = zRow + fk * zStep;
            size_t at = base + static_cast<size_t>(k);
            // Equal depth passes, so a later draw of the same surface replaces the earlier one.
            // Written as a negated test, it also rejects not-a-number.
            if (!(pz >= 0 && pz <= 1 && pz <= depth[at]))
                continue;
            std::uint8_t* dst = pixels + at * 4;
            if constexpr (Pixel::kSolidFill) {
                dst[0] = cb0;
                dst[1] = cb1;
                dst[2] = cb2;
                dst[3] = cb3;
                depth[at] = pz;
                objects[at] = object;
                continue;
            }
            int r = cb0, g = cb1, b = cb2, a = cb3;
            [[maybe_unused]] float w = 1;
            if constexpr (Pixel::kTextured || Pixel::kLit)
                w = affine ? affineW : 1.0f / (iwRow + fk * iwStep);
            if constexpr (Pixel::kTextured) {
                // Multiplying by w turns u / w and v / w back into true texture coordinates; the
                // main texture and the decal share them.
                float u = (uwRow + fk * uwStep) * w, t = (vwRow + fk * vwStep) * w;
                if constexpr (Pixel::kMain) {
                    const std::uint8_t* s = mainPixels + Texel(mainW, mainH, u, t);
                    r = Times(s[0], cs0);
                    g = Times(s[1], cs1);
                    b = Times(s[2], cs2);
                    a = Times(s[3], cs3);
                }
                if constexpr (Pixel::kDecal) {
                    const std::uint8_t* d = decalPixels + Texel(decalW, decalH, u, t);
                    // The decal is laid over the colour by its tinted alpha: with da = 128, a red
                    // of 200 under a decal red of 100 becomes 150. The alpha line lets a decal
                    // show even where the main texture is clear.
                    int da = Times(d[3], ts3), keep = 255 - da;
                    r = Div255(r * keep + Times(d[0], ts0) * da);
                    g = Div255(g * keep + Times(d[1], ts1) * da);
                    b = Div255(b * keep + Times(d[2], ts2) * da);
                    a = da + Div255(a * keep);
                }
            }
            if constexpr (Pixel::kLit) {
                // Light comes from the vertices' r, g and b and may exceed 1 to brighten. Alpha is
                // left alone.
                r = Times(r, Scale((rwRow + fk * rwStep) * w));
                g = Times(g, Scale((gwRow + fk * gwStep) * w));
                b = Times(b, Scale((bwRow + fk * bwStep) * w));
            }
            if (fade != 256)
                a = Times(a, fade);
            // Fully clear pixels leave colour and depth alone, so cut-outs show what is behind.
            if (a == 0)
                continue;
            // Blends over what is there, and the alpha sum cannot pass 255. Transparent pixels
            // write depth too, so what should show through them has to be drawn first.
            if (a < 255) {
                int keep = 255 - a;
                r = Div255(r * a + dst[0] * keep);
                g = Div255(g * a + dst[1] * keep);
                b = Div255(b * a + dst[2] * keep);
                a += Div255(dst[3] * keep);
            }
            dst[0] = static_cast<std::uint8_t>(r);
            dst[1] = static_cast<std::uint8_t>(g);
            dst[2] = static_cast<std::uint8_t>(b);
            dst[3] = static_cast<std::uint8_t>(a);
            depth[at] = pz;
            objects[at] = object;
        }
    }
    // Begin has made room for this index. Only rows this instance owns are counted, so a total
    // over split work is the sum of the instances' counts.
    if (counted_)
        drawn_[object] += count;
}

}  // namespace engine
