// The doll's torso outline and limb lines, and the garment collector the shape files share.
#include "game/scenes/DollSkeleton.h"

#include <algorithm>
#include <iterator>

namespace game::scenes::doll {

namespace {

// The torso from the crotch to the neck: height, half width, half depth, depth of the middle
// (the bust pushes it forwards).
constexpr LoftRing kTorso[] = {
    {0.5f, 0.45f, 0.3f, 0, 0},         {0.7f, 0.78f, 0.5f, 0, 0},
    {1.0f, 0.98f, 0.62f, 0, 0.02f},    {kHips, 1.05f, 0.66f, 0, 0.03f},
    {1.8f, 0.98f, 0.6f, 0, 0.02f},     {2.2f, 0.86f, 0.53f, 0, 0},
    {kWaist, 0.78f, 0.5f, 0, 0},       {3.0f, 0.82f, 0.53f, 0, -0.03f},
    {3.45f, 0.92f, 0.62f, 0, -0.08f},  {kBust, 0.96f, 0.66f, 0, -0.1f},
    {kArmpit, 0.97f, 0.6f, 0, -0.06f}, {4.45f, 1.0f, 0.55f, 0, -0.02f},
    {kShoulders, 0.92f, 0.5f, 0, 0},   {4.95f, 0.6f, 0.4f, 0, 0.02f},
    {5.05f, 0.32f, 0.3f, 0, 0.03f},
};

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

// Finds the first table ring at or above y and blends it with the one below. For y 2.0, between
// 1.8 and 2.2, t is 0.5 and the half width (0.98 + 0.86) / 2 = 0.92.
LoftRing TorsoRing(float y, float out) {
    const LoftRing* hi = std::find_if(std::begin(kTorso), std::end(kTorso),
                                      [y](const LoftRing& r) { return r.y >= y; });
    LoftRing r;
    // At or below the lowest ring there is none beneath to blend with, and above the highest none
    // was found, so the end ring's size is used.
    if (hi == std::begin(kTorso) || hi == std::end(kTorso)) {
        r = hi == std::end(kTorso) ? *std::prev(std::end(kTorso)) : *hi;
    } else {
        const LoftRing& lo = *std::prev(hi);
        float t = (y - lo.y) / (hi->y - lo.y);
        r = {y, Mix(lo.rx, hi->rx, t), Mix(lo.rz, hi->rz, t), 0, Mix(lo.z, hi->z, t)};
    }
    // An end ring carries its own height, so the requested one is put back.
    r.y = y;
    r.rx += out;
    r.rz += out;
    return r;
}

// Keeps the table's heights strictly between y0 and y1, so the outline's bends survive and neither
// end is doubled, then splits each gap evenly.
std::vector<LoftRing> TorsoRings(float y0, float y1, float out, float step) {
    std::vector<float> ys{y0};
    for (const LoftRing& r : kTorso)
        if (r.y > y0 && r.y < y1)
            ys.push_back(r.y);
    ys.push_back(y1);
    std::vector<LoftRing> rings;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        // Rounds to the nearest count: at step 0.25 the gap from 3.0 to 3.45 gives 2.3, so 2
        // parts. At least one keeps the lower ring of a narrow gap.
        int parts = std::max(1, static_cast<int>((ys[i + 1] - ys[i]) / step + 0.5f));
        for (int k = 0; k < parts; ++k)
            rings.push_back(TorsoRing(Mix(ys[i], ys[i + 1], static_cast<float>(k) / parts), out));
    }
    // Each gap leaves its upper end to the next one, so the last height is added here.
    rings.push_back(TorsoRing(y1, out));
    return rings;
}

Vector3 ArmPoint(float t) {
    return t < 0.5f ? Vector3::Lerp(kShoulder, kElbow, t * 2)
                    : Vector3::Lerp(kElbow, kWrist, t * 2 - 1);
}

float ArmRadius(float t) {
    return t < 0.5f ? Mix(kShoulderR, kElbowR, t * 2) : Mix(kElbowR, kWristR, t * 2 - 1);
}

Vector3 LegPoint(float t) {
    return t < 0.5f ? Vector3::Lerp(kHip, kKnee, t * 2) : Vector3::Lerp(kKnee, kAnkle, t * 2 - 1);
}

// Mix doesn't clamp, so past 1 the radius keeps shrinking below the ankle's; PantsMesh caps t for
// longer legs.
float LegRadius(float t) {
    return t < 0.5f ? Mix(kHipR, kKneeR, t * 2) : Mix(kKneeR, kAnkleR, t * 2 - 1);
}

Matrix4x4 Place(const Vector3& at, const Vector3& euler, const Vector3& scale) {
    return Matrix4x4::TRS(at, Quaternion::Euler(euler), scale);
}

Vector3 Mirrored(const Vector3& p) {
    return {-p.x, p.y, p.z};
}

MeshPtr Garment::Build(const std::string& name, bool twoMaterials) const {
    MeshBuilder b(name);
    for (const Piece& p : trim_)
        b.Add(p.mesh, p.place, p.uv);
    // Without trim there is no break, and the main pieces go into the first sub-mesh.
    if (twoMaterials && !trim_.empty())
        b.NextSubMesh();
    for (const Piece& p : main_)
        b.Add(p.mesh, p.place, p.uv);
    return b.Build();
}

}  // namespace game::scenes::doll
