// The blender: its lid comes off, fruit, milk and sugar go in, and it runs until the child stops it.
#pragma once

#include "levels/cooking/props.h"

namespace quillmere::cooking {

class Blender : public Activity<Kitchen> {
 public:
  using Activity::Activity;

  void build();
  void start();

  Nodes machine;  // The base and the empty jar, all on one canvas.
  Sprite* jarBack = nullptr;
  Sprite* jarFront = nullptr;
  Sprite* jarLid = nullptr;
  Sprite* smoothieInJar = nullptr;
  Sprite* lidInHand = nullptr;      // Unseen while the lid is on the jar.
  Sprite* blenderSwitch = nullptr;  // Never seen: the zone over the button.

 private:
  void addContents();
  void addPackets();

  void offerLidOff();
  void layDownLid();
  void dropInJar(int pickedFruit);
  void offerPacket(const Thumb& packet, const Nodes& caps, std::function<void()> onDrop);
  void empty(const Thumb& packet, Pour& pour, const std::string& sound, const Node* heap, Action next);
  void pourMilk();
  void pourSugar();
  void offerLidOn();
  void closeJar();
  void offerSwitch(std::function<void()> onTap);
  void startBlending();
  void stopBlending();
  Nodes shakingParts() const;

  Sprite* jarTarget = nullptr;
  Sprite* lidTarget = nullptr;  // First where the lid is laid down, then the top of the jar.
  Thumb milkPacket, sugarPacket;
  Pour milkPour, sugarPour;
  Sprite* milkCap = nullptr;         // A child of its packet, so that it never hangs in the air alone.
  ProgressBar* milkLevel = nullptr;  // Stands in for `milkInJar` while the milk rises.
  Sprite* milkInJar = nullptr;
  Sprite* sugarInJar = nullptr;
  SoundId blenderSoundId = 0;
};

}  // namespace quillmere::cooking
