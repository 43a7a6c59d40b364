// The doll's body, head and eyes, and the shape of each wearable model by its part.
#include "game/scenes/DollShapes.h"

#include <cmath>
#include <iterator>
#include <map>
#include <string>

#include "engine/math/Mathf.h"
#include "game/scenes/DollSkeleton.h"

namespace game::scenes {

using namespace doll;

namespace {

// The head from the chin up: height above its centre, half width, half depth, depth of the
// middle (the chin forwards, the crown backwards).
constexpr LoftRing kHead[] = {
    {-0.98f, 0, 0, 0, -0.12f},        {-0.93f, 0.2f, 0.22f, 0, -0.13f},
    {-0.75f, 0.44f, 0.5f, 0, -0.07f}, {-0.5f, 0.6f, 0.67f, 0, -0.02f},
    {-0.2f, 0.68f, 0.78f, 0, 0.02f},  {0.15f, 0.71f, 0.82f, 0, 0.05f},
    {0.45f, 0.67f, 0.79f, 0, 0.07f},  {0.7f, 0.53f, 0.61f, 0, 0.07f},
    {0.88f, 0.33f, 0.39f, 0, 0.06f},  {0.98f, 0, 0, 0, 0.06f},
};

// A loft closed at both ends by points just beyond its end rings.
MeshPtr ClosedLoft(std::vector<LoftRing> rings) {
    LoftRing bottom = rings.front(), top = rings.back();
    bottom.y -= 0.02f;
    top.y += 0.02f;
    bottom.rx = bottom.rz = top.rx = top.rz = 0;
    rings.insert(rings.begin(), bottom);
    rings.push_back(top);
    return engine::Loft(rings, 20);
}

// The body's texture rectangle of a part: a band of v, the left side's in the right half.
UvRect Band(float v0, float v1, bool left) {
    return left ? UvRect{0.5f, v0, 1, v1} : UvRect{0, v0, 0.5f, v1};
}

void AddLimbs(MeshBuilder& b, bool left) {
    Matrix4x4 side = left ? kMirror : Matrix4x4::identity();
    // Legs and feet, where the tights go.
    b.Add(engine::Tube(kHip, kKnee, kHipR, kKneeR, true, 14), side,
          Band(0.28f, kBodyLegsTop, left));
    b.Add(engine::Tube(kKnee, kAnkle, kKneeR, kAnkleR, true, 14), side, Band(0.06f, 0.28f, left));
    b.Add(engine::Ellipsoid(Vector3::Lerp(kKnee, kAnkle, 0.3f) + Vector3{0, 0, 0.08f},
                            {0.27f, 0.9f, 0.27f}, 14),
          side, Band(0.06f, 0.28f, left));
    b.Add(engine::Ellipsoid(kFoot, kFootRadii, 14), side, Band(0, 0.06f, left));
    // Shoulder, arm and hand.
    b.Add(engine::Ellipsoid({-1.05f, 4.62f, 0.03f}, {0.34f, 0.3f, 0.3f}), side,
          Band(0.78f, 0.84f, left));
    b.Add(engine::Tube(kShoulder, kElbow, kShoulderR, kElbowR, true), side, Band(0.92f, 1, left));
    b.Add(engine::Tube(kElbow, kWrist, kElbowR, kWristR, true), side,
          Band(kBodyArmsBottom, 0.92f, left));
    b.Add(engine::Ellipsoid({}, {0.15f, 0.33f, 0.085f}), side * Place(kHand, {0, 20, 4}),
          Band(kBodyArmsBottom, 0.86f, left));
    b.Add(engine::Tube(kHand + Vector3{0.1f, 0.12f, -0.06f}, kHand + Vector3{0.14f, -0.12f, -0.12f},
                       0.05f, 0.045f, true, 8),
          side, Band(kBodyArmsBottom, 0.86f, left));
}

// A small rectangle of the head picture round a doll-space point of the head.
UvRect HeadSpot(const Vector3& p) {
    float lon = std::atan2(p.z, p.x);
    float u = lon / (2 * engine::Mathf::PI) - 0.25f;
    u -= std::floor(u);
    float v = (p.y - kHeadBottom) / (kHeadTop - kHeadBottom);
    return {u - 0.005f, v - 0.005f, u + 0.005f, v + 0.005f};
}

MeshPtr BuildBody() {
    MeshBuilder b("Telo");
    AddLimbs(b, false);
    AddLimbs(b, true);
    b.Add(ClosedLoft(TorsoRings(kCrotch, 1.7f, 0)), Matrix4x4::identity(),
          {-0.25f, kBodyLegsTop, 0.75f, kBodyHipsTop});
    b.Add(ClosedLoft(TorsoRings(1.7f, 5.05f, 0)), Matrix4x4::identity(),
          {-0.25f, kBodyHipsTop, 0.75f, 0.78f});
    b.Add(engine::Tube({0, kNeckBottom, 0.03f}, {0, kNeckTop, 0.05f}, kNeckRadius, 0.25f, true),
          Matrix4x4::identity(), {-0.25f, 0.78f, 0.75f, kBodyArmsBottom});

    b.NextSubMesh();
    std::vector<LoftRing> head;
    for (LoftRing r : kHead) {
        r.y += kHeadCentre.y;
        head.push_back(r);
    }
    b.Add(engine::Loft(head, 24), Matrix4x4::identity(), kFrontUv);
    const Vector3 nose{0, 6.3f, -0.78f};
    b.Add(engine::Ellipsoid(nose, {0.06f, 0.1f, 0.045f}, 8, 6), Matrix4x4::identity(),
          HeadSpot(nose + Vector3{0, 0, 0.05f}));
    const Vector3 ear{-0.69f, 6.42f, 0.1f};
    b.Add(engine::Ellipsoid(ear, {0.08f, 0.2f, 0.13f}, 8, 6), Matrix4x4::identity(),
          HeadSpot(ear + Vector3{0.05f, 0, 0}));
    b.Add(engine::Ellipsoid(ear, {0.08f, 0.2f, 0.13f}, 8, 6), kMirror,
          HeadSpot(Mirrored(ear) - Vector3{0.05f, 0, 0}));
    return b.Build();
}

}  // namespace

MeshPtr BodyMesh() {
    static const MeshPtr body = BuildBody();
    return body;
}

MeshPtr EyeMesh() {
    static const MeshPtr eye = engine::ProjectUv(*engine::Ellipsoid({}, {0.17f, 0.11f, 0.06f}));
    return eye;
}

bool FacePoint(float u, float v, float& x, float& y) {
    y = kHeadBottom + v * (kHeadTop - kHeadBottom);
    // The head's half width at that height, from its outline.
    float rel = y - kHeadCentre.y, rx = 0;
    for (size_t i = 0; i + 1 < std::size(kHead); ++i)
        if (rel >= kHead[i].y && rel <= kHead[i + 1].y) {
            float t = (rel - kHead[i].y) / (kHead[i + 1].y - kHead[i].y);
            rx = kHead[i].rx + (kHead[i + 1].rx - kHead[i].rx) * t;
        }
    // u 0.5 is the front (-z): the loft's angle there is three quarters round.
    float lon = (u + 0.25f) * 2 * engine::Mathf::PI;
    x = rx * std::cos(lon);
    return std::sin(lon) < 0;
}

namespace {

MeshPtr BuildModelMesh(const DollModel& m) {
    switch (m.part) {
        case DollPart::Hair:
            return HairMesh(m);
        case DollPart::Top:
            return TopMesh(m);
        case DollPart::Dress:
            return DressMesh(m);
        case DollPart::Pants:
            return PantsMesh(m);
        case DollPart::Shoe:
            return ShoeMesh(m);
        case DollPart::Glasses:
            return GlassesMesh(m);
        case DollPart::Necklace:
            return NecklaceMesh(m);
        case DollPart::Bracelet:
            return BraceletMesh(m);
        case DollPart::Bag:
            return BagMesh(m);
    }
    return nullptr;
}

}  // namespace

MeshPtr ModelMesh(const DollModel& m) {
    // Shapes never change: each is built once and shared by every scene that shows it, a left
    // twin sharing its right one's.
    static std::map<std::string, MeshPtr> built;
    MeshPtr& mesh = built[m.look];
    if (!mesh)
        mesh = BuildModelMesh(m);
    return mesh;
}

}  // namespace game::scenes
