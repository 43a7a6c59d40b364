// Button pictures that say what the buttons do: arrows for back and next, a shopping bag for
// the shop, a camera, share and download signs, a coin, a padlock on locked entries, each a
// white sign on a round badge, smoothed by sampling each pixel sixteen times.
#include "tools/InterfaceIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/math/Mathf.h"
#include "tools/DollArt.h"
#include "tools/IconStudio.h"

namespace tools {

namespace {

// How much of a point (x, y in -1..1, y up) a sign covers: 0 or 1.
using Sign = std::function<bool(float x, float y)>;

bool Disc(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r;
}

bool Ring(float x, float y, float cx, float cy, float r, float width) {
    float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
    return std::fabs(d - r) < width / 2;
}

bool Rect(float x, float y, float cx, float cy, float hw, float hh, float round = 0) {
    float dx = std::max(std::fabs(x - cx) - (hw - round), 0.0f);
    float dy = std::max(std::fabs(y - cy) - (hh - round), 0.0f);
    return std::fabs(x - cx) <= hw && std::fabs(y - cy) <= hh && dx * dx + dy * dy <= round * round;
}

// A stroke from (ax, ay) to (bx, by), `width` wide with round ends.
bool Line(float x, float y, float ax, float ay, float bx, float by, float width) {
    float dx = bx - ax, dy = by - ay;
    float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return Disc(x, y, ax + t * dx, ay + t * dy, width / 2);
}

bool Arrow(float x, float y, float direction) {
    x *= direction;
    return Line(x, y, 0.5f, 0, -0.45f, 0, 0.2f) || Line(x, y, -0.5f, 0, -0.08f, 0.42f, 0.2f) ||
           Line(x, y, -0.5f, 0, -0.08f, -0.42f, 0.2f);
}

bool CameraSign(float x, float y) {
    bool body = Rect(x, y, 0, -0.08f, 0.66f, 0.42f, 0.12f) || Rect(x, y, -0.22f, 0.38f, 0.2f, 0.1f);
    return body && !Ring(x, y, 0, -0.08f, 0.24f, 0.1f);
}

bool Star(float x, float y, float r) {
    float a = std::atan2(y, x) + engine::Mathf::PI / 2, d = std::sqrt(x * x + y * y);
    float k = std::fmod(a + 2 * engine::Mathf::PI, 2 * engine::Mathf::PI / 5) /
              (2 * engine::Mathf::PI / 5);
    float edge = r * (0.5f + 0.5f * std::fabs(k * 2 - 1));
    return d < edge;
}

const std::map<std::string, Sign>& Signs() {
    static const std::map<std::string, Sign> signs = {
        {"ButtonBack", [](float x, float y) { return Arrow(x, y, 1); }},
        {"ButtonNext", [](float x, float y) { return Arrow(x, y, -1); }},
        {"ButtonStore",
         [](float x, float y) {
             return Rect(x, y, 0, -0.18f, 0.52f, 0.42f, 0.08f) ||
                    (Ring(x, y, 0, 0.24f, 0.26f, 0.1f) && y > 0.24f);
         }},
        {"ButtonMoreGames",
         [](float x, float y) {
             return Rect(std::fabs(x), std::fabs(y), 0.3f, 0.3f, 0.2f, 0.2f, 0.06f);
         }},
        {"ButtonShare",
         [](float x, float y) {
             return Disc(x, y, -0.42f, 0, 0.18f) || Disc(x, y, 0.4f, 0.42f, 0.18f) ||
                    Disc(x, y, 0.4f, -0.42f, 0.18f) || Line(x, y, -0.42f, 0, 0.4f, 0.42f, 0.09f) ||
                    Line(x, y, -0.42f, 0, 0.4f, -0.42f, 0.09f);
         }},
        {"ButtonCamera", CameraSign},
        {"Camera", CameraSign},
        {"CameraReverse",
         [](float x, float y) {
             // A small camera inside a turning arrow.
             bool arrow = Ring(x, y, 0, 0, 0.78f, 0.12f) && !(x > 0.2f && y > 0.2f);
             bool head = Line(x, y, 0.2f, 0.78f, 0.5f, 0.98f, 0.12f) ||
                         Line(x, y, 0.2f, 0.78f, 0.48f, 0.55f, 0.12f);
             return arrow || head || CameraSign(x * 1.8f, y * 1.8f);
         }},
        {"ButtonDownload",
         [](float x, float y) {
             return Line(x, y, 0, 0.6f, 0, -0.25f, 0.2f) ||
                    Line(x, y, 0, -0.3f, -0.38f, 0.1f, 0.2f) ||
                    Line(x, y, 0, -0.3f, 0.38f, 0.1f, 0.2f) ||
                    Line(x, y, -0.55f, -0.62f, 0.55f, -0.62f, 0.16f);
         }},
        {"None",
         [](float x, float y) {
             return Ring(x, y, 0, 0, 0.6f, 0.16f) ||
                    (Line(x, y, -0.42f, -0.42f, 0.42f, 0.42f, 0.16f));
         }},
        {"Star", [](float x, float y) { return Star(x, y + 0.08f, 0.95f); }},
        {"Play",
         [](float x, float y) {
             // A triangle pointing right inside a ring: a video.
             return Ring(x, y, 0, 0, 0.82f, 0.14f) ||
                    (x > -0.28f && std::fabs(y) < (0.42f - x) * 0.75f && x < 0.42f);
         }},
        {"Heart",
         [](float x, float y) {
             return Disc(x, y, -0.3f, 0.22f, 0.36f) || Disc(x, y, 0.3f, 0.22f, 0.36f) ||
                    (y < 0.3f && y > -0.8f && std::fabs(x) < (y + 0.8f) * 0.62f);
         }},
        {"NoAds",
         [](float x, float y) {
             // A screen crossed out.
             bool screen = Rect(x, y, 0, 0, 0.72f, 0.5f, 0.1f) && !Rect(x, y, 0, 0, 0.56f, 0.34f);
             return screen || Ring(x, y, 0, 0, 0.86f, 0.12f) ||
                    Line(x, y, -0.6f, 0.6f, 0.6f, -0.6f, 0.14f);
         }},
        {"Restore",
         [](float x, float y) {
             // A turning arrow round a shopping bag.
             bool arrow = Ring(x, y, 0, 0, 0.78f, 0.14f) && !(x < -0.1f && y > 0.1f);
             bool head = Line(x, y, -0.1f, 0.78f, 0.22f, 1.0f, 0.14f) ||
                         Line(x, y, -0.1f, 0.78f, 0.2f, 0.52f, 0.14f);
             bool bag = Rect(x, y, 0, -0.1f, 0.3f, 0.24f, 0.05f) ||
                        (Ring(x, y, 0, 0.16f, 0.16f, 0.08f) && y > 0.16f);
             return arrow || head || bag;
         }},
        {"Send",
         [](float x, float y) {
             // A paper plane.
             return (x > -0.8f && x < 0.8f && std::fabs(y) < (0.8f - x) * 0.45f &&
                     !(x < 0.1f && std::fabs(y) < (0.1f - x) * 0.2f));
         }},
        {"Pencil",
         [](float x, float y) {
             return Line(x, y, -0.5f, -0.5f, 0.55f, 0.55f, 0.3f) ||
                    (Disc(x, y, -0.68f, -0.68f, 0.12f));
         }},
        {"WifiOff",
         [](float x, float y) {
             bool waves = false;
             for (float r : {0.3f, 0.58f, 0.86f})
                 waves = waves || (Ring(x, y, 0, -0.6f, r, 0.14f) && y > -0.6f + std::fabs(x));
             return waves || Disc(x, y, 0, -0.55f, 0.12f) ||
                    Line(x, y, -0.7f, 0.7f, 0.7f, -0.7f, 0.14f);
         }},
        {"Pinch",
         [](float x, float y) {
             // Two arrows pointing apart along the diagonal, and one along it back: zoom.
             auto arrow = [&](float dx, float dy) {
                 return Line(x, y, 0.15f * dx, 0.15f * dy, 0.85f * dx, 0.85f * dy, 0.14f) ||
                        Line(x, y, 0.85f * dx, 0.85f * dy, 0.85f * dx, 0.45f * dy, 0.14f) ||
                        Line(x, y, 0.85f * dx, 0.85f * dy, 0.45f * dx, 0.85f * dy, 0.14f);
             };
             return arrow(1, 1) || arrow(-1, -1);
         }},
    };
    return signs;
}

// Samples a painter of (x, y) in -1..1 sixteen times a pixel.
engine::Texture Smooth(const std::function<Color(float, float)>& paint, int size) {
    const auto full = static_cast<float>(size);
    return Sampled(size, size,
                   [&](float x, float y) { return paint(x / full * 2 - 1, y / full * 2 - 1); });
}

// A badge: a disc in the tint, darker at its rim.
Color BadgeAt(float x, float y, Color tint) {
    float d = std::sqrt(x * x + y * y);
    if (d > 0.97f)
        return Color::clear();
    if (d > 0.86f)
        return tint * 0.7f + Color(0, 0, 0, 0.3f);
    return Mix(tint, kWhite, 0.25f * std::max(0.0f, y));
}

Color TintOf(const std::string& name) {
    return Hsv(HueOf(Hash(name) % 97), 0.55f, 0.9f);
}

// Bars and panels: a soft gradient with a border, stretched over their quads.
struct PanelLook {
    const char* name;
    Color top, bottom, border;
};
constexpr PanelLook kPanels[] = {
    {"BottomMenu", {0.98f, 0.8f, 0.88f, 1}, {0.85f, 0.68f, 0.9f, 1}, {0.62f, 0.45f, 0.7f, 1}},
    {"SideMenu", {0.9f, 0.78f, 0.96f, 1}, {0.8f, 0.7f, 0.93f, 1}, {0.58f, 0.45f, 0.72f, 1}},
    {"InventoryPanel", {0.98f, 0.96f, 1, 1}, {0.93f, 0.9f, 0.98f, 1}, {0.7f, 0.6f, 0.82f, 1}},
    {"ColorPickerPanel", {0.95f, 1, 0.98f, 1}, {0.88f, 0.96f, 0.93f, 1}, {0.55f, 0.75f, 0.68f, 1}},
};

// A marker behind the chosen entry: warm light, brightest at the rim it shows round the entry.
Color Glow(float x, float y) {
    float d = std::max(std::fabs(x), std::fabs(y));
    return Mix(Color(1, 0.93f, 0.55f, 1), Color(1, 0.62f, 0.2f, 1), d);
}

}  // namespace

bool InterfacePicture(const std::string& name, int size, engine::Texture& out) {
    for (const PanelLook& p : kPanels)
        if (name == p.name) {
            out = Smooth(
                [&](float x, float y) {
                    if (std::max(std::fabs(x), std::fabs(y)) > 0.94f)
                        return p.border;
                    return Mix(p.bottom, p.top, (y + 1) / 2);
                },
                size);
            return true;
        }
    if (name == "NextFrame") {
        // The ring round the Next and camera buttons is on their own faces, so none is left
        // where the camera button was once the photo is taken.
        out = engine::Texture(size, size);
        return true;
    }
    if (name == "MoreGamesLabel") {
        // A pill with three dots: more to come.
        out = Smooth(
            [](float x, float y) {
                if (!Rect(x, y, 0, 0, 0.95f, 0.6f, 0.55f))
                    return Color::clear();
                for (float cx : {-0.45f, 0.0f, 0.45f})
                    if (Disc(x, y, cx, 0, 0.16f))
                        return kWhite;
                return Color(0.35f, 0.75f, 0.45f, 1);
            },
            size);
        return true;
    }
    if (name == "Selector") {
        out = Smooth(Glow, size);
        return true;
    }
    if (name == "SelectorTab") {
        // A ring round the chosen category's button, which shows through it.
        out = Smooth(
            [](float x, float y) {
                float d = std::sqrt(x * x + y * y);
                return d < 0.98f && d > 0.6f ? Glow((d - 0.6f) * 2.5f, 0) : Color::clear();
            },
            size);
        return true;
    }
    if (name == "Coin") {
        out = Smooth(
            [](float x, float y) {
                const Color gold{0.98f, 0.78f, 0.2f, 1}, dark{0.8f, 0.55f, 0.1f, 1};
                float d = std::sqrt(x * x + y * y);
                if (d > 0.95f)
                    return Color::clear();
                if (d > 0.82f || Ring(x, y, 0, 0, 0.68f, 0.06f))
                    return dark;
                return Star(x, y + 0.05f, 0.55f) ? Color(1, 0.93f, 0.6f, 1) : gold;
            },
            size);
        return true;
    }
    if (name == "TextureThumb") {
        // A light twill: a thumbnail tinted by its colour still reads as cloth.
        out = Smooth(
            [](float x, float y) {
                const float v = static_cast<int>(std::floor((x + y) * 6)) % 2 ? 1.0f : 0.86f;
                return Color(v, v, v, 1);
            },
            size);
        return true;
    }
    if (name == "CoinGain") {
        // Rays round the coin while coins are counted in; the coin shows through the middle.
        out = Smooth(
            [](float x, float y) {
                const float d = std::sqrt(x * x + y * y);
                if (d < 0.6f || d > 0.98f)
                    return Color::clear();
                const float ray = 0.5f + 0.5f * std::cos(12 * std::atan2(y, x));
                const float fade = 1 - (d - 0.6f) / 0.38f;
                return Color(1, 0.92f, 0.45f, fade * (0.3f + 0.7f * ray));
            },
            size);
        return true;
    }
    if (name == "Lock") {
        // A padlock over the entry's corner, the item still showing round it.
        out = Smooth(
            [](float x, float y) {
                const Color metal{0.98f, 0.8f, 0.25f, 1}, edge{0.45f, 0.3f, 0.05f, 1};
                if (Rect(x, y, 0, -0.25f, 0.62f, 0.5f, 0.1f))
                    return Disc(x, y, 0, -0.2f, 0.12f) || Line(x, y, 0, -0.2f, 0, -0.5f, 0.1f)
                               ? edge
                               : metal;
                if (Ring(x, y, 0, 0.25f, 0.38f, 0.16f) && y > 0.2f)
                    return edge;
                return Color::clear();
            },
            size);
        return true;
    }
    if (name == "Button_Skin") {
        // The four skin tones.
        out = Smooth(
            [&](float x, float y) {
                for (int i = 0; i < 4; ++i)
                    if (Disc(x, y, i % 2 ? 0.26f : -0.26f, i < 2 ? 0.26f : -0.26f, 0.24f))
                        return kSkinTones[i];
                return BadgeAt(x, y, {0.9f, 0.6f, 0.5f, 1});
            },
            size);
        return true;
    }
    auto sign = Signs().find(name);
    if (sign == Signs().end())
        return false;
    const Color tint = TintOf(name);
    const Sign s = sign->second;
    // The buttons that lead on, to the pose stage and to the photo, wear a white ring.
    const float ring = name == "ButtonNext" || name == "ButtonCamera" ? 0.86f : 1;
    out = Smooth(
        [&](float x, float y) {
            const float d = std::sqrt(x * x + y * y);
            if (ring < 1 && d > 0.89f)
                return d < 0.98f ? Color(1, 1, 1, 0.95f) : Color::clear();
            x /= ring, y /= ring;
            return s(x * 1.45f, y * 1.45f) ? kWhite : BadgeAt(x, y, tint);
        },
        size);
    return true;
}

engine::Texture SignPicture(const std::string& name, int size, Color ink) {
    const Sign s = Signs().at(name);
    return Smooth([&](float x, float y) { return s(x * 1.3f, y * 1.3f) ? ink : Color::clear(); },
                  size);
}

engine::Texture OnBadge(const engine::Texture& picture, Color tint) {
    engine::Texture badge =
        Smooth([&](float x, float y) { return BadgeAt(x, y, tint); }, picture.width);
    Over(picture, badge, 0, 0);
    return badge;
}

}  // namespace tools
