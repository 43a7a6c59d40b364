#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/components/Camera.h"
#include "engine/components/Renderer.h"
#include "engine/components/TextMesh.h"
#include "engine/platform/standin/Recorders.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/support/DailyCheck.h"
#include "tests/support/Phone.h"
#include "tests/support/WardrobeRun.h"

namespace scene_test {

using engine::Camera;
using engine::GameObject;
using engine::Vector3;
using testing_support::kPhone;
using testing_support::kProbe;
using testing_support::kServer;
using testing_support::Phone;

// A rectangle of screen pixels, bottom-left origin, x1 and y1 one past the last column and row.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool Contains(const PixelRect& o) const {
        return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1;
    }
    bool Overlaps(const PixelRect& o) const {
        return o.x0 < x1 && x0 < o.x1 && o.y0 < y1 && y0 < o.y1;
    }
    friend std::ostream& operator<<(std::ostream& out, const PixelRect& r) {
        return out << "[" << r.x0 << ", " << r.y0 << ", " << r.x1 << ", " << r.y1 << "]";
    }
};

// The wardrobe as a player sees it: started on a phone screen (kPhone unless told) and
// drawn by the software renderer when a test looks. The day's reward was collected earlier today,
// so neither the reward panel nor the no-internet notice covers the screen.
class DrawnWardrobe : public wardrobe_test::WardrobeRun {
  protected:
    void StartDrawn(int width = kPhone.width, int height = kPhone.height,
                    const std::function<void(engine::Engine&)>& before = {},
                    int buildIndex = game::kWardrobeBuildIndex) {
        Launch(
            engine,
            [&](engine::Engine& e) {
                e.screenWidth = width;
                e.screenHeight = height;
                e.settings["probeUrl"] = kProbe;
                e.settings["contentHost"] = testing_support::kContentHost;
                e.services.store->SetString("daily", "2##17");
                Answer(e, kProbe, "<html>");
                Answer(e, kServer, "17");
                if (before)
                    before(e);
            },
            buildIndex);
        if (buildIndex == game::kWardrobeBuildIndex)
            Frames(testing_support::kDailyCheckFrames);
    }
    static void Answer(engine::Engine& e, const std::string& url, const std::string& body) {
        engine::FakeWeb::Reply r;
        r.body = body;
        static_cast<engine::FakeWeb&>(*e.services.web).Set(url, r);
    }

    Camera& ui() { return *c().stages.thisCamera; }
    // The pixels the lists' camera draws into.
    PixelRect ListArea() {
        const Camera::PixelRect r = Active("ListCamera").GetComponent<Camera>()->pixelRect();
        return {r.x0, r.y0, r.x1, r.y1};
    }

    // Where the interface camera (or another) shows what the object draws (its text's or
    // renderer's box), cut to the screen.
    PixelRect ScreenRect(GameObject& g) { return ScreenRect(g, ui()); }
    PixelRect ScreenRect(GameObject& g, const Camera& cam) { return Clip(Projected(g, cam)); }
    // The same, not cut to the screen.
    PixelRect Projected(GameObject& g, const Camera& cam) {
        engine::Bounds b;
        if (auto t = g.GetComponent<engine::TextMesh>())
            b = t->bounds();
        else if (auto r = g.GetComponent<engine::Renderer>())
            b = r->bounds();
        const Vector3 lo = b.min(), hi = b.max();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 p = cam.WorldToScreenPoint(
                {corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z});
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        return {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1))};
    }
    PixelRect Screen() const { return {0, 0, engine.screenWidth, engine.screenHeight}; }
    PixelRect Clip(PixelRect r) const {
        const PixelRect s = Screen();
        return {std::clamp(r.x0, 0, s.x1), std::clamp(r.y0, 0, s.y1), std::clamp(r.x1, 0, s.x1),
                std::clamp(r.y1, 0, s.y1)};
    }

    // What the frame as it stands shows.
    engine::Visibility Look() {
        renderer.Render();
        return renderer.Probe();
    }
    // The pixels of the frame as it stands that show the object, counted within `within`
    // (the whole screen unless told). `where` gets their bounding rectangle.
    int VisiblePixels(GameObject& g, PixelRect* where = nullptr,
                      std::optional<PixelRect> within = std::nullopt) {
        return VisiblePixels(Look(), g, where, within);
    }
    // The same in a frame already looked at.
    int VisiblePixels(const engine::Visibility& seen, GameObject& g, PixelRect* where = nullptr,
                      std::optional<PixelRect> within = std::nullopt) {
        const engine::ObjectPixels* shown = seen.Of(g);
        const PixelRect counted = within.value_or(Screen());
        int n = 0;
        PixelRect box{counted.x1, counted.y1, counted.x0, counted.y0};
        for (int y = counted.y0; shown && y < counted.y1; ++y)
            for (int x = counted.x0; x < counted.x1; ++x) {
                if (seen.At(x, y) != shown)
                    continue;
                ++n;
                box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1),
                       std::max(box.y1, y + 1)};
            }
        if (where)
            *where = n ? box : PixelRect{};
        return n;
    }
    int VisiblePixels(const std::string& name, PixelRect* where = nullptr) {
        return VisiblePixels(Active(name), where);
    }
    int VisiblePixelsWithin(GameObject& g, const PixelRect& within) {
        return VisiblePixels(g, nullptr, within);
    }

    // The text shows, whole inside its box and the screen, and on a phone 540 pixels wide it
    // reads: a font pixel at least two screen pixels, the glyphs set off from the ground
    // around them.
    ::testing::AssertionResult Legible(GameObject& text, GameObject& box, const Camera& cam) {
        const engine::Visibility seen = Look();
        const engine::ObjectPixels* t = seen.Of(text);
        if (!t || t->visible == 0)
            return ::testing::AssertionFailure() << text.name() << " shows nothing";
        const PixelRect drawn = Projected(text, cam), within = Projected(box, cam);
        if (!Screen().Contains(drawn) || !within.Contains(drawn))
            return ::testing::AssertionFailure()
                   << text.name() << " at " << drawn << ", " << box.name() << " at " << within;
        if (engine.screenWidth != kPhone.width)
            return ::testing::AssertionSuccess();
        const std::string& s = text.GetComponent<engine::TextMesh>()->text;
        const int lines = 1 + static_cast<int>(std::count(s.begin(), s.end(), '\n'));
        const float fontPixel =
            static_cast<float>(Projected(text, cam).height()) / static_cast<float>(lines * 8 - 1);
        if (fontPixel < 1.9f)
            return ::testing::AssertionFailure()
                   << text.name() << ": a font pixel is " << fontPixel << " screen pixels";
        const float contrast = ContrastShare(seen, *t, drawn);
        if (contrast < 0.8f)
            return ::testing::AssertionFailure()
                   << text.name() << " stands out from only " << contrast << " of its ground";
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult Legible(const std::string& text, const std::string& box) {
        return Legible(Active(text), Active(box), ui());
    }
    // The share of the pixels around the glyphs, within the text's rectangle, whose
    // brightness differs from the glyphs' by at least 0.3.
    float ContrastShare(const engine::Visibility& seen, const engine::ObjectPixels& text,
                        const PixelRect& rect) {
        const engine::Texture& frame = renderer.framebuffer();
        auto light = [&](int x, int y) {
            const engine::Color c = frame.GetPixel(x, y);
            return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
        };
        float glyphs = 0;
        int lit = 0;
        std::vector<float> ground;
        for (int y = rect.y0; y < rect.y1; ++y)
            for (int x = rect.x0; x < rect.x1; ++x) {
                if (seen.At(x, y) == &text) {
                    glyphs += light(x, y);
                    ++lit;
                } else {
                    ground.push_back(light(x, y));
                }
            }
        if (!lit || ground.empty())
            return 0;
        glyphs /= static_cast<float>(lit);
        const auto apart = std::count_if(ground.begin(), ground.end(),
                                         [&](float l) { return std::fabs(l - glyphs) >= 0.3f; });
        return static_cast<float>(apart) / static_cast<float>(ground.size());
    }

    engine::SoftwareRenderer renderer{engine};
};

}  // namespace scene_test
