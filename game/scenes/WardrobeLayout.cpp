// Coordinates of the wardrobe scene.
//
// Interface: "Main Camera" sits at (0, 0, -20), looks along +z and is orthographic with half
// height O = 10, so a 9:16 portrait screen (aspect A = 0.5625) shows x -5.625..5.625 and
// y -10..10 (other shapes: ScreenFit.h). The start-up layout assumes that camera at x = y = 0.
// Depth bands, nearer the
// camera first: house advert -5, notice -4.25, rate dialog -4, quit dialog -3.5 (its root
// stands at 0, its panel, texts and buttons in front), daily reward -2.5, coin shop -2, all of
// them in front of the tab highlight at 0; the buy dialog about 3 in front of the entry it
// opens on, the bottom bar 3.5 with its buttons at 3, list and panel entries 4..5 with the
// markers that hang on them just behind, side buttons 7, side bar 8, the markers a tap places at
// the parking depth 20 (behind every entry, larger than it, so a frame shows around it), panel
// backgrounds 25 behind those, and the "SpaceForUnzoom" catch-all at 50. The lists' camera draws
// into the interface camera's depths, so the bands hold across both. Places and scales are what the
// layout computes for that screen, so the scene looks right before it runs: bottom bar the lowest
// fifth, side bar the right 17.5 % from y -6.6 to 8.4, item list left of it at x 2.28 (entries 1.43
// tall, 2.54 apart from y 7.7 down), colour panel at x 0.11 (cubes 2.55 apart from y 7.7 down),
// templates off screen at x -7 and -30. The background and pose stage moves the camera by 15 along
// x, where the background list, icons and watermark wait.
//
// Doll view: the doll holder stands at (-54, 3, 30), the doll 15 tall (y -4.5..10.5) facing -z,
// its right side towards -x. The doll-view camera starts at the whole-body framing
// (-54, 3.5, 9.6), pitched 6 degrees down with a 60-degree field of view; the framings of the
// camera-position table (x -50..-54, y -3..10, z 9.6..22) look at the head (y 9), the top,
// the dress, the trousers and the shoes (y -4) from there, and those beside an open panel keep
// the doll left of the panel. The background quad hangs behind the doll at z 39.8, filling
// the whole-body view; in the pose stage it moves to x 60.5, where the orthographic `bgCamera`
// films it.
#include <string>
#include <string_view>

#include "engine/geometry/MeshShapes.h"
#include "game/data/Catalog.h"
#include "game/scenes/ListAtlas.h"
#include "game/scenes/ScreenFit.h"
#include "game/scenes/WardrobeTables.h"

namespace game::scenes {

namespace {

constexpr float kListStep = 1.78f;
constexpr float kStripStep = 1.5f;
constexpr float kFirstEntry = 1.2f;

// Bars and panels as the layout sizes them for the 9:16 screen.
constexpr Vector3 kSideBarScale{-1.96875f, 15, 1};
constexpr Vector3 kIconScale{-1.5f, -1.5f, 1.5f};
constexpr Vector3 kHolderScale{1.425f, 1.425f, 1.425f};
constexpr Vector3 kButtonScale{2, 2, 1};
constexpr Vector3 kPhotoButtonScale{1.6f, 1.6f, 1};
// Half the outer buttons' distance from the middle: 0.45 of the bar less half a button.
constexpr float kPhotoButtonX = (0.45f * kInterfaceWidth - kButtonScale.x / 2) / 2;
constexpr Vector3 kParked{0, 100, 20};
constexpr float kListX = 2.278125f;
constexpr float kPanelX = 0.1125f;
constexpr float kSideButtonX = 4.408594f;
constexpr float kBarButtonY = -8.2f;
constexpr float kBarZ = 3.5f, kBarButtonZ = 3;
// World line heights of texts: a font pixel is 2 or 3 screen pixels at 540 x 960.
constexpr Vector3 kDialogText{0.5f, 0.5f, 1};
constexpr Vector3 kCoinText{2 / 3.0f, 2 / 3.0f, 1};
// Panel backgrounds sit this far behind their frame (z 9), past the markers' depth 20.
constexpr float kBehindMarkers = 16;
constexpr Box kTap{};
constexpr Box kTapOff{{1, 1, 1}, {}, false};

// Quads seen mirrored (scale -x) or half turned (scale -x, -y) lay their picture on so.
engine::MeshPtr Mirrored() {
    return engine::QuadCell(1, 0, 0, 1);
}
engine::MeshPtr HalfTurned() {
    return engine::QuadCell(1, 1, 0, 0);
}

// The background's picture reaches past its quad by half its size on every side, so every
// framing of the doll, on any screen shape, shows it to the screen's edges.
engine::MeshPtr BackgroundQuad() {
    return engine::StretchedQuad(0.5f);
}

std::string Art(const char* name) {
    return std::string("Interface/") + name;
}

ObjectRow Group(std::string name, std::string parent, Vector3 position) {
    return {.name = std::move(name), .parent = std::move(parent), .position = position};
}

ObjectRow Quad(std::string name, std::string parent, Vector3 position, Vector3 scale,
               std::string material) {
    return {.name = std::move(name),
            .parent = std::move(parent),
            .position = position,
            .scale = scale,
            .shape = Shape::Quad,
            .materials = {std::move(material)}};
}

// A quad that the interface camera's ray can hit.
ObjectRow Button(std::string name, std::string parent, Vector3 position, Vector3 scale,
                 std::string material, bool shown = true) {
    ObjectRow r = Quad(std::move(name), std::move(parent), position, scale, std::move(material));
    r.rendererEnabled = shown;
    r.collider = shown ? kTap : kTapOff;
    return r;
}

// A text mesh, dark unless told: the panels and cards it stands on are bright.
ObjectRow Text(std::string name, std::string parent, Vector3 position, std::string text,
               Vector3 scale = {1, 1, 1}, engine::Color color = kInk) {
    return {.name = std::move(name),
            .parent = std::move(parent),
            .position = position,
            .scale = scale,
            .label = Label::TextMesh,
            .text = std::move(text),
            .textColor = color};
}

ObjectRow UiText(std::string name, std::string parent, Vector3 position, TextBox box,
                 std::string text = {}) {
    return {.name = std::move(name),
            .parent = std::move(parent),
            .position = position,
            .label = Label::UiText,
            .text = std::move(text),
            .textBox = box};
}

// A list entry as the loaders make them: mirrored under its holder, one step below the last,
// showing its cell of the material's atlas.
ObjectRow Entry(std::string name, std::string holder, int position, float step,
                std::string material, engine::MeshPtr mesh) {
    ObjectRow r{.name = std::move(name),
                .parent = std::move(holder),
                .position = {0, kFirstEntry - step * static_cast<float>(position), 0},
                .scale = {-1, 1, -1},
                .shape = Shape::Quad,
                .mesh = std::move(mesh),
                .collider = kTap,
                .layer = kListLayer};
    if (!material.empty())
        r.materials.push_back(std::move(material));
    return r;
}

ObjectRow Marker(std::string name) {
    ObjectRow r = Quad(std::move(name), "", kParked, {1, 1, 1}, Art("Selector"));
    r.layer = kListLayer;
    return r;
}

// The first entries of a catalog list, standing in its holder before any list is built.
void FirstEntries(std::vector<ObjectRow>& rows, const std::string& holder,
                  std::span<const CatalogEntry> list, int count) {
    for (int i = 0; i < count; ++i)
        rows.push_back(Entry(list[i].name(), holder, i, kListStep, std::string(list[i].materialSet),
                             CellQuad(list[i].templateIndex)));
}

void AddCameras(std::vector<ObjectRow>& rows) {
    rows.push_back(Group("Main Camera", "", {0, 0, -20}));
    rows.push_back(Group("click", "Main Camera", {}));
    rows.push_back(Group("shutter", "Main Camera", {}));
    // Films the lists' area and moves with the interface camera.
    const float listViewMiddle = (kListViewBottom + kListViewTop - 1) * 10;
    rows.push_back(Group("ListCamera", "Main Camera", {0, listViewMiddle, 0}));
    rows.push_back({.name = "GirlCamera", .position = {-54, 3.5f, 9.6f}, .euler = {6, 0, 0}});
    rows.push_back(Group("BgCamera", "", {58, 3.5f, 9.6f}));
    rows.push_back(Group("Input", "", {}));
    rows.push_back(Group("EventSystem", "", {}));
    // The social-network manager, kept across scene loads (the bridge comes with the first
    // scene).
    rows.push_back(Group("FacebookManager", "", {}));
    rows.push_back({.name = "SpaceForUnzoom",
                    .position = {0, 0, 50},
                    .collider = Box{{kWidestView, kTallestView, 0.1f}}});
    rows.push_back({.name = "background",
                    .position = {-51.5f, 1, 39.8f},
                    .scale = {-30, -35, 3},
                    .euler = {6, 0, 0},
                    .shape = Shape::Quad,
                    .mesh = BackgroundQuad(),
                    .materials = {Art("Background")}});
    rows.push_back(Group("bottomHolder", "", {0, -8, 8}));
}

void AddBars(std::vector<ObjectRow>& rows) {
    // The bar and its buttons stand in front of the list entries, which scroll on under the
    // bar where the lists' camera no longer draws them: a tap there finds the bar or a button,
    // never a hidden entry.
    rows.push_back(Quad("bottomMenu", "", {0, -8, kBarZ}, {-11.25f, -4, 1}, Art("BottomMenu")));
    rows.back().collider = kTap;
    // The buy dialog, parked out of sight under the bottom bar.
    rows.push_back(Group("zzParent", "bottomMenu", {0, -30, 0}));
    rows.push_back(Button("zzBuyItem", "zzParent", {0, 0, 0}, {1, 1, 1}, Art("BuyItem")));
    // Every entry it opens on turns it half round about y: its tag is laid on mirrored.
    rows.back().mesh = Mirrored();
    rows.push_back(Quad("sideMenu", "", {4.640625f, 0.9f, 8}, kSideBarScale, Art("SideMenu")));

    // Bottom-bar groups; their parent moves with the camera between stages.
    rows.push_back(Group("BottomButtons", "", {}));
    rows.push_back(Group("button_Back_1", "BottomButtons", {-4.0625f, kBarButtonY, kBarButtonZ}));
    rows.back().active = false;  // shown from the background stage on
    rows.push_back(Button("Button_Back", "button_Back_1", {}, kButtonScale, Art("ButtonBack")));
    rows.push_back(
        Group("button_MoreGames_2", "BottomButtons", {-4.0625f, kBarButtonY, kBarButtonZ}));
    rows.push_back(Button("Button__MoreGames", "button_MoreGames_2", {}, kButtonScale,
                          Art("ButtonMoreGames")));
    rows.push_back(Button("MoreGamesLabel", "button_MoreGames_2", {0, 1.2f, 0}, {2, 0.5f, 1},
                          Art("MoreGamesLabel")));
    rows.back().collider = kTapOff;
    // The photo's share and download buttons stand halfway between the middle button and the
    // outer ones, as the layout places those on the 9:16 screen (wider shapes leave more room),
    // and smaller, so all five keep apart.
    rows.push_back(Button("Button_Share", "button_MoreGames_2", {-kPhotoButtonX, 0, 0},
                          kPhotoButtonScale, Art("ButtonShare"), false));
    // The layout brings it 5 nearer the bar.
    rows.push_back(Group("button_Store_3", "BottomButtons", {0, -3.4f, kBarButtonZ - 5.5f}));
    rows.push_back(Button("Button_Store", "button_Store_3", {}, kButtonScale, Art("ButtonStore")));
    rows.push_back(Group("button_Next_4", "BottomButtons", {4.0625f, kBarButtonY, kBarButtonZ}));
    rows.push_back(Button("Button__Next", "button_Next_4", {}, kButtonScale, Art("ButtonNext")));
    // The Next and camera buttons wear their ring on their own faces, so this frame shows
    // nothing and nothing is left ringed once the photo is taken.
    rows.push_back(
        Button("NextFrame", "button_Next_4", {0, 0, 0.1f}, {2.3f, 2.3f, 1}, Art("NextFrame")));
    rows.back().collider = kTapOff;
    rows.push_back(
        Button("Button_Camera_On", "button_Next_4", {}, kButtonScale, Art("ButtonCamera"), false));
    rows.push_back(Button("Button_Download", "button_Next_4", {-kPhotoButtonX, 0, 0},
                          kPhotoButtonScale, Art("ButtonDownload"), false));

    // The coin counter rides above the more-games button, later the Back button: world
    // (-4.8, -5.2, 6), scale 1, its plate ending left of the colour panel.
    rows.push_back({.name = "moneyPlaceHolder",
                    .parent = "Button__MoreGames",
                    .position = {-0.36875f, 1.5f, -1},
                    .scale = {0.5f, 0.5f, 1}});
    rows.push_back(Button("MoneyPlace", "moneyPlaceHolder", {}, {1.2f, 1.2f, 1}, Art("Coin")));
    // The balance grows to the right of the coin, on a plate of the bar's look that keeps it
    // legible over any background; six digits fit at full size, longer balances are drawn
    // smaller to stay on the plate. The spent amount flies off above it.
    constexpr float kPlateLeft = 0.65f, kPlateRight = 3.85f, kBalanceLeft = 0.8f;
    rows.push_back(Quad("CoinsPlate", "moneyPlaceHolder",
                        {(kPlateLeft + kPlateRight) / 2, 0, 0.05f},
                        {kPlateRight - kPlateLeft, 0.95f, 1}, Art("BottomMenu")));
    rows.push_back(Text("CoinsText", "moneyPlaceHolder", {kBalanceLeft, 0, 0}, "500", kCoinText));
    rows.back().anchor = engine::TextMesh::Anchor::MiddleLeft;
    rows.back().maxWidth = (kPlateRight - kBalanceLeft - 0.1f) / kCoinText.x;
    // No size until its clip plays after a purchase.
    rows.push_back(Text("Money-200", "moneyPlaceHolder", {0.8f, 0.8f, 0}, "-30", {0, 0, 0},
                        engine::Color::white()));
    rows.back().anchor = engine::TextMesh::Anchor::MiddleLeft;
    // The effect shines round the coin, clear of the balance.
    rows.push_back(Quad("CoinGainEffectsHolderNew", "moneyPlaceHolder", {0, 0, -0.1f},
                        {1.6f, 1.6f, 1}, Art("CoinGain")));
}

void AddCategoryButtons(std::vector<ObjectRow>& rows) {
    struct CategoryButton {
        const char* group;
        const char* tap;
        float y;
    };
    const CategoryButton buttons[] = {
        {"button_HairAndMakeup", "Button_HairAndMakeup", 6.9f},
        {"button_Top", "Button_Top", 4.8875f},
        {"button_Pants", "Button_Pants", 2.875f},
        {"button_Dress", "Button_Dress", 0.8625f},
        {"button_Shoes", "Button_Shoes", -1.15f},
        {"button_Accessories", "Button_Accessories", -3.1625f},
        {"button_Skin", "Button_Skin", -5.175f},
    };
    rows.push_back(Group("SideButtons", "", {}));
    for (const CategoryButton& b : buttons) {
        rows.push_back(Group(b.group, "SideButtons", {kSideButtonX, b.y, 7}));
        rows.push_back(Button(b.tap, b.group, {}, kIconScale, Art(b.tap)));
        // The layout scales the icons by -x and -y, a half turn: their picture is laid on
        // half turned to stand upright.
        rows.back().mesh = HalfTurned();
    }
    rows.push_back(Group("AccessoriesSparkle", "button_Accessories", {0, 0, -0.2f}));
    rows.push_back(Quad("Particles", "AccessoriesSparkle", {}, {1.8f, 1.8f, 1}, Art("Sparkle")));
    // Tab highlight: a ring drawn in front of the chosen button.
    rows.push_back(Quad("selector", "", kParked, {-2.85f, -2.85f, 2.85f}, Art("SelectorTab")));
}

void AddPanels(std::vector<ObjectRow>& rows) {
    // Item-list panel: drag areas for the lists (the accessory one over the strip), then the
    // panel background as child 6.
    rows.push_back(Group("InventoryHolder", "", {kListX, 0.9f, 9}));
    rows.push_back(Group("inventoryBound", "InventoryHolder", {}));
    const Box dragArea{{1.96875f, 15, 0.1f}};
    for (const char* area : {"_HairAndMakeup_Holder", "_Top_Holder", "_Pants_Holder",
                             "_Dress_Holder", "_Shoes_Holder"})
        rows.push_back({.name = area,
                        .parent = "inventoryBound",
                        .position = {0, 0, -0.5f},
                        .collider = dragArea});
    rows.push_back({.name = "_Accessories_Holder",
                    .parent = "inventoryBound",
                    .position = {kPanelX - kListX, 0, -0.5f},
                    .collider = dragArea});
    rows.push_back(Quad("InventoryPanel", "inventoryBound", {0, 0, kBehindMarkers}, kSideBarScale,
                        Art("InventoryPanel")));

    // Colour-panel frame: background as child 0, then the panels, resting at y 9.3.
    rows.push_back(Group("colorPickerBound", "", {kPanelX, 0.9f, 9}));
    rows.push_back(Quad("ColorPickerPanel", "colorPickerBound", {0, 0, kBehindMarkers},
                        kSideBarScale, Art("ColorPickerPanel")));
    for (const char* panel : {"ColorHair_Holder", "ColorTop_Holder", "ColorDress_Holder",
                              "ColorPants_Holder", "ColorShoes_Holder", "ColorAcc_Holder"})
        rows.push_back(Group(panel, "colorPickerBound", {0, 8.4f, -5}));
}

void AddLists(std::vector<ObjectRow>& rows) {
    auto holder = [&](const char* name, float x) {
        rows.push_back({.name = name, .position = {x, 6, 5}, .scale = kHolderScale});
    };
    holder("hairScrollerHolder", kListX);
    FirstEntries(rows, "hairScrollerHolder", HairList(), 5);
    holder("shoesScrollerHolder", kListX);
    FirstEntries(rows, "shoesScrollerHolder", ShoesList(), 5);
    holder("topScrollerHolder", kListX);
    FirstEntries(rows, "topScrollerHolder", TopList(), 1);
    holder("pantsScrollerHolder", kListX);
    FirstEntries(rows, "pantsScrollerHolder", PantsList(), 1);
    holder("dressScrollerHolder", kListX);
    FirstEntries(rows, "dressScrollerHolder", DressList(), 1);

    // The strip's none tiles, one a marker: bag, necklace, bracelets, glasses.
    holder("accScrollerHolder", kListX);
    const char* noneTiles[] = {"_notasna", "_noogrlica", "_nonarukvica", "_nonaocare"};
    for (int i = 0; i < 4; ++i)
        rows.push_back(Entry(noneTiles[i], "accScrollerHolder", i, kStripStep,
                             "MaterialSetAccessoriesItems", CellQuad(0)));

    // Make-up tiles are named like the decal they put on the head; no loader builds them. The
    // panel waits hidden for the eye choice.
    holder("makeupHolder", kPanelX);
    rows.back().active = false;
    for (int i = 0; i < 8; ++i) {
        std::string tile = "sminka0" + std::to_string(i + 1);
        rows.push_back(Entry(tile, "makeupHolder", i, kListStep, "Makeup/" + tile, Mirrored()));
    }
    rows.push_back({.name = "selectorSminka",
                    .parent = "sminka01",
                    .position = {0, 0, -1},
                    .scale = {1.5f, 1.5f, 1.5f},
                    .shape = Shape::Quad,
                    .materials = {Art("Selector")},
                    .layer = kListLayer});

    // Rebuilt at start-up with the same names.
    holder("bgScrollerHolder", 19.640625f);
    const char* backgrounds[] = {"_Camera", "_CameraReverse", "Bg01",      "Bg1-1", "Bg2-1",
                                 "Bg3-1",   "Bg06",           "BgBeach04", "Bg03_"};
    for (int i = 0; i < 9; ++i)
        rows.push_back(Entry(backgrounds[i], "bgScrollerHolder", i, kStripStep,
                             "tekstureInterfejsPozadine", CellQuad(i)));
    rows.push_back(Entry("zzzzzz", "bgScrollerHolder", 9, kStripStep, "", nullptr));
    rows.back().collider.reset();
}

void AddTemplates(std::vector<ObjectRow>& rows) {
    const size_t first = rows.size();
    // List, strip and background-entry templates: no children, so a lock badge comes first.
    rows.push_back({.name = "kategorije",
                    .position = {-7.003125f, 8, 5},
                    .scale = {-1.425f, 1.425f, -1.425f}});
    // Child N shows cell N of whatever atlas a list puts on its clone.
    for (int i = 0; i < kAtlasCells; ++i) {
        rows.push_back(Button("Kategorija" + std::to_string(i), "kategorije",
                              {0, -1.3f * static_cast<float>(i), 0}, {1, 1, 1}, Art("Kategorija")));
        rows.back().mesh = CellQuad(i);
    }

    const Vector3 clothes{-1.816875f, -1.816875f, 1.816875f};
    rows.push_back(Group("Templates", "", {-30, 0, 10}));
    rows.push_back(Button("colorCube", "Templates", {0, 0, 0}, {-2.1375f, -2.1375f, 2.1375f},
                          Art("ColorCube")));
    // Material 0 shows the colour or the picture in the middle of the face, material 1 (the
    // preview beside a two-material garment) on the frame around it: a cube for the colour
    // cubes and garment thumbnails, a flat tile for the others.
    constexpr float kMiddle = 0.76f;
    rows.push_back(Button("colorClothes", "Templates", {0, -3, 0}, clothes, Art("ColorClothes")));
    rows.back().materials.push_back(Art("ThumbPreview"));
    rows.back().mesh = engine::FramedTile(kMiddle, 1);
    rows.push_back(Button("textureThumb", "Templates", {0, -6, 0},
                          {-1.816875f, 1.816875f, -1.816875f}, Art("TextureThumb")));
    rows.back().materials.push_back(Art("ThumbPreview"));
    rows.back().mesh = engine::FramedTile(kMiddle);
    // Spacers take no taps.
    rows.push_back(Quad("lastChild", "Templates", {0, -9, 0}, clothes, Art("Spacer")));
    rows.back().materials.push_back(Art("ThumbPreview"));
    rows.back().mesh = engine::FramedTile(kMiddle);
    // Badges take no taps either, so a ray finds the entry under them.
    rows.push_back(Quad("LockedItem", "Templates", {0, -12, 0}, {1, 1, 1}, Art("Lock")));
    // Their clones are list and panel entries and their badges.
    for (size_t i = first; i < rows.size(); ++i)
        rows[i].layer = kListLayer;
    rows.push_back(
        Quad("TeksturaPosleLike", "Templates", {0, -15, 0}, {1, 1, 1}, Art("TeksturaPosleLike")));

    // Inactive holder of templates cloned whole; a clone is a root, so it shows.
    rows.push_back({.name = "Prefabs", .active = false});
    rows.push_back(Group("PostHolder", "Prefabs", {15, 0, -3}));
    // The post text wraps where a line's half width passes 5, so its field is a little wider
    // than 10; the lines run down from the field's top and end above the field's hint, drawn
    // as large as lets them fit (a word too wide for the field is cut off at its edges).
    constexpr Vector3 field{10.2f, 5.5f, 1};
    constexpr float kFieldY = 1, kTextTop = 3.4f, kHintHeight = 0.95f;
    rows.push_back(Button("PostTextBg", "PostHolder", {0, kFieldY, 0}, field, Art("PostTextBg")));
    // The frame reaches above the field for the title.
    rows.push_back(
        Quad("PostFrame", "PostHolder", {0, 0.5f, 0.2f}, {10.6f, 10, 1}, Art("PostFrame")));
    rows.push_back(
        Button("PostButton", "PostHolder", {2.5f, -3.3f, -0.1f}, {3, 1.2f, 1}, Art("PostButton")));
    rows.push_back(
        Quad("PostText", "PostHolder", {0, kTextTop, -0.1f}, kDialogText, Art("PostText")));
    rows.back().label = Label::TextMesh;
    rows.back().anchor = engine::TextMesh::Anchor::UpperCenter;
    rows.back().textColor = kInk;
    rows.back().maxHeight = (kTextTop - (kFieldY - field.y / 2) - kHintHeight) / kDialogText.y;
    rows.back().clipWidth = field.x / kDialogText.x;
    rows.push_back(Button("EditTextButton", "PostHolder", {-2.5f, -3.3f, -0.1f}, {3, 1.2f, 1},
                          Art("EditTextButton")));
    rows.push_back(
        Text("PostTitle", "PostHolder", {0, 4.6f, -0.1f}, "Share your photo", kDialogText));
}

void AddMarkers(std::vector<ObjectRow>& rows) {
    for (const char* m :
         {"selectorHair", "selectorTop", "selectorDress", "selectorPants", "selectorShoes",
          "selectorOko", "selectorCarapa", "selectorAcc", "selectorNaocare", "selectorNarukvica",
          "selectorOgrlica", "selectorTasna", "selectorColorHair", "selectorColorTop",
          "selectorColorDress", "selectorColorPants", "selectorColorShoes", "selectorBg"})
        rows.push_back(Marker(m));
}

void AddPoseStage(std::vector<ObjectRow>& rows) {
    rows.push_back(Group("IconHolder", "", {10.125f, 4.8f, 6}));
    // How to pose the doll, on a card at the screen's left edge; the layout hangs it by its
    // size, which it scales by -x and -y.
    rows.push_back(Quad("Icons", "IconHolder", {}, {-3.6f, -1.4f, 1}, Art("Icons")));
    rows.back().mesh = HalfTurned();
    rows.push_back(
        Quad("Watermark", "", {18.402778f, 9.333333f, 6}, {-4, -2, 1}, Art("Watermark")));
    rows.back().mesh = HalfTurned();
}

// A text on a quad whose world size is `quad`, at a world offset from its middle, `line` world
// units a line: the quad's scale is taken out, so the text keeps its shape.
ObjectRow Caption(std::string name, std::string parent, Vector3 quad, Vector3 at, std::string text,
                  float line, engine::Color color = kInk) {
    return Text(std::move(name), std::move(parent), {at.x / quad.x, at.y / quad.y, at.z},
                std::move(text), {line / quad.x, line / quad.y, 1}, color);
}

// A picture of `size` world units on a quad whose world size is `quad`, likewise.
ObjectRow Picture(std::string name, std::string parent, Vector3 quad, Vector3 at, float size,
                  std::string material) {
    return Quad(std::move(name), std::move(parent), {at.x / quad.x, at.y / quad.y, at.z},
                {size / quad.x, size / quad.y, 1}, std::move(material));
}

void AddDialogs(std::vector<ObjectRow>& rows) {
    // The notice waits at x 15 for the photo stage; a failed check brings it to the camera.
    // The layout scales it by -x, so its picture is laid on mirrored.
    const Vector3 notice{-2.8125f, 1.2f, 1};
    rows.push_back({.name = "NoInternetConnection",
                    .position = {0, -1, -4.25f},
                    .scale = notice,
                    .collider = Box{{3, 2, 0.1f}}});
    rows.push_back(
        Quad("NoInternetPanel", "NoInternetConnection", {}, {3, 2, 1}, Art("NoInternet")));
    rows.back().mesh = Mirrored();
    rows.push_back(Caption("NoInternetText", "NoInternetConnection", notice, {0.7f, 0.2f, -0.1f},
                           "No internet\nconnection", kDialogText.y));

    // A question and two buttons whose faces answer it. The quit dialog's root is placed at
    // depth 0 when shown, so its content stands in front of that.
    struct Dialog {
        const char* root;
        Vector3 position;
        float front;
        const char* panel;
        const char* question;
        const char* yes;
        const char* no;
    };
    const Dialog dialogs[] = {
        {"RateHolder",
         {0, 0, -4},
         0,
         "RatePanel",
         "Enjoying the game?\nRate it!",
         "Button_Rate",
         "Button_Norate"},
        {"QuitGameScreen",
         {0, 25, 0},
         -3.5f,
         "QuitPanel",
         "Leave the wardrobe?",
         "Button_Quit",
         "Button_Noquit"},
    };
    for (const Dialog& d : dialogs) {
        rows.push_back(Group(d.root, "", d.position));
        rows.push_back(Quad(d.panel, d.root, {0, 0, d.front + 0.1f}, {8, 5, 1}, Art(d.panel)));
        rows.push_back(Text(std::string(d.root) + "Text", d.root, {0, 1, d.front - 0.1f},
                            d.question, kDialogText));
        rows.push_back(Button(d.yes, d.root, {-2, -1, d.front - 0.1f}, {3, 1.2f, 1}, Art(d.yes)));
        rows.push_back(Button(d.no, d.root, {2, -1, d.front - 0.1f}, {3, 1.2f, 1}, Art(d.no)));
    }
}

void AddCoinShop(std::vector<ObjectRow>& rows) {
    // The shop rests above the view (local y kShopAbove) and slides down to 0; sizes are in shop
    // units of 9 x 14. Its picture carries its title and the page-like offer, which its other look
    // (after a like) shows taken.
    const Vector3 shop{9, 14, 1};
    rows.push_back(Group("CoinShop", "", {0, 0, -2}));
    rows.push_back(Button("BuyCoinsScreen", "CoinShop", {0, kShopAbove, 0}, shop, Art("CoinShop")));
    rows.back().collider = kTapOff;
    struct Offer {
        const char* name;
        float x, y, w, h;
    };
    const Offer offers[] = {
        {"BuyPaket1", -0.25f, 0.3f, 0.42f, 0.1f},
        {"BuyPaket2", 0.25f, 0.3f, 0.42f, 0.1f},
        {"BuyPaket3", -0.25f, 0.16f, 0.42f, 0.1f},
        {"BuyPaket4", 0.25f, 0.16f, 0.42f, 0.1f},
        {"BuyPaket_AdColony", 0, 0.01f, 0.9f, 0.1f},
        {"BuyPaket_FacebookLike", 0, -0.13f, 0.9f, 0.1f},
        {"RemoveAds", -0.25f, -0.32f, 0.42f, 0.08f},
        {"Restore", 0.25f, -0.32f, 0.42f, 0.08f},
    };
    for (const Offer& o : offers) {
        rows.push_back(
            Button(o.name, "BuyCoinsScreen", {o.x, o.y, -0.05f}, {o.w, o.h, 1}, Art(o.name)));
        // The like offer is drawn on the shop's own picture.
        if (std::string_view(o.name) == "BuyPaket_FacebookLike") {
            rows.back().shape = Shape::None;
            rows.back().materials.clear();
        }
    }
    // A pack shows its coins beside the heap on its face, its price under them: both labels,
    // at the dialogs' text size, drawn smaller where a store's price is long.
    const char* coins[] = {"300", "700", "1500", "3200"};
    for (int pack = 1; pack <= 4; ++pack) {
        std::string name = "BuyPaket" + std::to_string(pack);
        const Vector3 face{shop.x * 0.42f, shop.y * 0.1f, 1};
        constexpr float kTextX = 0.7f, kTextWidth = 2.2f;
        rows.push_back(
            Caption(name + "Price", name, face, {kTextX, -0.3f, -0.1f}, "Buy", kDialogText.y));
        rows.back().maxWidth = kTextWidth / kDialogText.y;
        rows.push_back(Caption(name + "PriceShadow", name, face, {kTextX + 0.05f, -0.35f, -0.05f},
                               "Buy", kDialogText.y, engine::Color::white()));
        rows.back().maxWidth = kTextWidth / kDialogText.y;
        rows.push_back(
            Caption(name + "Coins", name, face, {kTextX, 0.32f, -0.1f}, coins[pack - 1], 0.55f));
    }
}

void AddDailyReward(std::vector<ObjectRow>& rows) {
    rows.push_back({.name = "DailyRewardsHolder",
                    .position = {0, 2, -2.5f},
                    .collider = Box{{kWidestView, kTallestView + 4, 0.1f}}});
    rows.push_back(Group("DailyRewardsScreen", "DailyRewardsHolder", {}));
    rows.push_back(
        Quad("DailyPanel", "DailyRewardsScreen", {0, 0, 0.2f}, {10, 9, 1}, Art("DailyPanel")));
    const Vector3 card{1.7f, 2.4f, 1};
    auto dayX = [](int day) { return 1.9f * static_cast<float>(day - 3); };
    const char* coins[] = {"30", "50", "70", "100", "150"};
    const engine::Color greyed{0.36f, 0.34f, 0.44f, 1};
    // A card names its day over a coin and the day's coins; the coins are child 0.
    auto labels = [&](const std::string& card_, int day, engine::Color ink) {
        rows.push_back(Caption(card_ + "Name", card_, card, {0, 0.82f, -0.1f},
                               "Day " + std::to_string(day), 0.4f, ink));
        rows.push_back(Picture(card_ + "Coin", card_, card, {0, 0.08f, -0.1f}, 0.8f, Art("Coin")));
    };
    // Children 1-4 cover the days not reached yet, 5-9 are the cards of days 1-5; the cards of
    // days 2-5 wait hidden until the streak reaches them.
    for (int day = 2; day <= 5; ++day) {
        const std::string name = "DayLocked" + std::to_string(day);
        rows.push_back(
            Quad(name, "DailyRewardsScreen", {dayX(day), 0.5f, 0}, card, Art("DayLocked")));
        rows.push_back(Caption(name + "Coins", name, card, {0, -0.72f, -0.1f}, coins[day - 1],
                               kDialogText.y, greyed));
        labels(name, day, greyed);
    }
    for (int day = 1; day <= 5; ++day) {
        std::string name = "Day" + std::to_string(day);
        rows.push_back(
            Quad(name, "DailyRewardsScreen", {dayX(day), 0.5f, -0.05f}, card, Art("DayCard")));
        rows.back().active = day == 1;
        rows.push_back(
            Caption(name + "Coins", name, card, {0, -0.72f, -0.1f}, coins[day - 1], kDialogText.y));
        labels(name, day, kInk);
    }
    rows.push_back(
        Button("DayOK", "DailyRewardsScreen", {0, -2.8f, -0.1f}, {3, 1.2f, 1}, Art("DayOK")));
    rows.push_back(Text("DailyTitle", "DailyRewardsScreen", {0, 3.35f, -0.1f}, "Daily reward",
                        {0.7f, 0.7f, 1}));
    rows.push_back(Text("DailyNote", "DailyRewardsScreen", {0, 2.45f, -0.1f},
                        "Come back each day for more coins", {0.35f, 0.35f, 1}));
}

void AddHouseAdvert(std::vector<ObjectRow>& rows) {
    const Vector3 panel{8, 11, 1};
    rows.push_back(Group("ZantoAd", "", {0, 0.3f, -5}));
    rows.push_back(Quad("ZantoAdPanel", "ZantoAd", {}, panel, Art("ZantoAd")));
    rows.push_back({.name = "ZantoAdBox",
                    .parent = "ZantoAdPanel",
                    .position = {0, 0.05f, -0.05f},
                    .scale = {0.9f, 0.8f, 1},
                    .collider = kTap});
    rows.push_back(Button("ZantoAdRemoveAds", "ZantoAdPanel", {0, -0.42f, -0.05f}, {0.5f, 0.08f, 1},
                          Art("ZantoAdRemoveAds")));
    // The dim backdrop around the advert; a tap on it sends the advert away.
    const Vector3 backdrop{(kWidestView + 1) / panel.x, (kTallestView + 1) / panel.y, 1};
    rows.push_back(
        Button("ZantoAdScreen", "ZantoAdPanel", {0, 0, 0.5f}, backdrop, Art("AdBackdrop")));
    rows.push_back(Caption("ZantoAdClose", "ZantoAdScreen",
                           {panel.x * backdrop.x, panel.y * backdrop.y, 1}, {0, -6.1f, -0.05f},
                           "Tap outside to close", 0.4f, engine::Color::white()));
}

void AddCanvas(std::vector<ObjectRow>& rows) {
    // In front of everything the interface camera sees at the dressing stage, in units of a
    // 540 x 960 screen from its centre.
    constexpr float kUnit = 20.0f / 960;
    using engine::ui::TextAnchor;
    const engine::Color ink{0.12f, 0.12f, 0.18f, 1}, link{0.1f, 0.3f, 0.8f, 1};
    rows.push_back({.name = "Canvas", .position = {0, 0, -15}, .scale = {kUnit, kUnit, 1}});
    rows.push_back(UiText("PrivacyButton", "Canvas",
                          {kPrivacyLabelInset.x - 270, 480 - kPrivacyLabelInset.y, 0},
                          {200, 24, 16, TextAnchor::MiddleLeft, ink}, "Privacy Policy"));
    rows.back().collider = Box{{200, 24, 1}};
    // On a plate of the bar's look, so it reads over the sky and the doll's face alike.
    rows.push_back(
        Quad("PrivacyPlate", "PrivacyButton", {-16, 0, 0.5f}, {184, 26, 1}, Art("BottomMenu")));
    rows.push_back(Group("PrivacyPanel", "Canvas", {}));
    // Shown with the panel: its controls over the link and the address, a close control at
    // the sheet's top right, and behind them an area that keeps taps from the wardrobe.
    rows.push_back(Group("Block", "PrivacyPanel", {}));
    rows.push_back({.name = "PrivacyBlocker",
                    .parent = "Block",
                    .position = {0, 0, 2},
                    .collider = Box{{kWidestView / kUnit, kTallestView / kUnit, 1}}});
    rows.push_back(UiText("PrivacyClose", "Block", {190, 400, -1},
                          {100, 28, 16, TextAnchor::MiddleRight, ink}, "Close"));
    rows.back().collider = Box{{100, 28, 1}};
    rows.push_back({.name = "PrivacyLinkButton",
                    .parent = "Block",
                    .position = {0, -310, -1},
                    .collider = Box{{440, 24, 1}}});
    rows.push_back({.name = "PrivacyEmailButton",
                    .parent = "Block",
                    .position = {0, -350, -1},
                    .collider = Box{{440, 24, 1}}});
    rows.push_back(Group("ContentHolder", "PrivacyPanel", {}));
    rows.push_back(UiText("PrivacyTitle", "ContentHolder", {0, 370, 0},
                          {460, 40, 24, TextAnchor::UpperCenter, ink}));
    rows.push_back(UiText("PrivacyText", "ContentHolder", {0, 30, 0},
                          {440, 600, 16, TextAnchor::UpperLeft, ink}));
    rows.push_back(UiText("PrivacyLink", "ContentHolder", {0, -310, 0},
                          {440, 24, 16, TextAnchor::MiddleCenter, link}));
    rows.push_back(UiText("PrivacyEmail", "ContentHolder", {0, -350, 0},
                          {440, 24, 16, TextAnchor::MiddleCenter, link}));
    // The sheet behind the texts.
    rows.push_back(
        Quad("PrivacySheet", "PrivacyPanel", {0, 0, 1}, {500, 840, 1}, Art("PrivacySheet")));
}

}  // namespace

std::vector<ObjectRow> WardrobeInterfaceRows() {
    std::vector<ObjectRow> rows;
    AddCameras(rows);
    AddBars(rows);
    AddCategoryButtons(rows);
    AddPanels(rows);
    AddLists(rows);
    AddTemplates(rows);
    AddMarkers(rows);
    AddPoseStage(rows);
    AddDialogs(rows);
    AddCoinShop(rows);
    AddDailyReward(rows);
    AddHouseAdvert(rows);
    AddCanvas(rows);
    return rows;
}

}  // namespace game::scenes
