// PNG files. Whatever is not a sound PNG raises a FatalError that gives its `name`.
#pragma once

#include <string>
#include <string_view>

#include "engine/draw/image.h"

namespace quillmere {

constexpr std::size_t kPngHeaderBytes = 33;

// Needs only the first `kPngHeaderBytes` of the file.
Size pngSize(std::string_view bytes, const std::string& name);
Image decodePng(std::string_view bytes, const std::string& name);
std::string encodePng(const Image& image);

}  // namespace quillmere
