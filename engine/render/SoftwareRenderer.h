#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Rasterizer.h"
#include "engine/resources/Texture.h"

namespace engine {

class Camera;
class Engine;
class Renderer;
class TextMesh;

// Draws the scene into an RGBA framebuffer the size of the engine's screen: every enabled
// camera by increasing depth, each clearing as it says, then every enabled renderer of every
// active object. Opaque draws (plain colour, full alpha) go first in scene order; the rest
// (textures, decals, see-through colours, text) follow from far to near. Each material slot
// of a renderer draws the whole shape once more over the last, as the built-in shapes have
// one part. An object with a text mesh draws its text instead of a shape, in the text's
// colour, centred on the object, a line being characterSize tall at font size 0 or 10 (and
// in proportion to other sizes); a renderer on the same object hides the text when disabled.
// Everything is single-threaded plain arithmetic: every machine makes the same pixels.
class SoftwareRenderer {
  public:
    explicit SoftwareRenderer(Engine& engine);
    // Takes itself out of the engine's render step when installed there.
    ~SoftwareRenderer();
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    // Makes the engine's render step draw with this renderer.
    void Install();
    // Draws one frame at the engine's screen size.
    void Render();

    // The last frame, rows from the bottom; what no camera cleared or drew is opaque black.
    const Texture& framebuffer() const { return color_; }
    // Depth of the nearest drawn surface at a pixel, 0 at the near plane to 1 at the far one.
    float DepthAt(int x, int y) const;

  private:
    struct DrawItem {
        Matrix4x4 world;
        const Renderer* renderer = nullptr;
        const TextMesh* text = nullptr;
        // This item's materials in shadings_.
        std::size_t firstShading = 0, shadingCount = 0;
        bool transparent = false;
        // A negative scale turns the outside of closed shapes inside out on screen.
        bool mirrored = false;
    };
    void Resize(int width, int height);
    void Collect();
    void AddMeshItem(const Renderer& r, const Matrix4x4& world);
    void DrawCamera(const Camera& camera, Rasterizer& raster);
    void Draw(const DrawItem& item, const Matrix4x4& viewProjection, Rasterizer& raster);
    void DrawMesh(const DrawItem& item, const Matrix4x4& mvp, Rasterizer& raster);
    void DrawText(const DrawItem& item, const Matrix4x4& mvp, Rasterizer& raster);
    void ClearColor(const Color& c);

    Engine& engine_;
    bool installed_ = false;
    Texture color_;
    std::vector<float> depth_;
    // Per-frame scratch, kept to save allocations.
    std::vector<DrawItem> items_;
    std::vector<Shading> shadings_;
    std::vector<std::pair<float, std::size_t>> order_;
    std::vector<ClipVertex> clip_;
};

// A rectangle of the last frame, rows from the bottom as the screen counts them; what lies
// outside the frame reads as clear.
Texture ReadPixels(const SoftwareRenderer& renderer, int x, int y, int width, int height);

}  // namespace engine
