/*
 * Uploads a picture to the renderer when it is first asked for, and again whenever the renderer no
 * longer holds its id. Fetched pixels are checked for opacity, trimmed and then uploaded; `stored`
 * remembers the result, and `holder` the renderer that must delete it.
 */
#include "engine/draw/texture.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/core/errors.h"

namespace quillmere {
namespace {

bool shows(Pixel pixel) { return pixel.a != 0; }
bool hidesWhatIsBehind(Pixel pixel) { return pixel.a == 255; }

// Cuts the clear borders off, but for one pixel into which the filter fades. Gives the part that is left.
Rect trim(Image& image) {
  // The bounds start inside out, so the first visible row sets them all, and a `bottom` still at 0
  // means that nothing is visible.
  int left = image.width, right = 0, top = image.height, bottom = 0;
  for (int y = 0; y < image.height; ++y) {
    const std::span row(&image.at(0, y), image.width);
    const auto first = std::ranges::find_if(row, shows);
    if (first == row.end()) continue;
    left = std::min<int>(left, first - row.begin());
    // One past the last visible pixel. With pixels 2 to 4 visible in a row of 8, left is 2 and
    // right is 5; the spare pixel on each side then makes it 1 to 5, a width of 5.
    right = std::max<int>(right, row.rend() - std::find_if(row.rbegin(), row.rend(), shows));
    top = std::min(top, y);
    bottom = y + 1;
  }
  if (bottom == 0) {
    image = Image(1, 1);
    return {};
  }
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  const int width = std::min(right + 1, image.width) - left,
            height = std::min(bottom + 1, image.height) - top;
  if (width < image.width || height < image.height) {
    Image part(width, height);
    for (int y = 0; y < height; ++y) std::copy_n(&image.at(left, top + y), width, &part.at(0, y));
    image = std::move(part);
  }
  return {static_cast<float>(left), static_cast<float>(top), image.size().width, image.size().height};
}

}  // namespace

Texture::Texture(std::string name, Size size, std::function<Image()> fetch)
    : pictureName(std::move(name)), pixelSize(size), fetchPixels(std::move(fetch)) {}

Texture::Texture(Size size) : pixelSize(size) {}

Texture::~Texture() {
  // `holder` stays null until an upload succeeds, so a texture that was never drawn has nothing to
  // delete. Once set, that renderer has to outlive the texture.
  if (holder) holder->deleteTexture(stored.id);
}

const Texture::Stored& Texture::storedIn(Renderer& renderer) const {
  if (renderer.holds(stored.id)) return stored;

  Image image;
  if (fetchPixels) {
    image = fetchPixels();
    // Judged before trimming, on the whole picture: a single pixel with alpha below 255 makes it
    // false.
    stored.opaque = std::ranges::all_of(image.pixels, hidesWhatIsBehind);
    stored.part = trim(image);
  } else {
    // Without a fetch function there is nothing to restore, so a lost texture comes back blank. It
    // keeps its full area, since what will be drawn into it is not known yet.
    image = Image(static_cast<int>(pixelSize.width), static_cast<int>(pixelSize.height));
    stored.part = {0, 0, pixelSize.width, pixelSize.height};
  }
  stored.id = renderer.createTexture(image);
  if (stored.id == TextureId::None) throw FatalError("The picture " + pictureName + " is too large to draw");
  holder = &renderer;
  return stored;
}

}  // namespace quillmere
