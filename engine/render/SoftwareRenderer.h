#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/FrameFill.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RecordedFrame.h"
#include "engine/render/Visibility.h"
#include "engine/resources/Texture.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Camera;
class Component;
class Engine;
class GameObject;
struct Mesh;
class Renderer;
class TextMesh;
class Transform;
namespace ui {
class Text;
}

// Draws the scene into an RGBA framebuffer the size of the engine's screen: every enabled
// camera by increasing depth, each clearing as it says, then every enabled renderer of every
// active object. Opaque draws (plain colour, full alpha) go first in scene order; the rest
// (textures, decals, see-through colours, text) follow from far to near. Material slot i of a
// renderer draws sub-mesh i of its mesh; slots past the last sub-mesh draw the last again.
// Materials with a lit shader take, at each vertex, the active scene's ambient light plus
// each enabled directional light by how squarely the vertex's normal faces it, blended
// between the vertices; texts and unlit materials show their colours as they are.
// An object with a text mesh draws its text instead of a shape, in the text's colour, placed on
// the object by its anchor, a line being characterSize tall at font size 0 or 10 (and in
// proportion to other sizes); a renderer on the same object hides the text when disabled and
// tints it with its first material's colour.
// Fully clear pixels (texture cut-outs) leave colour and depth alone; every other pixel writes
// its depth and its object, so a probe can tell which object each pixel shows and how many
// pixels each object's triangles covered (a part that a later slot draws again counts once;
// two faces of an open mesh over one pixel count twice). A camera draws, clears and cuts off
// within its pixel rectangle, and draws only the objects whose layer its culling mask holds.
// The frame is recorded on the calling thread and filled by threads kept from frame to frame,
// each band of rows by one of them; integer and plain float arithmetic make the same pixels on
// every machine and with any number of threads. What a frame draws as the last one did is not
// drawn again: only the tiles whose draws changed are filled, the same pixels as drawn whole.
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
    const Texture& framebuffer() const { return targets_.color; }
    // What the last frame shows, object by object; an object with several renderers or
    // cameras drawing it adds them up.
    Visibility Probe() const;
    // The last frame as recorded before filling, for drawing it elsewhere to compare.
    const RecordedFrame& recorded() const { return frame_; }
    // Where the last frame may differ from the one before it (rows from the bottom); every
    // other pixel is as it was. The whole frame after its size changed or after RedrawAll.
    const std::vector<PixelBox>& changed() const { return fill_.changed(); }
    // The next frame fills every pixel anew, as if all had changed.
    void RedrawAll();
    // Threads filling the frame; 0 takes one a core.
    int threads = 0;

  private:
    // A box of screen points, empty until the first is added.
    struct Bounds {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool placed = false;
        void Add(float x, float y);
        void Add(const Bounds& other);
        // The vertices in front of the camera, projected to the view's pixels.
        void Add(const ClipVertex* begin, const ClipVertex* end, const PixelBox& view);
    };
    // An object that draws in this frame, with what its draws covered.
    struct FrameObject {
        Ref<GameObject> object;
        // Projected bounds of its vertices in front of the cameras, in pixels.
        Bounds bounds;
        std::uint64_t drawn = 0;
    };
    // A mesh's vertices in the frame, projected and lit on the fill threads once the frame is
    // recorded, with the bounds they give its object. When they lie wholly outside the view its
    // steps, firstStep to endStep - 1, are emptied.
    struct MeshVertices {
        const Mesh* mesh = nullptr;
        Matrix4x4 mvp, normals;
        bool lit = false;
        std::size_t first = 0;
        std::uint32_t object = 0;
        PixelBox view;
        Bounds bounds;
        std::size_t firstStep = 0, endStep = 0;
    };
    struct DrawItem {
        Matrix4x4 world;
        // Its object's number: an index into objects_ plus one.
        std::uint32_t object = 0;
        int layer = 0;
        const Renderer* renderer = nullptr;
        const TextMesh* text = nullptr;
        const ui::Text* label = nullptr;
        // The canvas groups' alpha over it.
        float opacity = 1;
        // This item's materials in frame_.shadings.
        std::size_t firstShading = 0, shadingCount = 0;
        bool transparent = false;
        // A negative scale turns the outside of closed shapes inside out on screen.
        bool mirrored = false;
        // One of its materials is lit, so its vertices take the light.
        bool lit = false;
    };
    // A directional light: the way towards it and what it brings.
    struct Shine {
        Vector3 towards;
        Color color;
    };
    void Collect();
    // The object and what lies under it, active ones only; under a canvas when one above is.
    void CollectFrom(const Transform& t, bool underCanvas);
    // shape is the object's first renderer, if any.
    void CollectObject(GameObject& go, const TextMesh* text, const ui::Text* label,
                       const Renderer* shape, bool hidden, bool underCanvas);
    // Which of the roles the renderer looks for a component has (a bit each).
    unsigned RoleOf(const Component& c);
    // The light on a surface whose world normal is given (any length).
    Color LightOn(const Vector3& normal) const;
    // Adds the renderer's draw to an item with its object's placement.
    void AddMeshItem(const Renderer& r, const DrawItem& base);
    void RecordCamera(const Camera& camera);
    void Record(const DrawItem& item, const Matrix4x4& viewProjection);
    void RecordMesh(const DrawItem& item, const Matrix4x4& mvp);
    void RecordText(const DrawItem& item, const Matrix4x4& mvp);
    void RecordLabel(const DrawItem& item, const Matrix4x4& mvp);
    // Lines of glyphs, unit object units a font pixel, aligned by the anchor in a box of
    // width x height font pixels centred on the object; cut off beyond clipWidth (object
    // units, about the object) when above 0.
    void RecordLines(const DrawItem& item, const Matrix4x4& mvp,
                     const std::vector<GlyphLine>& lines, float unit, float width, float height,
                     ui::TextAnchor anchor, float clipWidth = 0);
    void RecordClear(const Color& c);
    // Triangles whose corners count from the vertex base.
    void RecordTriangles(std::size_t base, const FrameStep::Triangle* triangles, std::size_t count,
                         Faces faces);
    // Room for the vertices at the end of the frame's; returns the first one's index.
    std::size_t AddVertices(std::size_t count);
    void RecordShade(std::size_t shading, std::uint32_t object, bool counted = true);
    // Widens the object's bounds by the vertices from first on.
    void Place(std::uint32_t object, std::size_t first);
    // Fills the job's vertices in the frame.
    void MakeVertices(MeshVertices& job);

    Engine& engine_;
    bool installed_ = false;
    RenderTargets targets_;
    // The pixel rectangle of the camera being recorded.
    int viewX0_ = 0, viewY0_ = 0, viewX1_ = 0, viewY1_ = 0;
    std::vector<FrameObject> objects_;
    Color ambient_;
    std::vector<Shine> lights_;
    // The enabled cameras of active objects, in scene order.
    std::vector<Ref<Camera>> cameras_;
    WorkerPool pool_;
    FrameFill fill_;
    // Pixels covered, by object number.
    std::vector<std::uint64_t> drawn_;
    // Per-frame scratch, kept to save allocations.
    std::vector<DrawItem> items_;
    // The material slot of each of the frame's shadings (empty slots have none).
    std::vector<std::uint32_t> shadingSlots_;
    std::vector<std::pair<float, std::size_t>> order_;
    RecordedFrame frame_;
    std::vector<MeshVertices> meshVertices_;
    std::unordered_map<const void*, unsigned> roles_;
    // The clamped alphas of the canvas groups above the object being collected, and where each
    // level's start (the root's first).
    std::vector<float> groupAlphas_;
    std::vector<std::size_t> groupLevels_;
    // Vertices of the frame so far: its list keeps the last frame's length until recorded.
    std::size_t vertexCount_ = 0;
};

// A rectangle of the last frame, rows from the bottom as the screen counts them; what lies
// outside the frame reads as clear.
Texture ReadPixels(const SoftwareRenderer& renderer, int x, int y, int width, int height);

}  // namespace engine
