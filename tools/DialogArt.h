#pragma once

// Pictures of the dialogs, the coin shop, the daily reward, the house advert, the post dialog
// and the photo stage, each the size of the quad it is stretched over at 20 texels a world
// unit, so a painted word reads like the game's texts.

#include <span>
#include <string>

#include "engine/resources/Texture.h"
#include "game/scenes/SceneRows.h"

namespace tools {

// Texels a world unit in these pictures: a font pixel of a painted word is 2.4 screen pixels
// on a 540 x 960 phone.
inline constexpr int kDialogTexels = 20;

// The picture named `name` (a material's picture name, "QuitPanel", "Button_Quit",
// "CoinShop", ...), laid out by the scene's rows: true when it is one of these.
bool DialogPicture(const std::string& name, std::span<const game::scenes::ObjectRow> rows,
                   engine::Texture& out);

}  // namespace tools
