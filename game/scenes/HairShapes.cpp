// Hairstyles: a cap over the crown, then by style a fringe, hair falling behind the back,
// locks over the shoulders, and a ponytail, pigtails, buns, a braid, curls or waves.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "engine/math/Mathf.h"
#include "game/scenes/DollSkeleton.h"

namespace game::scenes::doll {

namespace {

enum class Fringe { None, Blunt, Side, Parted };
enum class Extra { None, Ponytail, Pigtails, TopBun, LowBun, SpaceBuns, Braid, Curls };

struct Style {
    std::string_view model;
    // How far the cap stands off the head.
    float volume;
    // Where the hair starts, in degrees above the head's middle: at the forehead and at the
    // nape.
    float hairline, nape;
    Fringe fringe;
    // Lower end of the hair falling behind; 0 for none. Its half width, and locks in front.
    float length, width;
    bool locks;
    Extra extra;
    // Bumps along the falling hair.
    bool waves = false;
};

constexpr Style kStyles[] = {
    {"frizura01_fin_sk", 0.06f, 18, -50, Fringe::Blunt, 1.9f, 0.9f, true, Extra::None},
    {"frizura02_fin_sk", 0.04f, 30, -30, Fringe::None, 0, 0, false, Extra::Ponytail},
    {"frizura03_fin_sk", 0.05f, 18, -40, Fringe::Blunt, 0, 0, false, Extra::Pigtails},
    {"frizura04_fin_sk", 0.04f, 30, -28, Fringe::None, 0, 0, false, Extra::TopBun},
    {"frizura06_fin_sk", 0.34f, 20, -55, Fringe::None, 4.9f, 1.35f, false, Extra::Curls},
    {"frizura07_fin_sk", 0.08f, 18, -50, Fringe::Side, 4.1f, 0.95f, true, Extra::None},
    {"frizura08_fin_sk", 0.12f, 18, -58, Fringe::Blunt, 5.5f, 0.98f, false, Extra::None},
    {"frizura09_fin_sk", 0.06f, 22, -45, Fringe::Parted, 0, 0, false, Extra::Braid},
    {"frizura11_fin_sk", 0.05f, 30, -40, Fringe::Side, 0, 0, false, Extra::None},
    {"frizura12_fin_sk", 0.1f, 18, -50, Fringe::Parted, 2.9f, 1.05f, true, Extra::None, true},
    {"frizura13_fin_sk", 0.04f, 22, -38, Fringe::Blunt, 0, 0, false, Extra::SpaceBuns},
    {"frizura14_fin_sk", 0.05f, 26, -38, Fringe::Side, 0, 0, false, Extra::LowBun},
    {"frizura15_fin_sk", 0.05f, 20, -50, Fringe::None, 0.4f, 0.82f, false, Extra::None},
    {"frizura16_fin_sk", 0.12f, 18, -50, Fringe::Side, 4.4f, 1.12f, true, Extra::None, true},
    {"frizura17_fin_sk", 0.1f, 24, -48, Fringe::None, 0, 0, false, Extra::Curls},
};

const Style& StyleOf(const std::string& model) {
    for (const Style& s : kStyles)
        if (s.model == model)
            return s;
    throw std::invalid_argument("no hairstyle for " + model);
}

// An ellipsoid just round the head, to wrap the hair on.
constexpr Vector3 kHeadRadii{0.77f, 1.0f, 0.93f};
constexpr Vector3 kCapCentre{0, kHeadCentre.y, 0.06f};

// Turns a piece about the head's centre, forwards for a positive angle.
Matrix4x4 AboutHead(float pitch, float yaw = 0) {
    return Place(kCapCentre, {pitch, yaw, 0}) * Place(kCapCentre * -1.0f);
}

// The cap: a shell over the crown from `edge` degrees up, tilted so it comes down to the
// hairline at the front and to the nape behind. It is cut from a ball first and stretched to
// the head's proportions after, so the tilted shell still lies all round the head.
void Cap(Garment& g, const Style& s) {
    float tilt = (s.hairline - s.nape) / 2, edge = (s.hairline + s.nape) / 2;
    Vector3 r = kHeadRadii + Vector3{s.volume, s.volume, s.volume};
    std::vector<LoftRing> rings;
    for (float a = edge; a < 90; a += 12) {
        float rad = a * engine::Mathf::PI / 180;
        rings.push_back({std::sin(rad), std::cos(rad), std::cos(rad), 0, 0});
    }
    rings.push_back({1, 0, 0, 0, 0});
    g.Main(engine::Loft(rings, 20), Place(kCapCentre, {}, r) * Place({}, {tilt, 0, 0}));
}

void AddFringe(Garment& g, const Style& s) {
    const float front = -(kHeadRadii.z + s.volume) + 0.12f;
    switch (s.fringe) {
        case Fringe::Blunt:
            g.Main(engine::Ellipsoid({0, 6.98f, front}, {0.66f + s.volume, 0.3f, 0.2f}, 16, 6));
            break;
        case Fringe::Side:
            // A sweep from the parting down across the forehead to the doll's left.
            g.Main(engine::Ellipsoid({}, {0.58f, 0.22f, 0.18f}, 16, 6),
                   Place({0.12f, 7.0f, front}, {0, 0, 16}));
            break;
        case Fringe::Parted:
            for (float side : {-1.0f, 1.0f})
                g.Main(engine::Ellipsoid({}, {0.36f, 0.2f, 0.17f}, 12, 6),
                       Place({0.3f * side, 7.02f, front + 0.04f}, {0, 0, -24 * side}));
            break;
        case Fringe::None:
            break;
    }
}

// Hair falling behind the head and the back down to `length`, wider than the neck.
void Fall(Garment& g, const Style& s) {
    if (s.length == 0)
        return;
    std::vector<LoftRing> rings;
    auto ring = [&](float y, float rx, float rz, float z) { rings.push_back({y, rx, rz, 0, z}); };
    const float w = s.width, bottom = s.length;
    ring(bottom - 0.12f, 0, 0, 0.8f);
    ring(bottom, w * 0.8f, 0.16f, 0.8f);
    // Below the shoulders the hair lies on the back; above, round the back of the head.
    if (bottom < 4.2f) {
        ring(std::max(bottom + 0.4f, (bottom + 4.3f) / 2), w * 0.92f, 0.22f, 0.86f);
        ring(4.3f, w, 0.3f, 0.82f);
    }
    if (bottom < 5.2f)
        ring(5.2f, w * 0.92f, 0.42f, 0.55f);
    ring(6.0f, std::max(w * 0.92f, 0.84f), 0.7f, 0.22f);
    ring(6.9f, 0.78f, 0.75f, 0.1f);
    ring(7.2f, 0, 0, 0.1f);
    g.Main(engine::Loft(rings, 18));
    if (s.waves)
        for (float y = bottom + 0.3f; y < 5.4f; y += 0.8f)
            for (float side : {-1.0f, 1.0f})
                g.Main(engine::Ellipsoid({side * w * 0.95f, y, 0.62f}, {0.2f, 0.36f, 0.22f}, 8, 6));
    if (s.locks) {
        // From the temples down over the collarbones.
        float end = std::max(bottom, 3.4f);
        Vector3 top{-0.66f, 6.5f, -0.18f}, low{-0.82f, end + 0.2f, -0.42f};
        g.MainPair(engine::Tube(top, low, 0.2f, 0.12f, true, 10));
    }
}

void AddExtra(Garment& g, const Style& s) {
    switch (s.extra) {
        case Extra::Ponytail: {
            Vector3 root{0, 7.3f, 0.62f}, bend{0, 7.05f, 1.2f}, end{0, 4.6f, 1.05f};
            g.Main(engine::Tube(root, bend, 0.26f, 0.3f, true, 12));
            g.Main(engine::Tube(bend, end, 0.3f, 0.1f, true, 12));
            g.Main(engine::Torus(0.24f, 0.06f, 12, 6), Place(root, {70, 0, 0}));
            break;
        }
        case Extra::Pigtails: {
            Vector3 root{-0.72f, 6.55f, 0.3f}, end{-1.02f, 4.3f, 0.35f};
            g.MainPair(engine::Tube(root, end, 0.24f, 0.1f, true, 10));
            g.Main(engine::Torus(0.2f, 0.06f, 10, 6), Place(root + Vector3{-0.03f, -0.3f, 0}));
            g.Main(engine::Torus(0.2f, 0.06f, 10, 6),
                   Place(Mirrored(root) + Vector3{0.03f, -0.3f, 0}));
            break;
        }
        case Extra::TopBun:
            g.Main(engine::Ellipsoid({0, 7.62f, 0.2f}, {0.46f, 0.4f, 0.46f}, 14, 8));
            break;
        case Extra::LowBun:
            g.Main(engine::Ellipsoid({0, 6.0f, 0.88f}, {0.46f, 0.4f, 0.36f}, 14, 8));
            break;
        case Extra::SpaceBuns:
            for (float side : {-1.0f, 1.0f})
                g.Main(
                    engine::Ellipsoid({0.52f * side, 7.45f, 0.25f}, {0.33f, 0.33f, 0.33f}, 12, 8));
            break;
        case Extra::Braid: {
            // Plaits down over the right shoulder, each a little smaller.
            Vector3 from{-0.62f, 5.9f, 0.05f}, to{-0.9f, 2.7f, -0.6f};
            for (int i = 0; i < 8; ++i) {
                float t = static_cast<float>(i) / 7;
                float r = 0.24f - 0.08f * t;
                g.Main(engine::Ellipsoid(Vector3::Lerp(from, to, t), {r, r * 1.35f, r}, 10, 6));
            }
            break;
        }
        case Extra::Curls: {
            // Curls all over the cap, bigger the fuller the style.
            Vector3 r = kHeadRadii + Vector3{s.volume, s.volume, s.volume};
            float size = 0.18f + 0.3f * s.volume;
            for (float lat = -40; lat <= 80; lat += 24)
                for (float lon = 0; lon < 360;
                     lon += 360 / std::max(3.0f, 9 * std::cos(lat * engine::Mathf::PI / 180))) {
                    float la = lat * engine::Mathf::PI / 180, lo = lon * engine::Mathf::PI / 180;
                    Vector3 p{r.x * std::cos(la) * std::cos(lo), r.y * std::sin(la),
                              r.z * std::cos(la) * std::sin(lo)};
                    // None over the face.
                    if (p.z < -0.3f && lat < 20)
                        continue;
                    g.Main(engine::Ellipsoid(kCapCentre + p, {size, size, size}, 8, 5),
                           AboutHead(20));
                }
            break;
        }
        case Extra::None:
            break;
    }
}

}  // namespace

MeshPtr HairMesh(const DollModel& m) {
    const Style& s = StyleOf(m.look);
    Garment g;
    Cap(g, s);
    AddFringe(g, s);
    Fall(g, s);
    AddExtra(g, s);
    return g.Build(m.name, false);
}

}  // namespace game::scenes::doll
