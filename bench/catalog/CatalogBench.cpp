// Rebuilding the largest item list and the largest colour panel on the wardrobe scene, each
// with the frame that follows (the old entries are destroyed and the previews arrive then).
// A rebuild must fit easily in one 33 ms frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/Wardrobe.h"
#include "engine/core/Engine.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/WardrobeScene.h"
#include "game/wardrobe/Input.h"
#include "game/wardrobe/Scrolling.h"

namespace {

using bench::Controller;
using bench::kFrame;
using bench::StartWardrobe;

using engine::Color;

// The shoe list, 26 entries with 16 badges, rebuilt while it stays open.
void BM_RebuildShoeList(benchmark::State& state) {
    // Setup stays ahead of the loop, since the benchmark library times only the loop's passes.
    auto e = StartWardrobe();
    game::Scrolling& s = Controller();
    s.gesture.colliderName = "Button_Shoes";
    for (auto _ : state) {
        // Set again in each pass, so that a change made to it during one rebuild cannot alter the
        // next.
        s.gesture.previousClicked = "Button_Dress";
        s.lists.ucitajShoes();
        e->Step(kFrame);
    }
    // Read after the last frame has been stepped, outside the timing.
    state.counters["entries"] = s.lists.hairScrollerHolder->transform().childCount();
}
BENCHMARK(BM_RebuildShoeList)->Unit(benchmark::kMicrosecond);

// The largest dress panel: cube 0, 51 thumbnails, 17 cubes and the spacer, then the
// texture selector whose previews come with the next frame.
void BM_RebuildLargestPanel(benchmark::State& state) {
    auto e = StartWardrobe();
    game::Scrolling& s = Controller();
    const std::string dress = "haljina13_fin_sk";
    // The result of Find is used at once, so the doll must have a child of this name. The same
    // name is then the clicked item, the list's category and the key given to the texture loader.
    s.outfit.curDress = engine::RefTo(s.outfit.doll->transform().Find(dress)->gameObject());
    s.gesture.clickedItem = s.lists.category = dress;
    s.panels.colorPickerBound->gameObject().SetActive(true);
    // These 39 indexes, the 5 tints and the 7 in locked make the 51 thumbnails. The tables are
    // built once, outside the loop, so their allocation is not measured.
    const std::vector<std::string> shared = {
        "01",   "02",   "03",   "04",   "05",   "10",   "01-1", "01-2", "02-1", "02-2",
        "03-1", "03-2", "03-3", "05-1", "05-2", "05-3", "06",   "08",   "29",   "09",
        "11",   "12",   "14",   "15",   "25",   "31",   "32",   "33",   "34",   "34-1",
        "35",   "36",   "37",   "38",   "39",   "41",   "43",   "43-1", "44"};
    // Channels are bytes scaled to 0..1, so 21 becomes about 0.08. All five tints are applied to
    // the one texture "44", which the shared list has already loaded in white.
    const Color tints[] = {{21 / 255.0f, 160 / 255.0f, 108 / 255.0f, 1},
                           {91 / 255.0f, 169 / 255.0f, 234 / 255.0f, 1},
                           {186 / 255.0f, 104 / 255.0f, 234 / 255.0f, 1},
                           {228 / 255.0f, 145 / 255.0f, 0, 1},
                           {229 / 255.0f, 16 / 255.0f, 0, 1}};
    const char* locked[] = {"45", "46", "47", "50", "51", "52", "53"};
    const Color white = Color::white();
    int entries = 0;
    for (auto _ : state) {
        // Every pass has to clear the holder first, or each rebuild would add to the last one's
        // entries and measure a growing panel.
        s.lists.DeleteChilds2(s.panels.colorHolderDress);
        // Put back to the same start in each pass; the spacer call at the end passes on whatever
        // value it has by then.
        s.lists.pomPos = -6.8f;
        s.lists.LoadColors(1, s.lists.colorClothes, s.panels.colorHolderDress, s.outfit.colorsC[0],
                           0, 0, "unlocked");
        for (const std::string& index : shared)
            s.lists.LoadUniversalTextures(dress, s.lists.textureThumb, s.panels.colorHolderDress,
                                          index, 22, white, "", white);
        for (const Color& tint : tints)
            s.lists.LoadUniversalTextures(dress, s.lists.textureThumb, s.panels.colorHolderDress,
                                          "44", 11, tint, "", white);
        for (const char* index : locked)
            s.lists.LoadUniversalTextures(dress, s.lists.textureThumb, s.panels.colorHolderDress,
                                          index, 11, white, "", white);
        // The first argument runs one ahead of the colour index, as in the call for cube 0: i = 17
        // passes 18 with colorsC[17]. The array must hold at least 18 colours.
        for (int i = 1; i <= 17; ++i)
            s.lists.LoadColors(i + 1, s.lists.colorClothes, s.panels.colorHolderDress,
                               s.outfit.colorsC[i], i, 0, "unlocked");
        s.lists.LoadUniversalTextures("zzzzzz", s.lists.lastChild, s.panels.colorHolderDress, "99",
                                      s.lists.pomPos, white, "", white);
        // Counted before the frame is stepped, and kept outside the loop so the last pass's count
        // can be reported.
        entries = s.panels.colorHolderDress->transform().childCount();
        // Runs after all the entries are in the holder, as it works on the filled panel. The step
        // that follows belongs to the measured time because the previews arrive in it.
        s.lists.TextureSelectorAndThumbs(s.panels.colorHolderDress, s.panels.selectorColorDress,
                                         s.outfit.curDress);
        e->Step(kFrame);
    }
    state.counters["entries"] = entries;
}
BENCHMARK(BM_RebuildLargestPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
