#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/resources/Material.h"
#include "game/data/ItemKinds.h"

namespace game {

// Thumbnail prefixes: a texture shared by all garments, and a texture of one garment.
inline constexpr std::string_view kSharedTexture = "TeksturaA";
inline constexpr std::string_view kGarmentTexture = "Tekstura";

struct ThumbnailKind {
    std::string_view prefix;
    bool shared;
};
// The thumbnail kinds in the order a name is searched for them: the shared texture's prefix
// begins with the garment texture's, so it comes first.
inline constexpr ThumbnailKind kThumbnailKinds[] = {{kSharedTexture, true},
                                                    {kGarmentTexture, false}};
// The first thumbnail kind whose prefix the name contains; null for none.
inline const ThumbnailKind* ThumbnailKindOf(std::string_view name) {
    for (const ThumbnailKind& k : kThumbnailKinds)
        if (name.find(k.prefix) != std::string_view::npos)
            return &k;
    return nullptr;
}

// A colour cube's name holds this and the name of the item it colours.
inline constexpr std::string_view kColorCube = "Color";
// "Color" and the kind's prefix, found in every colour cube of the kind.
const std::string& ColorCubeWord(ItemKind kind);

// A tap and a purchase read everything they need back from these names.

// "3 Colormajica12_fin_sk -> 7": running number, " Color", item name, " -> ", index.
std::string ColorCubeName(int runningNumber, const std::string& item, const std::string& index);

// Prefix, texture index and garment name; then the tint's colour text when tinted; then for a
// decal "#dec", its name and "#" (white decal colour) or "#$col", its colour text and "$".
std::string ThumbnailName(std::string_view prefix, const std::string& index,
                          const std::string& garment, const engine::Color& tint,
                          const std::string& decal, const engine::Color& decalColor);

// Key of the stored flag of a bought texture: prefix, index and, when tinted, "," and the
// tint's colour text. It names no garment, so one purchase unlocks the index everywhere.
std::string TextureFlagKey(std::string_view prefix, const std::string& index,
                           const engine::Color& tint);

// Kind word and model index; "|No" number "|!col" colour text "!" when numbered (an empty
// number included); "#tex" texture "#"; "$dectex" decal "$"; "^deccol" decal colour text "^"
// when the switch is on.
std::string AccessoryTileName(const std::string& kind, const std::string& index,
                              const std::optional<std::string>& number, const engine::Color& color,
                              const std::string& texture, const std::string& decal,
                              bool decalColorOn, const engine::Color& decalColor);

// Name of the thumbnail that puts on a garment what its material `m` wears, for the panel of
// `garment`; none when the material wears none of the game's textures.
std::optional<std::string> MarkerLookupName(const engine::Material& m, const std::string& garment,
                                            bool oneMaterial);

// Preview picture of a thumbnail by its name, for a one-material or a two-material garment;
// none for entries that get no preview.
std::optional<std::string> PreviewPath(std::string_view thumbnail, bool twoMaterials);

}  // namespace game
