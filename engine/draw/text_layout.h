// Turns text into letters, and places them on lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/font.h"

namespace quillmere {

// Each byte that is not sound UTF-8 becomes one replacement character.
std::u32string decodeUtf8(std::string_view text);

struct TextLayout {
  std::vector<Vec2> pens;  // For each letter, blanks included: from the text's top left, y upwards.
  Size size;
};

// Lines end at line feeds and, unless `wrapWidth` is 0, before the word that would overrun it. A word longer
// than a line is cut.
TextLayout layOut(std::u32string_view letters, const Font& font, FontStyle style, float wrapWidth);

}  // namespace quillmere
