#include "game/wardrobe/PickingTables.h"

#include "game/data/ItemKinds.h"

namespace game {

namespace {

struct StripBuilderRow {
    std::string_view entry;
    std::string_view builder;
};
constexpr StripBuilderRow kStripBuilders[] = {
    {"AccessoriesNaocare", "AccessoriesNaocareIzabrane"},
    {"AccessoriesNarukvice", "AccessoriesNarukviceIzabrane"},
    {"AccessoriesOgrlice", "AccessoriesOgrlicaIzabrana"},
    {"AccessoriesTasne", "AccessoriesTasnaIzabrana"},
};

}  // namespace

std::string_view StripBuilderFor(std::string_view name) {
    for (const StripBuilderRow& r : kStripBuilders)
        if (name.starts_with(r.entry))
            return r.builder;
    return {};
}

}  // namespace game
