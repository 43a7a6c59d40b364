/*
 * Replays a recorded frame as OpenGL draws on an OSMesa context whose colour buffer is the
 * object's own byte vector. The constructor sets the state shared by the draws. Draw then uploads
 * the frame's vertices and indices once and walks the steps, gathering triangles into batches. A
 * batch must go out before its shading, winding, viewport or target changes, because GL draws with
 * whatever state is current. Programs and textures are built at first use and kept, so a repeated
 * frame pays only for its buffers and draws.
 */
#include "bench/render/LlvmpipeFrame.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/osmesa.h>
#include <stdlib.h>

#include <cstddef>
#include <stdexcept>

namespace bench {

namespace {

// Positions arrive in clip space already, so no matrix is applied. GLSL wants #version ahead of
// other code, which is why the text starts right after the bracket; the fragment sources get
// theirs from ProgramFor.
const char* kVertexShader = R"(#version 120
attribute vec4 position;
attribute vec2 texcoord;
attribute vec3 shine;
varying vec2 uv;
varying vec3 light;
void main() {
    gl_Position = position;
    uv = texcoord;
    light = shine;
}
)";

// What every fragment shader reads.
const char* kFragmentInputs = R"(
uniform sampler2D mainTex;
uniform sampler2D decalTex;
uniform vec4 color;
uniform vec4 tint;
uniform float opacity;
varying vec2 uv;
varying vec3 light;
)";

// The renderer's pixel, in bytes rounded as it rounds them: colour (up to four times, in 256ths)
// times the main texture; the tinted decal over it by its alpha; times the light (in 256ths);
// the alpha times the opacity; clear pixels leave colour and depth alone.
const char* kFragmentShader = R"(
vec4 Scale(vec4 v) {
    return floor(clamp(v, 0.0, 4.0) * 256.0 + 0.5);
}
vec4 Times(vec4 bytes, vec4 scale) {
    return min(vec4(255.0), floor((bytes * scale + 128.0) / 256.0));
}
vec4 Div255(vec4 x) {
    return floor((x + 128.0 + floor((x + 128.0) / 256.0)) / 256.0);
}
void main() {
    vec4 c = floor(clamp(color, 0.0, 1.0) * 255.0 + 0.5);
#ifdef MAIN
    c = Times(floor(texture2D(mainTex, uv) * 255.0 + 0.5), Scale(color));
#endif
#ifdef DECAL
    vec4 d = Times(floor(texture2D(decalTex, uv) * 255.0 + 0.5), Scale(tint));
    vec4 keep = vec4(255.0 - d.a);
    c = Div255(c * keep + vec4(d.rgb, 0.0) * d.a) + vec4(0.0, 0.0, 0.0, d.a);
#endif
#ifdef LIT
    c.rgb = Times(c, Scale(vec4(light, 1.0))).rgb;
#endif
#ifndef SOLID
    c.a = Times(c, Scale(vec4(min(opacity, 1.0)))).a;
    if (c.a < 0.5)
        discard;
#endif
    gl_FragColor = c / 255.0;
}
)";

// The same draws as a GL user would shade them: colours in floats, no rounding to bytes. Clear
// pixels still leave colour and depth alone, so cut-outs show what is behind them.
const char* kPlainFragmentShader = R"(
void main() {
    vec4 c = color;
#ifdef MAIN
    c *= texture2D(mainTex, uv);
#endif
#ifdef DECAL
    vec4 d = texture2D(decalTex, uv) * tint;
    c = vec4(mix(c.rgb, d.rgb, d.a), d.a + c.a * (1.0 - d.a));
#endif
#ifdef LIT
    c.rgb *= light;
#endif
#ifndef SOLID
    c.a *= opacity;
    if (c.a <= 0.0)
        discard;
#endif
    gl_FragColor = c;
}
)";

// The threads of the process's llvmpipe screen, once a context made it.
int screenThreads = -1;

// A texture with too few bytes counts as no texture, since glTexImage2D would read past the end of
// its vector: 2 x 2 pixels need 16 bytes. Widening before the multiplication keeps a large size
// from overflowing int.
bool Usable(const engine::Texture* t) {
    return t && t->width > 0 && t->height > 0 &&
           t->pixels.size() >= static_cast<std::size_t>(t->width) * t->height * 4;
}

// A failed compile throws with the driver's log, cut to the 1023 characters that fit before the
// closing zero.
unsigned Compile(GLenum type, const std::string& source) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    // The null length array means the text ends at its zero byte. GL copies it here, so the source
    // may go away afterwards.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shader: ") + log);
    }
    return shader;
}

}  // namespace

LlvmpipeFrame::LlvmpipeFrame(int width, int height, int threads, Shaders shaders)
    : width_(width),
      height_(height),
      shaders_(shaders),
      pixels_(static_cast<std::size_t>(width) * height * 4) {
    // -1 means no count is fixed yet. After a picture drawn on 8 threads, asking for 8 again
    // passes and asking for 1 throws.
    if (screenThreads >= 0 && screenThreads != threads)
        throw std::runtime_error("llvmpipe runs on " + std::to_string(screenThreads) +
                                 " threads in this process; run this benchmark alone");
    // Read when the first context is made.
    setenv("GALLIUM_DRIVER", "llvmpipe", 0);
    // The final 1 replaces a count already in the environment, so the caller's number wins; the
    // driver above is only a default and gives way to one already set.
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
    screenThreads = threads;
    OSMesaContext context = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
    if (!context)
        throw std::runtime_error("no OSMesa context");
    context_ = context;
    // OSMesa keeps this address and draws into it, so pixels_ must not be resized while the
    // context lives.
    if (!OSMesaMakeCurrent(context, pixels_.data(), GL_UNSIGNED_BYTE, width, height))
        throw std::runtime_error("OSMesa cannot draw into the picture");
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // With a buffer bound, the pointer arguments below are byte offsets into it. Each call also
    // remembers the bound buffer, so binding comes first, and Draw can refill the same buffer
    // without setting the attributes again.
    const auto stride = static_cast<GLsizei>(sizeof(engine::ClipVertex));
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(engine::ClipVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(engine::ClipVertex, u)));
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(engine::ClipVertex, r)));
    for (GLuint i = 0; i < 3; ++i)
        glEnableVertexAttribArray(i);
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so of two surfaces at the same depth the later one shows.
    glDepthFunc(GL_LEQUAL);
    // glClear ignores the viewport but obeys the scissor, so the scissor is what keeps a camera's
    // clear inside its own rectangle.
    glEnable(GL_SCISSOR_TEST);
    glFrontFace(GL_CCW);
    // Alpha has its own source factor of one, so coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 *
    // 0.5 = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

// The context goes first, while pixels_ still exists, and takes its buffers, programs and textures
// with it.
LlvmpipeFrame::~LlvmpipeFrame() {
    OSMesaDestroyContext(static_cast<OSMesaContext>(context_));
}

std::string LlvmpipeFrame::renderer() const {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

// Builds one shader variant per kind and keeps it: kind 5 is 1 + 4, so MAIN and LIT are defined.
// The returned reference stays good when more programs are added, because map entries do not move.
const LlvmpipeFrame::Program& LlvmpipeFrame::ProgramFor(unsigned kind) {
    auto found = programs_.find(kind);
    if (found != programs_.end())
        return found->second;
    std::string defines = "#version 120\n";
    if (kind & 1)
        defines += "#define MAIN\n";
    if (kind & 2)
        defines += "#define DECAL\n";
    if (kind & 4)
        defines += "#define LIT\n";
    if (kind & 8)
        defines += "#define SOLID\n";
    Program p;
    p.id = glCreateProgram();
    glAttachShader(p.id, Compile(GL_VERTEX_SHADER, kVertexShader));
    const char* fragment = shaders_ == Shaders::Plain ? kPlainFragmentShader : kFragmentShader;
    glAttachShader(p.id, Compile(GL_FRAGMENT_SHADER, defines + kFragmentInputs + fragment));
    // Locations take effect at the next link, so they are bound before it. The numbers must match
    // the attribute pointers set in the constructor.
    glBindAttribLocation(p.id, 0, "position");
    glBindAttribLocation(p.id, 1, "texcoord");
    glBindAttribLocation(p.id, 2, "shine");
    glLinkProgram(p.id);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok)
        throw std::runtime_error("shader program does not link");
    // glUniform writes to the program in use. The sampler units never change, so they are set once
    // here and Use only binds textures to them.
    glUseProgram(p.id);
    glUniform1i(glGetUniformLocation(p.id, "mainTex"), 0);
    glUniform1i(glGetUniformLocation(p.id, "decalTex"), 1);
    // A uniform the variant does not read has location -1, which glUniform ignores, so Use can
    // send the tint even without a decal.
    p.color = glGetUniformLocation(p.id, "color");
    p.tint = glGetUniformLocation(p.id, "tint");
    p.opacity = glGetUniformLocation(p.id, "opacity");
    return programs_[kind] = p;
}

// The key is the texture's address and its pixels are read only the first time, so a texture must
// keep its address and content between draws. The caller does the binding, since a kept texture
// returns without one.
unsigned LlvmpipeFrame::TextureFor(const engine::Texture& t) {
    auto found = textures_.find(&t);
    if (found != textures_.end())
        return found->second;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // GL's default shrinking filter needs mipmaps; with only level 0 sent, the texture would be
    // incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // The first row is v = 0 in both.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t.pixels.data());
    return textures_[&t] = id;
}

void LlvmpipeFrame::Use(const engine::Shading& s) {
    const bool main = Usable(s.mainTexture), decal = Usable(s.decal);
    // Only an unlit, untextured, opaque colour is solid. A texture may hold clear pixels, so it
    // keeps the discard and the blending even at full opacity.
    const bool solid = !main && !decal && !s.lit && s.color.a >= 1 && s.opacity >= 1;
    const unsigned kind =
        (main ? 1u : 0u) | (decal ? 2u : 0u) | (s.lit ? 4u : 0u) | (solid ? 8u : 0u);
    const Program& p = ProgramFor(kind);
    glUseProgram(p.id);
    glUniform4f(p.color, s.color.r, s.color.g, s.color.b, s.color.a);
    glUniform4f(p.tint, s.decalTint.r, s.decalTint.g, s.decalTint.b, s.decalTint.a);
    glUniform1f(p.opacity, s.opacity);
    // The unit is chosen before TextureFor runs, because uploading a new texture binds it to the
    // active unit and would otherwise displace the other one.
    if (main) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureFor(*s.mainTexture));
    }
    if (decal) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, TextureFor(*s.decal));
    }
    if (solid)
        glDisable(GL_BLEND);
    else
        glEnable(GL_BLEND);
}

// Draws the indices gathered since the last flush with the given winding, under the state now set.
// With nothing gathered it returns, so several state changes in a row cost no empty draws.
void LlvmpipeFrame::Flush(engine::Faces faces) {
    const std::size_t count = indices_.size() - drawnIndices_;
    if (count == 0)
        return;
    // Screen windings with y up, as the renderer counts them: counter-clockwise is front.
    if (faces == engine::Faces::Both) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        // glCullFace names the side to drop, so keeping clockwise triangles means culling the
        // front.
        glCullFace(faces == engine::Faces::Clockwise ? GL_FRONT : GL_BACK);
    }
    // The last argument is a byte offset into the index buffer: after 300 drawn indices it is
    // 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(drawnIndices_ * sizeof(std::uint32_t)));
    drawnIndices_ = indices_.size();
}

// Here b counts triangles and a is the first vertex their corners count from: with a = 100,
// corners 0, 1, 2 become 100, 101, 102.
void LlvmpipeFrame::AddIndices(const engine::FrameStep& s) {
    for (std::uint32_t t = 0; t < s.b; ++t)
        for (std::uint32_t corner : s.triangles[t])
            indices_.push_back(s.a + corner);
}

void LlvmpipeFrame::Draw(const engine::RecordedFrame& frame) {
    using Kind = engine::FrameStep::Kind;
    // The list is built twice: first whole, for one upload, then again step by step, so that its
    // size tells Flush where it stands in the uploaded buffer. Both passes must add the same
    // triangles in the same order.
    indices_.clear();
    for (const engine::FrameStep& s : frame.steps)
        if (s.kind == Kind::Triangles)
            AddIndices(s);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(frame.vertices.size() * sizeof(engine::ClipVertex)),
                 frame.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    // Triangles gather into one draw until the state or the windings kept change.
    const std::size_t total = indices_.size();
    indices_.clear();
    indices_.reserve(total);
    drawnIndices_ = 0;
    // Until the first camera, the whole screen.
    glViewport(0, 0, width_, height_);
    glScissor(0, 0, width_, height_);
    engine::Faces faces = engine::Faces::Both;
    const engine::Shading* shade = nullptr;
    for (const engine::FrameStep& s : frame.steps) {
        if (s.kind == Kind::Triangles) {
            // An empty step adds no indices in the first pass either, so skipping it keeps the two
            // in line, and the waiting shading stays unsent.
            if (s.b == 0)
                continue;
            // A shading is sent only when something draws with it, as a game would skip what
            // it culled.
            if (shade) {
                // What has gathered belongs to the previous shading, so it is drawn before Use
                // changes the program, textures and blending.
                Flush(faces);
                Use(*shade);
                shade = nullptr;
            }
            if (s.faces != faces) {
                Flush(faces);
                faces = s.faces;
            }
            AddIndices(s);
            continue;
        }
        if (s.kind == Kind::Shade) {
            // A second shading before any triangles simply replaces the first, which then never
            // reaches GL.
            shade = &frame.shadings[s.a];
            continue;
        }
        // Viewports and clears act at once, so earlier triangles must be drawn before them.
        Flush(faces);
        switch (s.kind) {
            case Kind::Viewport: {
                // Each word packs a corner, x in the low 16 bits and y in the high: 540, 960 is
                // 960 * 65536 + 540 = 62915100. GL wants a size, hence the subtractions.
                const auto x0 = static_cast<GLint>(s.a & 0xFFFF),
                           y0 = static_cast<GLint>(s.a >> 16);
                const auto x1 = static_cast<GLint>(s.b & 0xFFFF),
                           y1 = static_cast<GLint>(s.b >> 16);
                glViewport(x0, y0, x1 - x0, y1 - y0);
                glScissor(x0, y0, x1 - x0, y1 - y0);
                break;
            }
            case Kind::ClearColor:
                // Red is the lowest byte and alpha the highest, so 0xFF0000FF clears to opaque
                // red.
                glClearColor(static_cast<float>(s.a & 0xFF) / 255,
                             static_cast<float>(s.a >> 8 & 0xFF) / 255,
                             static_cast<float>(s.a >> 16 & 0xFF) / 255,
                             static_cast<float>(s.a >> 24) / 255);
                glClear(GL_COLOR_BUFFER_BIT);
                break;
            case Kind::ClearDepth:
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case Kind::Shade:
            case Kind::Triangles:
                break;
        }
    }
    // No step follows the last batch to push it out.
    Flush(faces);
    // Waits for the rasterizer, so the picture is complete for pixels() and a timed Draw includes
    // the drawing itself.
    glFinish();
}

}  // namespace bench
