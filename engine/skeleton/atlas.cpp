/*
 * Reads an atlas in two stages. The text is first split into entries with raw fields; then each
 * entry, in order, becomes a page or a region of the latest page. Both take the fields they know
 * out of the entry, so a leftover one can be refused. Fields are views into the text, which must
 * stay alive during the reading, while the finished Atlas owns its strings.
 */
#include "engine/skeleton/atlas.h"

#include <charconv>
#include <optional>

#include "engine/core/errors.h"

namespace quillmere {
namespace {

constexpr int kLargestSide = 16384;

std::string_view trimmed(std::string_view text) {
  // With '\r' among the blanks, lines that end in CR LF read like others, and empty ones still
  // count as empty.
  constexpr std::string_view kBlanks = " \t\r";
  const auto first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// A page or a region: a line with its name, and the "key: value" lines below it.
struct Entry {
  std::string name;
  bool isPage = false;
  std::map<std::string_view, std::string_view> fields = {};

  [[noreturn]] void refuse(std::string_view key, const char* why) const {
    throw FatalError('"' + name + "\": \"" + std::string(key) + "\" " + why);
  }

  // Reading a field takes it out, so what is left in the end is unknown.
  std::optional<std::string_view> take(std::string_view key) {
    const auto field = fields.extract(key);
    return field ? std::optional(field.mapped()) : std::nullopt;
  }

  void expect(std::string_view key, std::string_view only) {
    // An absent field passes, because the expected value then stands in for it.
    if (take(key).value_or(only) != only) refuse(key, "has a value that is not supported");
  }

  Vec2 pair(std::string_view key, std::optional<Vec2> absent = {}) {
    const auto text = take(key);
    if (!text && absent) return *absent;
    if (!text) refuse(key, "is missing");
    const auto pixels = [&](std::string_view digits) {
      const char* const end = digits.data() + digits.size();
      int value = 0;
      const auto [stop, error] = std::from_chars(digits.data(), end, value);
      // Parsing stops at the first character that does not fit, so comparing with `end` refuses
      // "12px" and "3.5". A missing comma leaves the second number empty, which is an error too,
      // and a third number fails as part of the second.
      if (error != std::errc() || stop != end || value < 0 || value > kLargestSide)
        refuse(key, "is not a pair of pixel counts");
      return static_cast<float>(value);
    };
    const auto comma = text->find(',');
    return {pixels(trimmed(text->substr(0, comma))),
            pixels(comma == text->npos ? "" : trimmed(text->substr(comma + 1)))};
  }
};

// A page is the first entry, and each one after an empty line.
std::vector<Entry> splitEntries(std::string_view text) {
  std::vector<Entry> entries;
  bool pageIsNext = true;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    text = end == text.npos ? "" : text.substr(end + 1);

    const auto colon = line.find(':');
    if (line.empty()) {
      pageIsNext = true;
    } else if (pageIsNext || colon == line.npos) {
      entries.push_back({std::string(line), pageIsNext});
      pageIsNext = false;
    } else {
      // The first line with text always makes an entry, so there is one to add to. A repeated key
      // replaces the earlier value.
      entries.back().fields[trimmed(line.substr(0, colon))] = trimmed(line.substr(colon + 1));
    }
  }
  return entries;
}

void addPage(Atlas& atlas, Entry& entry) {
  const Vec2 size = entry.pair("size");
  entry.expect("format", "RGBA8888");
  entry.expect("repeat", "none");
  entry.take("filter");  // Only a hint: every picture is drawn smoothed.
  atlas.pages.push_back({entry.name, {size.x, size.y}});
}

void addRegion(Atlas& atlas, Entry& entry) {
  entry.expect("rotate", "false");
  entry.expect("index", "-1");
  const Vec2 corner = entry.pair("xy"), size = entry.pair("size");
  // Without these two fields the picture counts as untrimmed, and `kept` becomes 0, 0, 1, 1.
  const Vec2 whole = entry.pair("orig", size), offset = entry.pair("offset", Vec2{});
  const Rect source{corner.x, corner.y, size.x, size.y};
  // The first entry is a page, so there is one by the time a region comes.
  const Size page = atlas.pages.back().size;
  if (size.x == 0 || size.y == 0) entry.refuse("size", "is empty");
  // Here y counts downwards, so top(), the larger y, is the region's lower edge on the page.
  if (source.right() > page.width || source.top() > page.height) entry.refuse("xy", "puts it off the page");
  if (offset.x + size.x > whole.x || offset.y + size.y > whole.y) entry.refuse("orig", "is too small");

  // The checks above make `whole` at least as large as a size that is not 0, so no division is by
  // 0. A region of 30 by 40 at offset 10, 0 in a picture of 60 by 80 keeps 1/6, 0, 1/2, 1/2.
  const Rect kept{offset.x / whole.x, offset.y / whole.y, size.x / whole.x, size.y / whole.y};
  if (!atlas.regions.emplace(entry.name, Atlas::Region{atlas.pages.size() - 1, source, kept}).second)
    throw FatalError("two regions are named \"" + entry.name + '"');
}

}  // namespace

Atlas readAtlas(std::string_view text) {
  Atlas atlas;
  for (Entry& entry : splitEntries(text)) {
    entry.isPage ? addPage(atlas, entry) : addRegion(atlas, entry);
    if (!entry.fields.empty()) entry.refuse(entry.fields.begin()->first, "is not supported");
  }
  if (atlas.pages.empty()) throw FatalError("there is no page");
  return atlas;
}

}  // namespace quillmere
