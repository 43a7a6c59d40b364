#pragma once

#include "tools/Painting.h"

namespace tools {

// The pictures behind the doll: a room, a studio, a city at dusk, a park, a stage, a beach and
// a night sky. The background quad shows its picture half turned (its scale is negative in x
// and y), so each is stored half turned to stand upright there.
void BackgroundPictures(Writer& w);

}  // namespace tools
