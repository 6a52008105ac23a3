// How a play scene learns what became of a rewarded video.
#pragma once

namespace quillmere {

// Register it with Zubvane. It is called on the engine's thread only.
class ZubvaneRewardListener {
 public:
  virtual void onRewardAdLoaded() {}
  virtual void onRewardAdFailedToLoad() {}
  virtual void onUserEarnedReward() {}

 protected:
  // Ends its own registration. Not virtual: nothing owns a listener through this class.
  ~ZubvaneRewardListener();
};

enum class RewardEvent { Loaded, FailedToLoad, Earned };

// May be called from any thread. The event goes to whoever is registered when the engine gets to it.
void reportReward(RewardEvent event);

}  // namespace quillmere
