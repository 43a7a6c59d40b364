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
    auto e = StartWardrobe();
    game::Scrolling& s = Controller();
    s.colliderName = "Button_Shoes";
    for (auto _ : state) {
        s.previousClicked = "Button_Dress";
        s.ucitajShoes();
        e->Step(kFrame);
    }
    state.counters["entries"] = s.hairScrollerHolder->transform().childCount();
}
BENCHMARK(BM_RebuildShoeList)->Unit(benchmark::kMicrosecond);

// The largest dress panel: cube 0, 51 thumbnails, 17 cubes and the spacer, then the
// texture selector whose previews come with the next frame.
void BM_RebuildLargestPanel(benchmark::State& state) {
    auto e = StartWardrobe();
    game::Scrolling& s = Controller();
    const std::string dress = "haljina13_fin_sk";
    s.curDress = engine::RefTo(s.doll->transform().Find(dress)->gameObject());
    s.clickedItem = s.category = dress;
    s.colorPickerBound->gameObject().SetActive(true);
    const std::vector<std::string> shared = {
        "01",   "02",   "03",   "04",   "05",   "10",   "01-1", "01-2", "02-1", "02-2",
        "03-1", "03-2", "03-3", "05-1", "05-2", "05-3", "06",   "08",   "29",   "09",
        "11",   "12",   "14",   "15",   "25",   "31",   "32",   "33",   "34",   "34-1",
        "35",   "36",   "37",   "38",   "39",   "41",   "43",   "43-1", "44"};
    const Color tints[] = {{21 / 255.0f, 160 / 255.0f, 108 / 255.0f, 1},
                           {91 / 255.0f, 169 / 255.0f, 234 / 255.0f, 1},
                           {186 / 255.0f, 104 / 255.0f, 234 / 255.0f, 1},
                           {228 / 255.0f, 145 / 255.0f, 0, 1},
                           {229 / 255.0f, 16 / 255.0f, 0, 1}};
    const char* locked[] = {"45", "46", "47", "50", "51", "52", "53"};
    const Color white = Color::white();
    int entries = 0;
    for (auto _ : state) {
        s.DeleteChilds2(s.colorHolderDress);
        s.pomPos = -6.8f;
        s.LoadColors(1, s.colorClothes, s.colorHolderDress, s.colorsC[0], 0, 0, "unlocked");
        for (const std::string& index : shared)
            s.LoadUniversalTextures(dress, s.textureThumb, s.colorHolderDress, index, 22, white, "",
                                    white);
        for (const Color& tint : tints)
            s.LoadUniversalTextures(dress, s.textureThumb, s.colorHolderDress, "44", 11, tint, "",
                                    white);
        for (const char* index : locked)
            s.LoadUniversalTextures(dress, s.textureThumb, s.colorHolderDress, index, 11, white, "",
                                    white);
        for (int i = 1; i <= 17; ++i)
            s.LoadColors(i + 1, s.colorClothes, s.colorHolderDress, s.colorsC[i], i, 0, "unlocked");
        s.LoadUniversalTextures("zzzzzz", s.lastChild, s.colorHolderDress, "99", s.pomPos, white,
                                "", white);
        entries = s.colorHolderDress->transform().childCount();
        s.TextureSelectorAndThumbs(s.colorHolderDress, s.selectorColorDress, s.curDress);
        e->Step(kFrame);
    }
    state.counters["entries"] = entries;
}
BENCHMARK(BM_RebuildLargestPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
