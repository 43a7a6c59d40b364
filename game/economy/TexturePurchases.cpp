// A bought texture goes on the worn garment of the panel it was bought from, and names the
// stored flag that unlocks it.
#include <string>
#include <vector>

#include "engine/components/Renderer.h"
#include "engine/core/Engine.h"
#include "game/catalog/ColorText.h"
#include "game/catalog/EntryNames.h"
#include "game/catalog/ItemLists.h"
#include "game/catalog/ItemProperties.h"
#include "game/catalog/NameText.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/Catalog.h"
#include "game/data/ItemKinds.h"
#include "game/economy/Wallet.h"
#include "game/wardrobe/Outfit.h"

namespace game {

namespace {

std::string Read(const std::string& s, size_t pos, size_t count) {
    auto part = FixedRead(s, pos, count);
    if (!part)
        throw engine::ParseError("\"" + s + "\" is too short for a texture purchase");
    return std::string(*part);
}

// "TeksturaA" and the index of a shared texture (two characters longer for indices such as
// "05-1"), or "Tekstura" and the index of a garment's own.
std::string IndexPart(const std::string& name, bool shared) {
    return Read(name, 0, !shared ? 10 : CharAt(name, 11) == '-' ? 13 : 11);
}

// The builder gave the thumbnail a tint other than white.
bool Tinted(const Color& tint) {
    return tint != Color::white() && tint != Color();
}

// The tint as the thumbnail's name writes it: the pieces between "(", "," and ")".
Color TintInName(const std::string& name) {
    std::vector<std::string> parts(1);
    for (char ch : name) {
        if (ch == '(' || ch == ',' || ch == ')')
            parts.emplace_back();
        else
            parts.back() += ch;
    }
    float channels[4];
    for (int i = 0; i < 4; ++i) {
        std::optional<float> v =
            parts.size() > static_cast<size_t>(i + 1) ? ReadNumber(parts[i + 1]) : std::nullopt;
        if (!v)
            throw engine::ParseError("no tint in \"" + name + "\"");
        channels[i] = *v;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

const ItemKindRow* Wallet::TexcatKind() const {
    for (const ItemKindRow& k : ItemKinds())
        if (!k.panelWord.empty() && k.panelWord == lists_->texcat)
            return &k;
    return nullptr;
}

Ref<GameObject>* Wallet::TexcatGarment() {
    const ItemKindRow* kind = TexcatKind();
    return kind ? &(outfit_->*kind->worn) : nullptr;
}

std::string Wallet::BoughtTextureKey(bool shared) {
    GameObject& thumbnail = zzBuyItem->transform().parent()->gameObject();
    const std::string& name = thumbnail.name();
    std::string key = IndexPart(name, shared);
    // A tint names itself in the key, unless no garment kind takes the texture.
    const Color tint = EntryProperties(thumbnail).texColor;
    if (TexcatGarment() && Tinted(tint))
        key += "," + ColorText(tint);
    return key;
}

void Wallet::BuyItemZaTeksture() {
    const std::string name = zzBuyItem->transform().parent()->gameObject().name();
    TextureKey = BoughtTextureKey(true);
    if (Ref<GameObject>* garment = TexcatGarment())
        ApplyBoughtTexture(
            *garment,
            engine::Resources::Load<engine::Texture>("GenTextures/" + IndexPart(name, true)), name);
}

void Wallet::BuyItemZaUnikatneTeksture() {
    const std::string name = zzBuyItem->transform().parent()->gameObject().name();
    TextureKey = BoughtTextureKey(false);
    Ref<GameObject>* garment = TexcatGarment();
    if (!garment)
        return;
    // The picture's name joins the texture with the start of the garment's own name.
    std::optional<std::string_view> model;
    std::string picture = IndexPart(name, false);
    if (*garment) {
        const std::string& worn = (*garment)->name();
        // The prefix and the model's two-digit number.
        const ItemKindRow& kind = *TexcatKind();
        model = FixedRead(worn, 0, kind.prefix.size() + 2);
        if (kind.kind == ItemKind::Shoes)
            picture = Read(name, 4, 10);
    }
    engine::TexturePtr texture =
        model ? engine::Resources::Load<engine::Texture>(picture + std::string(*model)) : nullptr;
    ApplyBoughtTexture(*garment, texture, name);
}

void Wallet::ApplyBoughtTexture(const Ref<GameObject>& garment, const engine::TexturePtr& picture,
                                const std::string& thumbnail) {
    const bool tinted =
        Tinted(EntryProperties(zzBuyItem->transform().parent()->gameObject()).texColor);
    // With nothing worn to show it on, the texture stays bought: its flag went in with the coins.
    if (!garment) {
        engine::Debug::Log("no worn " + lists_->texcat + " for \"" + thumbnail + "\"");
    } else {
        std::vector<engine::Material*> mats{&OwnMaterial(*garment)};
        if (TexcatKind()->kind == ItemKind::Shoes)
            if (Ref<GameObject> twin = ChildNamed(*outfit_->doll, LeftTwin(garment->name())))
                mats.push_back(&OwnMaterial(*twin));
        for (engine::Material* m : mats) {
            m->setMainTexture(picture);
            m->setColor(Color::white());
        }
        if (tinted) {
            const Color written = TintInName(thumbnail);
            for (engine::Material* m : mats)
                m->setColor(written);
        }
    }
}

}  // namespace game
