#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Texture.h"

namespace engine {

// Shader properties by name. A property exists once declared, so has-property tests work;
// setting one declares it. The shader says how the renderer shades it: "Standard" is lit by
// the scene's lights and ambient light; every other shader, the default "Unlit/Texture"
// included, shows its colours as they are.
class Material : public Asset {
  public:
    static constexpr const char* kLitShader = "Standard";
    static constexpr const char* kUnlitShader = "Unlit/Texture";

    Material() {
        DeclareColor("_Color", Color::white());
        DeclareTexture("_MainTex");
    }
    explicit Material(std::string n) : Material() { name = std::move(n); }

    bool HasProperty(const std::string& prop) const {
        return colors_.count(prop) > 0 || textures_.count(prop) > 0;
    }
    Color GetColor(const std::string& prop) const;
    void SetColor(const std::string& prop, const Color& c) { colors_[prop] = c; }
    TexturePtr GetTexture(const std::string& prop) const;
    void SetTexture(const std::string& prop, TexturePtr t) { textures_[prop] = std::move(t); }
    void DeclareColor(const std::string& prop, const Color& c) { colors_.emplace(prop, c); }
    void DeclareTexture(const std::string& prop) { textures_.emplace(prop, nullptr); }

    Color color() const { return GetColor("_Color"); }
    void setColor(const Color& c) { SetColor("_Color", c); }
    TexturePtr mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(TexturePtr t) { SetTexture("_MainTex", std::move(t)); }

    // Name of the shader, as the material file gives it under "shader".
    std::string shader = kUnlitShader;
    bool lit() const { return shader == kLitShader; }

    const std::map<std::string, Color>& colors() const { return colors_; }
    const std::map<std::string, TexturePtr>& textures() const { return textures_; }

  private:
    std::map<std::string, Color> colors_;
    std::map<std::string, TexturePtr> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
