// Text in a TTF font, with a colour and an opacity for each letter.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/text_layout.h"
#include "engine/scene/node.h"

namespace quillmere {

class GlyphSheet;

class Label : public Node {
 public:
  // With a `wrapBox` the label has that size and wraps its text from the top left; without, it fits the text.
  Label(const std::string& text, const std::string& font, float points, Size wrapBox = {});
  ~Label() override;

  const std::string& text() const { return utf8; }
  void setText(const std::string& text);
  // In letters, blanks included, not in bytes.
  int length() const { return static_cast<int>(letters.size()); }

  void setBold(bool bold);
  void setItalic(bool italic);
  void setShadow(Color color, Vec2 offset);

  // The letter keeps this look, whatever the label's own, until the label's text or opacity is set.
  void setLetter(int index, Color color, Opacity opacity);
  Opacity letterOpacity(int index) const;
  void setOpacity(Opacity opacity) override;

  void draw(Canvas& canvas, const Transform& toTarget) const override;

 private:
  struct Look {
    Color color;
    Opacity opacity;
  };
  struct Shadow {
    Color color;
    Vec2 offset;
  };

  Look lookOf(int index) const;
  void arrange();

  Font typeface;
  FontStyle style;
  Size fixedSize;
  std::optional<Shadow> shadow;
  std::string utf8;
  std::u32string letters;
  std::vector<std::optional<Look>> ownLooks;
  TextLayout layout;
  mutable std::unique_ptr<GlyphSheet> sheet;  // Painted when first drawn, for the pixels of that target.
};

}  // namespace quillmere
