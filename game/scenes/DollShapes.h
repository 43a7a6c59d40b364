#pragma once

// The doll's shapes, shared by the wardrobe scene and the art tool that paints their pictures
// and list icons. Doll space: y from the soles (-7.5) to the top of the head (7.5), the doll
// facing -z with its right side towards -x; every part hangs at the doll's origin.

#include "engine/geometry/Mesh.h"
#include "engine/math/Vector3.h"
#include "game/data/DollModels.h"

namespace game::scenes {

// "Telo": sub-mesh 0 the body (body skin, the tights as its decal), sub-mesh 1 the head (head
// skin, the make-up as its decal).
engine::MeshPtr BodyMesh();

// One eye round its object's origin, its picture laid on from the front.
engine::MeshPtr EyeMesh();
// Where the right eye ("okoD") sits; the left one ("okoL") is its mirror image.
inline constexpr engine::Vector3 kRightEye{-0.26f, 6.57f, -0.69f};

// The shape of a wearable model: one sub-mesh, or the trim and then the part that takes the
// colour for a two-material model. A left twin is drawn as its right one mirrored in x.
engine::MeshPtr ModelMesh(const DollModel& m);

// Where the parts lie in the body and head pictures, for painting them and the decals over
// them. Body: the legs and feet below kBodyLegsTop (the right leg at u < 0.5), the hips up to
// kBodyHipsTop, then the torso and neck, the arms above kBodyArmsBottom (the right arm at
// u < 0.5).
inline constexpr float kBodyLegsTop = 0.5f, kBodyHipsTop = 0.6f, kBodyArmsBottom = 0.85f;
// Head: u runs around it with the middle of the face at 0.5, v from the chin to the crown,
// in proportion to the height.
inline constexpr float kHeadBottom = 5.47f, kHeadTop = 7.43f;
// The doll-space point (x, y) seen from the front under a head-picture point; false where the
// point lies on the back half of the head.
bool FacePoint(float u, float v, float& x, float& y);

}  // namespace game::scenes
