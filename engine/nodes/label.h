// Text in a TTF font, with a colour and an opacity for each letter.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace quillmere {

class Label : public Node {
 public:
  // With a `wrapBox` the label has that size and wraps its text from the top left; without, it fits the text.
  Label(const std::string& text, const std::string& font, float points, Size wrapBox = {});

  const std::string& text() const;
  void setText(const std::string& text);
  // In letters, blanks included, not in bytes.
  int length() const;

  void setBold(bool bold);
  void setItalic(bool italic);
  void setShadow(Color color, Vec2 offset);

  // The letter keeps this look, whatever the label's own, until the label's text or opacity is set.
  void setLetter(int index, Color color, Opacity opacity);
  Opacity letterOpacity(int index) const;
  void setOpacity(Opacity opacity) override;

  void draw(Canvas& canvas, const Transform& toTarget) const override;
};

}  // namespace quillmere
