/*
 * Builds the wardrobe scene in one pass: object tables are turned into scene objects, and a name
 * index then lets each later step find its targets and attach cameras, light, clips, animators and
 * behaviours. The index is the only state the steps share, and it is local to the build, so
 * components keep engine references instead. Order matters because some steps look up components
 * that earlier ones added. Clips are data rows turned into curves, except the doll's poses, which
 * are computed from where its parts stand. Member-pointer tables tie the controller's fields to
 * scene objects by name.
 */
#include "game/scenes/WardrobeScene.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/components/Animation.h"
#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/components/BoxCollider.h"
#include "engine/components/Camera.h"
#include "engine/components/Light.h"
#include "engine/components/ui/Canvas.h"
#include "engine/components/ui/CanvasGroup.h"
#include "engine/components/ui/EventSystem.h"
#include "engine/core/Engine.h"
#include "game/scenes/BridgeObject.h"
#include "game/scenes/DollLight.h"
#include "game/scenes/ScreenFit.h"
#include "game/scenes/WardrobeNative.h"
#include "game/scenes/WardrobeTables.h"
#include "game/wardrobe/CamGirl.h"
#include "game/wardrobe/ColliderWhileShown.h"
#include "game/wardrobe/Input.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

using engine::AnimationClip;
using engine::Curve;
using scenes::SceneIndex;

namespace {

// Legacy clips: one keyed property of the object itself, or of a child by path.
struct ClipRow {
    // Looked up in the scene index, so the object must come from the row tables.
    const char* object;
    // Identifies the clip within its object: rows that share both names end up as curves of one
    // clip.
    const char* clip;
    // Taken from a clip's first row only; on further rows of the same clip it has no effect.
    AnimationClip::Wrap wrap;
    Curve::Property property;
    // Needs at least one key, in time order, because the last key's time is read as the row's
    // length.
    std::vector<engine::Keyframe> keys;
};

constexpr auto kLoop = AnimationClip::Wrap::Loop;
constexpr auto kOnce = AnimationClip::Wrap::Once;
constexpr auto kPosition = Curve::Property::LocalPosition;
constexpr auto kScale = Curve::Property::LocalScale;

// Camera framings the zoom clips glide between (whole body and the five close-ups).
// The spent amount at the balance's text size.
constexpr Vector3 kSpentSize{2 / 3.0f, 2 / 3.0f, 1};
// Each zoom-in starts from this framing and each zoom-out ends on it, so moving it means no clip
// needs editing and the pairs stay exact mirrors.
constexpr Vector3 kWholeBody{-54, 3.5f, 9.6f};
constexpr Vector3 kHead{-53, 10, 21}, kTop{-53.2f, 6.5f, 21}, kDress{-53, 3, 14},
    kPants{-52, 1, 15}, kShoes{-53, -3, 22};

// Row order matters in two ways: an object's first row names the default clip of a newly added
// Animation, and a clip's first row sets its wrap mode. Looping rows end on the value they start
// with, as Idle does at 0 and 3 s, so the repeat shows no jump.
std::vector<ClipRow> Clips() {
    return {
        // Idling, the doll breathes and shifts its weight on the spot; its rotation stays
        // free for the turning gestures. A bag in hand tips the weight towards it.
        {"Doll",
         "Idle",
         kLoop,
         kPosition,
         {{0, {0, 0, 0}},
          {0.75f, {0.07f, 0.1f, 0}},
          {1.5f, {0, 0.16f, 0}},
          {2.25f, {-0.07f, 0.1f, 0}},
          {3, {0, 0, 0}}}},
        {"Doll",
         "IdleTasna",
         kLoop,
         kPosition,
         {{0, {-0.1f, 0, 0}}, {1.5f, {-0.16f, 0.14f, 0}}, {3, {-0.1f, 0, 0}}}},
        {"GirlCamera", "ZoomInHead", kOnce, kPosition, {{0, kWholeBody}, {0.5f, kHead}}},
        {"GirlCamera", "ZoomInTop", kOnce, kPosition, {{0, kWholeBody}, {0.5f, kTop}}},
        {"GirlCamera", "ZoomInPants", kOnce, kPosition, {{0, kWholeBody}, {0.5f, kPants}}},
        {"GirlCamera", "ZoomInDress", kOnce, kPosition, {{0, kWholeBody}, {0.5f, kDress}}},
        {"GirlCamera", "ZoomInShoes", kOnce, kPosition, {{0, kWholeBody}, {0.5f, kShoes}}},
        {"GirlCamera", "ZoomOutHead", kOnce, kPosition, {{0, kHead}, {0.5f, kWholeBody}}},
        {"GirlCamera", "ZoomOutTop", kOnce, kPosition, {{0, kTop}, {0.5f, kWholeBody}}},
        {"GirlCamera", "ZoomOutPants", kOnce, kPosition, {{0, kPants}, {0.5f, kWholeBody}}},
        {"GirlCamera", "ZoomOutDress", kOnce, kPosition, {{0, kDress}, {0.5f, kWholeBody}}},
        {"GirlCamera", "ZoomOutShoes", kOnce, kPosition, {{0, kShoes}, {0.5f, kWholeBody}}},
        {"inventoryBound",
         "InventoryOpen",
         kOnce,
         kScale,
         {{0, {0.9f, 0.9f, 1}}, {0.25f, {1, 1, 1}}}},
        // Closing plays the opening backwards from 0.25 s.
        {"zzBuyItem",
         "EasyFadeInZoomIn",
         kOnce,
         kScale,
         {{0, {0.2f, 0.2f, 0.2f}}, {0.25f, {1, 1, 1}}}},
        {"Money-200",
         "MoneyFlyOff",
         kOnce,
         kPosition,
         {{0, {0.8f, 0.8f, 0}}, {0.6f, {0.8f, 2.2f, 0}}}},
        // The amount rests at no size; it shows only while it flies off.
        {"Money-200",
         "MoneyFlyOff",
         kOnce,
         kScale,
         {{0, kSpentSize}, {0.45f, kSpentSize}, {0.6f, {0, 0, 0}}}},
        {"BuyCoinsScreen",
         "ScrollDown",
         kOnce,
         kPosition,
         {{0, {0, scenes::kShopAbove, 0}}, {0.5f, {0, 0, 0}}}},
    };
}

// The category icons turn while their list is open.
constexpr const char* kCategoryIcons[] = {"Button_HairAndMakeup", "Button_Skin",  "Button_Top",
                                          "Button_Dress",         "Button_Pants", "Button_Shoes",
                                          "Button_Accessories"};

// Posing, the whole doll sways from the soles: every part of it turns by the same lean about
// the point between the feet, so the garments stay on. Leans are (about x, about z) degrees.
struct Lean {
    // Seconds from the start of the clip, in rising order. The clips loop, so the last lean should
    // equal the first: Posing is upright at both 0 and 2.4 s, PosingTasna leans -1 to the side at
    // both 0 and 1.6 s.
    float time;
    float forward, side;
};

// Gives each direct child of the doll a rotation curve and a matching position curve, since
// turning a part about its own origin alone would pull the garments apart. Deeper descendants
// simply follow their parents. The list of leans must not be empty.
engine::AnimationClip PoseClip(const char* name, std::initializer_list<Lean> leans,
                               engine::GameObject& doll) {
    // In the doll's local space, the same space as the children's local positions it is combined
    // with.
    constexpr Vector3 kSoles{0, -7.5f, 0};
    // The last lean closes the loop, so its time is the clip's length.
    float length = std::data(leans)[leans.size() - 1].time;
    AnimationClip clip{name, length, kLoop, {}};
    for (engine::Transform* part : doll.transform().children()) {
        // Read once, when the clip is built. A part moved afterwards is pulled back to this place
        // while the pose plays, and a child added later has no curves and does not sway.
        const Vector3 rest = part->localPosition();
        // The child's name serves as the curve's path, so direct children need distinct names. The
        // key is the lean itself, not added to a rotation the part already has.
        Curve turn{part->name(), Curve::Property::LocalRotation, {}};
        Curve move{part->name(), kPosition, {}};
        for (const Lean& l : leans) {
            Vector3 euler{l.forward, 0, l.side};
            turn.keys.push_back({l.time, euler});
            // Takes the offset from the soles, turns it and adds the soles back. A part resting at
            // the origin is 7.5 above them; a side lean of -1 degree turns (0, 7.5, 0) into about
            // (0.13, 7.499, 0), so the key is about (0.13, -0.001, 0). A part at the soles would
            // not move at all.
            move.keys.push_back(
                {l.time, kSoles + engine::Quaternion::Euler(euler) * (rest - kSoles)});
        }
        clip.curves.push_back(std::move(turn));
        clip.curves.push_back(std::move(move));
    }
    return clip;
}

// The Animation is dereferenced without a check, so the Doll rows of Clips() must have been
// handled first. The poses key the doll's parts while the idle clips key the doll itself, so they
// write to different transforms.
void AddPoses(engine::GameObject& doll) {
    auto& anim = *doll.GetComponent<engine::Animation>();
    anim.AddClip(PoseClip(
        "Posing", {{0, 0, 0}, {0.6f, -1, 4}, {1.2f, 0, 0}, {1.8f, -1, -4}, {2.4f, 0, 0}}, doll));
    // With a bag: a turn of the hip towards it and a little bow.
    anim.AddClip(PoseClip("PosingTasna", {{0, 0, -1}, {0.8f, -3, -4.5f}, {1.6f, 0, -1}}, doll));
}

void AddClips(const SceneIndex& index) {
    for (const ClipRow& row : Clips()) {
        engine::GameObject& go = index[row.object];
        // Objects with several rows, such as GirlCamera, must end up with a single Animation, so
        // one is added only when the lookup comes back null.
        engine::Animation* anim = go.GetComponent<engine::Animation>().get();
        if (!anim) {
            anim = &go.AddComponent<engine::Animation>();
            // Only the row that creates the component sets the default clip, which makes it Idle
            // for the Doll. Putting another Doll row first would change what plays at the start.
            anim->clip = row.clip;
        }
        // A further row of the same clip adds its curve.
        AnimationClip clip = anim->HasClip(row.clip) ? *anim->GetClip(row.clip)
                                                     : AnimationClip{row.clip, 0, row.wrap, {}};
        // The longest row decides the length. MoneyFlyOff has two rows: the first raises the
        // length from 0 to 0.6, the second works on a copy of that clip, keeps 0.6 and adds the
        // scale curve beside the position curve.
        clip.length = std::max(clip.length, row.keys.back().time);
        clip.curves.push_back({"", row.property, row.keys});
        // The extended copy is stored under the same name and has to take the place of the shorter
        // one.
        anim->AddClip(std::move(clip));
    }
    for (const char* icon : kCategoryIcons) {
        // Added without a lookup, because none of these icons has a row in Clips(). Giving one a
        // row there would lead to a second Animation on it.
        auto& anim = index[icon].AddComponent<engine::Animation>();
        anim.clip = "ButtonRotate";
        // One full turn a second. 0 and 360 degrees are the same orientation, so the loop runs on
        // without a visible jump.
        anim.AddClip({"ButtonRotate",
                      1,
                      kLoop,
                      {{"", Curve::Property::LocalRotation, {{0, {0, 0, 0}}, {1, {0, 0, 360}}}}}});
    }
    // Comes after the row loop, which makes sure the Doll has its Animation.
    AddPoses(index["Doll"]);
    // Starts the default clip with the scene; adding the poses has not changed that default.
    index["Doll"].GetComponent<engine::Animation>()->playAutomatically = true;
}

// A slide along y between the panel's place and far above the screen.
engine::AnimationClip Slide(const char* name, float fromY, float toY) {
    // The keys set the whole local position, so a sliding panel has to rest at x = 0 and z = 0
    // under its parent. The length and the last key's time must stay equal at 0.5 s.
    engine::AnimationClip clip;
    clip.name = name;
    clip.length = 0.5f;
    clip.curves.push_back(
        {"", engine::Curve::Property::LocalPosition, {{0, {0, fromY, 0}}, {0.5f, {0, toY, 0}}}});
    return clip;
}

void AddAnimators(const SceneIndex& index) {
    // The interface camera sees 10 units up from its centre, so a panel that rests at the centre
    // has its middle 20 units beyond the top edge when it is out.
    constexpr float kAbove = 30;
    // Both panels get the same state names, so the same code can open or close either of them.
    for (const char* object : {"DailyRewardsScreen", "ZantoAdPanel"}) {
        auto& animator = index[object].AddComponent<engine::Animator>();
        animator.AddState("DailyIn", Slide("DailyIn", kAbove, 0));
        animator.AddState("DailyOut", Slide("DailyOut", 0, kAbove));
    }
}

// Cameras draw in rising depth: background at -2, doll at -1, interface at 0, lists at 0.5. The
// clear mode decides what survives from the cameras before: Color starts the picture afresh, Depth
// keeps the picture but drops its depths, Nothing keeps both.
engine::Camera& AddCamera(engine::GameObject& go, float depth, engine::Camera::Clear clear) {
    auto& cam = go.AddComponent<engine::Camera>();
    cam.depth = depth;
    cam.clear = clear;
    return cam;
}

// The doll and its garments are lit; the interface is not.
void AddLight(engine::Scene& scene, const SceneIndex& index) {
    scene.ambientLight = scenes::kDollAmbient;
    index["Directional Light"].AddComponent<engine::Light>().intensity = scenes::kSunIntensity;
}

// Turns a layer number into its bit in a culling mask: layer 5 gives 32. The number must lie
// between 0 and 31, as a wider shift is undefined.
constexpr std::uint32_t Layer(int layer) {
    return 1u << layer;
}

void AddCameras(const SceneIndex& index) {
    engine::GameObject& main = index["Main Camera"];
    main.tag = "MainCamera";
    engine::Camera& ui = AddCamera(main, 0, engine::Camera::Clear::Depth);
    ui.orthographic = true;
    ui.orthographicSize = 10;
    // Lists and doll have cameras of their own; left in this mask they would be drawn a second
    // time over the whole screen.
    ui.cullingMask &= ~(Layer(scenes::kListLayer) | Layer(scenes::kDollLayer));
    // Lists and panels: the interface camera's view of the lists' area, drawn into its depths
    // so that nearer interface stays in front.
    engine::Camera& lists = AddCamera(index["ListCamera"], 0.5f, engine::Camera::Clear::Nothing);
    lists.orthographic = true;
    // The visible height shrinks by the same share as the viewport, so a unit is as large on
    // screen here as in the interface view. With bounds of 0.1 and 0.9, for example, the viewport
    // is 0.8 high and the half height is 10 * 0.8 = 8. Changing one without the other would
    // stretch or shrink the lists.
    lists.orthographicSize = ui.orthographicSize * (scenes::kListViewTop - scenes::kListViewBottom);
    lists.rect = {0, scenes::kListViewBottom, 1, scenes::kListViewTop - scenes::kListViewBottom};
    lists.cullingMask = Layer(scenes::kListLayer);
    // The doll view draws over the background and under the interface.
    engine::Camera& view = AddCamera(index["GirlCamera"], -1, engine::Camera::Clear::Depth);
    view.fieldOfView = 60;
    view.cullingMask = Layer(scenes::kDollLayer);
    // The background camera films flat: the device-camera fit measures the view 10 in front
    // of it and puts the picture 20 away, which fills the view only without perspective. At
    // half height 16.5 the pose stage's pictures still cover the view.
    engine::Camera& bg = AddCamera(index["BgCamera"], -2, engine::Camera::Clear::Color);
    bg.orthographic = true;
    bg.orthographicSize = 16.5f;
    // Films the same layer as the doll view, which is why AssignDollLayer moves the background
    // quad there as well.
    bg.cullingMask = Layer(scenes::kDollLayer);
    // These sources must exist before AddBehaviours runs, since it fetches them by object name for
    // the controller.
    for (const char* sound : {"click", "shutter"})
        index[sound].AddComponent<engine::AudioSource>();
}

// Scene references of the controller's parts, by the objects that hold them.
template <class Part, class T>
using Field = std::pair<engine::Ref<T> Part::*, const char*>;

// Each table covers one part of the controller and one reference type, so a member of another type
// does not compile. A new reference only needs a row here, as Wire takes the table's size from the
// array.
const Field<Outfit, GameObject> kOutfitObjects[] = {
    {&Outfit::doll, "Doll"},
    {&Outfit::okoD, "okoD"},
    {&Outfit::okoL, "okoL"},
};
const Field<ItemLists, GameObject> kListObjects[] = {
    {&ItemLists::hairScrollerHolder, "hairScrollerHolder"},
    {&ItemLists::topScrollerHolder, "topScrollerHolder"},
    {&ItemLists::pantsScrollerHolder, "pantsScrollerHolder"},
    {&ItemLists::shoesScrollerHolder, "shoesScrollerHolder"},
    {&ItemLists::dressScrollerHolder, "dressScrollerHolder"},
    {&ItemLists::accScrollerHolder, "accScrollerHolder"},
    {&ItemLists::bgScrollerHolder, "bgScrollerHolder"},
    {&ItemLists::colorCube, "colorCube"},
    {&ItemLists::colorClothes, "colorClothes"},
    {&ItemLists::textureThumb, "textureThumb"},
    {&ItemLists::lastChild, "lastChild"},
    {&ItemLists::kategorije, "kategorije"},
};
// The string is the scene object's name, not the member's, and the two may differ: colorHolder
// takes ColorHair_Holder. Rename an object in the row tables and its string here must follow.
const Field<Panels, GameObject> kPanelsObjects[] = {
    {&Panels::colorHolder, "ColorHair_Holder"},
    {&Panels::colorHolderTop, "ColorTop_Holder"},
    {&Panels::colorHolderDress, "ColorDress_Holder"},
    {&Panels::colorHolderPants, "ColorPants_Holder"},
    {&Panels::colorHolderShoes, "ColorShoes_Holder"},
    {&Panels::colorHolderAcc, "ColorAcc_Holder"},
    {&Panels::makeupHolder, "makeupHolder"},
};
const Field<Panels, Transform> kPanelsTransforms[] = {
    {&Panels::inventoryBound, "inventoryBound"},
    {&Panels::colorPickerBound, "colorPickerBound"},
    {&Panels::selector, "selector"},
    {&Panels::selectorHair, "selectorHair"},
    {&Panels::selectorTop, "selectorTop"},
    {&Panels::selectorDress, "selectorDress"},
    {&Panels::selectorPants, "selectorPants"},
    {&Panels::selectorShoes, "selectorShoes"},
    {&Panels::selectorOko, "selectorOko"},
    {&Panels::selectorCarapa, "selectorCarapa"},
    {&Panels::selectorAcc, "selectorAcc"},
    {&Panels::selectorNaocare, "selectorNaocare"},
    {&Panels::selectorNarukvica, "selectorNarukvica"},
    {&Panels::selectorOgrlica, "selectorOgrlica"},
    {&Panels::selectorTasna, "selectorTasna"},
    {&Panels::selectorColorHair, "selectorColorHair"},
    {&Panels::selectorColorTop, "selectorColorTop"},
    {&Panels::selectorColorDress, "selectorColorDress"},
    {&Panels::selectorColorPants, "selectorColorPants"},
    {&Panels::selectorColorShoes, "selectorColorShoes"},
    {&Panels::selectorSminka, "selectorSminka"},
    {&Panels::selectorBg, "selectorBg"},
};
const Field<Wallet, Transform> kWalletTransforms[] = {
    {&Wallet::moneyPlaceHolder, "moneyPlaceHolder"},
};
const Field<Photos, GameObject> kPhotosObjects[] = {
    {&Photos::postHolder, "PostHolder"},
};
const Field<Photos, engine::AudioSource> kPhotosSounds[] = {
    {&Photos::shutter, "shutter"},
};
const Field<Stages, GameObject> kStagesObjects[] = {
    {&Stages::bottomHolder, "bottomHolder"},
};
const Field<Stages, Transform> kStagesTransforms[] = {
    {&Stages::bottomMenu, "bottomMenu"},
    {&Stages::sideMenu, "sideMenu"},
    {&Stages::background, "background"},
    {&Stages::button_Back_1, "button_Back_1"},
    {&Stages::button_MoreGames_2, "button_MoreGames_2"},
    {&Stages::button_Store_3, "button_Store_3"},
    {&Stages::button_Next_4, "button_Next_4"},
    {&Stages::button_HairAndMakeup, "button_HairAndMakeup"},
    {&Stages::button_Skin, "button_Skin"},
    {&Stages::button_Top, "button_Top"},
    {&Stages::button_Dress, "button_Dress"},
    {&Stages::button_Pants, "button_Pants"},
    {&Stages::button_Shoes, "button_Shoes"},
    {&Stages::button_Accessories, "button_Accessories"},
    {&Stages::iconHolder, "IconHolder"},
};
// The named objects must already carry their cameras, which AddCameras gives them.
const Field<Stages, engine::Camera> kStagesCameras[] = {
    {&Stages::thisCamera, "Main Camera"},
    {&Stages::girlCamera, "GirlCamera"},
    {&Stages::bgCamera, "BgCamera"},
};
const Field<Stages, engine::AudioSource> kStagesSounds[] = {
    {&Stages::click, "click"},
};

// Objects and transforms come straight from the index entry. For other types the component itself
// is looked up on the named object, so it has to be added before wiring.
template <class T>
engine::Ref<T> Reference(const SceneIndex& index, const char* name) {
    if constexpr (std::is_same_v<T, GameObject>)
        return engine::RefTo(index[name]);
    else if constexpr (std::is_same_v<T, Transform>)
        return engine::RefTo(index[name].transform());
    else
        return index.Get<T>(name);
}

// Writes each reference through its member pointer. Part and T are deduced from the table, so
// passing a table to the wrong part of the controller fails to compile.
template <class Part, class T, size_t N>
void Wire(Part& part, const Field<Part, T> (&fields)[N], const SceneIndex& index) {
    for (const auto& [field, name] : fields)
        part.*field = Reference<T>(index, name);
}

// Runs after AddCameras, because the cameras and sounds it wires are found as components on their
// objects.
void AddBehaviours(const SceneIndex& index) {
    // The input gate refreshes before any late update reads it.
    index["Input"].AddComponent<Input>().executionOrder = -100;
    index["EventSystem"].AddComponent<engine::ui::EventSystem>();
    index["Canvas"].AddComponent<engine::ui::Canvas>();
    index["PrivacyPanel"].AddComponent<engine::ui::CanvasGroup>();
    // The shown state watched is that of accScrollerHolder, while the collider belongs to another
    // object, _Accessories_Holder, which must already have its BoxCollider at this point.
    index["accScrollerHolder"].AddComponent<ColliderWhileShown>().collider =
        index.Get<engine::BoxCollider>("_Accessories_Holder");

    // Created before the controller, which keeps a reference to it.
    auto& camGirl = index["GirlCamera"].AddComponent<CamGirl>();
    camGirl.thisCamera = index.Get<engine::Camera>("GirlCamera");
    camGirl.doll = engine::RefTo(index["Doll"]);
    auto& s = index["Main Camera"].AddComponent<Scrolling>();
    // Set by hand because the tables hold only references found by object name, and this one is
    // the component just added.
    s.stages.camGirl = engine::RefTo(camGirl);
    Wire(s.outfit, kOutfitObjects, index);
    Wire(s.lists, kListObjects, index);
    Wire(s.panels, kPanelsObjects, index);
    Wire(s.panels, kPanelsTransforms, index);
    Wire(s.wallet, kWalletTransforms, index);
    Wire(s.photos, kPhotosObjects, index);
    Wire(s.photos, kPhotosSounds, index);
    Wire(s.stages, kStagesObjects, index);
    Wire(s.stages, kStagesTransforms, index);
    Wire(s.stages, kStagesCameras, index);
    Wire(s.stages, kStagesSounds, index);
}

// Covers the whole subtree, since a layer set on a parent does not reach its children by itself.
// Objects attached later keep their own layer and need the same call to show in the doll view.
void SetLayer(engine::Transform& t, int layer) {
    t.gameObject().layer = layer;
    for (int i = 0; i < static_cast<int>(t.childCount()); ++i)
        SetLayer(t.GetChild(i), layer);
}

// The doll's objects and the background quad it stands before.
void AssignDollLayer(const SceneIndex& index) {
    SetLayer(index["Doll_Holder"].transform(), scenes::kDollLayer);
    // Only the quad itself changes layer; anything parented under it would stay on its old one.
    index["background"].layer = scenes::kDollLayer;
}

}  // namespace

// Both row tables fill the same index before anything else runs, because the later steps find
// objects by name in either table. AddCameras has to stay ahead of AddBehaviours, which fetches
// the cameras and audio sources it adds.
void BuildWardrobeScene(engine::Scene& scene) {
    SceneIndex index;
    scenes::BuildRows(scene, scenes::WardrobeInterfaceRows(), index);
    scenes::BuildRows(scene, scenes::WardrobeDollRows(), index);
    AddCameras(index);
    scenes::FitWardrobeToScreen(index, engine::Screen::width(), engine::Screen::height());
    AssignDollLayer(index);
    AddLight(scene, index);
    // The pose clips record where the doll's parts stand at this moment, so any step that shifts
    // those parts belongs before this one.
    AddClips(index);
    AddAnimators(index);
    AddBehaviours(index);
    scenes::AddNativeBehaviours(index);
    // Works on the scene directly and is not given the index, so the steps above cannot look its
    // object up by name.
    scenes::AddBridgeObject(scene);
}

}  // namespace game
