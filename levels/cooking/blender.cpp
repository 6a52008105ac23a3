/*
 * Makes a smoothie in a fixed chain of steps: lid off, fruit in, milk, sugar, lid on, switch on,
 * switch off. Each step offers one action to the child and passes a callback that plays the result
 * and offers the next, so start() sets the whole chain going. The contents of the jar are separate
 * sprites that are shown, grown or hidden as it fills. At the end stopBlending() reports the stage
 * as finished and brings back the step panel.
 */
#include "levels/cooking/blender.h"

#include "levels/cooking/kitchen.h"

namespace quillmere::cooking {
namespace {

// The parts wait one long slide away from (286, 550), and start() moves them back by the same
// amount.
constexpr Vec2 kWaitingPlace = Vec2{286, 550} + kLongSlide;
constexpr Vec2 kJarTop{286, 770}, kLidOnCounter{125, 360}, kPacketWaiting{1075, 410};
constexpr Vec2 kHintAtJarTop{291, 750}, kHintOnCounter{120, 333};
constexpr const char *kMilkPacket = "FMV_milk_packet.png", *kSugarPacket = "FMV_sugar_packet.png";
constexpr const char *kStillMilk = "FMV_milk_use_0.png", *kStillSmoothie = "FMV_liquide_1.png";
constexpr NumberedName fruitThumbs = "FMV_FMV_fruit_panel_%d.png", jarFruit = "FMV_fruit_use_%d.png";
constexpr Pour::Stream milkStream{"FMV_milk_v4.plist", {47, 147}},
    sugarStream{"FMV_sugar_v4.plist", {0, 120}};

// The pieces belong between the jar's two walls; until they are in it, they pass in front of everything.
constexpr int kOutsideTheJar = 1, kInsideTheJar = 0;

// The jar fills in this order, whatever the fruit.
constexpr Numbered<Vec2, Picker::kCount> bowlSpots{{{293, 549},
                                                    {270, 584},
                                                    {321, 573},
                                                    {280, 562},
                                                    {326, 567},
                                                    {270, 551},
                                                    {326, 548},
                                                    {295, 558},
                                                    {278, 584},
                                                    {315, 573},
                                                    {292, 566},
                                                    {317, 542},
                                                    {280, 588},
                                                    {307, 591},
                                                    {312, 610}}};

// Both halves last 0.2 s, two tilts of 0.1 s against one small jump, so each round ends level and
// the next joins on without a pause.
Action shake() {
  return forever(spawn(sequence(rotateTo(0.1f, 1), rotateTo(0.1f, -1)), jumpBy(0.2f, {}, 5)));
}

}  // namespace

void Blender::build() {
  Sprite* blenderShadow = scene.addSprite("FMV_mixture_shadow.png", kWaitingPlace);
  Sprite* blender = scene.addSprite("FMV_mixter.png", kWaitingPlace);
  Sprite* blenderButton = scene.addSprite("FMV_button.png", kWaitingPlace);
  blenderSwitch = scene.addSprite("FMV_new_btn.png", {291, 434}, kHidden);
  jarBack = scene.addSprite("FMV_back_part_bowl.png", kWaitingPlace);
  // Stands between the two walls on purpose: what is added here belongs behind the front of the
  // jar and before its back.
  addContents();
  jarFront = scene.addSprite("FMV_front_part_bowl.png", kWaitingPlace);
  jarLid = scene.addSprite("FMV_dhakkan_bowl.png", kWaitingPlace);
  // The parts that slide in together and later shake. The switch is left out, as it is built at
  // its final place and stays hidden until offered.
  machine = {blenderShadow, blender, blenderButton, jarBack, jarFront, jarLid};

  lidInHand = scene.addSprite("FMV_trim_dhakkan.png", kJarTop, kHidden);
  // Never shown by this class: it marks the mouth of the jar as the place to drop fruit and
  // packets.
  jarTarget = scene.addSprite("FMV_trim_dhakkan.png", kJarTop, kHidden);
  lidTarget = addMarker(scene, kLidOnCounter);
  scene.picker.addPanel(fruitThumbs, 0.8f);
  addPackets();
}

// The streams are among them, so that they run down inside the jar.
void Blender::addContents() {
  scene.picker.addPieces(jarFruit);
  for (Sprite* piece : scene.picker.pieces) piece->setGlobalZ(kOutsideTheJar);
  milkPour.build(scene, kMilkPacket, {175, 810}, 60);
  milkPour.addStream(milkStream);
  sugarPour.build(scene, kSugarPacket, {400, 813}, -60);
  sugarPour.addStream(sugarStream);
  milkLevel = addLevel(scene, kStillMilk, {299, 610});
  milkInJar = scene.addSprite(kStillMilk, {299, 610}, kHidden);
  sugarInJar = scene.addSprite("FMV_sugar.png", {297, 633}, {.scale = 0, .visible = false});
  smoothieInJar = scene.addSprite(kStillSmoothie, {297, 610}, kHidden);
}

void Blender::addPackets() {
  milkPacket.build(scene, "FMV_milk_shadow.png", kMilkPacket, kPacketWaiting);
  milkCap = milkPacket.picture->addSprite("FMV_milk_dhakkan.png", milkPacket.picture->size().centre());
  sugarPacket.build(scene, "FMV_sugar_shadow.png", kSugarPacket, kPacketWaiting);
}

// The lid is offered only when the slide is over, so the hint does not point at a moving jar.
void Blender::start() {
  ToolCome(machine, -kLongSlide);
  scene.run(delay(kSlideSeconds), [this] { offerLidOff(); });
}

void Blender::offerLidOff() {
  scene.offerCarry(
      {kHintAtJarTop, kHintOnCounter},
      {.item = lidInHand, .icon = jarLid, .target = lidTarget, .onDrop = [this] { layDownLid(); }});
}

void Blender::layDownLid() {
  lidInHand->run(hopTo(kLidOnCounter));
  // The same marker serves both trips of the lid. Moved to the jar's top now, it is ready for
  // offerLidOn().
  lidTarget->setPosition(kJarTop);
  scene.run(delay(0.6f), scene.praiseAt(kLidOnCounter), delay(0.8f), [this] {
    scene.picker.start({.opening = jarTarget,
                        .body = jarBack,
                        .hint = {327, 724},
                        .onAdded = [this](int pickedFruit) { dropInJar(pickedFruit); },
                        .next = [this] { offerPacket(milkPacket, {milkCap}, [this] { pourMilk(); }); }});
  });
}

// The first jump takes the fruit above the mouth while it is still drawn in front. There it
// changes its depth, so that the second jump takes it down behind the front wall.
void Blender::dropInJar(int pickedFruit) {
  Sprite* piece = scene.picker.pieces[pickedFruit];
  piece->run(
      jumpTo(0.3f, {300, 800}, 25), [piece] { piece->setGlobalZ(kInsideTheJar); }, sound("Panel Entry.mp3"),
      jumpTo(0.4f, bowlSpots[scene.picker.doneCount], 25));
}

void Blender::offerPacket(const Thumb& packet, const Nodes& caps, std::function<void()> onDrop) {
  packet.bringIn(scene, {{613, 360}, Vec2{333, 740}},
                 {.hides = caps, .target = jarTarget, .onDrop = std::move(onDrop)});
}

// Shared by milk and sugar: pours, praises, sends the packet away and then runs next. The packet
// is captured by reference, so it has to be a member and not a temporary.
void Blender::empty(const Thumb& packet, Pour& pour, const std::string& sound, const Node* heap,
                    Action next) {
  pour.start(packet.picture, sound, [this] { scene.putBack(); });
  pour.wobble();
  scene.run(
      delay(2.6f), scene.praiseAt(heap->position()), [&packet] { packet.sendAway(); }, delay(kSlideSeconds),
      std::move(next));
}

void Blender::pourMilk() {
  empty(milkPacket, milkPour, "milk_pour_sd.mp3", milkInJar,
        [this] { offerPacket(sugarPacket, {}, [this] { pourSugar(); }); });
  // The rising level is a progress sprite. It hides at kHopSeconds + Pour::kSeconds, the very
  // moment at which the still picture, milkInJar, takes its place.
  milkLevel->run(delay(kHopSeconds), progressTo(Pour::kSeconds, 100), hide());
  milkInJar->run(delay(kHopSeconds + Pour::kSeconds), show());
}

void Blender::pourSugar() {
  empty(sugarPacket, sugarPour, "sugar.mp3", sugarInJar, [this] { offerLidOn(); });
  // Grows for as long as the pouring lasts, from the scale of 0 given in addContents().
  sugarInJar->run(delay(kHopSeconds), show(), scaleTo(Pour::kSeconds, 1));
}

void Blender::offerLidOn() {
  scene.offerCarry({kHintOnCounter, kHintAtJarTop},
                   {.item = lidInHand, .target = lidTarget, .onDrop = [this] { closeJar(); }});
}

// The carried lid and the lid of the jar are two sprites: one hides after its hop, and the other
// is shown after kHopSeconds to replace it.
void Blender::closeJar() {
  lidInHand->run(hopTo(kJarTop), hide());
  jarLid->run(delay(kHopSeconds), show());
  scene.run(delay(0.6f), scene.praiseAt(kJarTop), delay(0.8f),
            [this] { offerSwitch([this] { startBlending(); }); });
}

// Used twice with the same switch, first to start the blender and then to stop it.
void Blender::offerSwitch(std::function<void()> onTap) {
  scene.offerTap(blenderSwitch, {308, 405}, std::move(onTap));
}

void Blender::startBlending() {
  blenderSoundId = audio().loop("Mixture.mp3");
  for (Node* part : shakingParts()) part->run(shake());

  // The solids shrink away within 2.5 s. The milk swirls for 4 * 3 * 0.2 = 2.4 s, while the
  // smoothie appears after 2 s, so the two overlap for 0.4 s and the jar never looks empty.
  const Action dissolve = sequence(scaleTo(2.5f, 0), hide());
  for (Sprite* piece : scene.picker.pieces) piece->run(dissolve);
  sugarInJar->run(dissolve);
  milkInJar->run(repeat(4, animate({"FMV_milk_use_1.png", "FMV_milk_use_2.png", "FMV_milk_use_3.png"}, 0.2f)),
                 hide());
  smoothieInJar->run(delay(2), show(),
                     forever(animate({"FMV_liquide_2.png", "FMV_liquide_3.png", kStillSmoothie}, 0.2f)));
  // Well after the last ingredient is gone. Sound, shaking and smoothie have no end of their own
  // and run until the switch is tapped.
  scene.run(delay(5), [this] { offerSwitch([this] { stopBlending(); }); });
}

// Everything stays as the last shake left it.
void Blender::stopBlending() {
  // Ends the smoothie's endless animation as well, which may stop at any of its pictures; hence
  // the still one is set below.
  for (Node* part : shakingParts()) part->stopActions();
  audio().stop(blenderSoundId);
  smoothieInJar->setPicture(kStillSmoothie);
  scene.run(
      delay(0.1f), scene.praiseAt(jarLid->position()), [this] { scene.stepPanel.finishStage(); }, delay(0.8f),
      [this] { scene.stepPanel.slideIn(); });
}

// Returns a copy, so machine keeps just the parts that slide in. Starting and stopping both use
// this list, which ensures that whatever was set shaking is also stopped.
Nodes Blender::shakingParts() const {
  Nodes parts = machine;
  parts.insert(parts.end(), scene.picker.pieces.begin(), scene.picker.pieces.end());
  parts.insert(parts.end(), {sugarInJar, milkInJar, smoothieInJar});
  return parts;
}

}  // namespace quillmere::cooking
