/*
 * Reads and writes PNG pictures through libpng's simplified interface, as RGBA with straight
 * alpha. Decoding goes through `pngSize` first, so the size limits hold before the pixels are
 * allocated.
 */
#include "engine/draw/png.h"

#include <png.h>

#include "engine/core/errors.h"

namespace quillmere {
namespace {

// Keeps a damaged header from asking for gigabytes.
constexpr png_uint_32 kLongestSide = 8192;

// Frees libpng's state on every way out of a scope, also when `refuse` throws.
struct PngImage : png_image {
  PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
  ~PngImage() { png_image_free(this); }
};

[[noreturn]] void refuse(const std::string& name, const std::string& reason) {
  throw FatalError("The picture " + name + " is damaged: " + reason);
}

}  // namespace

Size pngSize(std::string_view bytes, const std::string& name) {
  // The signature, then the length and the type of the chunk that always comes first.
  constexpr std::string_view kOpening("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  // The length is checked first, because the fields read below reach 24 bytes into the file.
  if (bytes.size() < kPngHeaderBytes || !bytes.starts_with(kOpening)) refuse(name, "it is not a PNG file");

  const auto* fields = reinterpret_cast<png_const_bytep>(bytes.data() + kOpening.size());
  // PNG stores numbers with the high byte first: 0, 0, 1, 0 is 256.
  const png_uint_32 width = png_get_uint_32(fields), height = png_get_uint_32(fields + 4);
  if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) {
    refuse(name, "its size is impossible");
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

Image decodePng(std::string_view bytes, const std::string& name) {
  const Size size = pngSize(bytes, name);
  PngImage png;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) refuse(name, png.message);
  png.format = PNG_FORMAT_RGBA;
  // Takes 16-bit files that do not state their gamma as sRGB; libpng would otherwise read them as
  // linear and brighten them.
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Image image(static_cast<int>(size.width), static_cast<int>(size.height));
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) refuse(name, png.message);
  return image;
}

std::string encodePng(const Image& image) {
  PngImage png;
  png.width = image.width;
  png.height = image.height;
  png.format = PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;  // The child waits while a picture is saved.
  // An upper bound for the encoded size; the write sets `length` to the bytes used, and the string
  // is cut to that.
  png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(length, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, image.pixels.data(), 0, nullptr)) {
    throw FatalError(std::string("A picture cannot be encoded: ") + png.message);
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace quillmere
