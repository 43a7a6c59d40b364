/*
 * Holds a text resource's whole contents as one unparsed string.
 */
#pragma once

#include <string>

#include "engine/resources/Asset.h"

namespace engine {

class TextAsset : public Asset {
  public:
    std::string text;
};

}  // namespace engine
