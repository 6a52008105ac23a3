// A picture that takes the touches that land on it and reports them.
#pragma once

#include <functional>
#include <string>

#include "engine/nodes/sprite.h"

namespace quillmere {

enum class ButtonEvent { Began, Moved, Ended, Cancelled };

class Button : public Sprite {
 public:
  using Handler = std::function<void(Button& sender, ButtonEvent event)>;

  explicit Button(const std::string& picture);

  void setHandler(Handler handler);

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  bool isUnder(const Touch& touch) const;
  void report(ButtonEvent event);

  Handler handler;
};

}  // namespace quillmere
