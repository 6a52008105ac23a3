// What the level's three play scenes share. They ask one thing of the child at a time: a step offers a tap or
// a carry, and the action that answers it ends by offering the next.
#pragma once

#include <optional>
#include <vector>

#include "toolkit/play_scene.h"

namespace quillmere::cooking {

using Nodes = std::vector<Node*>;

constexpr NodeSetup kHidden{.visible = false};
// Where a piece waits until it is picked up.
constexpr Vec2 kOutOfSight{2000, 2000};
// Small things wait this far beside their places, large ones twice as far.
constexpr Vec2 kShortSlide{500, 0}, kLongSlide{1000, 0};
// From the start of a slide to the step that follows it.
constexpr float kSlideSeconds = 1.1f;

// Something that the scene waits for the child to touch.
struct Offer {
  const Node* wanted = nullptr;  // Null if there is a choice, which `onTouch` makes.
  std::optional<Hint> hint = {};
  std::function<void()> onTouch = {};
};

// Something that the child takes to a target. Let go before that, it flies home and is offered again.
struct Carry {
  struct Rider {
    Node* node = nullptr;
    Vec2 offset = {};  // From the finger.
  };

  Sprite* item = nullptr;  // Where it is picked up.
  Sprite* icon = item;     // What stands for it there.
  Sprite* tool = item;     // What follows the finger.
  Nodes hides = {};        // Shadows and the like, gone while the tool is away.
  Vec2 grip = {};          // From the finger to the tool.
  Rider rider = {};        // Goes wherever the tool goes.
  const Node* probe = tool;
  const Node* target = nullptr;
  std::function<Vec2(Vec2)> confine = {};  // Keeps the tool within bounds.
  std::function<void()> onPick = {};
  // One of these two answers the probe's touching the target. A drop takes the tool from the child's hand; a
  // rub comes at every move, until it calls `putBack`.
  std::function<void()> onDrop = {};
  std::function<void()> onRub = {};
};

class CookingScene : public PlayScene {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  // These start the hint and open the lock.
  void open(Offer next);
  void offerTap(const Node* wanted, Vec2 hint, std::function<void()> onTap);
  void offerCarry(const Hint& hint, Carry next);

  // The touch is the one that was waited for: the hint ends and the lock closes.
  void acceptTouch();
  void pickUp(Carry next);
  // The tool that was carried last has done its work, and flies home.
  void putBack() { sendHome({}); }

  Action praiseAt(Vec2 point);

  Offer offer;
  Carry carried;
  bool holding = false;
  Sprite* toolSensor = nullptr;  // Never seen: a small probe for tools whose own box is too large.

 protected:
  void beginScene(coin_panal*& controlLayer, const std::string& background);

 private:
  void reopen();
  void sendHome(std::function<void()> onHome);
};

// A zone that is never seen.
Sprite* addMarker(Node& scene, Vec2 position, float scale = 1);
// A level that rises from the bottom of its picture.
ProgressBar* addLevel(Node& parent, const std::string& picture, Vec2 position);

// How a dropped thing reaches its place.
constexpr float kHopSeconds = 0.5f;
Action hopTo(Vec2 place);

// The nodes appear and slide in, or slide out and vanish, with one whoosh for all.
void ToolCome(const Nodes& nodes, Vec2 offset);
void ToolOut(const Nodes& nodes, Vec2 offset);
Action slideAway(Vec2 offset);

}  // namespace quillmere::cooking
