/*
 * Turns the scene into a list of drawing steps on the calling thread, then has the fill threads
 * make pixels of it. Collect flattens the active objects into draw items, lights and cameras;
 * RecordCamera appends the steps for each camera; and the fill calls back into MakeVertices for
 * the meshes, whose vertices are only reserved while recording. An object's number, its index in
 * objects_ plus one, ties together its items, steps, covered-pixel counts and the ids in the
 * object buffer, 0 standing for no object. Items and steps borrow raw pointers to components,
 * meshes and textures, so the scene must hold still until the fill is done. Probe and ReadPixels
 * then read the finished frame.
 */
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <thread>

#include "engine/components/Camera.h"
#include "engine/components/Light.h"
#include "engine/components/Renderer.h"
#include "engine/components/TextMesh.h"
#include "engine/components/ui/Canvas.h"
#include "engine/components/ui/CanvasGroup.h"
#include "engine/components/ui/Text.h"
#include "engine/core/Engine.h"
#include "engine/geometry/Mesh.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"

namespace engine {

namespace {

// Multiplies the matrix by the column (p, 1) and leaves the result undivided by w, so that
// OutsideView and Bounds::Add can still tell points behind the eye. The vertex's light colour
// keeps its default, which MakeVertices replaces for lit meshes.
ClipVertex ToClip(const Matrix4x4& m, const Vector3& p, float u, float v) {
    return {m.m[0][0] * p.x + m.m[0][1] * p.y + m.m[0][2] * p.z + m.m[0][3],
            m.m[1][0] * p.x + m.m[1][1] * p.y + m.m[1][2] * p.z + m.m[1][3],
            m.m[2][0] * p.x + m.m[2][1] * p.y + m.m[2][2] * p.z + m.m[2][3],
            m.m[3][0] * p.x + m.m[3][1] * p.y + m.m[3][2] * p.z + m.m[3][3],
            u,
            v};
}

// Determinant of the upper-left 3x3 part, which leaves the translation out. Its sign tells
// mirroring: a scale of (-1, 1, 1) gives -1, while (-1, -1, 1) gives 1, since two flips amount to
// a rotation.
float Determinant3(const Matrix4x4& m) {
    const auto& a = m.m;
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
           a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

// True when every vertex lies beyond the same side of the view.
bool OutsideView(const ClipVertex* begin, const ClipVertex* end) {
    // One bit for each side of the view; a bit survives only if every vertex is beyond that side.
    // Vertices at x = -3 and x = 2 with w = 1 set different bits, so the mesh is kept although
    // neither is in view, because a triangle may span it. An empty range leaves all bits set and
    // counts as outside.
    int all = 0x3F;
    for (const ClipVertex* p = begin; p != end; ++p) {
        const ClipVertex& v = *p;
        // Comparing with w instead of dividing by it keeps this right for w of 0 or less: a point
        // at x = 0 with w = -1 sets both x bits, so it counts as outside.
        int out = (v.x < -v.w) | (v.x > v.w) << 1 | (v.y < -v.w) << 2 | (v.y > v.w) << 3 |
                  (v.z < -v.w) << 4 | (v.z > v.w) << 5;
        all &= out;
        if (!all)
            return false;
    }
    return all != 0;
}

// The shading borrows the material's textures as raw pointers, so they must live until the frame
// is filled. Without a _DecalColor property the tint keeps its default. Opacity is not the
// material's to give; AddMeshItem sets it.
Shading ShadingOf(const Material& m) {
    Shading s;
    s.color = m.color();
    s.mainTexture = m.mainTexture().get();
    s.decal = m.GetTexture("_DecalTex").get();
    s.lit = m.lit();
    if (m.HasProperty("_DecalColor"))
        s.decalTint = m.GetColor("_DecalColor");
    return s;
}

// The pixel boundary nearest to a screen coordinate; far-off points stop at a billion.
int PixelEdge(float v) {
    // The clamp comes before the rounding because a billion still fits an int. Halves round away
    // from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return static_cast<int>(std::lround(std::clamp(v, -1e9f, 1e9f)));
}

// A quad's corners in order, as two triangles.
constexpr FrameStep::Triangle kQuad[2] = {{0, 1, 2}, {0, 2, 3}};

// A texture or decal counts as see-through whatever its texels hold, so textured items go through
// the far-to-near pass too. The opacity must be set before this is asked.
bool SeeThrough(const Shading& s) {
    return s.mainTexture || s.decal || s.color.a < 1 || s.opacity < 1;
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(Engine& engine) : engine_(engine) {}

// The engine's callbacks hold this renderer's address, so they must go before it does. A renderer
// that was not installed leaves the callbacks alone, and the engine must outlive the renderer.
SoftwareRenderer::~SoftwareRenderer() {
    if (installed_) {
        engine_.onRender = nullptr;
        engine_.readPixels = nullptr;
    }
}

void SoftwareRenderer::Install() {
    engine_.onRender = [this] { Render(); };
    engine_.readPixels = [this](int x, int y, int w, int h) {
        return ReadPixels(*this, x, y, w, h);
    };
    installed_ = true;
}

void SoftwareRenderer::Render() {
    // Sizing the targets comes first: the frame's size and the starting view below are read from
    // them.
    targets_.Resize(engine_.screenWidth, engine_.screenHeight);
    frame_.width = targets_.color.width;
    frame_.height = targets_.color.height;
    // Only the count goes back to zero; the vertex list keeps its old length and contents, so
    // vertexCount_, not the list's size, tells how much of it belongs to this frame.
    vertexCount_ = 0;
    frame_.steps.clear();
    meshVertices_.clear();
    viewX0_ = viewY0_ = 0;
    viewX1_ = targets_.color.width;
    viewY1_ = targets_.color.height;
    // hardware_concurrency may return 0 when the number is unknown, hence the floor of one thread.
    const int count =
        threads > 0 ? threads : static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    // Recorded before any camera's viewport step, so the black covers the whole frame and remains
    // wherever no camera draws or clears.
    RecordClear(Color::black());
    frame_.steps.push_back({FrameStep::Kind::ClearDepth});
    Collect();
    // As Camera::allCameras has them, found on the walk through the scene.
    std::stable_sort(
        cameras_.begin(), cameras_.end(),
        [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
    for (const Ref<Camera>& cam : cameras_)
        RecordCamera(*cam);
    // Cuts off what a longer earlier frame left behind. It must come after the last AddVertices
    // and before the fill: the threads write through pointers into this list, which may not move
    // under them.
    frame_.vertices.resize(vertexCount_);

    // Each job number picks one mesh draw. Jobs write to separate vertex ranges, separate steps
    // and their own bounds, so they can run side by side without locks.
    fill_.Fill(frame_, targets_, pool_, count, drawn_, static_cast<int>(meshVertices_.size()),
               [this](int job) { MakeVertices(meshVertices_[static_cast<size_t>(job)]); });
    // Two jobs may belong to one object, through several renderers or cameras, so their bounds are
    // joined here on the calling thread and not by the jobs themselves.
    for (const MeshVertices& job : meshVertices_)
        objects_[job.object - 1].bounds.Add(job.bounds);
    // Entry 0 counts for no object and is passed over; the count of object 3 is drawn_[3] and goes
    // to objects_[2].
    for (size_t i = 1; i < drawn_.size() && i <= objects_.size(); ++i)
        objects_[i - 1].drawn += drawn_[i];
}

void SoftwareRenderer::RedrawAll() {
    fill_.Forget();
}

// The colour goes through a one-pixel texture so that it becomes bytes just as Texture stores
// them. They are packed first byte lowest: 255, 128, 0, 255 becomes 0xFF0080FF. Widening to 32
// unsigned bits before the shift keeps the last byte out of the sign bit of an int.
void SoftwareRenderer::RecordClear(const Color& c) {
    Texture one(1, 1);
    one.SetPixel(0, 0, c);
    const std::uint8_t* p = one.pixels.data();
    frame_.steps.push_back(
        {FrameStep::Kind::ClearColor, Faces::Both,
         p[0] | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24});
}

// Sets the shading and object for the triangle steps after it, up to the next shade step;
// RecordLines relies on this to record one for a whole stretch of glyphs.
void SoftwareRenderer::RecordShade(size_t shading, std::uint32_t object, bool counted) {
    frame_.steps.push_back({FrameStep::Kind::Shade, Faces::Both,
                            static_cast<std::uint32_t>(shading), object, counted});
}

void SoftwareRenderer::Bounds::Add(float x, float y) {
    // The first point sets both corners; without this the box would stretch to the origin that its
    // fields start from.
    if (!placed) {
        x0 = x1 = x;
        y0 = y1 = y;
        placed = true;
    }
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
}

void SoftwareRenderer::Bounds::Add(const Bounds& other) {
    // An empty box is passed over, as its zero corners would otherwise be added as real points.
    if (other.placed) {
        Add(other.x0, other.y0);
        Add(other.x1, other.y1);
    }
}

void SoftwareRenderer::Bounds::Add(const ClipVertex* begin, const ClipVertex* end,
                                   const PixelBox& view) {
    const auto w = static_cast<float>(view.x1 - view.x0), h = static_cast<float>(view.y1 - view.y0);
    for (const ClipVertex* p = begin; p != end; ++p) {
        const ClipVertex& v = *p;
        // Dividing by a w of 0 or less would throw the point to the wrong side of the view.
        // Written as a negation, the test drops NaN as well.
        if (!(v.w > 0))
            continue;
        // Maps -1 to 1 onto the view's pixels: with a view from 0 to 200, x = 1 and w = 2 give
        // (0.5 + 1) * 0.5 * 200 = 150. A tiny w can overflow to infinity, so only finite points
        // are added.
        float x = static_cast<float>(view.x0) + (v.x / v.w + 1) * 0.5f * w;
        float y = static_cast<float>(view.y0) + (v.y / v.w + 1) * 0.5f * h;
        if (std::isfinite(x) && std::isfinite(y))
            Add(x, y);
    }
}

// Reads up to vertexCount_ and not to the end of the list, where an earlier frame's vertices may
// remain. Call it once the vertices are written and before another object adds its own, or the box
// would take those in too.
void SoftwareRenderer::Place(std::uint32_t object, size_t first) {
    objects_[object - 1].bounds.Add(frame_.vertices.data() + first,
                                    frame_.vertices.data() + vertexCount_,
                                    {viewX0_, viewY0_, viewX1_, viewY1_});
}

// The step keeps the pointer and copies no triangles, so the array must outlive the frame: kQuad
// is static, and sub-mesh arrays belong to their mesh.
void SoftwareRenderer::RecordTriangles(size_t base, const FrameStep::Triangle* triangles,
                                       size_t count, Faces faces) {
    frame_.steps.push_back({FrameStep::Kind::Triangles, faces, static_cast<std::uint32_t>(base),
                            static_cast<std::uint32_t>(count), 0, triangles});
}

size_t SoftwareRenderer::AddVertices(size_t count) {
    // The list keeps its length from frame to frame: filling it anew would write memory that the
    // fill threads last wrote.
    const size_t first = vertexCount_;
    // The room handed out may still hold an earlier frame's vertices, so the caller must write
    // each one whole. Growing can move the list, which makes pointers taken before the call
    // invalid; the returned index stays good.
    vertexCount_ += count;
    if (frame_.vertices.size() < vertexCount_)
        frame_.vertices.resize(vertexCount_);
    return first;
}

namespace {

// What a type of component is to the renderer.
enum Role : unsigned {
    // The first four exclude one another, the earliest cast in RoleOf winning; the last three are
    // bits added on top of whichever was found.
    kTextMesh = 1,
    kLabel = 2,
    kRenderer = 4,
    kLight = 8,
    kGroup = 16,
    kCanvas = 32,
    kCamera = 64,
};

}  // namespace

// The answer depends on the type alone, so the cache outlives the frame and Collect does not clear
// it. Types that mean nothing to the renderer are stored too, as 0, and so are cast only once.
unsigned SoftwareRenderer::RoleOf(const Component& c) {
    // Casts walk the class tree; a type's answer is asked once.
    const void* key = c.typeKey();
    if (auto found = roles_.find(key); found != roles_.end())
        return found->second;
    unsigned role = 0;
    if (dynamic_cast<const TextMesh*>(&c))
        role = kTextMesh;
    else if (dynamic_cast<const ui::Text*>(&c))
        role = kLabel;
    else if (dynamic_cast<const Renderer*>(&c))
        role = kRenderer;
    else if (dynamic_cast<const Light*>(&c))
        role = kLight;
    if (dynamic_cast<const ui::CanvasGroup*>(&c))
        role |= kGroup;
    if (dynamic_cast<const ui::Canvas*>(&c))
        role |= kCanvas;
    if (dynamic_cast<const Camera*>(&c))
        role |= kCamera;
    roles_.emplace(key, role);
    return role;
}

void SoftwareRenderer::Collect() {
    items_.clear();
    frame_.shadings.clear();
    shadingSlots_.clear();
    objects_.clear();
    lights_.clear();
    cameras_.clear();
    groupAlphas_.clear();
    groupLevels_.clear();
    const Scene* scene = engine_.activeScene();
    ambient_ = scene ? scene->ambientLight : Color::black();
    // The active scene, when there is one, is walked before the persistent one, which fixes the
    // scene order used for object numbers, opaque draws and ties in sorting. Ambient light comes
    // from the active scene alone.
    for (const Scene* s : {scene, static_cast<const Scene*>(&engine_.persistentScene())})
        if (s)
            for (const Transform* root : s->roots())
                CollectFrom(*root, false);
}

void SoftwareRenderer::CollectFrom(const Transform& t, bool underCanvas) {
    GameObject& go = t.gameObject();
    // Nothing under an inactive object is active.
    if (!go.activeSelf())
        return;
    // Pushed only after the test for inactive objects, so each push meets its pop at the end. The
    // remembered count lets this object's groups be dropped again before its siblings are visited.
    const size_t groupsBefore = groupAlphas_.size();
    groupLevels_.push_back(groupsBefore);
    const TextMesh* text = nullptr;
    const ui::Text* label = nullptr;
    const Renderer* shape = nullptr;
    bool hidden = false, drawn = false;
    for (const auto& c : go.components()) {
        const unsigned role = RoleOf(*c);
        if (role & kTextMesh) {
            text = text ? text : static_cast<const TextMesh*>(c.get());
        } else if (role & kLabel) {
            label = label ? label : static_cast<const ui::Text*>(c.get());
        } else if (role & kRenderer) {
            const auto* r = static_cast<const Renderer*>(c.get());
            drawn = true;
            // One disabled renderer is enough to hide the object's text; shapes don't use this
            // flag, as CollectObject tests each renderer by itself.
            hidden = hidden || !r->enabled;
            shape = shape ? shape : r;
        } else if (role & kLight) {
            const auto& light = static_cast<const Light&>(*c);
            // A light shines along its forward axis, so the way towards it is the negated one,
            // which LightOn can compare directly with a normal.
            if (light.enabled)
                lights_.push_back({-go.transform().forward(), light.color * light.intensity});
        }
        if (role & kGroup)
            groupAlphas_.push_back(
                std::clamp(static_cast<const ui::CanvasGroup*>(c.get())->alpha, 0.0f, 1.0f));
        // The parameter is this call's own copy, so a canvas reaches its own object and the
        // children below but not its siblings.
        underCanvas = underCanvas || (role & kCanvas);
        if (role & kCamera)
            if (auto* camera = static_cast<Camera*>(c.get()); camera->enabled)
                cameras_.emplace_back(std::shared_ptr<Camera>(c, camera));
    }
    // Waits until all components are seen, since a canvas, group or disabled renderer may stand
    // after the text it affects.
    if (text || drawn || (label && !label->text.empty()))
        CollectObject(go, text, label, shape, hidden, underCanvas);
    for (const Transform* child : t.children())
        CollectFrom(*child, underCanvas);
    groupAlphas_.resize(groupsBefore);
    groupLevels_.pop_back();
}

void SoftwareRenderer::CollectObject(GameObject& go, const TextMesh* text, const ui::Text* label,
                                     const Renderer* shape, bool hidden, bool underCanvas) {
    // The canvas groups' alphas from the object up, multiplied; 0 when any is 0 or less.
    float opacity = 1;
    // Each level's alphas run from its start to the next level's start, the last one's to the end
    // of the list. With levels {0, 1, 1} and alphas {0.5, 0.4}, the object has 0.4, its parent no
    // group and the root 0.5, which makes 0.2.
    for (size_t level = groupLevels_.size(); level-- > 0;) {
        const size_t end =
            level + 1 < groupLevels_.size() ? groupLevels_[level + 1] : groupAlphas_.size();
        for (size_t i = groupLevels_[level]; i < end; ++i)
            opacity *= groupAlphas_[i];
    }
    // Only this object's draws are given up: its lights and cameras are already collected, and
    // CollectFrom still goes on to the children.
    if (opacity <= 0)
        return;
    const size_t itemsBefore = items_.size();
    DrawItem base;
    base.world = go.transform().localToWorldMatrix();
    // The number the object will have if it is added at the end of this function. If no item comes
    // of it, nothing is added and the next object takes the same number.
    base.object = static_cast<std::uint32_t>(objects_.size() + 1);
    base.layer = go.layer;
    base.opacity = opacity;
    // A text mesh replaces the shapes even when its text is empty or hidden: the object then draws
    // no mesh at all.
    if (text) {
        if (!hidden && !text->text.empty()) {
            DrawItem item = base;
            item.text = text;
            item.renderer = shape;
            item.transparent = true;
            items_.push_back(item);
        }
    } else {
        for (const auto& c : go.components())
            if (RoleOf(*c) & kRenderer) {
                const auto& r = static_cast<const Renderer&>(*c);
                if (r.enabled)
                    AddMeshItem(r, base);
            }
    }
    if (label && !label->text.empty() && underCanvas) {
        DrawItem item = base;
        item.label = label;
        item.transparent = true;
        items_.push_back(item);
    }
    // Must agree with the number given to the items above: exactly one entry for an object with
    // items, whether it has one or several.
    if (items_.size() > itemsBefore)
        objects_.push_back({RefTo(go), {}, 0});
}

void SoftwareRenderer::AddMeshItem(const Renderer& r, const DrawItem& base) {
    DrawItem item = base;
    item.renderer = &r;
    item.mirrored = Determinant3(item.world) < 0;
    // The item's materials form one unbroken run in frame_.shadings, starting here. shadingSlots_
    // grows in step with that list throughout Collect; text shadings are appended later, while
    // recording, and so don't shift these indices.
    item.firstShading = frame_.shadings.size();
    if (!r.mesh)
        return;
    for (size_t slot = 0; slot < r.sharedMaterials.size(); ++slot) {
        const MaterialPtr& m = r.sharedMaterials[slot];
        // An empty slot draws nothing but keeps its place in the numbering: materials {red, none,
        // blue} give two shadings, with slots 0 and 2.
        if (!m)
            continue;
        frame_.shadings.push_back(ShadingOf(*m));
        // Has to precede SeeThrough, which looks at the opacity; otherwise a shape faded by a
        // canvas group would go with the opaque ones.
        frame_.shadings.back().opacity = item.opacity;
        shadingSlots_.push_back(static_cast<std::uint32_t>(slot));
        // One see-through material moves the whole item to the sorted pass, and one lit material
        // has all its vertices lit, as the slots share one set of vertices.
        item.transparent = item.transparent || SeeThrough(frame_.shadings.back());
        item.lit = item.lit || frame_.shadings.back().lit;
    }
    item.shadingCount = frame_.shadings.size() - item.firstShading;
    if (item.shadingCount > 0)
        items_.push_back(item);
}

// Runs on several fill threads at once and only reads, so ambient_ and lights_ must not change
// during the fill. The sum is not capped here: several lights may take a channel above 1.
Color SoftwareRenderer::LightOn(const Vector3& normal) const {
    Color c = ambient_;
    float length = normal.magnitude();
    // A flattened object has no direction to face.
    if (!(length > 0) || !std::isfinite(length))
        return c;
    for (const Shine& light : lights_) {
        // Dividing by the length spares normalizing the normal first: (0, 2, 0) towards a light at
        // (0, 1, 0) gives 2 / 2 = 1, and a light 60 degrees off gives 0.5. Below zero the surface
        // faces away and gets nothing from that light.
        float facing = Vector3::Dot(normal, light.towards) / length;
        if (facing > 0)
            c = c + light.color * facing;
    }
    return c;
}

void SoftwareRenderer::RecordCamera(const Camera& camera) {
    const Camera::PixelRect view = camera.pixelRect();
    if (view.width() <= 0 || view.height() <= 0)
        return;
    // Kept in members because Place and the mesh jobs need the view of the camera that recorded
    // them; a job copies it, as the next camera overwrites these.
    viewX0_ = view.x0;
    viewY0_ = view.y0;
    viewX1_ = view.x1;
    viewY1_ = view.y1;
    // Packs a corner into one number, x in the low 16 bits and y above: (640, 480) becomes 640 +
    // 480 * 65536 = 31457920. Each coordinate must therefore be non-negative and fit 16 bits. The
    // step precedes the clears so that they stay within this camera's rectangle.
    frame_.steps.push_back({FrameStep::Kind::Viewport, Faces::Both,
                            static_cast<std::uint32_t>(view.x0 | view.y0 << 16),
                            static_cast<std::uint32_t>(view.x1 | view.y1 << 16)});
    if (camera.clear == Camera::Clear::Color)
        RecordClear(camera.backgroundColor);
    if (camera.clear != Camera::Clear::Nothing)
        frame_.steps.push_back({FrameStep::Kind::ClearDepth});
    // Applies right to left, world to camera and then projection; Record puts each item's world
    // matrix to the right of it.
    Matrix4x4 vp = camera.projectionMatrix() * camera.worldToCameraMatrix();
    for (const DrawItem& item : items_)
        if (!item.transparent && camera.Draws(item.layer))
            Record(item, vp);

    // See-through items from far to near: along the view when parallel, from the eye
    // otherwise. Equal distances keep scene order.
    const Transform& eye = camera.transform();
    Vector3 from = eye.position(), forward = eye.forward();
    order_.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i].transparent || !camera.Draws(items_[i].layer))
            continue;
        // The fourth column is the object's origin, so an item sorts by that point, not by its
        // nearest or middle vertex.
        Vector3 d = items_[i].world.column(3) - from;
        // The squared distance sorts the same as the distance and saves a root. The index goes
        // along so that items_ itself keeps scene order for the next camera.
        order_.emplace_back(camera.orthographic ? Vector3::Dot(d, forward) : d.sqrMagnitude(), i);
    }
    std::stable_sort(order_.begin(), order_.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [distance, index] : order_)
        Record(items_[index], vp);
}

void SoftwareRenderer::Record(const DrawItem& item, const Matrix4x4& viewProjection) {
    Matrix4x4 mvp = viewProjection * item.world;
    // A text item also carries a renderer, for its tint, so the mesh case must be the one left
    // over.
    if (item.text)
        RecordText(item, mvp);
    else if (item.label)
        RecordLabel(item, mvp);
    else
        RecordMesh(item, mvp);
}

void SoftwareRenderer::RecordMesh(const DrawItem& item, const Matrix4x4& mvp) {
    const Mesh& mesh = *item.renderer->mesh;
    // Besides having nothing to draw, a mesh without sub-meshes would make the size() - 1 below
    // wrap around.
    if (mesh.subMeshes.empty())
        return;
    // The vertices are made once the whole frame is recorded, on the fill threads.
    const size_t base = AddVertices(mesh.vertices.size());
    MeshVertices job;
    job.mesh = &mesh;
    job.mvp = mvp;
    job.lit = item.lit;
    job.first = base;
    job.object = item.object;
    job.view = {viewX0_, viewY0_, viewX1_, viewY1_};
    // Normals go through the inverse transpose, so stretched shapes keep them square.
    if (item.lit)
        job.normals = item.world.inverse().transposed();
    // The steps from here to endStep belong to this job alone, so MakeVertices can empty them
    // without touching other draws.
    job.firstStep = frame_.steps.size();
    // A closed mesh hides its own far side, so one winding is enough; an open one may be seen from
    // both. Mirroring reverses the winding on screen, and with it the side to keep.
    Faces faces = !mesh.closed    ? Faces::Both
                  : item.mirrored ? Faces::CounterClockwise
                                  : Faces::Clockwise;
    // Parts that a slot draws again count their pixels only the first time.
    size_t counted = 0;
    for (size_t s = 0; s < item.shadingCount; ++s) {
        // Slots past the last sub-mesh draw the last one again.
        size_t index =
            std::min<size_t>(shadingSlots_[item.firstShading + s], mesh.subMeshes.size() - 1);
        // Slots only rise, so one running mark is enough. With slots 0, 1, 2 on two sub-meshes the
        // indices are 0, 1, 1, and the last finds the mark at 2 and isn't counted.
        RecordShade(item.firstShading + s, item.object, index >= counted);
        counted = std::max(counted, index + 1);
        const auto& part = mesh.subMeshes[index];
        RecordTriangles(base, part.data(), part.size(), faces);
    }
    job.endStep = frame_.steps.size();
    meshVertices_.push_back(job);
}

// Runs on a fill thread, after recording has ended. It writes only the job, its range of vertices
// and its own steps, which is what lets the jobs overlap in time.
void SoftwareRenderer::MakeVertices(MeshVertices& job) {
    const std::vector<Mesh::Vertex>& source = job.mesh->vertices;
    ClipVertex* out = frame_.vertices.data() + job.first;
    for (size_t i = 0; i < source.size(); ++i) {
        const Mesh::Vertex& v = source[i];
        out[i] = ToClip(job.mvp, v.position, v.u, v.v);
        if (job.lit) {
            Color c = LightOn(job.normals.MultiplyVector(v.normal));
            out[i].r = c.r;
            out[i].g = c.g;
            out[i].b = c.b;
        }
    }
    // A mesh wholly beyond one side of the view draws nothing.
    if (OutsideView(out, out + source.size())) {
        // The triangle steps are emptied in place, not erased, since other jobs hold indices into
        // the same list. Each camera records its own job, so the mesh can still show in another
        // view. The bounds stay empty as well.
        for (size_t i = job.firstStep; i < job.endStep; ++i)
            if (frame_.steps[i].kind == FrameStep::Kind::Triangles)
                frame_.steps[i].b = 0;
        return;
    }
    job.bounds.Add(out, out + source.size(), job.view);
}

void SoftwareRenderer::RecordText(const DrawItem& item, const Matrix4x4& mvp) {
    const TextMesh& text = *item.text;
    // Its renderer's material tints the glyphs, as it would the mesh.
    Color color = text.color;
    if (MaterialPtr m = item.renderer ? item.renderer->sharedMaterial() : nullptr)
        color = color * m->color();
    // Placed on the object by its anchor.
    const std::vector<GlyphLine> lines = text.lines(color);
    // A box of no size, centred on the object, leaves the object's origin as the point that the
    // anchor refers to.
    RecordLines(item, mvp, lines, text.fontPixel(lines), 0, 0, text.anchor, text.clipWidth);
}

void SoftwareRenderer::RecordLabel(const DrawItem& item, const Matrix4x4& mvp) {
    const ui::Text& label = *item.label;
    // The negated comparisons turn away NaN sizes along with zero and negative ones, before the
    // sizes are divided and cast to whole numbers below.
    if (label.fontSize <= 0 || !(label.width > 0) || !(label.height > 0))
        return;
    // Object units for one font pixel, so that a line's cell comes out fontSize tall. The box is
    // turned into font pixels with it, the measure that RecordLines lays out in.
    float unit = static_cast<float>(label.fontSize) / BitmapFont::kCellHeight;
    float width = label.width / unit, height = label.height / unit;
    // A glyph's blank column after it and a line's blank row under it may stick out.
    auto perLine = static_cast<int>((width + 1) / BitmapFont::kCellWidth);
    // Were a cell 8 font pixels tall, a box 15 high would take (15 + 1) / 8 = 2 rows, the last
    // one's blank row sticking out; without the 1 it would take a single row.
    auto rows = static_cast<size_t>((height + 1) / BitmapFont::kCellHeight);
    if (perLine <= 0 || rows == 0)
        return;
    std::vector<GlyphLine> lines =
        BreakLines(ReadGlyphs(label.text, label.color, label.richText), perLine);
    // Cut before the layout, so that the alignment places only the lines that are shown.
    if (lines.size() > rows)
        lines.resize(rows);
    RecordLines(item, mvp, lines, unit, width, height, label.alignment);
}

void SoftwareRenderer::RecordLines(const DrawItem& item, const Matrix4x4& mvp,
                                   const std::vector<GlyphLine>& lines, float unit, float width,
                                   float height, ui::TextAnchor anchor, float clipWidth) {
    const size_t first = vertexCount_;
    // Half the clip width in font pixels, as the cut is centred on the object: a width of 10 at
    // 0.5 units a pixel keeps -10 to 10. Zero means no cut.
    const float clip = clipWidth > 0 ? clipWidth / 2 / unit : 0;
    // Empty at first, so the first quad records a shade step whatever its colour, and nothing of
    // an earlier item's shading carries over.
    std::optional<Color> shown;
    for (size_t i = 0; i < lines.size(); ++i) {
        const GlyphLine& line = lines[i];
        const auto [left, top] = PlaceLine(anchor, width, height, static_cast<int>(line.size()),
                                           static_cast<int>(i), static_cast<int>(lines.size()));
        for (size_t j = 0; j < line.size(); ++j) {
            const Glyph& glyph = line[j];
            for (int row = 0; row < BitmapFont::kGlyphHeight; ++row) {
                std::uint8_t bits = BitmapFont::Row(glyph.c, row);
                // One quad for each run of lit pixels in the row.
                for (int col = 0; col < BitmapFont::kGlyphWidth;) {
                    // Bit 0x10 is the leftmost column. A row of 0x1B, or 11011, makes two runs,
                    // columns 0 to 1 and 3 to 4, and so two quads.
                    if (!(bits & (0x10 >> col))) {
                        ++col;
                        continue;
                    }
                    int end = col;
                    while (end < BitmapFont::kGlyphWidth && (bits & (0x10 >> end)))
                        ++end;
                    float x0 = left + static_cast<float>(j) * BitmapFont::kCellWidth + col;
                    float x1 = x0 + static_cast<float>(end - col);
                    if (clip > 0) {
                        x0 = std::max(x0, -clip);
                        x1 = std::min(x1, clip);
                        // The run lies wholly outside the cut. Moving col past it is what keeps
                        // the loop going; a bare continue would meet the same run forever.
                        if (x0 >= x1) {
                            col = end;
                            continue;
                        }
                    }
                    if (shown != glyph.color) {
                        Shading shading;
                        shading.color = glyph.color;
                        shading.opacity = item.opacity;
                        // The index is the list's size before the push, which is where the new
                        // shading lands; swapping the two lines would point one past it.
                        RecordShade(frame_.shadings.size(), item.object, true);
                        frame_.shadings.push_back(shading);
                        shown = glyph.color;
                    }
                    // Rows count down from the top while y goes up: row 0 fills top - 1 to top.
                    float y1 = top - static_cast<float>(row), y0 = y1 - 1;
                    const size_t q = AddVertices(4);
                    // Taken only after AddVertices, which may have moved the list. These vertices
                    // are written at once, unlike a mesh's, so Place can read them at the end.
                    ClipVertex* corner = frame_.vertices.data() + q;
                    corner[0] = ToClip(mvp, {x0 * unit, y0 * unit, 0}, 0, 0);
                    corner[1] = ToClip(mvp, {x1 * unit, y0 * unit, 0}, 0, 0);
                    corner[2] = ToClip(mvp, {x1 * unit, y1 * unit, 0}, 0, 0);
                    corner[3] = ToClip(mvp, {x0 * unit, y1 * unit, 0}, 0, 0);
                    RecordTriangles(q, kQuad, 2, Faces::Both);
                    col = end;
                }
            }
        }
    }
    Place(item.object, first);
}

Visibility SoftwareRenderer::Probe() const {
    // Slot 0 gathers the pixels that show no object. These counts are what is left in view at the
    // end, unlike drawn, which also holds pixels that something else covered later.
    std::vector<std::uint64_t> visible(objects_.size() + 1, 0);
    for (std::uint32_t id : targets_.objects)
        ++visible[id < visible.size() ? id : 0];
    // Only objects that drew, renumbered in the same order.
    std::vector<ObjectPixels> shown;
    std::vector<std::uint32_t> renumber(objects_.size() + 1, 0);
    for (size_t i = 0; i < objects_.size(); ++i) {
        const FrameObject& o = objects_[i];
        // Objects that covered no pixel are left out and the rest move up: if the second of three
        // drew nothing, numbers 1, 2, 3 become 1, 0, 2.
        if (o.drawn == 0)
            continue;
        // The object may be gone since the frame was drawn; its entry stays, with an empty path.
        const GameObject* go = o.object.get();
        const Bounds& b = o.bounds;
        shown.push_back({o.object, go ? go->path() : std::string(), PixelEdge(b.x0),
                         PixelEdge(b.y0), PixelEdge(b.x1), PixelEdge(b.y1), o.drawn,
                         visible[i + 1]});
        renumber[i + 1] = static_cast<std::uint32_t>(shown.size());
    }
    std::vector<std::uint32_t> pixels(targets_.objects.size());
    for (size_t p = 0; p < pixels.size(); ++p) {
        std::uint32_t id = targets_.objects[p];
        pixels[p] = id < renumber.size() ? renumber[id] : 0;
    }
    return Visibility(std::move(shown), targets_.color.width, targets_.color.height,
                      std::move(pixels));
}

// Negative sizes give an empty texture. The copy is cut to the overlap with the frame, and pixels
// outside it stay as the new texture has them.
Texture ReadPixels(const SoftwareRenderer& renderer, int x, int y, int width, int height) {
    Texture out(std::max(width, 0), std::max(height, 0));
    const Texture& frame = renderer.framebuffer();
    // With x = -2 and a width of 5 in a wide frame, the overlap is 0 to 3: three pixels are
    // copied, starting x0 - x = 2 pixels into each row of the result.
    int x0 = std::max(x, 0), x1 = std::min(x + out.width, frame.width);
    if (x0 >= x1)
        return out;
    for (int row = 0; row < out.height; ++row) {
        int from = y + row;
        if (from < 0 || from >= frame.height)
            continue;
        // Four bytes a pixel. The row offset is worked out in size_t, so a large frame doesn't
        // overflow an int.
        const std::uint8_t* src =
            &frame.pixels[(static_cast<size_t>(from) * static_cast<size_t>(frame.width) + x0) * 4];
        std::uint8_t* dst =
            &out.pixels[(static_cast<size_t>(row) * static_cast<size_t>(out.width) + (x0 - x)) * 4];
        std::memcpy(dst, src, static_cast<size_t>(x1 - x0) * 4);
    }
    return out;
}

}  // namespace engine
