// The pop-up that offers a rewarded video for locked items, and waits for the reward.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bridges/reward_listener.h"
#include "engine/nodes/button.h"
#include "engine/scene/scene.h"

namespace quillmere {

struct WatchPopupOptions {
  struct Choice {
    std::string picture;
    Vec2 position;
    std::string sound;
    float scale = 1;
  };
  // A veil that stays still and fades, in place of one that grows and shrinks with the card.
  struct FadingVeil {
    int z = 0;
    Action fadeAway;
  };

  std::string veil, card;
  Choice watch, close;
  std::optional<FadingVeil> fadingVeil = {};
  float startScale = 0;  // At 1, the first opening only jumps.
  float openAfter = 0.2f;
  Action grow = scaleTo(0.5f, 1, Ease::BackOut);
  Action shrink = scaleTo(0.3f, 0);
  bool staysRegistered = false;  // As the listener, after a reward.
};

class WatchPopup : public Layer, public ZubvaneRewardListener {
 public:
  // Use `addWatchPopup`.
  WatchPopup(Node& scene, Node& busyAnchor, WatchPopupOptions options);

  void open();
  // From `open` until a press on one of its buttons is accepted.
  bool isOpen() const { return waiting; }
  const Button& watchButton() const { return *watch; }
  const Button& closeButton() const { return *close; }

  void onUserEarnedReward() override;

  // Called at the press of either button, as the pop-up begins to close.
  std::function<void()> onClosed;
  // Set by the item panel that opened a category last.
  std::function<void()> onReward;

 private:
  Button* addChoice(const WatchPopupOptions::Choice& choice);
  void OnButtonClickVideoAd(const Button& sender, ButtonEvent event);
  void dismiss();

  WatchPopupOptions options;
  Node& busyAnchor;
  Button* watchVeil = nullptr;
  Button* watch = nullptr;
  Button* close = nullptr;
  bool waiting = false;
};

// Adds the pop-up above all else in `scene`. Presses are dropped while `busyAnchor` runs an action, and an
// accepted one keeps it busy for a second.
WatchPopup* addWatchPopup(Node& scene, Node& busyAnchor, WatchPopupOptions options);

}  // namespace quillmere
