/*
 * Plays a chain of captions, each with a voice and a picture, and then opens the map. typeCaption
 * starts the typewriter, whose onStart slides the matching picture in and whose onComplete calls
 * endCaption, which starts the next caption or leaves after the last. One index serves captions,
 * voices and pictures, so there must be a picture for every caption. The skip button can end the
 * chain at any moment, and onLeaving silences what still runs.
 */
#include "shell/intro_film.h"

#include "app/leave.h"
#include "bridges/zubvane.h"
#include "engine/core/text.h"
#include "shell/level_map.h"
#include "toolkit/shapes.h"

namespace quillmere {
namespace {

// One for each picture.
constexpr std::array kCaptions = {
    // clang-format off
    "I am fairy vuvo . I Used to live a carefree life in fairyland . But unfortunately , i was caught by someone in net . I tried to escape it , but i failed .  ",
    "Suddenly one boy help me to escape from net .",
    "When i went back to my home i found that my necklace was lost somewhere . It is so important to me . ",
    "How can i forgot my magic necklace . Let me use the magical glass . and find where he lives who have my necklace . Oh , he is a collage boy and living in a town . Let's go to get back my necklace . ",
    // clang-format on
};
// The file numbers start at 1, while captions and pictures are indexed from 0.
constexpr NumberedName kPictureFile = "Scene_%d_vunt.png", kVoiceFile = "TS_%d.mp3";
constexpr NumberedName kCameraPartFile = "Vcr_vunt_%d.png";

constexpr Vec2 kPicturePlace{384, 671.542f};
// From the screen to where the next picture waits.
constexpr Vec2 kPictureStep{695, 0};

}  // namespace

void Teaser_View::init() {
  Zubvane::removeZubvaneRewardListener();
  addSprite("Back_bg_vunt.png", kScreenCentre);
  addSprite("TeaserTitle.png", {384, 981.187f});
  playSound("MacroTool_Come.mp3");
  addScreen();
  addCamera();

  skipButton = addSprite("Skip_vuntH.png", {1688.128662f, 212.629868f}, {.z = 10});
  // The two runs go on side by side; in a single sequence the endless pulse would never let the
  // slide begin. The slide ends at about x 688.
  skipButton->run(pulse());
  skipButton->run(slideBy({-1000, 0}));
  captionLabel = addChild(std::make_unique<Label>("", "RifficFree-Bold.ttf", 25, Size{750, 150}), {391, 323},
                          {.z = 100, .opacity = 0});

  addCornerButtons();
  addSponsorButton({677, 81});
  addIconAd({.frame = {100, 110}, .ad = {105, 121}});

  // The pictures take 1.5 s + 0.5 s to appear, so the first caption waits 2 s.
  typeCaption(0, 2);
  listenToTouches(Touches::PassOn);
  listenToKeys();
}

void Teaser_View::addScreen() {
  addSprite("Frame_vunt_1.png", {384, 678.376f});
  int number = 1;
  for (Sprite*& picture : filmPictures) {
    // Only the first picture starts in the frame; the others wait at x 384 + 695 = 1079.
    const Vec2 place = number == 1 ? kPicturePlace : kPicturePlace + kPictureStep;
    picture = addSprite(kPictureFile(number++), place, {.opacity = 0});
    picture->run(delay(1.5f), fadeIn(0.5f));
  }
}

void Teaser_View::addCamera() {
  Sprite* cameraLight =
      addSprite("Camera_light.png", {341.333f, 180.212f}, {.scale = 0, .anchor = Vec2{0.4f, 0}});
  // The light has grown by 1 s and stays steady until 2 s, when the pictures are fully visible;
  // then it flickers without end.
  cameraLight->run(delay(0.5f), scaleTo(0.5f, 1), delay(1), forever(fadeTo(1, 180), fadeTo(1, 255)));

  addSprite(kCameraPartFile(1), {287.432f, 127.81f});
  Sprite* upperReel = addSprite(kCameraPartFile(2), {389.921f, 183.97f});
  Sprite* lowerReel = addSprite(kCameraPartFile(3), {444.544f, 82.016f});
  upperReel->run(forever(rotateBy(3, 360)));
  lowerReel->run(forever(rotateBy(3, -360)));
  playSound("beep.mp3");
  loopSoundId = audio().loop("Filming_Sound.mp3");
}

void Teaser_View::typeCaption(std::size_t lineIndex, float firstTickAfter) {
  // The callbacks run after this method has returned, so they hold their own copy of lineIndex.
  typewriter.start(captionLabel,
                   {.text = kCaptions[lineIndex],
                    .voice = kVoiceFile(static_cast<int>(lineIndex) + 1),
                    .interval = 0.06f,
                    .onStart = [this, lineIndex] { slideTo(lineIndex); },
                    .onComplete = [this, lineIndex] { endCaption(lineIndex); }},
                   firstTickAfter);
}

void Teaser_View::slideTo(std::size_t picture) {
  // The first picture is already in place and has none before it to push out.
  if (picture == 0) return;
  // For picture 2, the one at index 1 goes from x 384 to -311 while index 2 goes from 1079 to 384.
  for (Sprite* moving : {filmPictures[picture - 1], filmPictures[picture]}) {
    moving->run(moveBy(0.5f, -kPictureStep));
  }
}

void Teaser_View::endCaption(std::size_t lineIndex) {
  if (lineIndex + 1 < kCaptions.size()) {
    // Hides the finished text during the 1 s wait for the next caption.
    captionLabel->setOpacity(0);
    return typeCaption(lineIndex + 1, 1);
  }
  run(delay(0.5f), [this] {
    audio().stop(loopSoundId);
    leaveFor<Level_Screen>();
  });
}

void Teaser_View::tapWayOut(Vec2 touchPoint) {
  if (leavesBy(skipButton, touchPoint)) leaveFor<Level_Screen>(Transition::Fade);
}

void Teaser_View::onLeaving() {
  audio().stopAll();
  // Otherwise the typewriter could go on to the next caption and start its voice after the sounds
  // were stopped.
  typewriter.stop();
}

}  // namespace quillmere
