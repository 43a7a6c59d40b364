#pragma once

// Colours, text-free shapes and pattern painters for the placeholder art, and the writer that
// puts pictures and materials into the resources folder.

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/resources/Texture.h"

namespace tools {

using engine::Color;
// A picture as a function of its texture coordinates, each in 0..1 (v up).
using Paint = std::function<Color(float u, float v)>;

inline const Color kWhite = Color::white();
inline const Color kClear = Color::clear();

Color Hsv(float h, float s, float v, float a = 1);
// Well-spread hues for consecutive numbers.
float HueOf(int n);
int Hash(const std::string& s);
Color Mix(const Color& a, const Color& b, float t);
// Text-free shapes in the unit square, numbered so each decal and icon can have its own.
bool InShape(int shape, float u, float v);

Paint Stripes(Color a, Color b, int count, int direction);
Paint Checker(Color a, Color b, int cells);
Paint Dots(Color a, Color b, int count);
Paint ShapeOn(Color ground, Color ink, int shape);
// An icon: a framed tile with its own shape.
Paint Icon(Color base, int shape);

// A w x h picture of a painter, sampled at texel centres.
engine::Texture Painted(const Paint& paint, int w, int h);
// A w x h picture of a painter of texel coordinates (x right, y up, 0..w and 0..h), sampled
// sixteen times a texel so round edges stay smooth.
engine::Texture Sampled(int w, int h, const std::function<Color(float, float)>& paint);

// Writes pictures as PNG files and materials as JSON under the resources folder, each path
// once.
class Writer {
  public:
    explicit Writer(std::filesystem::path root) : root_(std::move(root)) {}

    void Picture(const std::string& path, const Paint& paint, int w = 16, int h = 16);
    // An opaque picture is written without its alpha channel.
    void Picture(const std::string& path, const engine::Texture& picture, bool opaque = false);
    // A material: its colour, textures by property (empty path for a declared empty slot)
    // and further colours; lit ones take the scene's light.
    void Material(const std::string& path, const Color& color,
                  const std::map<std::string, std::string>& textures,
                  const std::map<std::string, Color>& colors = {}, bool lit = false);

    const std::filesystem::path& root() const { return root_; }
    size_t count() const { return pictures_.size() + materials_.size(); }

  private:
    void Write(const std::string& rel, const std::vector<std::uint8_t>& bytes);

    std::filesystem::path root_;
    std::set<std::string> pictures_, materials_;
};

}  // namespace tools
