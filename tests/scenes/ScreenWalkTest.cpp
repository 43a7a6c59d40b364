// One walk through every list, panel and strip of the wardrobe, as a player opens them, asking
// the drawn frame what it shows.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/components/TextMesh.h"
#include "engine/components/ui/Text.h"
#include "tests/scenes/DrawnWardrobe.h"

using namespace scene_test;

namespace {

class ScreenWalkTest : public DrawnWardrobe {
  protected:
    void TapAndSettle(const std::string& name) {
        Tap(name);
        Frames(20);
    }
    // Scrolls through the holder's entries a screenful at a time, as a drag moves the list:
    // each entry that stands whole in the lists' area shows most of its rectangle, no two
    // entries look alike, and no text of a frame leaves the screen.
    void Walk(const std::string& view, engine::Ref<GameObject> holder) {
        SCOPED_TRACE(view);
        engine::Transform& list = holder->transform();
        const Vector3 rest = list.position();
        std::map<std::string, Crop> seen;
        for (int screenful = 0; screenful < 40; ++screenful) {
            Look(seen, list);
            engine::Transform& last = list.GetChild(static_cast<int>(list.childCount()) - 1);
            if (ui().WorldToScreenPoint(last.position()).y > Area().y0)
                break;
            list.setPosition(list.position() + Vector3{0, 8, 0});
        }
        list.setPosition(rest);
        EXPECT_GE(seen.size(), std::min<size_t>(list.childCount() - 1, 4)) << "entries seen";
        if (!compare_)
            return;
        for (auto a = seen.begin(); a != seen.end(); ++a)
            for (auto b = seen.begin(); b != a; ++b)
                EXPECT_FALSE(a->second.LooksLike(b->second)) << a->first << " and " << b->first;
    }
    // Opens every list, panel and strip once, walking each; `compare` also holds the entries
    // of each against each other.
    void WalkEverything(bool compare) {
        compare_ = compare;
        StartDrawn();
        TapAndSettle("Button_HairAndMakeup");
        Walk("eyes and hairstyles", c().lists.hairScrollerHolder);
        TapAndSettle("frizura07_fin_sk");
        Walk("hair colours", c().panels.colorHolder);
        TapAndSettle("_oko01");
        Walk("make-up", c().panels.makeupHolder);
        TapAndSettle("Button_Skin");
        Walk("skins", c().lists.hairScrollerHolder);

        struct Garments {
            const char* button;
            const char* worn;
            engine::Ref<GameObject> game::Panels::*panel;
        };
        const Garments garments[] = {
            {"Button_Top", "majica12_fin_sk", &game::Panels::colorHolderTop},
            {"Button_Dress", "haljina12_fin_sk", &game::Panels::colorHolderDress},
            {"Button_Pants", "pantalone10_fin_sk", &game::Panels::colorHolderPants},
            {"Button_Shoes", "obuca13_R_fin_sk", &game::Panels::colorHolderShoes},
        };
        for (const Garments& g : garments) {
            TapAndSettle(g.button);
            Walk(g.button, c().lists.hairScrollerHolder);
            TapAndSettle(g.worn);
            Walk(g.worn, c().panels.*g.panel);
        }

        TapAndSettle("Button_Accessories");
        Walk("accessory kinds", c().lists.hairScrollerHolder);
        for (const char* kind : {"AccessoriesNaocare", "AccessoriesNarukvice", "AccessoriesOgrlice",
                                 "AccessoriesTasne"}) {
            TapAndSettle(kind);
            Walk(kind, c().lists.accScrollerHolder);
        }

        TapAndSettle("Button__Next");
        Walk("backgrounds", c().lists.bgScrollerHolder);
    }

  private:
    bool compare_ = false;
    // The middle of an entry as drawn, a fixed size for every entry of a list.
    struct Crop {
        int w = 0, h = 0;
        std::vector<std::uint8_t> rgb;
        // Less than four steps a channel apart on average.
        bool LooksLike(const Crop& o) const {
            long difference = 0;
            for (size_t i = 0; i < rgb.size(); ++i)
                difference += std::abs(rgb[i] - o.rgb[i]);
            return difference < 4L * static_cast<long>(rgb.size());
        }
    };
    PixelRect Area() { return ListArea(); }
    void Look(std::map<std::string, Crop>& crops, engine::Transform& list) {
        const engine::Visibility frame = DrawnWardrobe::Look();
        const engine::Texture& pixels = renderer.framebuffer();
        for (engine::Transform* t : list.children()) {
            GameObject& entry = t->gameObject();
            auto r = entry.GetComponent<engine::Renderer>();
            if (!r || r->sharedMaterials.empty() || !entry.activeInHierarchy())
                continue;  // the list's spacer draws nothing
            const PixelRect rect = Projected(entry, ui());
            if (!Area().Contains(rect) || crops.count(entry.name()))
                continue;
            EXPECT_GT(VisiblePixels(frame, entry), rect.width() * rect.height() * 3 / 10)
                << entry.name() << " at " << rect;
            // Two pixels in from the smallest rectangle an entry of this size rounds to.
            Crop crop{rect.width() - 5, rect.height() - 5, {}};
            if (!crops.empty())
                crop.w = crops.begin()->second.w, crop.h = crops.begin()->second.h;
            const int x0 = (rect.x0 + rect.x1 - crop.w) / 2, y0 = (rect.y0 + rect.y1 - crop.h) / 2;
            for (int y = y0; y < y0 + crop.h; ++y)
                for (int x = x0; x < x0 + crop.w; ++x)
                    for (int c = 0; c < 3; ++c)
                        crop.rgb.push_back(
                            pixels.pixels[(static_cast<size_t>(y) * pixels.width + x) * 4 + c]);
            crops[entry.name()] = std::move(crop);
        }
        for (const engine::ObjectPixels& o : frame.objects()) {
            if (!o.object || !(o.object->GetComponent<engine::TextMesh>() ||
                               o.object->GetComponent<engine::ui::Text>()))
                continue;
            EXPECT_TRUE(Screen().Contains({o.x0, o.y0, o.x1, o.y1}))
                << o.path << " at " << PixelRect{o.x0, o.y0, o.x1, o.y1};
        }
    }
};

}  // namespace

TEST_F(ScreenWalkTest, EveryListPanelAndStripShowsItsEntriesAndKeepsTextsOnScreen) {
    WalkEverything(false);
}

TEST_F(ScreenWalkTest, NoTwoEntriesOfAListLookAlike) {
    WalkEverything(true);
}
