/*
 * Shows the tools as two columns of buttons and marks the one on offer with a bright, wobbling
 * icon. The bringIn methods and ToolOut move buttons to fixed places, while Button_In and
 * Button_Out shift them by kSlide from wherever they are. The offered number links Enable_Tool and
 * Disable_Tool to the touch test.
 */
#include "levels/lab/side_panel.h"

#include "levels/lab/lab_cleaning.h"

namespace quillmere::lab {
namespace {

constexpr Vec2 kSlide{500, 0};
constexpr NumberedName kBrightIcon = "LC_Thumb_Image_%d_1.png", kGreyIcon = "LC_Thumb_Image_%d_2.png";

}  // namespace

void SidePanel::build() {
  for (int tool : sideButtons.numbers()) {
    // Button 1 belongs at x 76 and so starts at -424, left of the screen.
    Sprite* button = scene.addSprite("LC_Side_Panel_Button.png", buttonPos(tool) - kSlide,
                                     {.visible = tool <= kFirstTools.last});
    sideButtons[tool] = button;
    buttonIcons[tool] = button->addSprite(kGreyIcon(tool), button->size().centre());
  }
}

void SidePanel::bringInFirstTools() {
  for (int tool : kFirstTools)
    sideButtons[tool]->run(delay(0.25f * tool), sound(kSlideSound),
                           spawn(moveTo(0.25f, buttonPos(tool)), rotateTo(0.5f, 720)));
  // Button 4 sets off after 0.25 * 4 = 1 s and spins for 0.5 s, so the hint comes at 1.5 s, when
  // the column is at rest.
  sideButtons[kFirstTools.last]->run(delay(1.5f), [this] { scene.Show_Hand_Hint(kExtinguisher); });
}

void SidePanel::bringInLastTools() {
  ToolOut(kFirstTools);
  for (int tool : kLastTools) {
    sideButtons[tool]->setPosition(buttonPos(tool) - kSlide);
    // The wait of 0.5 s outlasts the 0.25 s in which ToolOut clears the first column from the same
    // places.
    sideButtons[tool]->run(delay(0.5f), show(), moveTo(0.25f, buttonPos(tool)));
  }
  sideButtons[kLastTools.last]->run(delay(0.5f), sound(kSlideSound), delay(0.25f),
                                    [this] { scene.Show_Hand_Hint(kTweezers); });
}

void SidePanel::ToolOut(Numbers column) {
  playSound(kSlideSound);
  for (int tool : column) sideButtons[tool]->run(moveTo(0.25f, buttonPos(tool) - kSlide), hide());
}

void SidePanel::Enable_Tool(Tool tool) {
  offered = tool;
  buttonIcons[tool]->setPicture(kBrightIcon(tool));
  buttonIcons[tool]->run(forever(jelly()));
}

void SidePanel::Disable_Tool(Tool tool) {
  offered = kNoTool;
  // The wobble is endless and would go on under the grey picture.
  buttonIcons[tool]->stopActions();
  buttonIcons[tool]->setPicture(kGreyIcon(tool));
}

void SidePanel::Button_In() {
  for (Sprite* button : sideButtons) button->run(moveBy(0.3f, kSlide));
}

void SidePanel::Button_Out() {
  for (Sprite* button : sideButtons) button->run(moveBy(0.3f, -kSlide));
}

bool SidePanel::offeredToolIsTouched() const {
  // A tool that is out must not be taken again: the panel would slide out twice and come back only once.
  return offered && buttonIcons[offered]->visible() && sideButtons[offered]->contains(scene.touchPoint);
}

}  // namespace quillmere::lab
