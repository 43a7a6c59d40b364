#pragma once

#include <string>

#include "engine/components/Bounds.h"
#include "engine/components/ui/Text.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"

namespace engine {

// Text drawn in the 3D scene.
class TextMesh : public ClonedComponent<TextMesh> {
  public:
    // The point of the text block that sits on the object; lines line up on the same side.
    using Anchor = ui::TextAnchor;

    // What is shown.
    std::string text;
    // Colour of the glyphs.
    Color color = Color::white();
    // World size of one character unit.
    float characterSize = 1;
    // Font size in points; 0 takes the font's own.
    int fontSize = 0;
    // Where the block sits on the object.
    Anchor anchor = Anchor::MiddleCenter;
    // When above 0, a block wider or taller than this (object units) is drawn smaller, evenly,
    // until it fits; a block that fits keeps its size.
    float maxWidth = 0;
    float maxHeight = 0;
    // When above 0, the glyphs are cut off where they pass half this (object units) left or
    // right of the object: a line too wide for its field is drawn only inside it.
    float clipWidth = 0;

    // World box around the text as the renderer lays it out: lines broken at "\n", placed by
    // the anchor, each glyph three quarters of a line wide. Empty text gives an empty box.
    Bounds bounds() const;

    // The object-space size of one font pixel, the block shrunk to its maximum size.
    float fontPixel() const;
    // The same for the text already broken into these lines.
    float fontPixel(const std::vector<GlyphLine>& lines) const;
    // The text's lines as they are drawn.
    std::vector<GlyphLine> lines(const Color& tint) const;
};

}  // namespace engine
