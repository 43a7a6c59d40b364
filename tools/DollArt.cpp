// The doll's pictures, painted for its shapes' texture layout (game/scenes/DollShapes.h): the
// four skins (body and head, with the face), the eyes, the make-up and tights laid over the
// skins, and each wearable model's own pattern and material.
#include "tools/DollArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/data/DollModels.h"
#include "game/scenes/DollShapes.h"

namespace tools {

namespace {

using game::scenes::FacePoint;

const Color kUnderwear{0.86f, 0.84f, 0.95f, 1};

// Texture sizes: the head wraps all round, so its face needs the width.
constexpr int kHeadW = 256, kHeadH = 128;
constexpr int kBodySize = 64, kTightsSize = 128;

// Features of the face in doll space (seen from the front): the eyes' middle, the brows'
// height, the mouth.
constexpr float kEyeX = 0.26f, kEyeY = 6.57f, kBrowY = 6.8f, kMouthY = 6.02f;

float Sq(float v) {
    return v * v;
}

// A head-picture painter from a painter of front-view points (x, y); the back of the head
// gets `behind`.
Paint OnFace(std::function<Color(float x, float y)> front, Color behind) {
    return [=](float u, float v) {
        float x, y;
        return FacePoint(u, v, x, y) ? front(x, y) : behind;
    };
}

bool InLips(float x, float y) {
    return Sq(x / 0.19f) + Sq((y - kMouthY) / 0.065f) < 1;
}

bool InBrow(float x, float y) {
    float dx = (std::fabs(x) - kEyeX) / 0.17f;
    if (std::fabs(dx) > 1)
        return false;
    float arc = kBrowY + 0.05f * (1 - dx * dx);
    return std::fabs(y - arc) < 0.028f;
}

// The lid above an eye, where eye shadow goes.
bool InLid(float x, float y) {
    return Sq((std::fabs(x) - kEyeX) / 0.22f) + Sq((y - (kEyeY + 0.1f)) / 0.1f) < 1 &&
           y > kEyeY + 0.03f;
}

bool InCheek(float x, float y) {
    return Sq(std::fabs(x) - 0.42f) + Sq(y - 6.25f) < Sq(0.12f);
}

void Skins(Writer& w) {
    for (int i = 0; i < 4; ++i) {
        const Color skin = kSkinTones[i];
        std::string n = "0" + std::to_string(i + 1);
        // Body: skin, with briefs on the hips and a bandeau round the bust, so the doll is
        // never bare whatever the garments leave.
        w.Picture(
            "Art/BodySkin" + n,
            [=](float, float v) {
                bool briefs = v >= game::scenes::kBodyLegsTop && v < 0.579f;
                bool bandeau = v >= 0.686f && v < 0.734f;
                return briefs || bandeau ? kUnderwear : skin;
            },
            kBodySize, kBodySize);
        // Head: brows and lips a shade of the skin.
        const Color brow = skin * 0.45f + Color(0.06f, 0.04f, 0.03f, 0.55f);
        const Color lips = skin * 0.8f + Color(0.14f, 0.02f, 0.03f, 0.2f);
        w.Picture("Art/HeadSkin" + n,
                  OnFace(
                      [=](float x, float y) {
                          if (InBrow(x, y))
                              return brow;
                          if (InLips(x, y))
                              return std::fabs(y - kMouthY) < 0.01f ? lips * 0.8f : lips;
                          return skin;
                      },
                      skin),
                  kHeadW, kHeadH);
        w.Material("BodySkin" + n, kWhite, {{"_MainTex", "Art/BodySkin" + n}, {"_DecalTex", ""}},
                   {}, true);
        w.Material("HeadSkin" + n, kWhite, {{"_MainTex", "Art/HeadSkin" + n}, {"_DecalTex", ""}},
                   {}, true);
    }
}

void Eyes(Writer& w) {
    // Brown, blue, green, violet; the picture spans the eye's 0.34 x 0.22 oval.
    const Color irises[] = {{0.45f, 0.27f, 0.1f, 1},
                            {0.2f, 0.48f, 0.9f, 1},
                            {0.2f, 0.62f, 0.3f, 1},
                            {0.58f, 0.3f, 0.8f, 1}};
    for (int i = 0; i < 4; ++i) {
        const Color iris = irises[i];
        w.Picture(
            "_oko0" + std::to_string(i + 1),
            [=](float u, float v) {
                float x = (u - 0.5f) * 0.34f, y = (v - 0.5f) * 0.22f;
                float r = std::sqrt(Sq(x) + Sq(y + 0.01f));
                if (v > 0.86f)
                    return Color(0.12f, 0.08f, 0.08f, 1);
                if (Sq(x - 0.025f) + Sq(y - 0.025f) < Sq(0.016f))
                    return kWhite;
                if (r < 0.035f)
                    return Color(0.05f, 0.04f, 0.05f, 1);
                if (r < 0.075f)
                    return r > 0.065f ? iris * 0.6f + Color(0, 0, 0, 0.4f) : iris;
                return Color(0.97f, 0.97f, 0.96f, 1);
            },
            64, 40);
    }
    w.Material("Doll/Oko", kWhite, {{"_MainTex", "_oko01"}}, {}, true);
}

// Make-up: lips, lids and cheeks, each look its own; clear elsewhere.
struct MakeupLook {
    Color lips;
    Color lids;  // clear for none
    float blush;
};
const MakeupLook kMakeup[] = {
    {{0.88f, 0.45f, 0.52f, 0.85f}, kClear, 0.25f},
    {{0.85f, 0.05f, 0.1f, 0.95f}, {0.85f, 0.3f, 0.45f, 0.8f}, 0},
    {{0.98f, 0.45f, 0.35f, 0.9f}, {0.95f, 0.75f, 0.3f, 0.7f}, 0},
    {{0.6f, 0.08f, 0.3f, 0.95f}, {0.6f, 0.3f, 0.75f, 0.75f}, 0.35f},
    {{0.78f, 0.55f, 0.45f, 0.9f}, {0.35f, 0.22f, 0.15f, 0.75f}, 0},
    {{0.98f, 0.5f, 0.7f, 0.9f}, {0.3f, 0.55f, 0.95f, 0.7f}, 0.2f},
    {{0.3f, 0.05f, 0.15f, 0.95f}, {0.15f, 0.1f, 0.15f, 0.85f}, 0},
    {{0.98f, 0.5f, 0.1f, 0.9f}, {0.3f, 0.75f, 0.4f, 0.7f}, 0.35f},
};

void Makeup(Writer& w) {
    for (int i = 0; i < 8; ++i) {
        const MakeupLook look = kMakeup[i];
        w.Picture("sminka0" + std::to_string(i + 1),
                  OnFace(
                      [=](float x, float y) {
                          if (InLips(x, y))
                              return look.lips;
                          if (look.lids.a > 0 && InLid(x, y))
                              return look.lids;
                          if (look.blush > 0 && InCheek(x, y))
                              return Color(0.95f, 0.35f, 0.4f, look.blush);
                          return kClear;
                      },
                      kClear),
                  kHeadW, kHeadH);
    }
}

// Tights over the legs and feet of the body picture: u runs round each leg (the right one in
// the left half), v up the leg.
void Tights(Writer& w) {
    struct Look {
        Color a, b;
        int pattern;  // 0 plain, 1 net, 2 rings, 3 dots, 4 ribs, 5 diamonds
    };
    const Look looks[] = {
        {{0.1f, 0.1f, 0.12f, 0.62f}, {}, 0},                              // 02 sheer black
        {{0.08f, 0.08f, 0.1f, 0.95f}, kClear, 1},                         // 03 fishnet
        {{0.85f, 0.1f, 0.15f, 0.95f}, {}, 0},                             // 04 red
        {{0.97f, 0.97f, 0.97f, 0.95f}, {0.95f, 0.3f, 0.55f, 1}, 3},       // 05 white, pink dots
        {{0.98f, 0.6f, 0.75f, 0.95f}, {0.98f, 0.98f, 0.98f, 0.95f}, 2},   // 06 stripes
        {{0.3f, 0.2f, 0.45f, 0.95f}, {0.85f, 0.7f, 0.25f, 0.95f}, 5},     // 07 argyle
        {{0.58f, 0.34f, 0.2f, 0.82f}, {}, 0},                             // 08 tan
        {{0.12f, 0.16f, 0.38f, 0.95f}, {}, 0},                            // 09 navy
        {{0.55f, 0.55f, 0.58f, 0.95f}, {0.42f, 0.42f, 0.45f, 0.95f}, 4},  // 10 grey ribs
    };
    for (int n = 2; n <= 10; ++n) {
        const Look look = looks[n - 2];
        w.Picture((n < 10 ? "Carapa0" : "Carapa") + std::to_string(n),
                  [=](float u, float v) {
                      if (v >= game::scenes::kBodyLegsTop)
                          return kClear;
                      float a = std::fmod(u * 2, 1.0f), h = v * 40;
                      switch (look.pattern) {
                          case 1: {
                              float s = a * 24 + h, t = a * 24 - h;
                              bool line = std::fabs(s - std::round(s)) < 0.14f ||
                                          std::fabs(t - std::round(t)) < 0.14f;
                              return line ? look.a : Color(0, 0, 0, 0.12f);
                          }
                          case 2:
                              return static_cast<int>(h * 0.5f) % 2 ? look.a : look.b;
                          case 3: {
                              float dx = a * 12 - std::floor(a * 12) - 0.5f,
                                    dy = h * 0.5f - std::floor(h * 0.5f) - 0.5f;
                              return dx * dx + dy * dy < 0.08f ? look.b : look.a;
                          }
                          case 4:
                              return static_cast<int>(a * 20) % 2 ? look.a : look.b;
                          case 5: {
                              float s = std::fabs(std::fmod(a * 6, 1.0f) - 0.5f) +
                                        std::fabs(std::fmod(h * 0.2f, 1.0f) - 0.5f);
                              return s < 0.3f ? look.b : look.a;
                          }
                          default:
                              return look.a;
                      }
                  },
                  kTightsSize, kTightsSize);
    }
}

// ------------------------------------------------------------------ wearable models

// Hair colours the styles wear until the player picks one.
const Color kHairColours[] = {
    {0.98f, 0.84f, 0.5f, 1},  {0.68f, 0.48f, 0.28f, 1}, {0.38f, 0.24f, 0.14f, 1},
    {0.2f, 0.17f, 0.17f, 1},  {0.66f, 0.3f, 0.16f, 1},  {0.88f, 0.38f, 0.16f, 1},
    {0.96f, 0.93f, 0.84f, 1}, {0.86f, 0.64f, 0.34f, 1}, {0.55f, 0.3f, 0.2f, 1},
    {0.96f, 0.6f, 0.76f, 1},  {0.72f, 0.62f, 0.92f, 1}, {0.95f, 0.74f, 0.34f, 1},
    {0.6f, 0.58f, 0.56f, 1},  {0.8f, 0.46f, 0.2f, 1},   {0.3f, 0.2f, 0.12f, 1},
};

// Strands: light, so the chosen hair colour shows true.
Paint Strands(int number) {
    return [=](float u, float v) {
        float s = u * static_cast<float>(18 + 4 * (number % 3)) + 0.8f * std::sin(v * 9 + number);
        float f = s - std::floor(s);
        return f < 0.3f ? Color(0.8f, 0.8f, 0.8f, 1) : Color(1, 1, 1, 1);
    };
}

// A garment's own pattern: pale ground of its hue, ink of the same hue.
Paint GarmentPattern(const game::DollModel& m) {
    int part = static_cast<int>(m.part);
    float hue = HueOf(m.number * 3 + part * 7);
    Color ground = Hsv(hue, 0.28f, 1), ink = Hsv(hue, 0.75f, 0.72f);
    int kind = (m.number + part * 3) % 10;
    return [=](float u, float v) -> Color {
        float x = u * 8, y = v * 8;
        float fx = x - std::floor(x), fy = y - std::floor(y);
        switch (kind) {
            case 0:  // plain with a band at the edges
                return v < 0.08f || v > 0.92f ? ink : ground;
            case 1:  // stripes across
                return static_cast<int>(v * 16) % 2 ? ink : ground;
            case 2:  // stripes along
                return static_cast<int>(u * 24) % 2 ? ink : ground;
            case 3:  // dots
                return Sq(fx - 0.5f) + Sq(fy - 0.5f) < 0.06f ? ink : ground;
            case 4:  // gingham
                return (static_cast<int>(u * 16) % 2) + (static_cast<int>(v * 16) % 2) == 1
                           ? Mix(ground, ink, 0.5f)
                       : static_cast<int>(u * 16) % 2 ? ink
                                                      : ground;
            case 5:  // flowers
                return InShape(5, fx, fy)                   ? ink
                       : InShape(0, fx * 3 - 1, fy * 3 - 1) ? kWhite
                                                            : ground;
            case 6:  // hearts
                return InShape(6, fx, fy) ? ink : ground;
            case 7:  // zigzag
                return std::fabs(fy - 0.5f - 0.35f * std::fabs(fx * 2 - 1)) < 0.14f ? ink : ground;
            case 8:  // plaid
                return (fx < 0.2f || fy < 0.2f) ? ink : (fx < 0.3f || fy < 0.3f) ? kWhite : ground;
            default:  // stars
                return InShape(4, fx, fy) ? ink : ground;
        }
    };
}

void Models(Writer& w) {
    for (const game::DollModel& m : game::DollModels()) {
        if (m.leftTwin)
            continue;
        const bool hair = m.part == game::DollPart::Hair;
        const bool accessory = !hair && !game::IsGarment(m.part);
        // Accessories take their look from the variant worn; their picture stays plain.
        Paint paint = hair        ? Strands(m.number)
                      : accessory ? Paint([](float, float) { return kWhite; })
                                  : GarmentPattern(m);
        w.Picture(game::DollPicturePath(m), paint, accessory ? 4 : 64, accessory ? 4 : 64);
        std::map<std::string, std::string> textures = {{"_MainTex", game::DollPicturePath(m)}};
        std::map<std::string, Color> colors;
        if (!hair) {
            textures["_DecalTex"] = std::string(m.decal);
            colors["_DecalColor"] = game::StartDecalColor(m);
        }
        if (game::IsGarment(m.part))
            colors["_RimColor"] = kClear;
        w.Material(game::DollMaterialPath(m), hair ? kHairColours[m.number % 15] : kWhite, textures,
                   colors, true);
        if (m.twoMaterials)
            w.Material(game::DollTrimMaterialPath(m), {0.12f, 0.11f, 0.13f, 1}, {{"_MainTex", ""}},
                       {}, true);
    }
}

}  // namespace

void DollPictures(Writer& w) {
    Skins(w);
    Eyes(w);
    Makeup(w);
    Tights(w);
    Models(w);
}

}  // namespace tools
