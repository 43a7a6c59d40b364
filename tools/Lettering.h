#pragma once

// Words painted into pictures in the engine's own font, for the faces of buttons, the shop and
// the advert, where a word belongs to the picture: it shows, dims and hides with it.

#include <string>

#include "engine/math/Color.h"
#include "engine/resources/Texture.h"

namespace tools {

// Texels a line of `text` takes across at `scale` texels a font pixel.
int LetteringWidth(const std::string& text, int scale);
// Paints one line centred on (cx, cy) in texels from the bottom left, `scale` texels a font
// pixel; with an outline, a one-texel rim in that colour round every glyph.
void Letter(engine::Texture& into, const std::string& text, float cx, float cy, int scale,
            const engine::Color& ink, const engine::Color* outline = nullptr);

}  // namespace tools
