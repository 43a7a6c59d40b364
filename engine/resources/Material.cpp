/*
 * Looks shader properties up by name; reading an undeclared one gives clear or null and does not
 * declare it.
 */
#include "engine/resources/Material.h"

namespace engine {

Color Material::GetColor(const std::string& prop) const {
    auto it = colors_.find(prop);
    return it == colors_.end() ? Color::clear() : it->second;
}

TexturePtr Material::GetTexture(const std::string& prop) const {
    auto it = textures_.find(prop);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace engine
