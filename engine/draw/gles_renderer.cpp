// The OpenGL ES 2 back end. Quads that share a texture and a blend mode go to GL in one call.
#include <GLES2/gl2.h>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "engine/draw/gles_program.h"
#include "engine/draw/renderer.h"

namespace quillmere {
namespace {

struct GlTexture {
  GLuint name = 0;
  GLuint framebuffer = 0, stencil = 0;  // Made when it is first drawn into, and again in a new context.
  GLsizei width = 0, height = 0;        // Of the framebuffer, in pixels.

  void release() const {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
    glDeleteTextures(1, &name);
  }

  void makeDrawable(GLsizei pixelsWide, GLsizei pixelsHigh) {
    width = pixelsWide;
    height = pixelsHigh;
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      throw FatalError("OpenGL ES cannot draw into a texture");
    }
  }
};

GlTexture upload(const Image& image) {
  GlTexture texture;
  glGenTextures(1, &texture.name);
  glBindTexture(GL_TEXTURE_2D, texture.name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  return texture;
}

class GlesRenderer final : public Renderer {
 public:
  GlesRenderer() { setUp(); }

  ~GlesRenderer() override {
    for (const auto& [id, texture] : textures) texture.release();
    glDeleteProgram(tintedProgram);
    glDeleteProgram(maskProgram);
  }

  bool draws() const override { return true; }

  TextureId createTexture(const Image& image) override {
    if (std::max(image.width, image.height) > longestSide) return TextureId::None;
    const TextureId id{++lastId};
    textures[id] = upload(image);
    return id;
  }

  void deleteTexture(TextureId id) override {
    copies.erase(id);
    if (!holds(id)) return;
    flush();
    textures.extract(id).mapped().release();
  }

  bool holds(TextureId id) const override { return id != TextureId::None && textures.contains(id); }

  // Rows come back as GL holds them, the picture's top row first, and go back the same way.
  void readBackDrawnTextures() override {
    flush();
    for (const auto& [id, texture] : textures) {
      if (!texture.framebuffer) continue;
      glBindFramebuffer(GL_FRAMEBUFFER, texture.framebuffer);
      Image& copy = copies[id] = Image(texture.width, texture.height);
      glReadPixels(0, 0, copy.width, copy.height, GL_RGBA, GL_UNSIGNED_BYTE, copy.pixels.data());
    }
    targetSize = {};  // So that the next target is bound again.
  }

  void contextReplaced() override {
    setUp();
    for (const auto& [id, copy] : std::exchange(copies, {})) {
      // Drawable at once, so that it is read back again if this context goes too before it is drawn into.
      (textures[id] = upload(copy)).makeDrawable(copy.width, copy.height);
    }
  }

  void setTarget(TextureId id, Size pixels) override {
    copies.erase(id);  // From now on it may be drawn into, and a copy would be stale.
    if (id == target && pixels == targetSize) return;
    flush();
    // Software GL would work on the frame in a second set of buffers meanwhile, and that set would keep the
    // frame's textures alive long after their scene.
    if (target != TextureId::None) glFinish();
    target = id;
    targetSize = pixels;
    GlTexture& texture = textures.at(id);
    if (id != TextureId::None && !texture.framebuffer) texture.makeDrawable(targetWidth(), targetHeight());
    glBindFramebuffer(GL_FRAMEBUFFER, texture.framebuffer);
    glViewport(0, 0, targetWidth(), targetHeight());
  }

  void clear(Pixel color) override {
    flush();
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void draw(const Quad& quad) override {
    if (quad.texture != batchTexture || quad.opaque != batchOpaque) flush();
    batchTexture = quad.texture;
    batchOpaque = quad.opaque;
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      Vertex& vertex = batch.emplace_back(quad.corners[corner]);
      // GL's first row is the bottom one, but a picture's is the top one.
      if (target != TextureId::None) vertex.y = -vertex.y;
    }
  }

  // The stencil buffer counts the masks that cover each pixel, and drawing needs all of them.
  void beginMask() override {
    flush();
    if (maskCount == 0) {
      glClear(GL_STENCIL_BUFFER_BIT);
      glEnable(GL_STENCIL_TEST);
    }
    glStencilFunc(GL_EQUAL, maskCount, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    if (!maskProgram) maskProgram = buildProgram(Shading::Mask);
    glUseProgram(maskProgram);
  }

  void endMask() override {
    flush();
    glStencilFunc(GL_EQUAL, ++maskCount, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glUseProgram(tintedProgram);
  }

  void removeClip() override {
    if (maskCount == 0) return;
    flush();
    maskCount = 0;
    glDisable(GL_STENCIL_TEST);
  }

  void flush() override {
    if (batch.empty()) return;
    (batchOpaque ? glDisable : glEnable)(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, textures.at(batchTexture).name);
    glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &batch[0].x);
    glVertexAttribPointer(kTexelAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &batch[0].u);
    glVertexAttribPointer(kTintAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &batch[0].tint);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.size()));
    batch.clear();
  }

  Image readPixels() override {
    flush();
    Image image(targetWidth(), targetHeight());
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (target != TextureId::None) return image;
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
      std::swap_ranges(&image.at(0, top), &image.at(0, top + 1), &image.at(0, bottom));
    }
    return image;
  }

 private:
  void setUp() {
    if (!glGetString(GL_VERSION)) throw FatalError("There is no OpenGL ES context to draw with");
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
    tintedProgram = buildProgram(Shading::Tinted);
    maskProgram = 0;
    glUseProgram(tintedProgram);
    for (const GLuint attribute : {kPositionAttribute, kTexelAttribute, kTintAttribute}) {
      glEnableVertexAttribArray(attribute);
    }
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);

    Image white(1, 1);
    white.at(0, 0) = {255, 255, 255, 255};
    textures = {{TextureId::None, upload(white)}};
    batch.clear();
    targetSize = {};
  }

  GLsizei targetWidth() const { return static_cast<GLsizei>(targetSize.width); }
  GLsizei targetHeight() const { return static_cast<GLsizei>(targetSize.height); }

  GLuint tintedProgram = 0, maskProgram = 0;
  GLint longestSide = 0;
  std::unordered_map<TextureId, GlTexture> textures;
  std::uint64_t lastId = 0;
  // Premultiplied, from a read-back until the context is replaced or the texture changes.
  std::unordered_map<TextureId, Image> copies;

  TextureId target = TextureId::None;
  Size targetSize;
  int maskCount = 0;

  std::vector<Vertex> batch;
  TextureId batchTexture = TextureId::None;
  bool batchOpaque = false;
};

}  // namespace

std::unique_ptr<Renderer> makeGlesRenderer() { return std::make_unique<GlesRenderer>(); }

}  // namespace quillmere
