#pragma once

// The doll's proportions, and the pieces every doll shape is made of, in doll space (see
// DollShapes.h). Garments follow the body's own outlines a little further out, so whatever the
// doll wears sits on it.

#include <vector>

#include "engine/geometry/MeshShapes.h"
#include "engine/math/Matrix4x4.h"
#include "game/data/DollModels.h"

namespace game::scenes::doll {

using engine::LoftRing;
using engine::Matrix4x4;
using engine::MeshBuilder;
using engine::MeshPtr;
using engine::Quaternion;
using engine::UvRect;
using engine::Vector3;

// Joints of the right side (x < 0); the left side mirrors them.
inline constexpr Vector3 kShoulder{-1.18f, 4.7f, 0.04f};
inline constexpr Vector3 kElbow{-1.44f, 2.75f, 0.1f};
inline constexpr Vector3 kWrist{-1.6f, 0.95f, 0.02f};
inline constexpr Vector3 kHand{-1.65f, 0.5f, 0.0f};
inline constexpr Vector3 kHip{-0.5f, 0.95f, 0};
inline constexpr Vector3 kKnee{-0.44f, -2.95f, -0.02f};
inline constexpr Vector3 kAnkle{-0.4f, -6.75f, 0.06f};
inline constexpr Vector3 kFoot{-0.4f, -7.2f, -0.3f};
inline constexpr Vector3 kFootRadii{0.2f, 0.3f, 0.56f};
inline constexpr float kSole = -7.5f;
inline constexpr Vector3 kHeadCentre{0, 6.45f, 0};
inline constexpr float kNeckBottom = 4.9f, kNeckTop = 5.85f, kNeckRadius = 0.27f;
// Limb radii at the joints.
inline constexpr float kShoulderR = 0.27f, kElbowR = 0.2f, kWristR = 0.15f;
inline constexpr float kHipR = 0.5f, kKneeR = 0.31f, kAnkleR = 0.18f;
// Heights of the torso: crotch, hips, waist, bust, armpit, shoulders.
inline constexpr float kCrotch = 0.5f, kHips = 1.35f, kWaist = 2.6f, kBust = 3.75f, kArmpit = 4.1f,
                       kShoulders = 4.75f;

// The torso's cross-section at height y (crotch to neck); `out` pushes it outwards.
LoftRing TorsoRing(float y, float out = 0);
// Rings of the torso from y0 up to y1, `out` further out, about every `step`.
std::vector<LoftRing> TorsoRings(float y0, float y1, float out, float step = 0.35f);

// The point a fraction t (0 shoulder, 0.5 elbow, 1 wrist) down the right arm, and its radius.
Vector3 ArmPoint(float t);
float ArmRadius(float t);
// Likewise down the right leg: 0 hip, 0.5 knee, 1 ankle.
Vector3 LegPoint(float t);
float LegRadius(float t);

// Moving, turning and scaling a piece.
Matrix4x4 Place(const Vector3& at, const Vector3& euler = {}, const Vector3& scale = {1, 1, 1});
// The mirror image in x, for the left side.
Vector3 Mirrored(const Vector3& p);
inline const Matrix4x4 kMirror = Matrix4x4::TRS({}, Quaternion::identity(), {-1, 1, 1});

// Textures wrap round a loft or tube from the doll's back, so their middle faces the front.
inline constexpr UvRect kFrontUv{-0.25f, 0, 0.75f, 1};

// A garment's pieces: the trim and the part that takes the colour. A two-material model draws
// them with its two materials; a one-material model draws both with its one.
class Garment {
  public:
    void Main(const MeshPtr& piece, const Matrix4x4& place = Matrix4x4::identity(),
              const UvRect& uv = kFrontUv) {
        main_.push_back({piece, place, uv});
    }
    void Trim(const MeshPtr& piece, const Matrix4x4& place = Matrix4x4::identity(),
              const UvRect& uv = kFrontUv) {
        trim_.push_back({piece, place, uv});
    }
    // Both a piece and its mirror image on the left.
    void MainPair(const MeshPtr& rightPiece, const UvRect& uv = kFrontUv) {
        Main(rightPiece, Matrix4x4::identity(), uv);
        Main(rightPiece, kMirror, uv);
    }
    void TrimPair(const MeshPtr& rightPiece, const UvRect& uv = kFrontUv) {
        Trim(rightPiece, Matrix4x4::identity(), uv);
        Trim(rightPiece, kMirror, uv);
    }
    MeshPtr Build(const std::string& name, bool twoMaterials) const;

  private:
    struct Piece {
        MeshPtr mesh;
        Matrix4x4 place;
        UvRect uv;
    };
    std::vector<Piece> main_, trim_;
};

// The shapes of each kind of model, in their own files.
MeshPtr HairMesh(const DollModel& m);
MeshPtr TopMesh(const DollModel& m);
MeshPtr DressMesh(const DollModel& m);
MeshPtr PantsMesh(const DollModel& m);
MeshPtr ShoeMesh(const DollModel& m);
MeshPtr GlassesMesh(const DollModel& m);
MeshPtr NecklaceMesh(const DollModel& m);
MeshPtr BraceletMesh(const DollModel& m);
MeshPtr BagMesh(const DollModel& m);

}  // namespace game::scenes::doll
