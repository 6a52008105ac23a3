/*
 * Turns UTF-8 into code points and breaks those greedily into lines. `layOut` fills one pen per
 * letter, and each finished line widens the size as needed and makes it one line height taller.
 */
#include "engine/draw/text_layout.h"

#include <algorithm>
#include <bit>

namespace quillmere {

std::u32string decodeUtf8(std::string_view text) {
  const auto leadingOnes = [](char byte) { return std::countl_one(static_cast<std::uint8_t>(byte)); };
  std::u32string letters;
  while (!text.empty()) {
    const int ones = leadingOnes(text[0]);
    const std::size_t length = std::max(ones, 1);
    const std::string_view tail = text.substr(1, length - 1);
    // A lead byte's count of leading ones is the sequence length: 0xE2 has three, so two bytes
    // with exactly one leading one must follow. A count of 1 marks a stray continuation byte.
    const bool sound = ones != 1 && ones <= 4 && length <= text.size() &&
                       std::ranges::all_of(tail, [&](char byte) { return leadingOnes(byte) == 1; });
    char32_t letter = text[0] & (0x7f >> ones);
    for (const char byte : tail) letter = letter << 6 | (byte & 0x3f);
    letters += sound ? letter : U'\uFFFD';
    // After an unsound byte only that byte is skipped, so a sound letter right behind it is still
    // found.
    text.remove_prefix(sound ? length : 1);
  }
  return letters;
}

TextLayout layOut(std::u32string_view letters, const Font& font, FontStyle style, float wrapWidth) {
  TextLayout layout{std::vector<Vec2>(letters.size()), {}};
  for (std::size_t start = 0; start < letters.size();) {
    float x = 0, widthAtBreak = 0;
    std::size_t end = start, wordStart = start;
    for (bool lineEnded = false; end < letters.size() && !lineEnded; ++end) {
      const char32_t letter = letters[end], next = end + 1 < letters.size() ? letters[end + 1] : 0;
      lineEnded = letter == U'\n';
      const float advance = lineEnded ? 0 : font.advance(letter, next, style);
      // `end > start` lets each line take at least one letter, however narrow the wrap width;
      // without it the outer loop would never advance.
      if (letter > U' ' && wrapWidth > 0 && x + advance > wrapWidth && end > start) {
        // With advances of 10 and a wrap width of 40, "ab cd" overruns at d. The line goes back to
        // c and keeps the width 20, without the blank; the next line overwrites c's pen.
        if (wordStart > start) {
          end = wordStart;
          x = widthAtBreak;
        }
        break;
      }
      layout.pens[end] = {x, -layout.size.height - font.baseline()};
      if (letter == U' ') {
        wordStart = end + 1;
        widthAtBreak = x;
      }
      x += advance;
    }
    layout.size = {std::max(layout.size.width, x), layout.size.height + font.lineHeight()};
    start = end;
  }
  return layout;
}

}  // namespace quillmere
