/*
 * Plays a story line by line: the frame slides in, the typewriter reveals a line, and a tap on
 * Next moves on to the following one. `lineIndex` selects the text, voice and speaker, so it must
 * change before any of them is read. After the last line a timer ends the story, while Skip stops
 * sound, typing and timer and leaves at once. Subclasses join in through the hooks.
 */
#include "toolkit/story_scene.h"

#include "bridges/zubvane.h"
#include "engine/draw/texture_cache.h"

namespace quillmere {
namespace {

constexpr Vec2 kPanelPlace{384, 15}, kPanelRise{0, 500};
constexpr float kPoints = 30;

}  // namespace

void StoryScene::beginStory(coin_panal*& controlLayer) {
  textureCache().clear();
  addControlLayer(controlLayer);
  Zubvane::removeZubvaneRewardListener();
}

void StoryScene::addStoryFrame(Story newStory) {
  // Stored first, because `speaker()`, `sideOffset` and `look` all read the member.
  story = std::move(newStory);
  const StoryLook& look = story.look;

  skipButton = addSprite(look.skip, speaker().skip + sideOffset(speaker().skip), {.z = 10});
  skipButton->run(pulse());
  // Starts below the screen at y = 15 - 500 = -485; the entrance raises it by the same 500.
  storyPanel = addSprite(look.panel, kPanelPlace - kPanelRise, {.anchor = Vec2{0.5f, 0}});
  storyPanel->setFlippedX(speaker().mirrorsPanel);
  namePlate = addSprite(look.plate, speaker().plate + sideOffset(speaker().plate));
  nameLabel = namePlate->addChild(std::make_unique<Label>(speaker().name, look.font, kPoints),
                                  namePlate->size().centre());
  nameLabel->setColor(look.nameColor);
  nextArrow = addSprite(look.next, look.nextAt, {.visible = false});
  nextArrow->run(pulse());
  storyLabel = addChild(std::make_unique<Label>("", look.font, kPoints, look.textBox), look.textAt,
                        {.z = 1, .opacity = 0});
  listenToTouches(Touches::Swallow);
}

// From a place to where its node waits, beyond the nearer side of the screen.
Vec2 StoryScene::sideOffset(Vec2 place) const {
  // With a slide of 500, a place at x = 100 waits at -400 and one at x = 600 at 1100. The entrance
  // moves by the negated offset, which lands the node exactly on its place.
  return {place.x < kScreenCentre.x ? -story.look.sideSlide : story.look.sideSlide, 0};
}

bool StoryScene::onLastLine() const { return lineIndex + 1 == std::ssize(story.lines); }

void StoryScene::ToolCome(Phase phase, float wait) {
  if (phase == Phase::Entrance) return enter(wait);
  turnToSpeaker();
  typeLine(line().wait);
}

void StoryScene::enter(float wait) {
  storyPanel->run(delay(wait), sound("ToolCome.mp3"), moveBy(1, kPanelRise, Ease::BackOut));
  namePlate->run(delay(wait), moveBy(1, -sideOffset(speaker().plate), Ease::BackOut));
  // The panel and plate take one second to arrive, so typing and Skip's slide both begin at `wait`
  // + 1.
  typeLine(wait + 1);
  skipButton->run(delay(wait + 1), moveBy(1, -sideOffset(speaker().skip), Ease::BackOut),
                  [this] { onSkipArrived(); });
}

// Places the nodes directly, without a slide, for the speaker of the line that `lineIndex` already
// names.
void StoryScene::turnToSpeaker() {
  skipButton->setPosition(speaker().skip);
  namePlate->setPosition(speaker().plate);
  nameLabel->setText(speaker().name);
  storyPanel->setFlippedX(speaker().mirrorsPanel);
}

void StoryScene::typeLine(float firstTickAfter) {
  typewriter.start(storyLabel,
                   {.text = line().text,
                    .voice = story.voice(lineIndex + 1),
                    .color = story.look.letterColor,
                    .interval = line().interval,
                    .onStart = [this] { onLineStart(); },
                    .onComplete = [this] { completeLine(); }},
                   firstTickAfter);
}

void StoryScene::completeLine() {
  // Next is accepted from here on, so a line cannot be left while it is still being typed.
  nextLock = false;
  // The last line gets the closing timer instead of the arrow, which keeps `next` from stepping
  // past the table.
  if (onLastLine())
    closing.after(story.endDelay);
  else
    nextArrow->setVisible(true);
  onLineComplete();
}

bool StoryScene::onTouchBegan(const Touch& touch) {
  touchPoint = toLocal(touch.position);
  if (!nextLock && nextArrow->visible() && nextArrow->contains(touchPoint)) next();
  if (skipButton->opacity() == kReady && skipButton->contains(touchPoint)) skip();
  return true;
}

void StoryScene::next() {
  // Locked until the coming line is complete, so a quick second tap cannot skip a line.
  nextLock = true;
  playSound("button_touch.mp3");
  nextArrow->setVisible(false);
  if (story.look.blanksOnNext) storyLabel->setOpacity(0);
  // Must come before `onNext`, whose default turns to the speaker and types the line found at this
  // index.
  ++lineIndex;
  onNext();
}

void StoryScene::skip() {
  // No longer `kReady`, so a second tap on Skip is ignored.
  skipButton->setOpacity(kUsed);
  audio().stopAll();
  typewriter.stop();
  // Without this, a skip after the last line would let the timer call `onEnd` as well.
  closing.cancel();
  playSound("button_touch.mp3");
  onSkip();
}

void StoryScene::end() {
  audio().stop(loopSoundId);
  onEnd();
}

}  // namespace quillmere
