#pragma once

// Mesa's software rasterizer (llvmpipe, through OSMesa) drawing a frame the software renderer
// recorded: the same clip-space triangles, textures (nearest, wrapping), clears, viewports, face
// culling, depth test and blending, with a shader per kind of shading doing what the renderer's
// pixels do. The peer the renderer's speed is measured against.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/RecordedFrame.h"

namespace bench {

class LlvmpipeFrame {
  public:
    // Matching rounds every byte as the renderer's pixels do (floor calls per pixel); Plain is
    // the textured, lit shader a GL user would write, in floats.
    enum class Shaders { Matching, Plain };
    // A context drawing into a width x height RGBA picture with a depth buffer, llvmpipe
    // filling it on that many threads. The process has one llvmpipe screen, its threads fixed by
    // the first context: a later context wanting another count throws std::runtime_error.
    LlvmpipeFrame(int width, int height, int threads, Shaders shaders = Shaders::Matching);
    ~LlvmpipeFrame();
    LlvmpipeFrame(const LlvmpipeFrame&) = delete;
    LlvmpipeFrame& operator=(const LlvmpipeFrame&) = delete;

    // Which driver draws ("llvmpipe (LLVM ...)").
    std::string renderer() const;
    // Sends the frame's vertices, draws its steps and waits until the picture is done. Textures
    // are sent the first time they are seen, as a game keeps them on the card.
    void Draw(const engine::RecordedFrame& frame);
    // The picture, rows from the bottom like the software renderer's.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  private:
    struct Program {
        unsigned id = 0;
        int color = -1, tint = -1, opacity = -1;
    };
    // The program for a shading: bit 1 main texture, 2 decal, 4 lit, 8 plain opaque colour.
    const Program& ProgramFor(unsigned kind);
    unsigned TextureFor(const engine::Texture& t);
    void Use(const engine::Shading& s);
    void Flush(engine::Faces faces);
    // The step's triangles' corners as indices into the frame's vertices.
    void AddIndices(const engine::FrameStep& s);

    int width_, height_;
    Shaders shaders_;
    std::vector<std::uint8_t> pixels_;
    void* context_ = nullptr;
    unsigned vertexBuffer_ = 0, indexBuffer_ = 0;
    std::map<unsigned, Program> programs_;
    std::map<const engine::Texture*, unsigned> textures_;
    std::vector<std::uint32_t> indices_;
    std::size_t drawnIndices_ = 0;
};

}  // namespace bench
