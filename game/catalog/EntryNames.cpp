/*
 * Packs what an entry stands for into its name, so that later steps can work from the name alone.
 * ThumbnailName and MarkerLookupName reach the same text from two sides: one from a prefix and an
 * index, the other from the texture, tint and decal on a material. Both must add the parts in the
 * same order, or the lookup name matches no thumbnail. PreviewPath goes the other way and cuts a
 * picture path from fixed positions in such a name.
 */
#include "game/catalog/EntryNames.h"

#include <vector>

#include "game/catalog/ColorText.h"
#include "game/catalog/NameText.h"

namespace game {

using engine::Color;

namespace {

std::string DecalPart(const std::string& decal, const Color& decalColor) {
    std::string out = "#dec" + decal;
    if (decalColor == Color::white())
        return out + "#";
    return out + "#$col" + ColorText(decalColor) + "$";
}

}  // namespace

std::string ColorCubeName(int runningNumber, const std::string& item, const std::string& index) {
    return std::to_string(runningNumber) + " " + std::string(kColorCube) + item + " -> " + index;
}

const std::string& ColorCubeWord(ItemKind kind) {
    // Made once: a drag asks for them every frame.
    static const std::vector<std::string> words = [] {
        // One slot more than there are kinds, so a kind code may equal the count itself; a higher
        // code makes at() throw.
        std::vector<std::string> w(ItemKinds().size() + 1);
        for (const ItemKindRow& k : ItemKinds())
            w.at(static_cast<size_t>(KindCode(k.kind))) =
                std::string(kColorCube) + std::string(k.prefix);
        return w;
    }();
    return words.at(static_cast<size_t>(KindCode(kind)));
}

std::string ThumbnailName(std::string_view prefix, const std::string& index,
                          const std::string& garment, const Color& tint, const std::string& decal,
                          const Color& decalColor) {
    std::string out = std::string(prefix) + index + garment;
    if (tint != Color::white())
        out += ColorText(tint);
    if (!decal.empty())
        out += DecalPart(decal, decalColor);
    return out;
}

std::string TextureFlagKey(std::string_view prefix, const std::string& index, const Color& tint) {
    std::string out = std::string(prefix) + index;
    if (tint != Color::white()) {
        // The comma appears only with a tint: "TeksturaA05" stays bare, while a red tint gives
        // "TeksturaA05,RGBA(1.000, 0.000, 0.000, 1.000)".
        out += ',';
        out += ColorText(tint);
    }
    return out;
}

std::string AccessoryTileName(const std::string& kind, const std::string& index,
                              const std::optional<std::string>& number, const Color& color,
                              const std::string& texture, const std::string& decal,
                              bool decalColorOn, const Color& decalColor) {
    std::string out = kind + index;
    // Each optional section ends in a mark of its own. MarkedPart reads up to the last such mark,
    // so a section reads back whole only while its closing mark does not occur later in the name.
    if (number)
        out += "|No" + *number + "|!col" + ColorText(color) + "!";
    if (!texture.empty())
        out += "#tex" + texture + "#";
    if (!decal.empty())
        out += "$dectex" + decal + "$";
    if (decalColorOn)
        out += "^deccol" + ColorText(decalColor) + "^";
    return out;
}

std::optional<std::string> MarkerLookupName(const engine::Material& m, const std::string& garment,
                                            bool oneMaterial) {
    const engine::TexturePtr main = m.mainTexture();
    if (!main)
        return std::nullopt;
    std::string out;
    // The shared prefix is tested first because it contains the garment one; otherwise
    // "TeksturaA05" would be cut to "TeksturaA0".
    if (Contains(main->name, kSharedTexture)) {
        out = main->name;
    } else if (Contains(main->name, kGarmentTexture)) {
        // Eight letters of "Tekstura" and a two-character index.
        auto base = FixedRead(main->name, 0, 10);
        if (!base)
            return std::nullopt;
        out = *base;
    } else {
        return std::nullopt;
    }
    out += garment;
    const bool tinted = m.color() != Color::white();
    const engine::TexturePtr decal = m.GetTexture("_DecalTex");
    if (!decal) {
        if (tinted)
            out += ColorText(m.color());
        return out;
    }
    const Color decalColor = m.GetColor("_DecalColor");
    // A black decal colour on a one-material garment means the decal is not the thumbnail's.
    if (oneMaterial && decalColor == Color::black())
        return out;
    if (tinted)
        out += ColorText(m.color());
    return out + DecalPart(decal->name, decalColor);
}

std::optional<std::string> PreviewPath(std::string_view name, bool twoMaterials) {
    // Eleven characters cover "TeksturaA05", thirteen also take the variant: "TeksturaA05-1" gives
    // "GenTextures/TeksturaA05-1" for one material and "GenTextures/TeksturaA05" for two.
    auto gen = [&](size_t count) -> std::optional<std::string> {
        if (auto head = FixedRead(name, 0, count))
            return "GenTextures/" + std::string(*head);
        return std::nullopt;
    };
    auto thumb = [&]() -> std::optional<std::string> {
        if (auto head = FixedRead(name, 0, 10))
            return "thumb" + std::string(*head);
        return std::nullopt;
    };
    if (Contains(name, kSharedTexture)) {
        // A variant index ("05-1") puts "-" at character 11; the two-material column keeps
        // showing the base texture for it.
        if (CharAt(name, 11) == '-')
            if (auto path = gen(twoMaterials ? 11 : 13))
                return path;
        // Reached by plain indexes, and by a one-material name that breaks off right after the
        // "-".
        if (Contains(name, "TeksturaA00") && !twoMaterials)
            return "thumbTexture00-1";
        return gen(11);
    }
    if (Contains(name, kGarmentTexture)) {
        if (Contains(name, "majica08") && !twoMaterials)
            return "thumbTexture00-1";
        return thumb();
    }
    return std::nullopt;
}

}  // namespace game
