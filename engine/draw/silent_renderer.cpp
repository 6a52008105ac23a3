/*
 * Ignores the drawing calls and remembers only the target's size, so that a read-back has the size
 * its caller asked for. Its pixels are transparent because a new image starts that way.
 */
#include "engine/draw/renderer.h"

namespace quillmere {
namespace {

class SilentRenderer final : public Renderer {
 public:
  bool draws() const override { return false; }
  // The id must not be `None`, which would say that the image is too large.
  TextureId createTexture(const Image&) override { return TextureId{1}; }
  void deleteTexture(TextureId) override {}
  bool holds(TextureId texture) const override { return texture != TextureId::None; }
  void readBackDrawnTextures() override {}
  void contextReplaced() override {}
  void setTarget(TextureId, Size pixels) override { targetSize = pixels; }
  void clear(Pixel) override {}
  void draw(const Quad&) override {}
  void beginMask() override {}
  void endMask() override {}
  void removeClip() override {}
  void flush() override {}
  Image readPixels() override {
    return {static_cast<int>(targetSize.width), static_cast<int>(targetSize.height)};
  }

 private:
  Size targetSize;
};

}  // namespace

std::unique_ptr<Renderer> makeSilentRenderer() { return std::make_unique<SilentRenderer>(); }

}  // namespace quillmere
