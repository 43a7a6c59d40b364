#pragma once

#include "tools/Painting.h"

namespace tools {

// The list atlases, the accessory pages, the background list, the make-up tiles and the
// category buttons, drawn from the doll's shapes and the resources written before them.
void ListIcons(Writer& w);

}  // namespace tools
