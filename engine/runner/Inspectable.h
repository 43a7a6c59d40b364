#pragma once

#include "engine/runner/FieldWriter.h"

namespace engine {

// A behaviour whose fields the snapshot shows. The first one found in the loaded scenes is
// the snapshot's "controller".
class Inspectable {
  public:
    virtual ~Inspectable() = default;
    // Writes every field worth reading under its name in the code.
    virtual void Inspect(FieldWriter& out) const = 0;
};

}  // namespace engine
