// The frame of every story: a panel in which lines are typed and spoken, a name plate, Next and Skip.
// A story is its table of lines, its stage, and the few hooks below.
#pragma once

#include <span>

#include "app/leave.h"
#include "toolkit/level_scene.h"
#include "toolkit/typewriter.h"

namespace quillmere {

// The plate stands on the speaker's side and Skip on the other.
struct Speaker {
  const char* name;
  Vec2 plate;
  Vec2 skip;
  bool mirrorsPanel = false;
};

struct StoryLine {
  const Speaker& speaker;
  float interval;  // Seconds a letter.
  const char* text;
  float wait = 0.2f;  // From the tap on Next to the first letter.
};

struct StoryLook {
  const char* skip = "Skip_Story.png";
  const char* panel = "panel_Story.png";
  const char* plate = "name_Story.png";
  const char* next = "next_Story.png";
  const char* font = "DIN Alternate Bold.ttf";
  Color nameColor = kWhite;
  Color letterColor = {176, 23, 84};
  Vec2 nextAt = {669, 68};
  Vec2 textAt = {366, 98};
  Size textBox = {580, 100};
  float sideSlide = 500;      // How far from their places the plate and Skip wait.
  bool blanksOnNext = false;  // The old line goes at the tap, not when the new one starts.
};

struct Story {
  std::span<const StoryLine> lines;
  std::function<std::string(int voiceIndex)> voice;  // The first line has voice 1.
  float endDelay;                                    // From the end of the last line to `onEnd`.
  StoryLook look = {};
};

class StoryScene : public LevelScene {
 public:
  bool onTouchBegan(const Touch& touch) override;

  Sprite* skipButton = nullptr;
  Sprite* storyPanel = nullptr;
  Sprite* namePlate = nullptr;
  Label* nameLabel = nullptr;
  Sprite* nextArrow = nullptr;
  Label* storyLabel = nullptr;
  int lineIndex = 0;

 protected:
  enum class Phase { Entrance = 1, NextLine = 2 };

  // A story's `init` calls these in turn, and builds its stage between the first two.
  void beginStory(coin_panal*& controlLayer);
  void addStoryFrame(Story story);
  void ToolCome(Phase phase, float wait = 0);

  const Speaker& speaker() const { return line().speaker; }
  bool onLastLine() const;

  virtual void onLineStart() {}
  virtual void onLineComplete() {}
  virtual void onSkipArrived() {}
  // Next was tapped, and `lineIndex` names the coming line.
  virtual void onNext() { ToolCome(Phase::NextLine); }
  virtual void onEnd() = 0;
  // The sounds and the typing have stopped.
  virtual void onSkip() { onEnd(); }

  SoundId loopSoundId = 0;  // A sound of the story's own, which ends with it.

 private:
  const StoryLine& line() const { return story.lines[static_cast<size_t>(lineIndex)]; }
  Vec2 sideOffset(Vec2 place) const;
  void enter(float wait);
  void turnToSpeaker();
  void typeLine(float firstTickAfter);
  void completeLine();
  void next();
  void skip();
  void end();

  Story story{};
  Typewriter typewriter{*this};
  Timer closing{*this, [this] { end(); }};
  bool nextLock = true;
};

}  // namespace quillmere
