// Shoes, drawn for the right foot (the left one is its mirror image): each model's upper
// (closed, low-cut or straps), sole, heel or wedge, a shaft up the leg for boots, a pointed
// toe, laces or a strap across the instep.
#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "game/scenes/DollSkeleton.h"

namespace game::scenes::doll {

namespace {

enum class Upper { Closed, Low, Straps };

struct ShoeCut {
    std::string_view model;
    Upper upper;
    // Sole thickness and heel height below it.
    float sole, heel;
    bool wedge = false;
    // The shaft's top as a share of the leg (1 the ankle, 0.5 the knee); 0 for none.
    float shaft = 0;
    bool pointed = false;
    bool laces = false;
    bool strap = false;
};

constexpr ShoeCut kShoes[] = {
    {"obuca06_R_fin_sk", Upper::Closed, 0.2f, 0, false, 0, false, true},
    {"obuca12_R_fin_sk", Upper::Closed, 0.07f, 0.3f, false, 0.82f},
    {"obuca13_R_fin_sk", Upper::Low, 0.05f, 0.5f, false, 0, true},
    {"obuca14_R_fin_sk", Upper::Closed, 0.07f, 0.35f, false, 0.56f},
    {"obuca15_R_fin_sk", Upper::Straps, 0.06f, 0.6f},
    {"obuca02_R_fin_sk", Upper::Low, 0.04f, 0},
    {"obuca03_R_fin_sk", Upper::Closed, 0.08f, 0.12f, false, 0, false, false, true},
    {"obuca04_R_fin_sk", Upper::Closed, 0.32f, 0.5f},
    {"obuca05_R_fin_sk", Upper::Closed, 0.07f, 0.08f, false, 0.7f},
    {"obuca10_R_fin_sk", Upper::Low, 0.05f, 0.15f, false, 0, false, false, true},
    {"obuca01_R_fin_sk", Upper::Low, 0.04f, 0.75f, false, 0, true},
    {"obuca07_R_fin_sk", Upper::Low, 0.06f, 0.45f, true},
    {"obuca08_R_fin_sk", Upper::Straps, 0.09f, 0},
    {"obuca09_R_fin_sk", Upper::Closed, 0.17f, 0, false, 0.86f, false, true},
    {"obuca11_R_fin_sk", Upper::Closed, 0.07f, 0.3f, false, 0.36f},
};

const ShoeCut& CutOf(const std::string& model) {
    for (const ShoeCut& c : kShoes)
        if (c.model == model)
            return c;
    throw std::invalid_argument("no shoe cut for " + model);
}

// A thin ring round the foot at depth z, `up` above the sole.
MeshPtr FootRing(float z, float up, float size) {
    MeshBuilder b("Strap");
    b.Add(engine::Torus(1, 0.14f, 14, 5),
          Place({kFoot.x, kSole + up, z}, {90, 0, 0}, {size * 0.27f, size * 0.25f, size * 0.2f}));
    return b.Build();
}

}  // namespace

MeshPtr ShoeMesh(const DollModel& m) {
    const ShoeCut& c = CutOf(m.look);
    Garment g;
    // The sole, heel and laces are the trim of a two-material shoe.
    auto trim = [&](const MeshPtr& piece) {
        if (m.twoMaterials)
            g.Trim(piece);
        else
            g.Main(piece);
    };
    const float x = kFoot.x;
    switch (c.upper) {
        case Upper::Closed:
            g.Main(engine::Ellipsoid(kFoot + Vector3{0, 0.01f, -0.02f},
                                     kFootRadii + Vector3{0.045f, 0.035f, 0.05f}, 14, 8));
            break;
        case Upper::Low:
            // Low-cut: round the toes and the heel, the instep left bare.
            g.Main(engine::Ellipsoid(kFoot + Vector3{0, -0.1f, -0.02f},
                                     kFootRadii + Vector3{0.06f, -0.04f, 0.06f}, 14, 8));
            break;
        case Upper::Straps:
            g.Main(FootRing(-0.62f, 0.16f, 1.0f));
            g.Main(FootRing(-0.2f, 0.3f, 1.15f));
            g.Main(engine::Torus(kAnkleR + 0.04f, 0.035f, 14, 5),
                   Place(kAnkle + Vector3{0, 0.1f, 0}));
            break;
    }
    if (c.pointed)
        g.Main(engine::Tube({x, kSole + 0.14f, kFoot.z - 0.5f}, {x, kSole + 0.08f, kFoot.z - 0.9f},
                            0.2f, 0.03f, true, 12));
    // Sole, and the heel or wedge under the back of the foot.
    trim(engine::Ellipsoid({x, kSole - c.sole / 2, kFoot.z - 0.02f},
                           {0.25f, c.sole / 2 + 0.025f, 0.64f}, 14, 6));
    if (c.heel > 0) {
        if (c.wedge)
            trim(engine::Ellipsoid({x, kSole - c.sole - c.heel / 2, kFoot.z + 0.2f},
                                   {0.22f, c.heel / 2 + 0.03f, 0.42f}, 12, 6));
        else
            trim(engine::Tube({x, kSole - c.sole + 0.02f, kFoot.z + 0.44f},
                              {x, kSole - c.sole - c.heel, kFoot.z + 0.5f}, 0.11f, 0.045f, true,
                              10));
    }
    if (c.shaft > 0)
        g.Main(engine::Tube(kAnkle + Vector3{0, -0.2f, 0.02f}, LegPoint(c.shaft), kAnkleR + 0.1f,
                            LegRadius(c.shaft) + 0.09f, false, 14));
    if (c.laces)
        for (int i = 0; i < 3; ++i) {
            float z = kFoot.z - 0.42f + 0.16f * static_cast<float>(i);
            trim(engine::Tube({x - 0.13f, kSole + 0.43f + 0.05f * i, z},
                              {x + 0.13f, kSole + 0.43f + 0.05f * i, z}, 0.035f, 0.035f, true, 6));
        }
    if (c.strap)
        trim(FootRing(-0.32f, 0.34f, 1.1f));
    return g.Build(m.name, m.twoMaterials);
}

}  // namespace game::scenes::doll
