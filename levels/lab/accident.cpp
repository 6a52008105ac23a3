/*
 * Builds the story's bench and plays the failed experiment on it. build() creates every node up
 * front, with those of a later moment hidden or transparent; boil(), blast() and catchFire() then
 * only reveal, move or hide them. All three use the pointers that build() stores, so it has to run
 * first.
 */
#include "levels/lab/accident.h"

namespace quillmere::lab {
namespace {

// The last place repeats the first, {668, 481}: it belongs to the whole flask, the four before it
// to the fragments.
constexpr Vec2 kPiecePos[] = {{668, 481}, {722, 433}, {588, 468}, {621, 436}, {668, 481}};
constexpr Vec2 flaskPos[] = {{108, 526}, {260, 512}, {356, 481}, {459, 593}};
constexpr Vec2 gasPos[] = {{179, 460}, {409, 460}};
constexpr Vec2 kBlastPos{270, 480};
constexpr Vec2 dirtTargets[] = {{153, 754}, {116, 659}, {229, 600}, {124, 561}, {38, 444},
                                {210, 454}, {409, 448}, {522, 429}, {607, 630}, {552, 534},
                                {559, 744}, {554, 678}, {242, 657}, {481, 474}};
constexpr Color kGasColor{216, 73, 192};

void setVisible(const auto& nodes, bool visible) {
  for (Node* node : nodes) node->setVisible(visible);
}

}  // namespace

void Accident::build(Node& scene) {
  constexpr NodeSetup kShown{.z = 1}, kHidden{.z = 1, .visible = false};
  scene.addSprite("LV_Gas_Stand.png", kGasStandPos, kShown);
  redDrop = scene.addParticles("Red_Drop.plist", {267, 655}, {.z = 1, .rotation = 10, .visible = false});
  bigDirt = scene.addSprite("LV_Tool8_Dirt_1.png", bigDirtPos, {.visible = false});

  // The last of these pictures shows the flask in one piece.
  flaskPieces = addNumbered(scene, "F_object_5_%d_A_Story.png", kPiecePos, kHidden);
  // Taken out of the list here, the whole flask is left alone when blast() shows all of
  // flaskPieces, and can be hidden separately.
  wholeFlask = flaskPieces.back();
  flaskPieces.pop_back();
  wholeFlask->setVisible(true);

  addNumbered(scene, "Flask_use_%d_A_Story.png", flaskPos, kShown);
  // All 14 bits start transparent at the blast point. There is one for each entry of dirtTargets,
  // and blast() pairs the two by index.
  dirtBits = addNumbered(scene, "LV_Tool4_Dirt_%d.png", std::vector(std::size(dirtTargets), kBlastPos),
                         {.z = 1, .opacity = 0});
  // The flames already flicker while hidden, so catchFire() only has to show them.
  fires = addFires(scene, kHidden);
  for (Vec2 place : gasPos) {
    gasClouds.push_back(scene.addParticles("LC_GreenDirt.plist", place, kHidden));
    gasClouds.back()->setParticleColor(kGasColor);
  }
}

void Accident::boil() {
  playSound("boil_trim.mp3");
  redDrop->run(show(), delay(5), hide());
}

void Accident::blast() {
  playSound("bomb_blast.mp3");
  setVisible(gasClouds, true);
  for (std::size_t i = 0; i < dirtBits.size(); ++i)
    dirtBits[i]->run(spawn(fadeIn(0.3f), jumpTo(0.3f, dirtTargets[i], 100)));
  setVisible(flaskPieces, true);
  bigDirt->setVisible(true);
  wholeFlask->setVisible(false);
}

void Accident::catchFire() {
  setVisible(fires, true);
  setVisible(gasClouds, false);
}

}  // namespace quillmere::lab
