#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/text/TextAnchor.h"

namespace engine::ui {

// A label of the interface, drawn only below a canvas. Its box of width x height is centred
// on the object, in the object's own units; lines break between words where they would leave
// the box, and lines that do not fit below are not shown.
class Text : public ClonedComponent<Text> {
  public:
    // What is shown.
    std::string text;
    // Markup is read rather than shown: <color=#RRGGBB> or #RRGGBBAA or a colour name, <b>,
    // <i> and <size=N> (the last three leave the type as it is).
    bool richText = true;
    // Colour of the glyphs.
    Color color = Color::white();
    // Height of a line, in the object's units.
    int fontSize = 14;
    float width = 160, height = 30;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace engine::ui
