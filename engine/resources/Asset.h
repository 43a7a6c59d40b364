#pragma once

#include <string>

namespace engine {

// Something loaded by path from the resources: textures, materials, texts.
class Asset {
  public:
    virtual ~Asset() = default;
    std::string name;
};

}  // namespace engine
