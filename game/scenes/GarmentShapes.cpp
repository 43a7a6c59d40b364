// Tops, dresses and trousers: each model's cut as a row (sleeve length, neckline, hem, flare,
// rise, leg width, trim), turned into lofts round the torso and tubes along the limbs.
#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string_view>

#include "game/scenes/DollSkeleton.h"

namespace game::scenes::doll {

namespace {

// How far a garment stands off the skin.
constexpr float kOut = 0.07f;
// A top stands further off, over the trousers' waist and waistband where the two overlap.
constexpr float kTopOut = kOut + 0.1f;

enum class Neck { Crew, Scoop, Straps, Strapless, Turtle, Collar, WideCollar, Hood };

// The upper part of a top or a dress: neckline, sleeves as a share of the arm (0 none, 0.5 to
// the elbow, 1 to the wrist), a wider end for bell sleeves, a puff at the shoulder, cuffs.
struct Upper {
    Neck neck;
    float sleeve;
    float bell = 0;
    bool puff = false;
    bool cuffs = false;
};

template <class Row>
const Row& RowOf(std::span<const Row> rows, const std::string& model, const char* kind) {
    for (const Row& r : rows)
        if (r.model == model)
            return r;
    throw std::invalid_argument(std::string("no ") + kind + " cut for " + model);
}

// The neckline's height and what goes round it.
float NeckTop(Neck n) {
    switch (n) {
        case Neck::Scoop:
        case Neck::Straps:
            return 4.45f;
        case Neck::Strapless:
            return 4.3f;
        default:
            return 5.02f;
    }
}

// Trim pieces go to the trim part of a two-material model, else with the rest.
struct Parts {
    Garment& g;
    bool trimSeparate;
    void Trim(const MeshPtr& m, const Matrix4x4& at = Matrix4x4::identity()) {
        if (trimSeparate)
            g.Trim(m, at);
        else
            g.Main(m, at);
    }
};

// The neckline's extras, the straps and the sleeves: on the bodice part.
void AddUpper(Garment& g, const Upper& u, bool bodiceIsTrim) {
    auto add = [&](const MeshPtr& m, const Matrix4x4& at = Matrix4x4::identity()) {
        if (bodiceIsTrim)
            g.Trim(m, at);
        else
            g.Main(m, at);
    };
    switch (u.neck) {
        case Neck::Straps:
            // Thin straps over the shoulders, front to back.
            for (const Matrix4x4& side : {Matrix4x4::identity(), kMirror}) {
                Vector3 front{-0.52f, 4.42f, -0.5f}, top{-0.6f, 5.0f, 0.02f},
                    back{-0.52f, 4.42f, 0.5f};
                add(engine::Tube(front, top, 0.06f, 0.06f, true, 6), side);
                add(engine::Tube(top, back, 0.06f, 0.06f, true, 6), side);
            }
            break;
        case Neck::Turtle:
            add(engine::Tube({0, 4.85f, 0.03f}, {0, 5.65f, 0.05f}, kNeckRadius + 0.09f,
                             kNeckRadius + 0.07f, true, 14));
            break;
        case Neck::Collar:
            add(engine::Torus(0.42f, 0.09f, 18, 6),
                Place({0, 5.0f, 0.0f}, {-12, 0, 0}, {1, 0.7f, 0.95f}));
            break;
        case Neck::WideCollar:
            add(engine::Torus(0.72f, 0.12f, 20, 6),
                Place({0, 4.82f, 0.0f}, {-10, 0, 0}, {1.05f, 0.5f, 0.75f}));
            break;
        case Neck::Hood:
            add(engine::Torus(0.5f, 0.22f, 18, 8), Place({0, 5.05f, 0.22f}, {-35, 0, 0}));
            break;
        default:
            break;
    }
    if (u.sleeve <= 0)
        return;
    auto pair = [&](const MeshPtr& m) {
        add(m);
        add(m, kMirror);
    };
    // The shoulder, then the arm down to the sleeve's end, open there.
    pair(engine::Ellipsoid(
        {-1.05f, 4.62f, 0.03f},
        Vector3{0.34f, 0.3f, 0.3f} + Vector3{kOut, kOut, kOut} * (u.puff ? 2.2f : 1.0f), 12, 6));
    float mid = std::min(u.sleeve, 0.5f);
    float endR = ArmRadius(u.sleeve) + kOut + u.bell;
    pair(engine::Tube(ArmPoint(0), ArmPoint(mid), ArmRadius(0) + kOut,
                      u.sleeve <= 0.5f ? endR : ArmRadius(mid) + kOut, false, 12));
    if (u.sleeve > 0.5f)
        pair(engine::Tube(ArmPoint(0.5f), ArmPoint(u.sleeve), ArmRadius(0.5f) + kOut, endR, false,
                          12));
    if (u.cuffs)
        pair(engine::Tube(ArmPoint(u.sleeve - 0.04f), ArmPoint(u.sleeve), endR + 0.03f,
                          endR + 0.03f, true, 12));
}

// How far out the legs reach at height y, across and in depth: a skirt goes round them.
std::pair<float, float> LegReach(float y) {
    if (y >= kHip.y)
        return {0, 0};
    float t = std::clamp((kHip.y - y) / (kHip.y - kAnkle.y), 0.0f, 1.0f);
    // The leg line is nearly straight; its height is close to linear in t.
    Vector3 p = LegPoint(t);
    return {std::fabs(p.x) + LegRadius(t), LegRadius(t) + std::fabs(p.z)};
}

// The body of a top or bodice from `bottom` up to its neckline, `out` off the skin; a flare
// widens its last 0.7.
MeshPtr TorsoPart(float bottom, Neck neck, float flare, float out = kOut) {
    std::vector<LoftRing> rings = TorsoRings(bottom, NeckTop(neck), out, 0.25f);
    for (LoftRing& r : rings) {
        // A tunic's hem goes round the legs, and round trousers on them.
        auto [reachX, reachZ] = LegReach(r.y);
        r.rx = std::max(r.rx, reachX + out);
        r.rz = std::max(r.rz, reachZ + out);
        float t = std::clamp((bottom + 0.7f - r.y) / 0.7f, 0.0f, 1.0f);
        r.rx += flare * t * t;
        r.rz += flare * t * t * 0.8f;
    }
    return engine::Loft(rings, 20);
}

// ------------------------------------------------------------------ tops

struct TopCut {
    std::string_view model;
    Upper upper;
    // Lower edge, how much it flares there, and a band round it.
    float hem;
    float flare = 0;
    bool band = false;
};

constexpr TopCut kTops[] = {
    {"majica12_fin_sk", {Neck::Crew, 0.3f}, 1.3f},
    {"majica13_fin_sk", {Neck::Crew, 1.0f, 0, false, true}, 2.0f},
    {"majica14_fin_sk", {Neck::Straps, 0}, 1.2f},
    {"majica15_fin_sk", {Neck::Turtle, 1.0f}, 1.5f},
    {"majica16_fin_sk", {Neck::Strapless, 0}, 2.3f, 0.12f},
    {"majica17_fin_sk", {Neck::Crew, 0.15f}, 1.9f, 0.4f},
    {"majica18_fin_sk", {Neck::Collar, 0.65f}, 0.4f, 0.2f},
    {"majica01_fin_sk", {Neck::Crew, 1.0f}, 1.2f, 0, true},
    {"majica04_fin_sk", {Neck::Scoop, 0.3f}, 2.4f},
    {"majica05_fin_sk", {Neck::Crew, 0.7f, 0.28f}, 1.6f},
    {"majica06_fin_sk", {Neck::Hood, 1.0f, 0, false, true}, 1.0f, 0, true},
    {"majica07_fin_sk", {Neck::Collar, 1.0f, 0, false, true}, 1.3f},
    {"majica01_fin_sk_bezrukava", {Neck::Crew, 0}, 1.2f, 0, true},
    {"majica07_3.4_fin_sk", {Neck::Collar, 0.65f}, 1.3f},
    {"majica01_shirakragna_fin_sk_bezrukava", {Neck::WideCollar, 0}, 1.4f},
    {"majica02_skracena_fin_sk", {Neck::Crew, 0.3f}, 3.2f},
    {"majica03_fin_sk", {Neck::Scoop, 1.0f}, 1.5f},
    {"majica03_kratkirukavi_fin_sk", {Neck::Scoop, 0.3f}, 1.5f},
    {"majica08_skracena_fin_sk", {Neck::Turtle, 1.0f}, 3.1f},
    {"majica09_fin_sk", {Neck::Straps, 0}, 0.6f, 0.15f},
    {"majica10_fin_sk", {Neck::Crew, 0.3f, 0, true}, 1.8f},
};

// ------------------------------------------------------------------ dresses

struct DressCut {
    std::string_view model;
    Upper upper;
    // Lower edge and how far it stands out there; where the skirt starts; a belt there.
    float hem;
    float flare;
    float waist = kWaist;
    bool belt = false;
};

constexpr DressCut kDresses[] = {
    {"haljina12_fin_sk", {Neck::Straps, 0}, -1.2f, 0.5f},
    {"haljina13_fin_sk", {Neck::Crew, 0.3f}, -2.6f, 0.3f, kWaist, true},
    {"haljina14_fin_sk", {Neck::Strapless, 0}, -4.5f, 0.9f},
    {"haljina15_fin_sk", {Neck::Turtle, 1.0f}, -2.0f, 0.1f},
    {"haljina16_fin_sk", {Neck::Collar, 0.3f}, -2.8f, 0.6f, kWaist, true},
    {"haljina17_fin_sk", {Neck::Scoop, 0.15f}, -6.6f, 0.6f, 3.4f},
    {"haljina18_fin_sk", {Neck::Crew, 0}, -0.8f, 0.7f, kWaist, true},
    {"haljina01_fin_sk", {Neck::Crew, 1.0f}, -3.4f, 0.35f},
    {"haljina03_fin_sk", {Neck::Straps, 0}, -6.8f, 1.4f},
    {"haljina07_fin_sk", {Neck::Strapless, 0}, -2.4f, 0.2f},
    {"haljina08_fin_sk", {Neck::Crew, 0.65f}, -4.0f, 0.25f},
    {"haljina09_fin_sk", {Neck::Straps, 0}, -3.0f, 0.05f},
    {"haljina01_skracena_fin_sk", {Neck::Crew, 1.0f}, -1.0f, 0.35f},
    {"haljina03_skracena_fin_sk", {Neck::Straps, 0}, -1.2f, 0.9f},
    {"haljina02_fin_sk", {Neck::WideCollar, 0}, -5.5f, 0.5f},
    {"haljina02_mini_fin_sk", {Neck::WideCollar, 0}, -0.3f, 0.3f},
    {"haljina04_fin_sk", {Neck::Turtle, 0}, -2.8f, 0.45f},
    {"haljina05_fin_sk", {Neck::Scoop, 0.3f, 0, true}, -3.8f, 0.8f, 1.6f},
    {"haljina06_fin_sk", {Neck::Strapless, 0}, -6.5f, 0.25f},
    {"haljina10_fin_sk", {Neck::Crew, 1.0f, 0.3f}, -1.5f, 0.55f},
    {"haljina11_fin_sk", {Neck::Scoop, 0.65f}, -5.0f, 1.0f, kWaist, true},
};

MeshPtr Skirt(float top, float hem, float flare) {
    std::vector<LoftRing> rings;
    const int steps = std::max(4, static_cast<int>((top - hem) / 0.45f));
    const LoftRing hips = TorsoRing(kHips, kOut);
    for (int i = steps; i >= 0; --i) {
        float y = hem + (top - hem) * static_cast<float>(i) / static_cast<float>(steps);
        LoftRing r = TorsoRing(std::max(y, kCrotch + 0.3f), kOut);
        // Below the hips it keeps their width, and always clears the legs.
        if (y < kHips) {
            r.rx = std::max(hips.rx, r.rx);
            r.rz = std::max(hips.rz, r.rz);
        }
        auto [reachX, reachZ] = LegReach(y);
        r.rx = std::max(r.rx, reachX + kOut);
        r.rz = std::max(r.rz, reachZ + kOut);
        float t = (top - y) / (top - hem);
        r.rx += flare * std::pow(t, 1.4f);
        r.rz += flare * 0.8f * std::pow(t, 1.4f);
        r.y = y;
        rings.insert(rings.begin(), r);
    }
    return engine::Loft(rings, 24);
}

// ------------------------------------------------------------------ trousers

struct PantsCut {
    std::string_view model;
    // Top edge; the legs' end as a share of the leg (1 the ankle); their half width at the
    // knee and at the end, beyond the leg's own.
    float rise;
    float length;
    float knee, end;
    bool cuffs = false;
    bool pockets = false;
};

constexpr PantsCut kPants[] = {
    {"pantalone10_fin_sk", 2.1f, 1.02f, 0.02f, 0.14f},
    {"pantalone11_fin_sk", 2.6f, 0.95f, 0, 0.04f},
    {"pantalone12_fin_sk", 2.1f, 1.05f, 0.02f, 0.38f},
    {"pantalone14_fin_sk", 2.1f, 0.25f, 0.1f, 0.1f, true},
    {"pantalone15_fin_sk", 2.6f, 1.05f, 0.32f, 0.5f},
    {"pantalone16_fin_sk", 2.1f, 0.72f, 0.03f, 0.08f},
    {"pantalone17_fin_sk", 2.1f, 0.98f, 0.1f, 0.02f, true},
    {"pantalone01_fin_sk", 2.1f, 1.02f, 0.03f, 0.16f, true},
    {"pantalone02_fin_sk", 2.1f, 1.04f, 0.02f, 0.26f},
    {"pantalone03_fin_sk", 2.6f, 0.42f, 0.12f, 0.12f},
    {"pantalone04_fin_sk", 2.1f, 1.0f, 0.08f, 0.14f, false, true},
    {"pantalone07_fin_sk", 2.1f, 0.8f, 0.25f, 0.36f},
    {"pantalone01_plitke_fin_sk", 1.45f, 1.02f, 0.03f, 0.16f},
    {"pantalone03_mini_fin_sk", 2.1f, 0.14f, 0.08f, 0.08f},
    {"pantalone01_3.4_fin_sk", 2.1f, 0.75f, 0.03f, 0.1f, true},
    {"pantalone02_fin_sk_brisolda", 2.1f, 1.05f, 0.02f, 0.45f},
    {"pantalone05_fin_sk", 2.1f, 0.98f, 0.3f, 0.03f, true},
    {"pantalone05_skracene_fin_sk", 2.1f, 0.7f, 0.3f, 0.04f, true},
    {"pantalone06_fin_sk", 1.5f, 1.0f, 0, 0.02f},
    {"pantalone07_skracena_fin_sk", 2.1f, 0.6f, 0.24f, 0.32f},
    {"pantalone09_fin_sk", 2.6f, 0.55f, 0.35f, 0.45f},
};

}  // namespace

MeshPtr TopMesh(const DollModel& m) {
    const TopCut& c = RowOf<TopCut>(kTops, m.look, "top");
    Garment g;
    g.Main(TorsoPart(c.hem, c.upper.neck, c.flare, kTopOut));
    if (c.band)
        g.Main(engine::Loft(TorsoRings(c.hem, c.hem + 0.22f, kTopOut + 0.04f, 0.11f), 20));
    AddUpper(g, c.upper, false);
    return g.Build(m.name, false);
}

MeshPtr DressMesh(const DollModel& m) {
    const DressCut& c = RowOf<DressCut>(kDresses, m.look, "dress");
    // Two-material dresses: the bodice in the darker trim, the skirt in the chosen colour.
    Garment g;
    MeshPtr bodice = TorsoPart(c.waist - 0.05f, c.upper.neck, 0);
    if (m.twoMaterials)
        g.Trim(bodice);
    else
        g.Main(bodice);
    AddUpper(g, c.upper, m.twoMaterials);
    g.Main(Skirt(c.waist, c.hem, c.flare));
    if (c.belt) {
        MeshPtr belt =
            engine::Loft(TorsoRings(c.waist - 0.14f, c.waist + 0.14f, kOut + 0.05f, 0.1f), 20);
        if (m.twoMaterials)
            g.Trim(belt);
        else
            g.Main(belt);
    }
    return g.Build(m.name, m.twoMaterials);
}

MeshPtr PantsMesh(const DollModel& m) {
    const PantsCut& c = RowOf<PantsCut>(kPants, m.look, "trousers");
    Garment g;
    Parts parts{g, m.twoMaterials};
    // Seat and hips up to the rise, closed between the legs.
    std::vector<LoftRing> seat = TorsoRings(kCrotch - 0.02f, c.rise, kOut, 0.3f);
    seat.insert(seat.begin(), LoftRing{kCrotch - 0.1f, 0, 0});
    g.Main(engine::Loft(seat, 20));
    // Each leg: hip to knee, knee to the end.
    float kneeEnd = std::min(c.length, 0.5f);
    auto widthAt = [&](float t) {
        float w = t <= 0.5f ? c.knee * t * 2 : c.knee + (c.end - c.knee) * (t - 0.5f) * 2;
        return LegRadius(std::min(t, 1.0f)) + kOut + w;
    };
    float endW = c.length <= 0.5f ? LegRadius(c.length) + kOut + c.end : widthAt(c.length);
    // The legs sit a little wider than the body's so their tubes clear the thighs.
    Vector3 hip = LegPoint(0) + Vector3{-0.02f, 0, 0};
    g.MainPair(engine::Tube(hip, LegPoint(kneeEnd), kHipR + kOut + 0.02f,
                            c.length <= 0.5f ? endW : widthAt(0.5f), true, 14));
    if (c.length > 0.5f) {
        Vector3 end = LegPoint(std::min(c.length, 1.0f));
        if (c.length > 1)
            end.y -= (c.length - 1) * 8;
        g.MainPair(engine::Tube(LegPoint(0.5f), end, widthAt(0.5f), endW, false, 14));
    }
    // Waistband, and cuffs or pockets: the trim of a two-material pair.
    parts.Trim(engine::Loft(TorsoRings(c.rise - 0.22f, c.rise, kOut + 0.05f, 0.11f), 20));
    if (c.cuffs) {
        Vector3 end = LegPoint(std::min(c.length, 1.0f));
        if (c.length > 1)
            end.y -= (c.length - 1) * 8;
        MeshPtr cuff =
            engine::Tube(end + Vector3{0, 0.22f, 0}, end, endW + 0.05f, endW + 0.05f, true, 14);
        parts.Trim(cuff);
        parts.Trim(cuff, kMirror);
    }
    if (c.pockets) {
        MeshPtr pocket =
            engine::Ellipsoid(LegPoint(0.32f) + Vector3{-0.42f, 0, 0}, {0.16f, 0.42f, 0.3f}, 10, 6);
        parts.Trim(pocket);
        parts.Trim(pocket, kMirror);
    }
    return g.Build(m.name, m.twoMaterials);
}

}  // namespace game::scenes::doll
