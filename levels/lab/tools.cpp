/*
 * Moves the picked tool from its button to the finger and home again, with its jet and sound. The
 * table kHandling holds what differs between tools, and scene.pickedTool chooses the row, so it
 * must be set before pickUp, carry, held or ToolEnd is called. pickUp slides the panel out and
 * ToolEnd slides it in, which makes them a pair.
 */
#include "levels/lab/tools.h"

#include "levels/lab/lab_cleaning.h"

namespace quillmere::lab {
namespace {

struct Jet {
  const char* file = nullptr;
  Vec2 at = {};  // In the tool's own space.
  int z = -1;
};

struct Handling {
  Vec2 fromFinger = {0, 120};
  Vec2 toProbe = {};
  Vec2 probeScale = {1, 1};
  float frameTime = 0;  // For a tool that flickers between two pictures.
  Jet jet = {};
  const char* loop = nullptr;
  bool silentOnRelease = false;  // Otherwise the last rub sound plays out.
};

constexpr Jet extinguisherJet{.file = "LV_Fire_Tool.plist", .at = {0, 226}};
constexpr Jet sprayJet{.file = "LC_cleaningSpray.plist", .at = {46, 189}};
constexpr Jet waterJet{.file = "LV_Water_spray.plist", .at = {1.83f, 175}, .z = 0};
constexpr Jet soapFoam{.file = "LV_bubblesSoap.plist", .at = {37, 59}};
constexpr const char* kHiss = "Dravo_spray.mp3";

// Row n belongs to tool n of the enum. The dustbin's empty row keeps the later ones in step.
constexpr Numbered<Handling, 8> kHandling{{
    // Extinguisher
    {.toProbe = {-100, 100},
     .probeScale = {3, 2},
     .frameTime = 0.1f,
     .jet = extinguisherJet,
     .silentOnRelease = true},
    // Cleaning spray
    {.toProbe = {60, 100},
     .probeScale = {3, 2},
     .frameTime = 0.2f,
     .jet = sprayJet,
     .loop = kHiss,
     .silentOnRelease = true},
    // Dustbin
    {},
    // Brush
    {.fromFinger = {-100, -50}, .toProbe = {-50, 10}, .probeScale = {3, 4}},
    // Tweezers
    {.fromFinger = {-40, 80}, .toProbe = {-30, -30}},
    // Towel
    {.probeScale = {3, 4}},
    // Water spray
    {.toProbe = {-60, 80},
     .probeScale = {4, 2},
     .frameTime = 0.2f,
     .jet = waterJet,
     .loop = kHiss,
     .silentOnRelease = true},
    // Soap
    {.toProbe = {-60, 0}, .probeScale = {4, 2}, .jet = soapFoam},
}};

constexpr NumberedName kAtRest = "LC_Use_Image_%d_1.png", kAtWork = "LC_Use_Image_%d_2.png";

}  // namespace

// For the brush this is {-100, -50} + {-50, 10} = {-150, -40}.
Vec2 reachOf(Tool tool) { return kHandling[tool].fromFinger + kHandling[tool].toProbe; }

void Tools::build() {
  for (int tool : tools.numbers()) {
    tools[tool] = scene.addChild(std::make_unique<Sprite>(), parkPos, {.z = kHeldZ});
    const Jet& jet = kHandling[tool].jet;
    if (!jet.file) continue;
    // The jet is a child of its tool and so follows it without further code. It stays hidden and
    // stopped until pickUp restarts it.
    jets[tool] = tools[tool]->addParticles(jet.file, jet.at, {.z = jet.z, .visible = false});
    jets[tool]->setDuration(kEndless);
    jets[tool]->stop();
  }
}

Sprite* Tools::held() const { return tools[scene.pickedTool]; }

void Tools::pickUp() {
  const Tool tool = scene.pickedTool;
  const Handling& handling = kHandling[tool];
  scene.hintHand->Hand_Stop();
  scene.panel.Button_Out();

  held()->setPicture(kAtRest(tool));
  held()->setPosition(buttonPos(tool));
  // A frameTime of 0 leaves the tool on its resting picture.
  if (handling.frameTime > 0)
    held()->run(forever(animate({kAtRest(tool), kAtWork(tool)}, handling.frameTime)));
  scene.probe->setScale(handling.probeScale);
  if (ParticleSystem* jet = jets[tool]) {
    jet->setVisible(true);
    jet->restart();
  }
  if (handling.loop) scene.loopSoundId = audio().loop(handling.loop);
}

void Tools::carry() {
  held()->setPosition(scene.touchPoint + kHandling[scene.pickedTool].fromFinger);
  scene.probe->setPosition(scene.touchPoint + reachOf(scene.pickedTool));
}

void Tools::ToolEnd() {
  const Tool tool = scene.pickedTool;
  if (kHandling[tool].silentOnRelease) audio().stop(scene.loopSoundId);
  if (ParticleSystem* jet = jets[tool]) {
    jet->setVisible(false);
    jet->stop();
  }
  scene.letGo();
  scene.panel.Button_In();

  // Ends the endless flicker, which would otherwise replace the resting picture during the flight.
  held()->stopActions();
  held()->setPicture(kAtRest(tool));
  // The tweezers come here hidden, after their drop at the bin.
  held()->setVisible(true);
  // The icon returns only on landing, and offeredToolIsTouched needs it visible, so the tool
  // cannot be taken again in flight. The callback keeps its own copy of the number, whatever
  // pickedTool holds by then.
  held()->run(sound(kSlideSound), moveTo(kFlightHome, buttonPos(tool)), place(parkPos), [this, tool] {
    scene.panel.buttonIcons[tool]->setVisible(true);
    scene.Show_Hand_Hint(tool);
  });
}

}  // namespace quillmere::lab
