#pragma once

#include "engine/render/Rasterizer.h"
#include "engine/resources/Texture.h"

struct SDL_Surface;

namespace engine {

// Copies a box of the picture (rows from the bottom, bytes R, G, B, A) into the surface with
// the box's top-left corner at x, y (rows from the top, as SDL counts them), turning the rows
// and writing the surface's own pixel format. Opaque writes full alpha instead of the
// picture's, for a window nothing must show through. The box lies within the picture and its
// copy within the surface.
void CopyToSurface(const Texture& picture, const PixelBox& box, SDL_Surface& to, int x, int y,
                   bool opaque);

}  // namespace engine
