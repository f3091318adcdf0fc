#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/graphics/backend/atlas.h"
#include "engine/graphics/draw_statistics.h"
#include "engine/graphics/quad.h"

namespace sirrel {

/// Draws quads into the current viewport of the current OpenGL ES 3 context, in as few calls as pays.
class Painter {
 public:
  /// Throws std::runtime_error if the context cannot run the shaders.
  Painter();
  ~Painter();

  DrawStatistics Paint(std::span<const Quad> quads, const Atlas& atlas, int width, int height);

 private:
  enum Shader { TEXTURED, PLAIN, MASK, SHADER_COUNT };
  struct State {
    unsigned texture = 0;  ///< 0 for plain colour.
    bool onPage = false;
    bool opaque = false;
    Masking masking = Masking::NONE;

    bool operator==(const State&) const = default;
  };
  struct Batch {
    State state;
    size_t firstQuad = 0;
    size_t quads = 0;
    float screens = 0;
  };

  void Gather(std::span<const Quad> quads, const Atlas& atlas, const PixelBox& screen);
  void MergeSmallBatches();
  void Upload();
  void Apply(const State& state);

  std::array<unsigned, SHADER_COUNT> programs{};
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  size_t indexedQuads = 0;
  std::vector<Quad::Corner> vertices;
  std::vector<Batch> batches;
};

}  // namespace sirrel
