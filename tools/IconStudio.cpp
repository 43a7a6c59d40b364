// Draws item pictures with the engine's own renderer: a scene of the pieces and an
// orthographic camera fitted round them, drawn three times larger and averaged down.
#include "tools/IconStudio.h"

#include <algorithm>
#include <cmath>

#include "engine/components/Camera.h"
#include "engine/components/Light.h"
#include "engine/components/Renderer.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SoftwareRenderer.h"

namespace tools {

namespace {

// Turns a list of pieces into a small square picture. Render stores its arguments in members and
// loads scene 0, and the builder registered in the constructor reads those members to place the
// sun, the pieces and the camera. Light only stores values, so it affects the pictures rendered
// after it. Blit, Over and Resized need no studio and work texel by texel on finished textures.
constexpr int kOversample = 3;

}  // namespace

IconStudio::IconStudio(const std::string& resourcesRoot) {
    engine_.resources.setRoot(resourcesRoot);
    // The builder captures `this` and reads the members when it runs, so the studio must stay at
    // the same address while the engine can still load the scene.
    engine_.RegisterScene(0, "Studio", [this](engine::Scene& scene) {
        engine::Vector3 lo = view_.min, hi = view_.max;
        // Only exactly equal corners count as empty; a box that is flat along one axis is still
        // used as given. With no pieces, both stay at that one point.
        if (lo == hi) {
            bool first = true;
            for (const Piece& p : pieces_) {
                for (int corner = 0; corner < 8; ++corner) {
                    // Each bit of `corner` picks the high or low side of one axis: 5 (binary 101)
                    // takes max x, min y and max z.
                    engine::Vector3 c{corner & 1 ? p.mesh->boundsMax.x : p.mesh->boundsMin.x,
                                      corner & 2 ? p.mesh->boundsMax.y : p.mesh->boundsMin.y,
                                      corner & 4 ? p.mesh->boundsMax.z : p.mesh->boundsMin.z};
                    c = engine::Vector3::Scale(c, p.scale) + p.position;
                    for (int a = 0; a < 3; ++a) {
                        lo[a] = first ? c[a] : std::min(lo[a], c[a]);
                        hi[a] = first ? c[a] : std::max(hi[a], c[a]);
                    }
                    first = false;
                }
            }
        }
        scene.ambientLight = ambient_;
        engine::GameObject& sun = scene.CreateObject("Sun");
        sun.transform().setLocalEulerAngles(sunEuler_);
        sun.AddComponent<engine::Light>().intensity = sunIntensity_;
        for (const Piece& p : pieces_) {
            engine::GameObject& go = scene.CreateObject("Piece");
            go.transform().setLocalPosition(p.position);
            go.transform().setLocalScale(p.scale);
            auto& r = go.AddComponent<engine::Renderer>();
            r.mesh = p.mesh;
            r.sharedMaterials = p.materials;
        }
        // Fit the framed box as the camera sees it.
        engine::Quaternion turn = engine::Quaternion::Euler(view_.pitch, view_.yaw, 0);
        // Brings points into the camera's own axes, where x and y run along the picture. All eight
        // corners are needed: a cube 2 wide, yawed by 45 degrees, spans about 2.83.
        engine::Quaternion back = engine::Quaternion::Inverse(turn);
        engine::Vector3 vlo, vhi;
        for (int corner = 0; corner < 8; ++corner) {
            engine::Vector3 c{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y,
                              corner & 4 ? hi.z : lo.z};
            engine::Vector3 v = back * c;
            for (int a = 0; a < 3; ++a) {
                vlo[a] = corner == 0 ? v[a] : std::min(vlo[a], v[a]);
                vhi[a] = corner == 0 ? v[a] : std::max(vhi[a], v[a]);
            }
        }
        engine::Vector3 middle = (vlo + vhi) * 0.5f;
        // Sets the camera 50 units before the nearest corner. With the far plane at 200, a framed
        // box up to 150 deep along the view fits.
        middle.z = vlo.z - 50;
        engine::GameObject& eye = scene.CreateObject("Studio Camera");
        eye.transform().setLocalPosition(turn * middle);
        eye.transform().setLocalRotation(turn);
        auto& cam = eye.AddComponent<engine::Camera>();
        cam.orthographic = true;
        float half = std::max(vhi.x - vlo.x, vhi.y - vlo.y) / 2;
        // The margin is taken from both sides, so it must stay below 0.5. With half = 1 and margin
        // = 0.08 the size is 1 / 0.84, about 1.19.
        cam.orthographicSize = half / (1 - 2 * view_.margin);
        cam.farClipPlane = 200;
        cam.backgroundColor = view_.background;
    });
}

void IconStudio::Light(const engine::Vector3& euler, float intensity,
                       const engine::Color& ambient) {
    sunEuler_ = euler;
    sunIntensity_ = intensity;
    ambient_ = ambient;
}

engine::MaterialPtr IconStudio::Material(const std::string& path) {
    return engine_.resources.Load<engine::Material>(path);
}

engine::TexturePtr IconStudio::Picture(const std::string& path) {
    return engine_.resources.Load<engine::Texture>(path);
}

engine::Texture IconStudio::Render(const std::vector<Piece>& pieces, const View& view, int size) {
    // Pieces, view and screen size must be set before LoadScene, as the scene is built from them.
    pieces_ = pieces;
    view_ = view;
    engine_.screenWidth = engine_.screenHeight = size * kOversample;
    engine_.LoadScene(0);
    engine_.Step(1.0f / 30);
    engine::SoftwareRenderer renderer(engine_);
    renderer.threads = 1;
    renderer.Render();
    return Resized(renderer.framebuffer(), size, size);
}

// Replaces texels outright, alpha included. Parts that fall outside the target are skipped, so x
// and y may be negative.
void Blit(const engine::Texture& from, engine::Texture& into, int x, int y) {
    for (int row = 0; row < from.height; ++row)
        for (int col = 0; col < from.width; ++col)
            if (x + col >= 0 && x + col < into.width && y + row >= 0 && y + row < into.height)
                into.SetPixel(x + col, y + row, from.GetPixel(col, row));
}

void Over(const engine::Texture& top, engine::Texture& into, int x, int y) {
    for (int row = 0; row < top.height; ++row)
        for (int col = 0; col < top.width; ++col) {
            int tx = x + col, ty = y + row;
            if (tx < 0 || tx >= into.width || ty < 0 || ty >= into.height)
                continue;
            engine::Color a = top.GetPixel(col, row), b = into.GetPixel(tx, ty);
            float alpha = a.a + b.a * (1 - a.a);
            // Colours are not premultiplied, so each is weighted by its share of the alpha and the
            // sum divided by the total. Two half-clear texels give alpha 0.75, two thirds of the
            // colour from the top. The test avoids dividing by zero.
            engine::Color c = alpha > 0 ? (a * a.a + b * (b.a * (1 - a.a))) * (1 / alpha) : a;
            c.a = alpha;
            into.SetPixel(tx, ty, c);
        }
}

engine::Texture Resized(const engine::Texture& from, int w, int h) {
    engine::Texture out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // When shrinking, neighbouring spans meet without gaps: 10 texels into 4 gives 0-2,
            // 2-5, 5-7 and 7-10, ends excluded. When enlarging, the max keeps each span at least
            // one texel wide.
            int x0 = x * from.width / w, x1 = std::max(x0 + 1, (x + 1) * from.width / w);
            int y0 = y * from.height / h, y1 = std::max(y0 + 1, (y + 1) * from.height / h);
            // Averaged with alpha as weight, so clear texels do not darken the edges.
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    engine::Color c = from.GetPixel(sx, sy);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            float n = static_cast<float>((x1 - x0) * (y1 - y0));
            // Colour is divided by the summed alpha but alpha by the texel count: 3 opaque red
            // texels among 9 give full red at alpha 1/3.
            out.SetPixel(
                x, y, a > 0 ? engine::Color{r / a, g / a, b / a, a / n} : engine::Color::clear());
        }
    return out;
}

}  // namespace tools
