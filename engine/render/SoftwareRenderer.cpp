#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/components/Camera.h"
#include "engine/components/Light.h"
#include "engine/components/Renderer.h"
#include "engine/components/TextMesh.h"
#include "engine/components/ui/Canvas.h"
#include "engine/components/ui/CanvasGroup.h"
#include "engine/components/ui/Text.h"
#include "engine/core/Engine.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLayout.h"

namespace engine {

namespace {

ClipVertex ToClip(const Matrix4x4& m, const Vector3& p, float u, float v) {
    return {m.m[0][0] * p.x + m.m[0][1] * p.y + m.m[0][2] * p.z + m.m[0][3],
            m.m[1][0] * p.x + m.m[1][1] * p.y + m.m[1][2] * p.z + m.m[1][3],
            m.m[2][0] * p.x + m.m[2][1] * p.y + m.m[2][2] * p.z + m.m[2][3],
            m.m[3][0] * p.x + m.m[3][1] * p.y + m.m[3][2] * p.z + m.m[3][3],
            u,
            v};
}

float Determinant3(const Matrix4x4& m) {
    const auto& a = m.m;
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
           a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

// True when every vertex lies beyond the same side of the view.
bool OutsideView(const ClipVertex* begin, const ClipVertex* end) {
    int all = 0x3F;
    for (const ClipVertex* p = begin; p != end; ++p) {
        const ClipVertex& v = *p;
        int out = (v.x < -v.w) | (v.x > v.w) << 1 | (v.y < -v.w) << 2 | (v.y > v.w) << 3 |
                  (v.z < -v.w) << 4 | (v.z > v.w) << 5;
        all &= out;
        if (!all)
            return false;
    }
    return all != 0;
}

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
    return static_cast<int>(std::lround(std::clamp(v, -1e9f, 1e9f)));
}

bool SeeThrough(const Shading& s) {
    return s.mainTexture || s.decal || s.color.a < 1 || s.opacity < 1;
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(Engine& engine) : engine_(engine) {}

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
    targets_.Resize(engine_.screenWidth, engine_.screenHeight);
    vertices_.clear();
    commands_.clear();
    viewX0_ = viewY0_ = 0;
    viewX1_ = targets_.color.width;
    viewY1_ = targets_.color.height;
    RecordClear(Color::black());
    commands_.push_back({Command::Kind::ClearDepth});
    Collect();
    for (const Ref<Camera>& cam : Camera::allCameras())
        RecordCamera(*cam);

    int count = threads > 0
                    ? threads
                    : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    // Small frames are not worth the threads.
    count = std::clamp(count, 1, std::max(1, targets_.color.height / (4 * Rasterizer::kShareRows)));
    shareDrawn_.assign(static_cast<size_t>(count), {});
    std::vector<std::thread> workers;
    std::vector<int> mine{0};
    for (int share = 1; share < count; ++share) {
        try {
            workers.emplace_back([this, share, count] { Fill(share, count); });
        } catch (const std::system_error&) {
            mine.push_back(share);
        }
    }
    for (int share : mine)
        Fill(share, count);
    for (std::thread& w : workers)
        w.join();
    for (const auto& drawn : shareDrawn_)
        for (size_t i = 1; i < drawn.size(); ++i)
            objects_[i - 1].drawn += drawn[i];
}

void SoftwareRenderer::Fill(int share, int shareCount) {
    Rasterizer raster(targets_, share, shareCount);
    for (const Command& c : commands_) {
        switch (c.kind) {
            case Command::Kind::Viewport:
                raster.SetViewport(static_cast<int>(c.a & 0xFFFF), static_cast<int>(c.a >> 16),
                                   static_cast<int>(c.b & 0xFFFF), static_cast<int>(c.b >> 16));
                break;
            case Command::Kind::ClearColor: {
                const std::uint8_t rgba[4] = {
                    static_cast<std::uint8_t>(c.a), static_cast<std::uint8_t>(c.a >> 8),
                    static_cast<std::uint8_t>(c.a >> 16), static_cast<std::uint8_t>(c.a >> 24)};
                raster.ClearColor(rgba);
                break;
            }
            case Command::Kind::ClearDepth:
                raster.ClearDepth();
                break;
            case Command::Kind::Shade:
                raster.Begin(shadings_[c.a], c.b, c.c != 0);
                break;
            case Command::Kind::Triangle:
                raster.DrawTriangle(vertices_[c.a], vertices_[c.b], vertices_[c.c], c.faces);
                break;
        }
    }
    shareDrawn_[static_cast<size_t>(share)] = raster.drawn();
}

void SoftwareRenderer::RecordClear(const Color& c) {
    Texture one(1, 1);
    one.SetPixel(0, 0, c);
    const std::uint8_t* p = one.pixels.data();
    commands_.push_back(
        {Command::Kind::ClearColor, Faces::Both,
         p[0] | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24});
}

void SoftwareRenderer::RecordShade(size_t shading, std::uint32_t object, bool counted) {
    commands_.push_back(
        {Command::Kind::Shade, Faces::Both, static_cast<std::uint32_t>(shading), object, counted});
}

void SoftwareRenderer::Place(std::uint32_t object, size_t first) {
    FrameObject& o = objects_[object - 1];
    const auto w = static_cast<float>(viewX1_ - viewX0_), h = static_cast<float>(viewY1_ - viewY0_);
    for (size_t i = first; i < vertices_.size(); ++i) {
        const ClipVertex& v = vertices_[i];
        if (!(v.w > 0))
            continue;
        float x = static_cast<float>(viewX0_) + (v.x / v.w + 1) * 0.5f * w;
        float y = static_cast<float>(viewY0_) + (v.y / v.w + 1) * 0.5f * h;
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        if (!o.placed) {
            o.x0 = o.x1 = x;
            o.y0 = o.y1 = y;
            o.placed = true;
        }
        o.x0 = std::min(o.x0, x);
        o.x1 = std::max(o.x1, x);
        o.y0 = std::min(o.y0, y);
        o.y1 = std::max(o.y1, y);
    }
}

void SoftwareRenderer::RecordTriangle(size_t a, size_t b, size_t c, Faces faces) {
    commands_.push_back({Command::Kind::Triangle, faces, static_cast<std::uint32_t>(a),
                         static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(c)});
}

namespace {

// The canvas groups' alphas from the object up, multiplied; 0 when any is 0 or less.
float GroupAlpha(const GameObject& go) {
    float alpha = 1;
    for (const Transform* t = &go.transform(); t; t = t->parentPtr())
        for (const auto& c : t->gameObject().components())
            if (auto* group = dynamic_cast<const ui::CanvasGroup*>(c.get()))
                alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    return alpha;
}

bool UnderCanvas(const GameObject& go) {
    for (const Transform* t = &go.transform(); t; t = t->parentPtr())
        if (t->gameObject().GetComponent<ui::Canvas>())
            return true;
    return false;
}

}  // namespace

void SoftwareRenderer::Collect() {
    items_.clear();
    shadings_.clear();
    shadingSlots_.clear();
    objects_.clear();
    lights_.clear();
    const Scene* scene = engine_.activeScene();
    ambient_ = scene ? scene->ambientLight : Color::black();
    engine_.ForEachObject([&](GameObject& go) {
        if (!go.activeInHierarchy())
            return;
        const TextMesh* text = nullptr;
        const ui::Text* label = nullptr;
        const Renderer* shape = nullptr;
        bool hidden = false, drawn = false;
        for (const auto& c : go.components()) {
            if (auto* t = dynamic_cast<const TextMesh*>(c.get())) {
                text = text ? text : t;
            } else if (auto* l = dynamic_cast<const ui::Text*>(c.get())) {
                label = label ? label : l;
            } else if (auto* r = dynamic_cast<const Renderer*>(c.get())) {
                drawn = true;
                hidden = hidden || !r->enabled;
                shape = shape ? shape : r;
            } else if (auto* light = dynamic_cast<const Light*>(c.get()); light && light->enabled) {
                lights_.push_back({-go.transform().forward(), light->color * light->intensity});
            }
        }
        if (!text && !drawn && !(label && !label->text.empty()))
            return;
        const float opacity = GroupAlpha(go);
        if (opacity <= 0)
            return;
        const size_t itemsBefore = items_.size();
        const Matrix4x4 world = go.transform().localToWorldMatrix();
        DrawItem base;
        base.world = world;
        base.object = static_cast<std::uint32_t>(objects_.size() + 1);
        base.layer = go.layer;
        base.opacity = opacity;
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
                if (auto* r = dynamic_cast<const Renderer*>(c.get()); r && r->enabled)
                    AddMeshItem(*r, base);
        }
        if (label && !label->text.empty() && UnderCanvas(go)) {
            DrawItem item = base;
            item.label = label;
            item.transparent = true;
            items_.push_back(item);
        }
        if (items_.size() > itemsBefore)
            objects_.push_back({RefTo(go)});
    });
}

void SoftwareRenderer::AddMeshItem(const Renderer& r, const DrawItem& base) {
    DrawItem item = base;
    item.renderer = &r;
    item.mirrored = Determinant3(item.world) < 0;
    item.firstShading = shadings_.size();
    if (!r.mesh)
        return;
    for (size_t slot = 0; slot < r.sharedMaterials.size(); ++slot) {
        const MaterialPtr& m = r.sharedMaterials[slot];
        if (!m)
            continue;
        shadings_.push_back(ShadingOf(*m));
        shadings_.back().opacity = item.opacity;
        shadingSlots_.push_back(static_cast<std::uint32_t>(slot));
        item.transparent = item.transparent || SeeThrough(shadings_.back());
        item.lit = item.lit || shadings_.back().lit;
    }
    item.shadingCount = shadings_.size() - item.firstShading;
    if (item.shadingCount > 0)
        items_.push_back(item);
}

Color SoftwareRenderer::LightOn(const Vector3& normal) const {
    Color c = ambient_;
    float length = normal.magnitude();
    // A flattened object has no direction to face.
    if (!(length > 0) || !std::isfinite(length))
        return c;
    for (const Shine& light : lights_) {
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
    viewX0_ = view.x0;
    viewY0_ = view.y0;
    viewX1_ = view.x1;
    viewY1_ = view.y1;
    commands_.push_back({Command::Kind::Viewport, Faces::Both,
                         static_cast<std::uint32_t>(view.x0 | view.y0 << 16),
                         static_cast<std::uint32_t>(view.x1 | view.y1 << 16)});
    if (camera.clear == Camera::Clear::Color)
        RecordClear(camera.backgroundColor);
    if (camera.clear != Camera::Clear::Nothing)
        commands_.push_back({Command::Kind::ClearDepth});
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
        Vector3 d = items_[i].world.column(3) - from;
        order_.emplace_back(camera.orthographic ? Vector3::Dot(d, forward) : d.sqrMagnitude(), i);
    }
    std::stable_sort(order_.begin(), order_.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [distance, index] : order_)
        Record(items_[index], vp);
}

void SoftwareRenderer::Record(const DrawItem& item, const Matrix4x4& viewProjection) {
    Matrix4x4 mvp = viewProjection * item.world;
    if (item.text)
        RecordText(item, mvp);
    else if (item.label)
        RecordLabel(item, mvp);
    else
        RecordMesh(item, mvp);
}

void SoftwareRenderer::RecordMesh(const DrawItem& item, const Matrix4x4& mvp) {
    const Mesh& mesh = *item.renderer->mesh;
    if (mesh.subMeshes.empty())
        return;
    size_t base = vertices_.size();
    for (const Mesh::Vertex& v : mesh.vertices)
        vertices_.push_back(ToClip(mvp, v.position, v.u, v.v));
    if (item.lit) {
        // Normals go through the inverse transpose, so stretched shapes keep them square.
        const Matrix4x4 normals = item.world.inverse().transposed();
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            Color c = LightOn(normals.MultiplyVector(mesh.vertices[i].normal));
            ClipVertex& cv = vertices_[base + i];
            cv.r = c.r;
            cv.g = c.g;
            cv.b = c.b;
        }
    }
    if (OutsideView(vertices_.data() + base, vertices_.data() + vertices_.size())) {
        vertices_.resize(base);
        return;
    }
    Place(item.object, base);
    Faces faces = !mesh.closed    ? Faces::Both
                  : item.mirrored ? Faces::CounterClockwise
                                  : Faces::Clockwise;
    // Parts that a slot draws again count their pixels only the first time.
    size_t counted = 0;
    for (size_t s = 0; s < item.shadingCount; ++s) {
        // Slots past the last sub-mesh draw the last one again.
        size_t index =
            std::min<size_t>(shadingSlots_[item.firstShading + s], mesh.subMeshes.size() - 1);
        RecordShade(item.firstShading + s, item.object, index >= counted);
        counted = std::max(counted, index + 1);
        const auto& part = mesh.subMeshes[index];
        for (const auto& t : part)
            RecordTriangle(base + t[0], base + t[1], base + t[2], faces);
    }
}

void SoftwareRenderer::RecordText(const DrawItem& item, const Matrix4x4& mvp) {
    const TextMesh& text = *item.text;
    // Its renderer's material tints the glyphs, as it would the mesh.
    Color color = text.color;
    if (MaterialPtr m = item.renderer ? item.renderer->sharedMaterial() : nullptr)
        color = color * m->color();
    // Placed on the object by its anchor.
    RecordLines(item, mvp, BreakLines(ReadGlyphs(text.text, color, false), 0), text.fontPixel(), 0,
                0, text.anchor);
}

void SoftwareRenderer::RecordLabel(const DrawItem& item, const Matrix4x4& mvp) {
    const ui::Text& label = *item.label;
    if (label.fontSize <= 0 || !(label.width > 0) || !(label.height > 0))
        return;
    float unit = static_cast<float>(label.fontSize) / BitmapFont::kCellHeight;
    float width = label.width / unit, height = label.height / unit;
    // A glyph's blank column after it and a line's blank row under it may stick out.
    auto perLine = static_cast<int>((width + 1) / BitmapFont::kCellWidth);
    auto rows = static_cast<size_t>((height + 1) / BitmapFont::kCellHeight);
    if (perLine <= 0 || rows == 0)
        return;
    std::vector<GlyphLine> lines =
        BreakLines(ReadGlyphs(label.text, label.color, label.richText), perLine);
    if (lines.size() > rows)
        lines.resize(rows);
    RecordLines(item, mvp, lines, unit, width, height, label.alignment);
}

void SoftwareRenderer::RecordLines(const DrawItem& item, const Matrix4x4& mvp,
                                   const std::vector<GlyphLine>& lines, float unit, float width,
                                   float height, ui::TextAnchor anchor) {
    const size_t first = vertices_.size();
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
                    if (!(bits & (0x10 >> col))) {
                        ++col;
                        continue;
                    }
                    if (shown != glyph.color) {
                        Shading shading;
                        shading.color = glyph.color;
                        shading.opacity = item.opacity;
                        RecordShade(shadings_.size(), item.object, true);
                        shadings_.push_back(shading);
                        shown = glyph.color;
                    }
                    int end = col;
                    while (end < BitmapFont::kGlyphWidth && (bits & (0x10 >> end)))
                        ++end;
                    float x0 = left + static_cast<float>(j) * BitmapFont::kCellWidth + col;
                    float x1 = x0 + static_cast<float>(end - col);
                    float y1 = top - static_cast<float>(row), y0 = y1 - 1;
                    size_t q = vertices_.size();
                    vertices_.push_back(ToClip(mvp, {x0 * unit, y0 * unit, 0}, 0, 0));
                    vertices_.push_back(ToClip(mvp, {x1 * unit, y0 * unit, 0}, 0, 0));
                    vertices_.push_back(ToClip(mvp, {x1 * unit, y1 * unit, 0}, 0, 0));
                    vertices_.push_back(ToClip(mvp, {x0 * unit, y1 * unit, 0}, 0, 0));
                    RecordTriangle(q, q + 1, q + 2, Faces::Both);
                    RecordTriangle(q, q + 2, q + 3, Faces::Both);
                    col = end;
                }
            }
        }
    }
    Place(item.object, first);
}

Visibility SoftwareRenderer::Probe() const {
    std::vector<std::uint64_t> visible(objects_.size() + 1, 0);
    for (std::uint32_t id : targets_.objects)
        ++visible[id < visible.size() ? id : 0];
    // Only objects that drew, renumbered in the same order.
    std::vector<ObjectPixels> shown;
    std::vector<std::uint32_t> renumber(objects_.size() + 1, 0);
    for (size_t i = 0; i < objects_.size(); ++i) {
        const FrameObject& o = objects_[i];
        if (o.drawn == 0)
            continue;
        const GameObject* go = o.object.get();
        shown.push_back({o.object, go ? go->path() : std::string(), PixelEdge(o.x0),
                         PixelEdge(o.y0), PixelEdge(o.x1), PixelEdge(o.y1), o.drawn,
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

Texture ReadPixels(const SoftwareRenderer& renderer, int x, int y, int width, int height) {
    Texture out(std::max(width, 0), std::max(height, 0));
    const Texture& frame = renderer.framebuffer();
    int x0 = std::max(x, 0), x1 = std::min(x + out.width, frame.width);
    if (x0 >= x1)
        return out;
    for (int row = 0; row < out.height; ++row) {
        int from = y + row;
        if (from < 0 || from >= frame.height)
            continue;
        const std::uint8_t* src =
            &frame.pixels[(static_cast<size_t>(from) * static_cast<size_t>(frame.width) + x0) * 4];
        std::uint8_t* dst =
            &out.pixels[(static_cast<size_t>(row) * static_cast<size_t>(out.width) + (x0 - x)) * 4];
        std::memcpy(dst, src, static_cast<size_t>(x1 - x0) * 4);
    }
    return out;
}

}  // namespace engine
