#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>

#include "engine/components/Camera.h"
#include "engine/components/Renderer.h"
#include "engine/components/TextMesh.h"
#include "engine/core/Engine.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Mesh.h"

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
    if (m.HasProperty("_DecalColor"))
        s.decalTint = m.GetColor("_DecalColor");
    return s;
}

bool SeeThrough(const Shading& s) {
    return s.mainTexture || s.decal || s.color.a < 1;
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

void SoftwareRenderer::Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width != color_.width || height != color_.height) {
        color_ = Texture(width, height);
        depth_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 1.0f);
    }
}

void SoftwareRenderer::Render() {
    Resize(engine_.screenWidth, engine_.screenHeight);
    vertices_.clear();
    commands_.clear();
    RecordClear(Color::black());
    commands_.push_back({Command::Kind::ClearDepth});
    Collect();
    for (const Ref<Camera>& cam : Camera::allCameras())
        RecordCamera(*cam);

    int count = threads > 0
                    ? threads
                    : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    // Small frames are not worth the threads.
    count = std::clamp(count, 1, std::max(1, color_.height / (4 * Rasterizer::kShareRows)));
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
}

void SoftwareRenderer::Fill(int share, int shareCount) {
    Rasterizer raster(color_, depth_, share, shareCount);
    for (const Command& c : commands_) {
        switch (c.kind) {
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
                raster.Begin(shadings_[c.a]);
                break;
            case Command::Kind::Triangle:
                raster.DrawTriangle(vertices_[c.a], vertices_[c.b], vertices_[c.c], c.faces);
                break;
        }
    }
}

void SoftwareRenderer::RecordClear(const Color& c) {
    Texture one(1, 1);
    one.SetPixel(0, 0, c);
    const std::uint8_t* p = one.pixels.data();
    commands_.push_back(
        {Command::Kind::ClearColor, Faces::Both,
         p[0] | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24});
}

void SoftwareRenderer::RecordTriangle(size_t a, size_t b, size_t c, Faces faces) {
    commands_.push_back({Command::Kind::Triangle, faces, static_cast<std::uint32_t>(a),
                         static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(c)});
}

void SoftwareRenderer::Collect() {
    items_.clear();
    shadings_.clear();
    shadingSlots_.clear();
    engine_.ForEachObject([&](GameObject& go) {
        if (!go.activeInHierarchy())
            return;
        const TextMesh* text = nullptr;
        bool hidden = false;
        for (const auto& c : go.components()) {
            if (auto* t = dynamic_cast<const TextMesh*>(c.get()))
                text = text ? text : t;
            else if (auto* r = dynamic_cast<const Renderer*>(c.get()))
                hidden = hidden || !r->enabled;
        }
        if (text) {
            if (!hidden && !text->text.empty()) {
                DrawItem item;
                item.world = go.transform().localToWorldMatrix();
                item.text = text;
                item.transparent = true;
                items_.push_back(item);
            }
            return;
        }
        Matrix4x4 world;
        bool placed = false;
        for (const auto& c : go.components()) {
            auto* r = dynamic_cast<const Renderer*>(c.get());
            if (!r || !r->enabled)
                continue;
            if (!placed) {
                world = go.transform().localToWorldMatrix();
                placed = true;
            }
            AddMeshItem(*r, world);
        }
    });
}

void SoftwareRenderer::AddMeshItem(const Renderer& r, const Matrix4x4& world) {
    DrawItem item;
    item.world = world;
    item.renderer = &r;
    item.mirrored = Determinant3(world) < 0;
    item.firstShading = shadings_.size();
    if (!r.mesh)
        return;
    for (size_t slot = 0; slot < r.sharedMaterials.size(); ++slot) {
        const MaterialPtr& m = r.sharedMaterials[slot];
        if (!m)
            continue;
        shadings_.push_back(ShadingOf(*m));
        shadingSlots_.push_back(static_cast<std::uint32_t>(slot));
        item.transparent = item.transparent || SeeThrough(shadings_.back());
    }
    item.shadingCount = shadings_.size() - item.firstShading;
    if (item.shadingCount > 0)
        items_.push_back(item);
}

void SoftwareRenderer::RecordCamera(const Camera& camera) {
    if (camera.clear == Camera::Clear::Color)
        RecordClear(camera.backgroundColor);
    if (camera.clear != Camera::Clear::Nothing)
        commands_.push_back({Command::Kind::ClearDepth});
    Matrix4x4 vp = camera.projectionMatrix() * camera.worldToCameraMatrix();
    for (const DrawItem& item : items_)
        if (!item.transparent)
            Record(item, vp);

    // See-through items from far to near: along the view when parallel, from the eye
    // otherwise. Equal distances keep scene order.
    const Transform& eye = camera.transform();
    Vector3 from = eye.position(), forward = eye.forward();
    order_.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i].transparent)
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
    if (OutsideView(vertices_.data() + base, vertices_.data() + vertices_.size())) {
        vertices_.resize(base);
        return;
    }
    Faces faces = !mesh.closed    ? Faces::Both
                  : item.mirrored ? Faces::CounterClockwise
                                  : Faces::Clockwise;
    for (size_t s = 0; s < item.shadingCount; ++s) {
        commands_.push_back(
            {Command::Kind::Shade, Faces::Both, static_cast<std::uint32_t>(item.firstShading + s)});
        // Slots past the last sub-mesh draw the last one again.
        size_t slot = shadingSlots_[item.firstShading + s];
        const auto& part = mesh.subMeshes[std::min(slot, mesh.subMeshes.size() - 1)];
        for (const auto& t : part)
            RecordTriangle(base + t[0], base + t[1], base + t[2], faces);
    }
}

void SoftwareRenderer::RecordText(const DrawItem& item, const Matrix4x4& mvp) {
    const TextMesh& text = *item.text;
    std::vector<std::u32string> lines = BitmapFont::Lines(text.text);
    const float unit = text.fontPixel();
    Shading shading;
    shading.color = text.color;
    commands_.push_back(
        {Command::Kind::Shade, Faces::Both, static_cast<std::uint32_t>(shadings_.size())});
    shadings_.push_back(shading);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::u32string& line = lines[i];
        const auto [left, top] = text.PlaceLine(static_cast<int>(line.size()), static_cast<int>(i),
                                                static_cast<int>(lines.size()));
        for (size_t j = 0; j < line.size(); ++j)
            for (int row = 0; row < BitmapFont::kGlyphHeight; ++row) {
                std::uint8_t bits = BitmapFont::Row(line[j], row);
                // One quad for each run of lit pixels in the row.
                for (int col = 0; col < BitmapFont::kGlyphWidth;) {
                    if (!(bits & (0x10 >> col))) {
                        ++col;
                        continue;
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
