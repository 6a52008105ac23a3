// Reveals a label's text one letter a tick. The stories and the intro film share it.
#pragma once

#include "engine/nodes/label.h"
#include "engine/scene/timer.h"

namespace quillmere {

class Typewriter {
 public:
  struct Line {
    std::string text;
    std::string voice;
    Color color = kWhite;
    float interval = 0.05f;                 // Seconds a letter.
    std::function<void()> onStart = {};     // On the first tick, which also shows the first letter.
    std::function<void()> onComplete = {};  // On the tick after the last letter; may start the next line.
  };

  explicit Typewriter(Node& owner);

  void start(Label* target, Line line, float firstTickAfter);
  void stop() { tick.cancel(); }

 private:
  void type();

  Timer tick;
  Label* label = nullptr;
  Line current;
  int letterIndex = 0;
  bool lineStarted = false;
};

}  // namespace quillmere
