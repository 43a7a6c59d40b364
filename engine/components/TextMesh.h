#pragma once

#include <string>

#include "engine/components/Bounds.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// Text drawn in the 3D scene.
class TextMesh : public ClonedComponent<TextMesh> {
  public:
    // The point of the text block that sits on the object; lines line up on the same side.
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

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

    // World box around the text as the renderer lays it out: lines broken at "\n", placed by
    // the anchor, each glyph three quarters of a line wide. Empty text gives an empty box.
    Bounds bounds() const;

    // The layout the renderer draws and bounds() measures, in font pixels of the object's
    // space (a line is a font cell high, characterSize at font size 0 or 10): the left edge
    // of a line of `glyphs` characters and the top of line `line` of a block of `lines`.
    struct LinePlace {
        float left, top;
    };
    LinePlace PlaceLine(int glyphs, int line, int lines) const;
    // The object-space size of one font pixel.
    float fontPixel() const;
};

}  // namespace engine
