#pragma once

// Triangle filling for the software renderer, in two halves so a frame can be shared out: a
// triangle is clipped and set up once (SetUpTriangle), then filled band by band of rows
// (Rasterizer), each band by one thread, so no two threads touch a pixel.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/resources/Texture.h"

namespace engine {

// A vertex in clip space (after the camera's projection, before the divide by w) with its
// texture coordinates and the light that falls on it.
struct ClipVertex {
    float x = 0, y = 0, z = 0, w = 1;
    float u = 0, v = 0;
    float r = 1, g = 1, b = 1;
};

// How a draw colours its pixels: the colour times the main texture, the tinted decal laid
// over that by its alpha, when lit times the light between the vertices' (alpha aside), and
// the result laid over the frame by its own alpha times the opacity.
struct Shading {
    Color color = Color::white();
    // Null or empty: plain colour.
    const Texture* mainTexture = nullptr;
    const Texture* decal = nullptr;
    Color decalTint = Color::white();
    bool lit = false;
    // Multiplies the alpha of every pixel (a canvas group's fade).
    float opacity = 1;
};

// Which screen windings a draw keeps; closed shapes keep only the side facing the camera.
enum class Faces { Both, Clockwise, CounterClockwise };

// The buffers a frame is filled into, each width x height with rows from the bottom.
struct RenderTargets {
    Texture color;
    // 0 (near) to 1 (far).
    std::vector<float> depth;
    // Which object's pixel shows: the object number of the draw that last wrote the pixel's
    // colour, 0 where none did.
    std::vector<std::uint32_t> objects;

    // Sizes every buffer, clearing them when the size changes.
    void Resize(int width, int height);
};

// A pixel rectangle: columns x0 to x1 - 1, rows y0 to y1 - 1.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A shading made ready for the pixel loops, with the object its pixels show.
struct Paint {
    // Which pixel loop fills it.
    enum class Kind : std::uint8_t { Solid, Plain, Main, Decal, MainDecal };
    Kind kind = Kind::Solid;
    bool lit = false;
    // The colour times the main texture is the texture itself (white, no fade).
    bool plainTexture = false;
    const Texture* mainTexture = nullptr;
    const Texture* decal = nullptr;
    // The colour and the decal tint as multipliers of 256, the colour alone as bytes.
    int colorScale[4] = {256, 256, 256, 256};
    int tintScale[4] = {256, 256, 256, 256};
    int opacityScale = 256;
    std::uint8_t colorBytes[4] = {255, 255, 255, 255};
    // A number from 1, 0 for none; uncounted draws add nothing to the object's drawn pixels.
    std::uint32_t object = 0;
    bool counted = true;
    // Every pixel it writes has alpha 255 whatever lies under it (an opaque texture, a full
    // colour, no fade): no cut-outs, no blending.
    bool opaque = false;
};
Paint MakePaint(const Shading& shading, std::uint32_t object, bool counted);

// A triangle in screen space ready to fill: edges in fixed point, its attributes as planes
// over two of the edge functions, and the pixels of its box within the viewport.
struct ScreenTriangle {
    // Edge i runs opposite vertex i; its function A x + B y + C (x, y in 1/256 pixels) is
    // positive inside, and a pixel centre counts when it is at least bias (top-left rule).
    std::int64_t A[3], B[3], C[3];
    std::int8_t bias[3];
    int minX, maxX, minY, maxY;
    // An attribute is a0 + e1 * d1 + e2 * d2 with e1, e2 edges 1 and 2 at the pixel; step is
    // its change from one pixel to the next along a row.
    struct Plane {
        float a0, d1, d2, step;
    };
    // Depth, 1/w, then u, v and the light's red, green, blue over w.
    Plane planes[7];
    // A parallel view keeps 1/w constant: no divide per pixel.
    bool affine;
    float affineW;
    std::uint32_t paint;
};

// Clips the triangle to the view, projects it to the viewport's pixels and sets up what is left
// (none, one, or a fan of several), culling the windings the draw does not keep.
void SetUpTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, Faces faces,
                   const PixelBox& viewport, std::uint32_t paint, std::vector<ScreenTriangle>& out);

// Fills one band of rows of the targets: clears and set-up triangles in drawing order. Every
// written pixel takes its draw's object number, and the pixels each counted triangle covers
// (depth aside) are added to its object.
class Rasterizer {
  public:
    // Rows y0 to y1 - 1; drawn is indexed by object number and must hold every object drawn.
    Rasterizer(RenderTargets& targets, int y0, int y1, std::vector<std::uint64_t>& drawn);

    // Fills the box's rows in this band with a colour, showing no object.
    void ClearColor(const PixelBox& box, const std::uint8_t (&rgba)[4]);
    // Sets the box's rows in this band to the far depth.
    void ClearDepth(const PixelBox& box);
    // Returns the pixels it covers in the band's columns, depth aside (counted or not).
    std::uint64_t Fill(const ScreenTriangle& t, const Paint& paint);
    // The pixels Fill would cover, drawing and counting nothing.
    std::uint64_t Cover(const ScreenTriangle& t) const;
    // From now on only columns x0 to x1 - 1 are cleared, filled and covered (all of them at
    // first); every pixel there comes out as it would with all columns.
    void Columns(int x0, int x1);

    // Fills take the processor's wider instructions where it has them (on by default); off,
    // the plain loops every x86-64 has, which make the same pixels, so tests can hold both.
    static void UseWideFills(bool on);

  private:
    // The box's part within the columns.
    PixelBox InColumns(const PixelBox& box) const;

    RenderTargets& targets_;
    int width_, y0_, y1_;
    int x0_ = 0, x1_;
    std::vector<std::uint64_t>& drawn_;
};

}  // namespace engine
