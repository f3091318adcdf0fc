/*
 * Turns a list of quads into few draw calls without changing their order, as later quads are drawn
 * over earlier ones. Paint first has Gather write four vertices per quad and begin a batch
 * wherever the state changes. MergeSmallBatches then joins neighbours for which a switch does not
 * pay, and Upload sends the vertices to OpenGL. Only then is each batch's state applied and its
 * range of indices drawn. The context that was current in the constructor is needed for painting
 * and for the destructor too.
 */
#include "engine/graphics/backend/painter.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace sirrel {
namespace {

/// Doing without blending or a texture is worth a draw call of its own from this share of the screen on.
constexpr float kWorthADrawCall = 0.06f;
constexpr int kIndicesPerQuad = 6;

// A colour byte of 128 leaves the picture as it is, since 128/255 times 255/128 is 1, and 255
// nearly doubles it. Alpha is not scaled.
constexpr const char* kVertexShader = R"(
  layout(location = 0) in vec4 placeAndUv;
  layout(location = 1) in vec4 cornerMultiply;
  layout(location = 2) in vec3 cornerAdd;
  out vec2 uv;
  out vec4 multiply;
  out vec3 add;
  void main() {
    gl_Position = vec4(placeAndUv.xy, 0.0, 1.0);
    uv = placeAndUv.zw;
    multiply = vec4(cornerMultiply.rgb * (255.0 / 128.0), cornerMultiply.a);
    add = cornerAdd;
  })";

constexpr const char* kFragmentInputs = R"(
  uniform highp sampler2D picture;
  in vec2 uv;
  in vec4 multiply;
  in vec3 add;
  out vec4 color;
)";

// The order must match the Shader enum, by which the linked programs are indexed. Colours are
// premultiplied, so `add` is scaled by the texel's alpha to leave clear texels clear. The mask
// shader discards texels below half alpha so that they leave no mark in the stencil buffer.
constexpr std::array kFragmentShaders = {
    "void main() { vec4 texel = texture(picture, uv); color = texel * multiply + vec4(add * texel.a, 0.0); }",
    "void main() { color = multiply + vec4(add, 0.0); }",
    "void main() { if (texture(picture, uv).a < 0.5) discard; color = vec4(0.0); }",
};

// A compile error is not looked at here, as it makes linking fail, which Link reports. Deleting an
// attached shader only marks it, and it goes when the program does.
void Attach(GLuint program, GLenum kind, const std::string& body) {
  const std::string source = "#version 300 es\nprecision highp float;\n" + body;
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint Link(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, std::string(kFragmentInputs) + fragmentShader);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 512> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("OpenGL ES 3 cannot run the game's shaders. ") + log.data());
  }
  return program;
}

/// The share of the screen that a quad fills; an estimate for a slanted one that reaches beyond it.
float Screens(const Quad& quad, const PixelBox& screen) {
  const auto& [a, b, c, d] = quad.corners;
  // Half the cross product of the diagonals: for 200 by 100 that is (200 * 100 + 100 * 200) / 2 =
  // 20000.
  const float area = std::abs((c.x - a.x) * (d.y - b.y) - (c.y - a.y) * (d.x - b.x)) / 2;
  const PixelBox box = quad.Box();
  return area * (box.Within(screen).Area() / box.Area()) / screen.Area();
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

Painter::Painter() {
  for (size_t i = 0; i < programs.size(); ++i) programs[i] = Link(kFragmentShaders[i]);
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  // The vertex array remembers the attribute layout and the index buffer, so Upload need only bind
  // it again to have both.
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  using Corner = Quad::Corner;
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), Offset(offsetof(Corner, x)));
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), Offset(offsetof(Corner, multiply)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), Offset(offsetof(Corner, add)));
  for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

Painter::~Painter() {
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteBuffers(1, &indexBuffer);
  for (const GLuint program : programs) glDeleteProgram(program);
}

DrawStatistics Painter::Paint(std::span<const Quad> quads, const Atlas& atlas, int width, int height) {
  Gather(quads, atlas, {0, 0, static_cast<float>(width), static_cast<float>(height)});
  MergeSmallBatches();
  Upload();

  DrawStatistics statistics{.drawCalls = static_cast<int>(batches.size()), .texturePixels = atlas.Texels()};
  glDisable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Masking previous = Masking::NONE;
  bool maskWritten = false;
  for (const Batch& batch : batches) {
    const Masking masking = batch.state.masking;
    // A mask begins afresh when writing starts after a batch of another kind, while adjacent
    // writing batches add to one mask. A batch that tests the mask before any was written also
    // clears, so that no marks from an earlier picture count.
    if (masking == Masking::WRITE ? previous != masking : masking != Masking::NONE && !maskWritten) {
      glClear(GL_STENCIL_BUFFER_BIT);
      maskWritten = true;
    }
    Apply(batch.state);
    glDrawElements(GL_TRIANGLES, GLsizei(batch.quads * kIndicesPerQuad), GL_UNSIGNED_INT,
                   Offset(batch.firstQuad * kIndicesPerQuad * sizeof(GLuint)));
    previous = masking;
    statistics.quads += batch.quads;
    statistics.screens += batch.screens;
  }
  return statistics;
}

void Painter::Gather(std::span<const Quad> quads, const Atlas& atlas, const PixelBox& screen) {
  static constexpr Atlas::Place kPlain{.u = kWhiteOnPage, .v = kWhiteOnPage};
  vertices.clear();
  batches.clear();
  Patch placed;
  const Atlas::Place* place = &kPlain;
  for (const Quad& quad : quads) {
    // Neighbouring quads often show the same patch, so the atlas is asked only when it changes.
    if (const Patch patch = Patch::Of(quad); patch != placed) {
      place = quad.source ? atlas.Find(patch) : &kPlain;
      placed = patch;
    }
    // A picture that the atlas lacks or could not load is left out. Plain quads pass with texture
    // 0.
    if (quad.source && !(place && place->texture)) continue;

    const State state{place->texture, place->onPage, quad.opaque, quad.masking};
    if (batches.empty() || batches.back().state != state) batches.push_back({state, vertices.size() / 4});
    batches.back().quads += 1;
    batches.back().screens += Screens(quad, screen);
    for (const Quad::Corner& corner : quad.corners) {
      // Pixels become clip coordinates from -1 to 1: on a screen 800 wide, x = 400 gives 0. A
      // plain quad's place has no width or height, so all its corners land on the white point.
      vertices.push_back({corner.x * 2 / screen.right - 1, corner.y * 2 / screen.top - 1,
                          place->u + corner.u * place->width, place->v + corner.v * place->height, corner.multiply,
                          corner.add});
    }
  }
}

void Painter::MergeSmallBatches() {
  size_t count = 0;
  for (Batch batch : batches) {
    if (batch.screens < kWorthADrawCall) {
      // A small batch gives up drawing without blending, so that its state can equal its
      // neighbour's. If it is plain and follows a batch from the page, it takes over that texture
      // and samples white there.
      batch.state.opaque = false;
      if (const State* last = count ? &batches[count - 1].state : nullptr;
          last && last->onPage && !batch.state.texture) {
        batch.state = {last->texture, true, false, batch.state.masking};
      }
    }
    // Merging needs only the sums, because the quads of successive batches lie next to each other
    // in `vertices`. Results are written to the front of the same vector, where `count` never
    // overtakes the batch being read.
    if (count > 0 && batches[count - 1].state == batch.state) {
      batches[count - 1].quads += batch.quads;
      batches[count - 1].screens += batch.screens;
    } else {
      batches[count++] = batch;
    }
  }
  batches.resize(count);
}

void Painter::Upload() {
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Quad::Corner), vertices.data(), GL_STREAM_DRAW);
  if (vertices.size() / 4 <= indexedQuads) return;

  // The index pattern is the same for any picture, so the buffer is only ever enlarged, and then
  // to twice the need: 100 quads have 400 vertices and get indices for 200.
  indexedQuads = vertices.size() / 2;
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < indexedQuads; ++quad) {
    for (const GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void Painter::Apply(const State& state) {
  const bool writesMask = state.masking == Masking::WRITE;
  glUseProgram(programs[!state.texture ? PLAIN : writesMask ? MASK : TEXTURED]);
  if (state.texture) glBindTexture(GL_TEXTURE_2D, state.texture);
  Switch(GL_BLEND, !state.opaque);
  Switch(GL_STENCIL_TEST, state.masking != Masking::NONE);
  // With the stencil test off, the function and operation set below have no effect and may stay as
  // they were.
  if (state.masking == Masking::NONE) return;
  glStencilFunc(writesMask ? GL_ALWAYS : state.masking == Masking::INSIDE ? GL_EQUAL : GL_NOTEQUAL, 1, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, writesMask ? GL_REPLACE : GL_KEEP);
}

}  // namespace sirrel
