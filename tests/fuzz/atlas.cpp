/*
 * Aborts if an accepted atlas has a region that leaves its page.
 */
#include "engine/skeleton/atlas.h"

#include <cstdlib>

#include "tests/fuzz/target.h"

using namespace quillmere;

void tryInput(std::string_view text) {
  const Atlas atlas = readAtlas(text);
  for (const auto& [name, region] : atlas.regions) {
    // A page index out of range makes at() throw, which also ends the run.
    const Size page = atlas.pages.at(region.page).size;
    const Rect& source = region.source;
    if (source.x < 0 || source.y < 0 || source.right() > page.width || source.top() > page.height)
      std::abort();
  }
}
