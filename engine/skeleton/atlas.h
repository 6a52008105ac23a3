// Where a skeleton's pictures lie on their pages, and the reader of an atlas file.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace quillmere {

struct Atlas {
  struct Page {
    std::string picture;
    Size size;
  };
  struct Region {
    std::size_t page = 0;
    Rect source;  // Pixels, from the page's top left.
    Rect kept;    // What trimming left of the picture, in fractions of it from its lower left.
  };

  std::vector<Page> pages;
  std::map<std::string, Region> regions;
};

// Throws a FatalError that says what is wrong with the text.
Atlas readAtlas(std::string_view text);

}  // namespace quillmere
