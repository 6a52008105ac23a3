/*
 * Turns a drag to the target into a timed reading. Once the sensor arrives, drag() starts two
 * chains side by side: one holds the tool in place and then calls for the next stage, the other
 * lights the display and starts the timer. The timer drives FahrenheitPlus() until the fever is
 * reached.
 */
#include "levels/flu/thermometer.h"

#include "levels/flu/flu_view.h"

namespace quillmere::flu {
namespace {

constexpr int kFever = 102;

std::string readOut(int temperature) { return format("%d°F", temperature); }

}  // namespace

ThermometerTool::ThermometerTool(FluView& owner)
    : MedicalTool(owner, {.body = {-65, 150}, .tip = {-15, 220}}),
      reading(owner, [this] { FahrenheitPlus(); }) {}

void ThermometerTool::build() {
  toolSensor = scene.addMarker(parkPos);
  toolSensor->setScale(2);
  toolBack = scene.toolInUse->addSprite("QMFM_ToolUse_1Back.png", scene.toolInUse->size().centre(),
                                        {.z = -1, .opacity = 0});
  temperatureLabel = scene.addChild(std::make_unique<Label>(readOut(temperature), "RifficFree-Bold.ttf", 12),
                                    {493, 655}, {.visible = false});
  temperatureLabel->setColor(kBlack);
}

void ThermometerTool::drag() {
  if (!reach(carry(toolSensor))) return;
  // The hold has to outlast the reading: 0.5 + 0.3 s until it starts, then eight ticks of 1.1 s,
  // make 9.6 s. A change to the interval or the range needs new delays in both chains.
  scene.toolInUse->run(hopTo({392, 644}), delay(9.6f), scene.backToTray(),
                       [this] { scene.ToolCome(Opening::Tissue, 0.3f); });
  toolBack->run(
      delay(0.5f), sound("beep.mp3"), fadeIn(0.3f), [this] { startReading(); }, delay(8.1f),
      [this] { scene.burstAt(scene.dropTarget->position(), kBigBurst); }, fadeOut(0.3f));
}

void ThermometerTool::startReading() {
  temperatureLabel->setVisible(true);
  reading.every(1.1f);
}

// Seven ticks count from 95 to 102. The eighth finds the fever already reached, hides the label
// and stops the timer.
void ThermometerTool::FahrenheitPlus() {
  if (temperature == kFever) {
    temperatureLabel->setVisible(false);
    return reading.cancel();
  }
  temperatureLabel->setText(readOut(++temperature));
  playSound("Ting.mp3");
}

}  // namespace quillmere::flu
