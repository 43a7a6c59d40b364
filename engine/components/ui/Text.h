#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine::ui {

// A label of the interface.
class Text : public ClonedComponent<Text> {
  public:
    // What is shown.
    std::string text;
    // Markup such as <b> and <color> is read rather than shown.
    bool richText = true;
    // Colour of the glyphs.
    Color color = Color::white();
};

}  // namespace engine::ui
