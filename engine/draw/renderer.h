// The engine's way to the graphics hardware: textures, targets and quads.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/draw/image.h"

namespace quillmere {

// Never used twice. `None` is the screen as a target, and plain white as a texture.
enum class TextureId : std::uint64_t { None };

struct Vertex {
  float x, y, w;  // (x / w, y / w) runs from -1 to 1 across the target, y upwards.
  float u, v;     // From the texture's top left.
  Pixel tint;     // Premultiplied, so a colour with an alpha of 0 adds light.
};

struct Quad {
  std::array<Vertex, 4> corners;  // In order around the edge.
  TextureId texture = TextureId::None;
  bool opaque = false;  // It hides all that is behind it, and needs no blending.
};

// Must outlive every node and the texture cache.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // A renderer that does not draw is spared the decoding of pictures and the walk through the scene.
  virtual bool draws() const = 0;

  // Nothing (`None`) if the image is too large.
  virtual TextureId createTexture(const Image& image) = 0;
  virtual void deleteTexture(TextureId texture) = 0;
  virtual bool holds(TextureId texture) const = 0;
  // Copies every texture that has been drawn into, for a host that may lose its GL context next; call it
  // while that context is still current. A copy is kept until `contextReplaced`, or until its texture is
  // deleted or drawn into again.
  virtual void readBackDrawnTextures() = 0;
  // For a host that has lost its GL context and made a new one: forgets every texture but those copied by
  // `readBackDrawnTextures`, which come back under their old ids.
  virtual void contextReplaced() = 0;

  // Where the calls below go.
  virtual void setTarget(TextureId target, Size pixels) = 0;
  virtual void clear(Pixel color) = 0;
  virtual void draw(const Quad& quad) = 0;
  // The quads between these two are not shown; they narrow the clip to where their textures are not clear.
  virtual void beginMask() = 0;
  virtual void endMask() = 0;
  virtual void removeClip() = 0;
  // Hands over the quads that still wait in a batch.
  virtual void flush() = 0;
  virtual Image readPixels() = 0;
};

// Draws with the OpenGL ES 2 context that is current; without one it raises a FatalError.
std::unique_ptr<Renderer> makeGlesRenderer();
// Draws nothing, and reads back transparent pixels.
std::unique_ptr<Renderer> makeSilentRenderer();

// The running engine's.
Renderer& renderer();

}  // namespace quillmere
