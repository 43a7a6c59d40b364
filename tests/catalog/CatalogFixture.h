#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/components/Animation.h"
#include "engine/components/AudioSource.h"
#include "engine/components/BoxCollider.h"
#include "engine/components/Renderer.h"
#include "engine/core/Engine.h"
#include "game/catalog/ItemProperties.h"
#include "game/data/CategoryLists.h"
#include "game/wardrobe/Scrolling.h"
#include "game/wardrobe/WardrobeTables.h"
#include "tests/support/Approx.h"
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
        return s->doll->transform().Find(name)->gameObject();
    }
    engine::GameObject& ListEntry(int i) {
        return s->hairScrollerHolder->transform().GetChild(i).gameObject();
    }

    engine::KeyValueStore& store() { return *engine.services.store; }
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
        return g.transform().childCount() > 0 &&
               g.transform().GetChild(0).gameObject().name() == "LockedItem(Clone)";
    }
    bool LoggedError() const { return !testing_support::ErrorLines(engine.log).empty(); }

    game::Scrolling* s = nullptr;

  private:
    void RegisterResources() {
        for (const auto& row : game::data::CatalogLists())
            for (const auto& e : row.entries())
                if (!e.materialSet.empty())
                    AddMaterial(std::string(e.materialSet));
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
        s = &cam.AddComponent<game::Scrolling>();
        s->click = engine::RefTo(Make("Click").AddComponent<engine::AudioSource>());

        auto holder = [&](const std::string& n, engine::Vector3 at) {
            engine::GameObject& g = Make(n);
            g.transform().setPosition(at);
            return engine::RefTo(g);
        };
        s->hairScrollerHolder = holder("ItemList", {20, 3, 1});
        s->accScrollerHolder = holder("AccessoryStrip", {25, 6, 1});
        s->colorHolder = holder("ColorHair_Holder", {30, 9.3f, 1});
        s->colorHolderTop = holder("ColorTop_Holder", {30, 9.3f, 1});
        s->colorHolderDress = holder("ColorDress_Holder", {30, 9.3f, 1});
        s->colorHolderPants = holder("ColorPants_Holder", {30, 9.3f, 1});
        s->colorHolderShoes = holder("ColorShoes_Holder", {30, 9.3f, 1});
        s->colorHolderAcc = holder("ColorAcc_Holder", {30, 9.3f, 1});
        s->makeupHolder = holder("Makeup_Holder", {30, 6, 1});
        s->bottomMenu = engine::RefTo(Make("BottomMenu").transform());

        engine::GameObject& panel = Make("InventoryPanel");
        engine::GameObject& bound = Make("InventoryBound", &panel.transform());
        bound.transform().setPosition({18, 0, 2});
        auto& anim = bound.AddComponent<engine::Animation>();
        anim.AddClip({"InventoryOpen", 0.5f, engine::AnimationClip::Wrap::Once, {}});
        anim.clip = "InventoryOpen";
        bound.SetActive(false);
        s->inventoryBound = engine::RefTo(bound.transform());
        engine::GameObject& frame = Make("ColorPickerBound");
        frame.transform().setPosition({24, 0, 2});
        frame.SetActive(false);
        s->colorPickerBound = engine::RefTo(frame.transform());

        const std::pair<engine::Ref<engine::Transform> game::Scrolling::*, const char*> buttons[] =
            {{&game::Scrolling::button_HairAndMakeup, "Button_HairAndMakeup"},
             {&game::Scrolling::button_Skin, "Button_Skin"},
             {&game::Scrolling::button_Top, "Button_Top"},
             {&game::Scrolling::button_Dress, "Button_Dress"},
             {&game::Scrolling::button_Pants, "Button_Pants"},
             {&game::Scrolling::button_Shoes, "Button_Shoes"},
             {&game::Scrolling::button_Accessories, "Button_Accessories"}};
        float y = 8;
        for (const auto& [field, name] : buttons) {
            engine::GameObject& b = Make(name);
            b.transform().setPosition({16, y -= 1.5f, 3});
            s->*field = engine::RefTo(b.transform());
        }

        engine::GameObject& kat = Make("Kategorije");
        // Clones keep their template's tag, so a test can tell which template an entry came from.
        for (int i = 0; i < 9; ++i)
            Entry("Template" + std::to_string(i), &kat.transform(), 1).tag = std::to_string(i);
        kat.SetActive(false);
        s->kategorije = engine::RefTo(kat);
        s->lastChild = engine::RefTo(Entry("LastChild", nullptr, 1));
        s->colorCube = engine::RefTo(Entry("ColorCube", nullptr, 1));
        s->colorClothes = engine::RefTo(Entry("ColorClothes", nullptr, 1));
        s->textureThumb = engine::RefTo(Entry("TextureThumb", nullptr, 2));
        s->lockedItem = engine::RefTo(Entry("LockedItem", nullptr, 1));
        s->zzBuyItem = engine::RefTo(Make("zzParent"));

        for (auto* m : {&s->selector,           &s->selectorHair,       &s->selectorTop,
                        &s->selectorDress,      &s->selectorPants,      &s->selectorShoes,
                        &s->selectorOko,        &s->selectorCarapa,     &s->selectorAcc,
                        &s->selectorNaocare,    &s->selectorNarukvica,  &s->selectorOgrlica,
                        &s->selectorTasna,      &s->selectorColorHair,  &s->selectorColorTop,
                        &s->selectorColorDress, &s->selectorColorPants, &s->selectorColorShoes,
                        &s->selectorSminka,     &s->selectorBg})
            *m = engine::RefTo(Make("Marker").transform());

        BuildDoll();
        engine::GameObject& bg = Entry("Background", nullptr, 1);
        bg.GetComponent<engine::Renderer>()->sharedMaterials[0]->setMainTexture(
            engine::Resources::Load<engine::Texture>("Bg01"));
        s->background = engine::RefTo(bg.transform());

        s->colors = game::HairPalette();
        s->colorsC = game::GarmentPalette();
        s->selectorNeutralPosition = {0, 100, 20};
        s->curColor = s->colors[1];
    }

    void BuildDoll() {
        engine::GameObject& holder = Make("Doll_Holder");
        s->dollCollider = engine::RefTo(holder.AddComponent<engine::BoxCollider>());
        engine::GameObject& doll = Make("Doll", &holder.transform());
        auto& anim = doll.AddComponent<engine::Animation>();
        for (const char* clip : {"Idle", "IdleTasna"})
            anim.AddClip({clip, 1, engine::AnimationClip::Wrap::Loop, {}});
        s->doll = engine::RefTo(doll);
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
        s->curHair = engine::RefTo(d.Find("frizura07_fin_sk")->gameObject());
        s->curTop = engine::RefTo(d.Find("majica12_fin_sk")->gameObject());
        s->curPants = engine::RefTo(d.Find("pantalone10_fin_sk")->gameObject());
        s->curShoes = engine::RefTo(d.Find("obuca13_R_fin_sk")->gameObject());
        s->tempOko = engine::Resources::Load<engine::Texture>("_oko01");
        s->tempSminka = engine::Resources::Load<engine::Texture>("sminka01");
        s->tempMats = body.GetComponent<engine::Renderer>()->materials();
    }
};

}  // namespace catalog_test
