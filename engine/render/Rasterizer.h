#pragma once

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

// Fills triangles into a colour and a depth buffer with a less-or-equal depth test. Edges
// follow a top-left rule in fixed point, so triangles sharing an edge never both cover a
// pixel (a blended quad has no seam along its diagonal). Every written pixel also takes the
// draw's object number, and the pixels each triangle covers are counted for its object.
class Rasterizer {
  public:
    // Only the rows of one share out of shareCount are touched: shares take turns by
    // kShareRows rows, so several rasterizers can fill one frame side by side.
    explicit Rasterizer(RenderTargets& targets, int share = 0, int shareCount = 1);
    // Rows a share takes at a time.
    static constexpr int kShareRows = 8;
    // Whether a row belongs to this rasterizer's share.
    bool OwnsRow(int y) const {
        return shareCount_ == 1 || (y / kShareRows) % shareCount_ == share_;
    }

    // The rectangle of pixels the view maps to and draws in (columns x0 to x1 - 1, rows y0
    // to y1 - 1); the whole frame until set.
    void SetViewport(int x0, int y0, int x1, int y1);
    // Fills this share's rows of the viewport with a colour, showing no object.
    void ClearColor(const std::uint8_t (&rgba)[4]);
    // Sets this share's rows of the viewport to the far depth.
    void ClearDepth();

    // Shading for the triangles that follow, drawn for an object (a number from 1; 0 for
    // none); uncounted triangles add nothing to the object's drawn pixels.
    void Begin(const Shading& shading, std::uint32_t object = 0, bool counted = true);
    // Clips the triangle to the view and fills it.
    void DrawTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, Faces faces);

    // Pixels each object's counted triangles covered in this share's rows, depth aside, by
    // object number.
    const std::vector<std::uint64_t>& drawn() const { return drawn_; }

  private:
    struct ScreenVertex {
        std::int64_t x, y;  // pixels in 1/256ths
        float z, iw, uw, vw;
        float rw, gw, bw;  // light over w
    };
    void DrawPolygon(const ClipVertex* poly, int count, Faces faces);
    void Fill(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c);
    template <class Pixel>
    void FillSpans(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2,
                   std::int64_t area);

    RenderTargets& targets_;
    int width_, height_;
    int share_, shareCount_;
    int viewX0_ = 0, viewY0_ = 0, viewX1_, viewY1_;
    Shading shading_;
    bool solid_ = true;
    // The colour and the decal tint as multipliers of 256, the colour alone as bytes.
    int colorScale_[4] = {256, 256, 256, 256};
    int tintScale_[4] = {256, 256, 256, 256};
    int opacityScale_ = 256;
    std::uint8_t colorBytes_[4] = {255, 255, 255, 255};
    std::uint32_t object_ = 0;
    bool counted_ = true;
    std::vector<std::uint64_t> drawn_;
};

}  // namespace engine
