#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/components/Animation.h"
#include "engine/components/AudioSource.h"
#include "engine/components/BoxCollider.h"
#include "engine/components/Renderer.h"
#include "engine/core/Engine.h"
#include "game/catalog/ItemProperties.h"
#include "game/data/CategoryLists.h"
#include "game/wardrobe/WardrobeTables.h"
#include "tests/support/Approx.h"
#include "tests/support/ControllerParts.h"
#include "tests/support/EngineFixture.h"

namespace catalog_test {

using testing_support::Near;

// Just what the catalog touches of the wardrobe: the controller with its holders, panels,
// templates, markers and buttons, and the doll wearing the outfit the game starts with. The
// controller's object stays inactive so only what a test calls runs.
class CatalogTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterResources();
        Build();
    }

    // A 1x1 texture resource under that path.
    void AddTexture(const std::string& path) {
        engine.resources.Register(path, [] { return std::make_shared<engine::Texture>(1, 1); });
    }
    // A material resource with the garment properties.
    void AddMaterial(const std::string& path) {
        engine.resources.Register(path, [] { return GarmentMaterial(); });
    }
    // The start values are neutral: a clear rim, a white decal colour and no decal texture given.
    static std::shared_ptr<engine::Material> GarmentMaterial(const std::string& name = {}) {
        auto m = std::make_shared<engine::Material>(name);
        m->DeclareColor("_RimColor", engine::Color::clear());
        m->DeclareTexture("_DecalTex");
        m->DeclareColor("_DecalColor", engine::Color::white());
        return m;
    }

    // Gives a doll object n materials of its own.
    engine::Renderer& Dress(engine::GameObject& g, int n) {
        auto r = g.GetComponent<engine::Renderer>();
        std::vector<engine::MaterialPtr> ms;
        for (int i = 0; i < n; ++i)
            ms.push_back(GarmentMaterial(g.name() + "Mat" + std::to_string(i)));
        r->setMaterials(ms);
        return *r;
    }
    engine::GameObject& DollChild(const std::string& name) {
        return s->outfit.doll->transform().Find(name)->gameObject();
    }
    engine::GameObject& ListEntry(int i) {
        return s->lists.hairScrollerHolder->transform().GetChild(i).gameObject();
    }

    engine::KeyValueStore& store() { return *engine.services.store; }
    // Gives the children in list order. The pointers own nothing, so take a new list after a call
    // that rebuilds or destroys entries.
    std::vector<engine::GameObject*> Children(const engine::Ref<engine::GameObject>& holder) {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : holder->transform().children())
            out.push_back(&t->gameObject());
        return out;
    }
    static game::ItemProperties& Props(engine::GameObject& g) {
        return *g.GetComponent<game::ItemProperties>();
    }
    // The entry's first child is a lock badge.
    static bool HasBadge(engine::GameObject& g) {
        // The count is tested first so that GetChild(0) is not asked of an entry without children.
        // The expected name is that of the lockedItem template made in Build, with the suffix a
        // clone gets.
        return g.transform().childCount() > 0 &&
               g.transform().GetChild(0).gameObject().name() == "LockedItem(Clone)";
    }
    bool LoggedError() const { return !testing_support::ErrorLines(engine.log).empty(); }

    std::optional<testing_support::ControllerParts> s;

  private:
    void RegisterResources() {
        // Covers each material set named in the catalog lists, so loading an entry finds its
        // material. Entries with no set are skipped, as there is no path to register.
        for (const auto& row : game::data::CatalogLists())
            for (const auto& e : row.entries())
                if (!e.materialSet.empty())
                    AddMaterial(std::string(e.materialSet));
        // Skins and eyes share the numbers 01 to 04; the skin names are the same ones that
        // Scrolling::Start builds.
        for (const char* n : {"01", "02", "03", "04"}) {
            AddMaterial(std::string("BodySkin") + n);
            AddMaterial(std::string("HeadSkin") + n);
            AddTexture(std::string("_oko") + n);
        }
        AddTexture("sminka01");
        AddTexture("obuca01Decal");
        AddTexture("Bg01");
    }

    engine::GameObject& Entry(const std::string& name, engine::Transform* parent, int materials) {
        engine::GameObject& g = Make(name, parent);
        auto& r = g.AddComponent<engine::Renderer>();
        for (int i = 0; i < materials; ++i)
            r.sharedMaterials.push_back(GarmentMaterial(name + "Mat" + std::to_string(i)));
        g.AddComponent<engine::BoxCollider>();
        return g;
    }

    void Build() {
        engine::GameObject& cam = Make("Main Camera");
        cam.SetActive(false);
        s.emplace(testing_support::PartsOf(testing_support::AddController(cam)));
        s->stages.click = engine::RefTo(Make("Click").AddComponent<engine::AudioSource>());

        auto holder = [&](const std::string& n, engine::Vector3 at) {
            engine::GameObject& g = Make(n);
            g.transform().setPosition(at);
            return engine::RefTo(g);
        };
        s->lists.hairScrollerHolder = holder("ItemList", {20, 3, 1});
        s->lists.accScrollerHolder = holder("AccessoryStrip", {25, 6, 1});
        s->panels.colorHolder = holder("ColorHair_Holder", {30, 9.3f, 1});
        s->panels.colorHolderTop = holder("ColorTop_Holder", {30, 9.3f, 1});
        s->panels.colorHolderDress = holder("ColorDress_Holder", {30, 9.3f, 1});
        s->panels.colorHolderPants = holder("ColorPants_Holder", {30, 9.3f, 1});
        s->panels.colorHolderShoes = holder("ColorShoes_Holder", {30, 9.3f, 1});
        s->panels.colorHolderAcc = holder("ColorAcc_Holder", {30, 9.3f, 1});
        s->panels.makeupHolder = holder("Makeup_Holder", {30, 6, 1});
        s->stages.bottomMenu = engine::RefTo(Make("BottomMenu").transform());

        engine::GameObject& panel = Make("InventoryPanel");
        engine::GameObject& bound = Make("InventoryBound", &panel.transform());
        bound.transform().setPosition({18, 0, 2});
        auto& anim = bound.AddComponent<engine::Animation>();
        anim.AddClip({"InventoryOpen", 0.5f, engine::AnimationClip::Wrap::Once, {}});
        anim.clip = "InventoryOpen";
        bound.SetActive(false);
        s->panels.inventoryBound = engine::RefTo(bound.transform());
        engine::GameObject& frame = Make("ColorPickerBound");
        frame.transform().setPosition({24, 0, 2});
        frame.SetActive(false);
        s->panels.colorPickerBound = engine::RefTo(frame.transform());

        const std::pair<engine::Ref<engine::Transform> game::Stages::*, const char*> buttons[] = {
            {&game::Stages::button_HairAndMakeup, "Button_HairAndMakeup"},
            {&game::Stages::button_Skin, "Button_Skin"},
            {&game::Stages::button_Top, "Button_Top"},
            {&game::Stages::button_Dress, "Button_Dress"},
            {&game::Stages::button_Pants, "Button_Pants"},
            {&game::Stages::button_Shoes, "Button_Shoes"},
            {&game::Stages::button_Accessories, "Button_Accessories"}};
        float y = 8;
        for (const auto& [field, name] : buttons) {
            engine::GameObject& b = Make(name);
            b.transform().setPosition({16, y -= 1.5f, 3});
            s->stages.*field = engine::RefTo(b.transform());
        }

        engine::GameObject& kat = Make("Kategorije");
        // Clones keep their template's tag, so a test can tell which template an entry came from.
        for (int i = 0; i < 9; ++i)
            Entry("Template" + std::to_string(i), &kat.transform(), 1).tag = std::to_string(i);
        kat.SetActive(false);
        s->lists.kategorije = engine::RefTo(kat);
        s->lists.lastChild = engine::RefTo(Entry("LastChild", nullptr, 1));
        s->lists.colorCube = engine::RefTo(Entry("ColorCube", nullptr, 1));
        s->lists.colorClothes = engine::RefTo(Entry("ColorClothes", nullptr, 1));
        s->lists.textureThumb = engine::RefTo(Entry("TextureThumb", nullptr, 2));
        s->lists.lockedItem = engine::RefTo(Entry("LockedItem", nullptr, 1));
        s->wallet.zzBuyItem = engine::RefTo(Make("zzParent"));

        for (auto* m : {&s->panels.selector,           &s->panels.selectorHair,
                        &s->panels.selectorTop,        &s->panels.selectorDress,
                        &s->panels.selectorPants,      &s->panels.selectorShoes,
                        &s->panels.selectorOko,        &s->panels.selectorCarapa,
                        &s->panels.selectorAcc,        &s->panels.selectorNaocare,
                        &s->panels.selectorNarukvica,  &s->panels.selectorOgrlica,
                        &s->panels.selectorTasna,      &s->panels.selectorColorHair,
                        &s->panels.selectorColorTop,   &s->panels.selectorColorDress,
                        &s->panels.selectorColorPants, &s->panels.selectorColorShoes,
                        &s->panels.selectorSminka,     &s->panels.selectorBg})
            *m = engine::RefTo(Make("Marker").transform());

        BuildDoll();
        engine::GameObject& bg = Entry("Background", nullptr, 1);
        bg.GetComponent<engine::Renderer>()->sharedMaterials[0]->setMainTexture(
            engine::Resources::Load<engine::Texture>("Bg01"));
        s->stages.background = engine::RefTo(bg.transform());

        s->outfit.colors = game::HairPalette();
        s->outfit.colorsC = game::GarmentPalette();
        s->panels.selectorNeutralPosition = {0, 100, 20};
        s->outfit.curColor = s->outfit.colors[1];
    }

    void BuildDoll() {
        engine::GameObject& holder = Make("Doll_Holder");
        s->stages.dollCollider = engine::RefTo(holder.AddComponent<engine::BoxCollider>());
        engine::GameObject& doll = Make("Doll", &holder.transform());
        auto& anim = doll.AddComponent<engine::Animation>();
        for (const char* clip : {"Idle", "IdleTasna"})
            anim.AddClip({clip, 1, engine::AnimationClip::Wrap::Loop, {}});
        s->outfit.doll = engine::RefTo(doll);
        auto garment = [&](const std::string& name) {
            Entry(name, &doll.transform(), 1).SetActive(false);
        };
        for (const auto& row : game::data::CatalogLists())
            for (const auto& e : row.entries()) {
                const std::string_view word = e.category;
                if (word == "frizura" || word == "majica" || word == "haljina" ||
                    word == "pantalone" || word == "obuca")
                    garment(e.name());
                if (game::HasLeftTwin(e.name()))
                    garment(game::LeftTwin(e.name()));
            }
        engine::GameObject& body = Make("Telo", &doll.transform());
        body.AddComponent<engine::Renderer>().sharedMaterials = {
            engine::Resources::Load<engine::Material>("BodySkin01"),
            engine::Resources::Load<engine::Material>("HeadSkin01")};

        engine::Transform& d = doll.transform();
        for (const char* worn : {"frizura07_fin_sk", "majica12_fin_sk", "pantalone10_fin_sk",
                                 "obuca13_R_fin_sk", "obuca13_L_fin_sk"})
            d.Find(worn)->gameObject().SetActive(true);
        s->outfit.curHair = engine::RefTo(d.Find("frizura07_fin_sk")->gameObject());
        s->outfit.curTop = engine::RefTo(d.Find("majica12_fin_sk")->gameObject());
        s->outfit.curPants = engine::RefTo(d.Find("pantalone10_fin_sk")->gameObject());
        s->outfit.curShoes = engine::RefTo(d.Find("obuca13_R_fin_sk")->gameObject());
        s->outfit.tempOko = engine::Resources::Load<engine::Texture>("_oko01");
        s->outfit.tempSminka = engine::Resources::Load<engine::Texture>("sminka01");
        s->outfit.tempMats = body.GetComponent<engine::Renderer>()->materials();
    }
};

}  // namespace catalog_test
