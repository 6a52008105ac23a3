/*
 * Lays out text whenever its letters or style change, and paints it from a glyph sheet that is
 * made while drawing. `arrange` must follow each such change, because the layout, the node's size
 * and the sheet all depend on it.
 */
#include "engine/nodes/label.h"

#include "engine/draw/glyph_sheet.h"

namespace quillmere {

Label::Label(const std::string& text, const std::string& font, float points, Size wrapBox)
    : typeface(font, points), fixedSize(wrapBox) {
  setAnchor({0.5f, 0.5f});
  setText(text);
}

Label::~Label() = default;

void Label::setText(const std::string& text) {
  utf8 = text;
  letters = decodeUtf8(text);
  arrange();
  // Keeps one entry per letter, since `length()` is the only bound checked before `ownLooks` is
  // indexed.
  ownLooks.assign(letters.size(), std::nullopt);
}

void Label::setBold(bool bold) {
  style.bold = bold;
  arrange();
}

void Label::setItalic(bool italic) {
  style.italic = italic;
  arrange();
}

void Label::setShadow(Color color, Vec2 offset) { shadow = {color, offset}; }

void Label::setLetter(int index, Color color, Opacity opacity) {
  if (index >= 0 && index < length()) ownLooks[index] = {color, opacity};
}

Opacity Label::letterOpacity(int index) const {
  return index >= 0 && index < length() ? lookOf(index).opacity : 0;
}

void Label::setOpacity(Opacity opacity) {
  Node::setOpacity(opacity);
  ownLooks.assign(letters.size(), std::nullopt);
}

Label::Look Label::lookOf(int index) const { return ownLooks[index].value_or(Look{color(), opacity()}); }

void Label::arrange() {
  layout = layOut(letters, typeface, style, fixedSize.width);
  // Each side is fixed on its own: a box of 200 by 0 wraps at 200 and grows as high as its lines.
  setSize({fixedSize.width > 0 ? fixedSize.width : layout.size.width,
           fixedSize.height > 0 ? fixedSize.height : layout.size.height});
  sheet.reset();
}

void Label::draw(Canvas& canvas, const Transform& toTarget) const {
  // A sheet is painted for one resolution, so a target with another density needs a new one.
  if (!sheet || sheet->pixelsPerUnit() != canvas.pixelsPerUnit()) {
    sheet = std::make_unique<GlyphSheet>(typeface, style, letters, canvas.pixelsPerUnit());
  }
  const auto drawLetters = [&](Vec2 offset, std::optional<Color> color) {
    // Pens count down from the top left, while the node's origin is at the bottom, hence the shift
    // up by the height.
    const Transform fromTopLeft = toTarget * Transform{.tx = offset.x, .ty = offset.y + size().height};
    for (int i = 0; i < length(); ++i) {
      const Look look = lookOf(i);
      sheet->draw(canvas, letters[i], layout.pens[i], fromTopLeft,
                  {color.value_or(look.color), look.opacity});
    }
  };
  // Drawn first so that the letters cover it. It has its own colour but takes each letter's
  // opacity.
  if (shadow) drawLetters(shadow->offset, shadow->color);
  drawLetters({}, std::nullopt);
}

}  // namespace quillmere
