// Accessories where their kind is worn: glasses on the eyes, necklaces at the neck, bracelets
// on the right wrist (the left twin mirrors it) and bags in the right hand, each model with a
// shape of its own.
#include <cmath>

#include "engine/math/Mathf.h"
#include "game/scenes/DollShapes.h"
#include "game/scenes/DollSkeleton.h"

namespace game::scenes::doll {

namespace {

// The model's number in its kind ("Naocare05_fin_sk" is 5).
int ModelNumber(const DollModel& m, size_t kindLength) {
    return std::stoi(m.look.substr(kindLength, 2));
}

// A flat disc facing the viewer (-z), `depth` thick, with `sides` corners (many: round).
MeshPtr Disc(float depth, int sides) {
    const engine::Vector2 profile[] = {{0, 0}, {1, 0}, {1, depth}, {0, depth}};
    MeshBuilder b("Disc");
    b.Add(engine::Lathe(profile, sides), Place({}, {-90, 0, 0}));
    return b.Build();
}

// ------------------------------------------------------------------ glasses

struct Frame {
    // Rim half sizes, a tilt of the outer corner, corners (many: round), rim thickness.
    float w, h, tilt;
    int corners;
    float rim;
};

// Glasses 01 to 06: small round, cat-eye, large square, aviator, oval, thin rectangle.
constexpr Frame kFrames[] = {
    {0.17f, 0.17f, 0, 20, 0.03f},  {0.23f, 0.14f, 14, 20, 0.04f}, {0.25f, 0.22f, 0, 4, 0.05f},
    {0.22f, 0.2f, -8, 20, 0.025f}, {0.22f, 0.15f, 0, 20, 0.035f}, {0.24f, 0.1f, 0, 4, 0.025f},
};

}  // namespace

MeshPtr GlassesMesh(const DollModel& m) {
    const Frame& f = kFrames[(ModelNumber(m, 7) - 1) % 6];
    const float z = kRightEye.z - 0.12f, y = kRightEye.y;
    Garment g;
    // Square corners: a four-sided ring turned a quarter so its sides lie flat.
    float turn = f.corners == 4 ? 45.0f : 0.0f;
    float squeeze = f.corners == 4 ? 1.41f : 1.0f;
    for (float side : {-1.0f, 1.0f}) {
        Vector3 at{side * (0.06f + f.w), y, z};
        Vector3 euler{90, 0, -side * f.tilt};
        Vector3 size{f.w * squeeze, 1, f.h * squeeze};
        MeshBuilder rim("Rim");
        rim.Add(engine::Torus(1, f.rim / f.h, f.corners * 2, 5),
                Place({}, {0, turn, 0}, {1, 1, 1}));
        g.Main(rim.Build(), Place(at, euler, size));
        g.Main(Disc(0.02f, f.corners * 2),
               Place(at + Vector3{0, 0, 0.01f}, {0, 0, -side * f.tilt + turn},
                     {f.w * squeeze * 0.95f, f.h * squeeze * 0.95f, 1}));
        // The arm back to the ear.
        Vector3 hinge{side * (0.06f + 2 * f.w), y + 0.02f, z};
        g.Main(engine::Tube(hinge, {side * 0.74f, y - 0.04f, 0.15f}, 0.025f, 0.025f, true, 6));
    }
    g.Main(engine::Tube({-0.08f, y + 0.04f, z}, {0.08f, y + 0.04f, z}, 0.025f, 0.025f, true, 6));
    return g.Build(m.name, false);
}

namespace {

// ------------------------------------------------------------------ necklaces

// A string of beads round the front of the neck, from one side to the other.
void Beads(Garment& g, float radius, float drop, float bead, int count) {
    for (int i = 0; i < count; ++i) {
        float a = engine::Mathf::PI *
                  (0.15f + 0.7f * static_cast<float>(i) / static_cast<float>(count - 1));
        Vector3 p{radius * std::cos(a), 4.98f - drop * std::sin(a), -0.1f - 0.68f * std::sin(a)};
        g.Main(engine::Ellipsoid(p, {bead, bead, bead}, 8, 5));
    }
}

// How far forward a chain's ring leans for each unit its front hangs, so the front lies on the
// chest rather than in it.
constexpr float kChainLean = 0.35f;

MeshPtr Chain(float drop, float thickness) {
    MeshBuilder b("Chain");
    // The ring round the neck, its front hanging `drop` lower than its back.
    float tilt = std::atan2(drop, 0.7f) * 180 / engine::Mathf::PI;
    b.Add(engine::Torus(1, thickness / 0.6f, 28, 5),
          Place({0, 4.98f - drop / 2, -0.12f - kChainLean * drop}, {-tilt, 0, 0},
                {0.62f, 0.6f, 0.7f}));
    return b.Build();
}

}  // namespace

MeshPtr NecklaceMesh(const DollModel& m) {
    Garment g;
    switch (ModelNumber(m, 7)) {
        case 1:  // pearls
            Beads(g, 0.62f, 0.42f, 0.075f, 13);
            break;
        case 2:  // choker
            g.Main(engine::Torus(0.33f, 0.06f, 20, 6), Place({0, 5.3f, 0.03f}));
            g.Main(engine::Ellipsoid({0, 5.2f, -0.33f}, {0.06f, 0.08f, 0.04f}, 8, 5));
            break;
        case 3:  // long chain with a pendant
            g.Main(Chain(1.1f, 0.025f));
            g.Main(engine::Ellipsoid({0, 3.78f, -0.86f}, {0.12f, 0.18f, 0.06f}, 10, 6));
            break;
        case 4:  // big beads
            Beads(g, 0.6f, 0.4f, 0.12f, 8);
            break;
        case 5:  // heart pendant
            g.Main(Chain(0.55f, 0.025f));
            for (float side : {-1.0f, 1.0f})
                g.Main(
                    engine::Ellipsoid({side * 0.06f, 4.36f, -0.8f}, {0.08f, 0.09f, 0.05f}, 8, 5));
            g.Main(engine::Tube({0, 4.36f, -0.8f}, {0, 4.2f, -0.8f}, 0.09f, 0.02f, true, 8));
            break;
        default:  // two strands
            g.Main(Chain(0.4f, 0.03f));
            g.Main(Chain(0.75f, 0.03f));
            break;
    }
    // Drawn round the skin, it lies on whatever top is worn: tops stand further off the chest
    // than other garments.
    Garment worn;
    worn.Main(g.Build(m.name, false), Place({}, {}, {1.15f, 1, 1.25f}));
    return worn.Build(m.name, false);
}

// ------------------------------------------------------------------ bracelets

MeshPtr BraceletMesh(const DollModel& m) {
    Garment g;
    const Vector3 at = ArmPoint(0.93f), down = ArmPoint(1.0f) - ArmPoint(0.86f);
    const Matrix4x4 along = engine::AlongLine(at, at + down);
    // Loose enough to sit over a long sleeve.
    const float r = ArmRadius(0.93f) + 0.11f;
    auto ring = [&](float offset, float radius, float thickness) {
        g.Main(engine::Torus(radius, thickness, 16, 6), along * Place({0, offset, 0}));
    };
    switch (ModelNumber(m, 9)) {
        case 1:  // bangle
            ring(0, r + 0.03f, 0.045f);
            break;
        case 2:  // chunky cuff
            g.Main(engine::Tube({0, -0.14f, 0}, {0, 0.14f, 0}, r + 0.05f, r + 0.05f, true, 16),
                   along);
            break;
        case 3:  // beads
            for (int i = 0; i < 9; ++i) {
                float a = 2 * engine::Mathf::PI * static_cast<float>(i) / 9;
                g.Main(engine::Ellipsoid({r * std::cos(a), 0, r * std::sin(a)},
                                         {0.06f, 0.06f, 0.06f}, 8, 5),
                       along);
            }
            break;
        case 4:  // two bangles
            ring(-0.08f, r, 0.03f);
            ring(0.08f, r + 0.02f, 0.03f);
            break;
        case 5:  // chain with a big charm
            ring(0, r, 0.025f);
            g.Main(engine::Ellipsoid({0, -0.12f, -r - 0.1f}, {0.11f, 0.14f, 0.06f}, 10, 6), along);
            break;
        default:  // wide band with edges
            g.Main(engine::Tube({0, -0.09f, 0}, {0, 0.09f, 0}, r + 0.02f, r + 0.02f, true, 16),
                   along);
            ring(-0.1f, r + 0.03f, 0.03f);
            ring(0.1f, r + 0.03f, 0.03f);
            break;
    }
    return g.Build(m.name, false);
}

// ------------------------------------------------------------------ bags

MeshPtr BagMesh(const DollModel& m) {
    Garment g;
    const Vector3 grip = kHand + Vector3{0, -0.05f, 0};
    // A handle through the hand: a ring hanging from it down to the bag.
    auto handle = [&](float width, float drop) {
        g.Main(engine::Torus(1, 0.04f / width, 18, 5),
               Place(grip + Vector3{-0.05f, -drop / 2, 0}, {0, 0, 90}, {drop / 2, 1, width}));
    };
    switch (ModelNumber(m, 7)) {
        case 3:  // round
            g.Main(Disc(0.22f, 20),
                   Place(grip + Vector3{-0.1f, -1.05f, -0.11f}, {}, {0.55f, 0.55f, 1}));
            handle(0.08f, 0.55f);
            break;
        case 4:  // tote
            g.Main(engine::Mesh::Box(),
                   Place(grip + Vector3{-0.12f, -1.1f, 0}, {}, {0.95f, 0.85f, 0.3f}));
            handle(0.3f, 0.75f);
            break;
        case 5:  // clutch held in the hand
            g.Main(engine::Mesh::Box(), Place(grip + Vector3{-0.05f, -0.05f, -0.15f}, {0, 0, -12},
                                              {0.42f, 0.85f, 0.14f}));
            g.Main(engine::Ellipsoid({}, {0.08f, 0.08f, 0.05f}, 8, 5),
                   Place(grip + Vector3{-0.05f, 0.25f, -0.24f}));
            break;
        case 6: {  // bucket
            const engine::Vector2 profile[] = {{0, 0}, {0.34f, 0}, {0.42f, 0.8f}, {0.38f, 0.85f}};
            g.Main(engine::Lathe(profile, 16), Place(grip + Vector3{-0.1f, -1.5f, 0}));
            g.Main(engine::Torus(0.4f, 0.04f, 16, 5), Place(grip + Vector3{-0.1f, -0.75f, 0}));
            handle(0.1f, 0.7f);
            break;
        }
        case 7: {  // satchel on a strap from the left shoulder
            Vector3 bag = grip + Vector3{-0.2f, -1.0f, 0.05f};
            g.Main(engine::Mesh::Box(), Place(bag, {}, {0.9f, 0.65f, 0.32f}));
            g.Main(engine::Mesh::Box(),
                   Place(bag + Vector3{0, 0.14f, -0.17f}, {}, {0.92f, 0.4f, 0.04f}));
            g.Main(engine::Tube(bag + Vector3{0.3f, 0.3f, 0}, {-0.2f, 4.85f, -0.1f}, 0.05f, 0.05f,
                                true, 6));
            break;
        }
        default: {  // small handbag, wider at the bottom
            const engine::Vector2 profile[] = {{0, 0}, {0.5f, 0}, {0.38f, 0.55f}, {0, 0.55f}};
            g.Main(engine::Lathe(profile, 4),
                   Place(grip + Vector3{-0.12f, -1.05f, 0}, {0, 45, 0}, {1, 1, 0.45f}));
            handle(0.12f, 0.45f);
            break;
        }
    }
    return g.Build(m.name, false);
}

}  // namespace game::scenes::doll
