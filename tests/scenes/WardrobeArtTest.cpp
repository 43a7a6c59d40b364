// What the player sees of the doll and the lists, read from drawn pixels: every model of a
// kind looks different when worn, skin, eye and make-up choices change the face or body, each
// framing of the doll view shows its part clear of the bars and panels, and every list shows
// each of its entries as a picture of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/components/Animation.h"
#include "engine/components/Renderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Visibility.h"
#include "game/data/Catalog.h"
#include "game/scenes/WardrobeTables.h"
#include "tests/scenes/LoadedWardrobeFixture.h"

using namespace scene_test;
using engine::Texture;

namespace {

// A screen rectangle: columns x0 to x1 - 1, rows y0 to y1 - 1.
struct Rect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    Rect Union(const Rect& o) const {
        if (empty())
            return o;
        if (o.empty())
            return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
};

Rect RectOf(const engine::ObjectPixels& o) {
    return {o.x0, o.y0, o.x1, o.y1};
}

// Pixels of the rectangle where two frames differ plainly in some channel.
int Differing(const Texture& a, const Texture& b, const Rect& r) {
    int n = 0;
    for (int y = std::max(r.y0, 0); y < std::min(r.y1, a.height); ++y)
        for (int x = std::max(r.x0, 0); x < std::min(r.x1, a.width); ++x) {
            size_t at = (static_cast<size_t>(y) * a.width + x) * 4;
            for (int ch = 0; ch < 3; ++ch)
                if (std::abs(a.pixels[at + ch] - b.pixels[at + ch]) > 24) {
                    ++n;
                    break;
                }
        }
    return n;
}

// Two same-sized rectangles of a frame differ in this share of their pixels.
float ShareDiffering(const Texture& f, const Rect& a, const Rect& b) {
    int w = std::min(a.x1 - a.x0, b.x1 - b.x0), h = std::min(a.y1 - a.y0, b.y1 - b.y0);
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t pa = (static_cast<size_t>(a.y0 + y) * f.width + a.x0 + x) * 4;
            size_t pb = (static_cast<size_t>(b.y0 + y) * f.width + b.x0 + x) * 4;
            for (int ch = 0; ch < 3; ++ch)
                if (std::abs(f.pixels[pa + ch] - f.pixels[pb + ch]) > 40) {
                    ++n;
                    break;
                }
        }
    return w > 0 && h > 0 ? static_cast<float>(n) / static_cast<float>(w * h) : 0;
}

class WardrobeArtTest : public LoadedWardrobeFixture {
  protected:
    void SetUp() override {
        LoadedWardrobeFixture::SetUp();
        engine.screenWidth = 270;
        engine.screenHeight = 480;
    }

    // Draws the screen as it stands; `shown` tells what each pixel shows.
    Texture Draw() {
        renderer.Render();
        shown = renderer.Probe();
        return renderer.framebuffer();
    }
    // Past the first second, with the notice of the failed connectivity check sent away.
    void Settle() {
        Frames(40);
        if (engine::Find("NoInternetConnection")) {
            Tap("NoInternetConnection");
            Frames(2);
        }
    }
    // The doll at rest, so frames differ only by what it wears.
    void Still() {
        auto anim = doll().GetComponent<engine::Animation>();
        anim->Stop();
        anim->enabled = false;
        doll().transform().setLocalPosition({});
    }
    // The doll-view camera at a slot of the camera-position table.
    void Frame(int slot) {
        Named("GirlCamera").transform().setPosition(controller().stages.camPositions[slot]);
    }
    // The screen rectangle where the doll's parts show.
    Rect DollRect() const {
        Rect r;
        for (const engine::ObjectPixels& o : shown.objects())
            if (o.path.starts_with("/Doll_Holder/") && o.visible > 0)
                r = r.Union(RectOf(o));
        return r;
    }
    // The doll's own object of that name (list entries share some names).
    GameObject& Part(const std::string& name) {
        engine::Ref<Transform> t = doll().transform().Find(name);
        if (!t)
            throw std::runtime_error("the doll has no " + name);
        return t->gameObject();
    }
    // Shows the model (and its twin) and hides every other of the names given.
    void Wear(const std::string& model, const std::vector<std::string>& kind) {
        for (const std::string& n : kind)
            Part(n).SetActive(n == model ||
                              (game::HasLeftTwin(model) && n == game::LeftTwin(model)));
    }

    engine::SoftwareRenderer renderer{engine};
    engine::Visibility shown;
};

// The doll's objects whose names start with a kind's word: the right ones, and all.
std::vector<std::string> ModelsOf(GameObject& doll, const std::string& prefix, bool withTwins) {
    std::vector<std::string> out;
    for (Transform* c : doll.transform().children())
        if (c->name().starts_with(prefix) &&
            (withTwins || c->name().find("_L_") == std::string::npos))
            out.push_back(c->name());
    return out;
}

}  // namespace

TEST_F(WardrobeArtTest, EveryModelOfAKindLooksDifferentWhenWorn) {
    struct Kind {
        const char* prefix;
        int slot;  // the framing that shows it
    };
    const Kind kinds[] = {{"frizura", 0},   {"majica", 1},    {"haljina", 2},
                          {"pantalone", 3}, {"obuca", 4},     {"Naocare", 0},
                          {"Ogrlica", 1},   {"Narukvica", 1}, {"Torbica", 3}};
    Still();
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.prefix);
        Frame(k.slot);
        std::vector<std::string> all = ModelsOf(doll(), k.prefix, true);
        std::vector<std::string> models = ModelsOf(doll(), k.prefix, false);
        // Trousers under a dress would hide it: a dress is worn alone.
        if (std::string(k.prefix) == "haljina") {
            Wear("", ModelsOf(doll(), "majica", true));
            Wear("", ModelsOf(doll(), "pantalone", true));
        }
        std::vector<Texture> frames;
        Rect region;
        for (const std::string& m : models) {
            Wear(m, all);
            frames.push_back(Draw());
            const engine::ObjectPixels* o = shown.Find("/Doll_Holder/Doll/" + m);
            ASSERT_TRUE(o && o->visible > 0) << m << " does not show";
            region = region.Union(RectOf(*o));
        }
        for (size_t i = 0; i < models.size(); ++i)
            for (size_t j = i + 1; j < models.size(); ++j)
                EXPECT_GT(Differing(frames[i], frames[j], region), 30)
                    << models[i] << " looks like " << models[j];
        // Put the start-up outfit back for the next kind.
        Wear("", all);
        for (std::string_view worn : game::scenes::kDefaultOutfit)
            if (std::string(worn).starts_with(k.prefix))
                Part(std::string(worn)).SetActive(true);
    }
}

TEST_F(WardrobeArtTest, EveryTopCoversTheTrousersUnderIt) {
    // Where a top shows alone, trousers worn with it stay under it: a waist or waistband at the
    // top's own depth would flicker through it. One pair of each rise: high, middle, low.
    const std::vector<std::string> pants{"pantalone11_fin_sk", "pantalone10_fin_sk",
                                         "pantalone01_plitke_fin_sk"};
    const std::vector<std::string> allPants = ModelsOf(doll(), "pantalone", true);
    const std::vector<std::string> tops = ModelsOf(doll(), "majica", true);
    // The pixels where a part of the doll shows, as last drawn.
    auto showing = [&](const std::string& part) {
        const engine::ObjectPixels* o = shown.Find("/Doll_Holder/Doll/" + part);
        std::vector<bool> at;
        for (int y = 0; y < engine.screenHeight; ++y)
            for (int x = 0; x < engine.screenWidth; ++x)
                at.push_back(o && shown.At(x, y) == o);
        return at;
    };
    Still();
    Frame(1);
    for (const std::string& top : tops) {
        Wear(top, tops);
        Wear("", allPants);
        Draw();
        const std::vector<bool> alone = showing(top);
        const auto visible = std::count(alone.begin(), alone.end(), true);
        ASSERT_GT(visible, 0) << top;
        for (const std::string& p : pants) {
            SCOPED_TRACE(top + " over " + p);
            Wear(p, allPants);
            Draw();
            const std::vector<bool> under = showing(p);
            std::ptrdiff_t through = 0;
            for (size_t i = 0; i < alone.size(); ++i)
                through += alone[i] && under[i];
            EXPECT_LE(through * 200, visible) << through << " of " << visible;
        }
    }
}

TEST_F(WardrobeArtTest, SkinEyeAndMakeupChoicesShowOnTheDoll) {
    Settle();
    auto changedOnDoll = [&](const std::function<void()>& choose) {
        Still();
        Frame(0);
        Texture before = Draw();
        Rect doll = DollRect();
        choose();
        Frames(15);
        Still();
        Frame(0);
        return Differing(before, Draw(), doll);
    };
    // The head framing shows about 130 x 60 pixels of face at this size.
    EXPECT_GT(changedOnDoll([&] {
                  Tap("Button_Skin");
                  Frames(2);
                  Tap("Skin04");
              }),
              1500)
        << "skin";
    EXPECT_GT(changedOnDoll([&] {
                  Tap("Button_HairAndMakeup");
                  Frames(2);
                  Tap("_oko02");
              }),
              20)
        << "eyes";
    // One the panel shows: those further down wait under the bottom bar until scrolled up.
    EXPECT_GT(changedOnDoll([&] { Tap("sminka05"); }), 40) << "make-up";
}

TEST_F(WardrobeArtTest, EachFramingShowsItsPartClearOfTheBarsAndPanels) {
    // What each slot frames, and whether the list (slots 0-5) or the list and the colour
    // panel (8-13) are open beside it. A framed part lies on the screen and shows almost all
    // of itself with the bars and panels in front: no more than a sleeve's end tucked under a
    // panel.
    struct Framing {
        int slot;
        std::vector<std::string> part;
        bool list, panel;
    };
    const std::vector<std::string> head{"okoD", "okoL"};
    const std::vector<std::string> top{"majica12_fin_sk"}, pants{"pantalone10_fin_sk"};
    const std::vector<std::string> shoes{"obuca13_R_fin_sk", "obuca13_L_fin_sk"};
    const std::vector<std::string> dress{"haljina13_fin_sk"};
    const std::vector<std::string> body{"Telo"};
    const Framing framings[] = {
        {0, head, true, false},  {1, top, true, false},   {2, dress, true, false},
        {3, pants, true, false}, {4, shoes, true, false}, {5, head, true, false},
        {6, body, false, false}, {7, body, false, false}, {8, head, true, true},
        {9, top, true, true},    {10, dress, true, true}, {11, pants, true, true},
        {12, shoes, true, true}, {13, body, true, true},
    };
    Still();
    const char* const interface[] = {"bottomMenu",  "sideMenu",        "BottomButtons",
                                     "SideButtons", "InventoryHolder", "colorPickerBound"};
    for (const Framing& f : framings) {
        SCOPED_TRACE(::testing::Message() << "slot " << f.slot);
        // A dress is framed worn alone.
        bool dressed = f.part == dress;
        Part("majica12_fin_sk").SetActive(!dressed);
        Part("pantalone10_fin_sk").SetActive(!dressed);
        Part("haljina13_fin_sk").SetActive(dressed);
        Frame(f.slot);
        auto shows = [&](bool withInterface) {
            for (const char* name : interface)
                Named(name).SetActive(withInterface);
            Named("inventoryBound").SetActive(f.list);
            Named("colorPickerBound").SetActive(withInterface && f.panel);
            Draw();
            std::uint64_t visible = 0;
            Rect r;
            for (const std::string& p : f.part) {
                const engine::ObjectPixels* o = shown.Find("/Doll_Holder/Doll/" + p);
                if (o) {
                    visible += o->visible;
                    r = r.Union(RectOf(*o));
                }
            }
            return std::pair{visible, r};
        };
        auto [alone, r] = shows(false);
        auto [beside, unused] = shows(true);
        ASSERT_GT(alone, 0u);
        const int w = r.x1 - r.x0, h = r.y1 - r.y0;
        const int onScreenW = std::min(r.x1, engine.screenWidth) - std::max(r.x0, 0);
        const int onScreenH = std::min(r.y1, engine.screenHeight) - std::max(r.y0, 0);
        EXPECT_GE(onScreenW, w * 9 / 10) << "cut by the screen's side";
        EXPECT_GE(onScreenH, h * 9 / 10) << "cut by the screen's top or bottom";
        EXPECT_GE(beside, alone * 9 / 10) << "covered by the bars or panels";
    }
}

TEST_F(WardrobeArtTest, EveryOpenListShowsEachEntryOnScreenAsAPictureOfItsOwn) {
    struct Open {
        std::vector<std::string> taps;
        const char* holder;
    };
    const Open lists[] = {
        {{"Button_HairAndMakeup"}, "hairScrollerHolder"},
        {{"Button_Skin"}, "hairScrollerHolder"},
        {{"Button_Top"}, "hairScrollerHolder"},
        {{"Button_Dress"}, "hairScrollerHolder"},
        {{"Button_Pants"}, "hairScrollerHolder"},
        {{"Button_Shoes"}, "hairScrollerHolder"},
        {{"Button_Accessories"}, "hairScrollerHolder"},
        {{"AccessoriesNaocare"}, "accScrollerHolder"},
        {{"AccessoriesNarukvice"}, "accScrollerHolder"},
        {{"AccessoriesOgrlice"}, "accScrollerHolder"},
        {{"AccessoriesTasne"}, "accScrollerHolder"},
        {{"Button_HairAndMakeup", "_oko01"}, "makeupHolder"},
        {{"Button__Next"}, "bgScrollerHolder"},
    };
    Settle();
    for (const Open& list : lists) {
        SCOPED_TRACE(list.taps.back());
        for (const std::string& tap : list.taps) {
            Tap(tap);
            Frames(20);
        }
        Texture frame = Draw();
        const engine::ObjectPixels* bar = shown.Find("/bottomMenu");
        ASSERT_TRUE(bar);
        std::vector<std::pair<std::string, Rect>> entries;
        for (Transform* e : Named(list.holder).transform().children()) {
            if (!e->gameObject().activeInHierarchy() || e->name() == "zzzzzz")
                continue;
            const engine::ObjectPixels* o = shown.Of(e->gameObject());
            Rect r = o ? RectOf(*o) : Rect{};
            if (!o || r.x0 < 0 || r.x1 > frame.width || r.y0 < bar->y1 || r.y1 > frame.height)
                continue;  // scrolled out of the open list
            // Markers frame an entry from behind and badges cover a corner of it.
            EXPECT_GE(o->visible, static_cast<std::uint64_t>((r.x1 - r.x0) * (r.y1 - r.y0) / 2))
                << e->name() << " is hidden";
            entries.emplace_back(e->name(), r);
        }
        EXPECT_GE(entries.size(), 3u);
        for (size_t i = 0; i < entries.size(); ++i)
            for (size_t j = i + 1; j < entries.size(); ++j)
                EXPECT_GT(ShareDiffering(frame, entries[i].second, entries[j].second), 0.05f)
                    << entries[i].first << " looks like " << entries[j].first;
    }
}

TEST_F(WardrobeArtTest, EveryPoseMovesTheDollVisibly) {
    Settle();
    Frame(6);
    auto anim = doll().GetComponent<engine::Animation>();
    for (const char* clip : {"Idle", "IdleTasna", "Posing", "PosingTasna"}) {
        SCOPED_TRACE(clip);
        anim->Stop();
        ASSERT_TRUE(anim->Play(clip));
        engine::AnimationState& state = (*anim)[clip];
        state.time = 0;
        anim->Sample();
        Texture start = Draw();
        Rect doll = DollRect();
        // A quarter of the way through, where each sways furthest from where it starts.
        state.time = state.length / 4;
        anim->Sample();
        EXPECT_GT(Differing(start, Draw(), doll), 1000);
    }
}

TEST_F(WardrobeArtTest, NecklacesAndBraceletsLieOverEveryTop) {
    // Worn over any top, a necklace or bracelet shows nearly all it shows on the bare body: it
    // lies on the top or sleeve, not inside it.
    const std::vector<std::string> tops = ModelsOf(doll(), "majica", true);
    Still();
    Frame(1);
    for (const char* kind : {"Ogrlica", "Narukvica"}) {
        const std::vector<std::string> pieces = ModelsOf(doll(), kind, true);
        for (const std::string& piece : pieces) {
            Wear(piece, pieces);
            Wear("", tops);
            Draw();
            const engine::ObjectPixels* bare = shown.Find("/Doll_Holder/Doll/" + piece);
            ASSERT_TRUE(bare && bare->visible > 0) << piece;
            const std::uint64_t alone = bare->visible;
            for (const std::string& top : tops) {
                SCOPED_TRACE(piece + " over " + top);
                Wear(top, tops);
                Draw();
                const engine::ObjectPixels* over = shown.Find("/Doll_Holder/Doll/" + piece);
                ASSERT_TRUE(over);
                EXPECT_GE(over->visible * 5, alone * 4) << over->visible << " of " << alone;
            }
        }
        Wear("", pieces);
    }
}
