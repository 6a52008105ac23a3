/*
 * Carries rewarded-video events from any thread to the registered listener. `reportReward` only
 * posts the event; `deliver` looks the listener up once the engine's thread runs it, so a scene
 * destroyed in between is not called.
 */
#include "bridges/reward_listener.h"

#include "app/globals.h"
#include "engine/runtime.h"

namespace quillmere {
namespace {

void deliver(RewardEvent event) {
  // Comes before the listener check, so that a loaded video counts even while no scene is
  // listening.
  if (event == RewardEvent::Loaded) LockManage = true;
  if (!zubvaneRewardListener) return;
  switch (event) {
    case RewardEvent::Loaded: return zubvaneRewardListener->onRewardAdLoaded();
    case RewardEvent::FailedToLoad: return zubvaneRewardListener->onRewardAdFailedToLoad();
    case RewardEvent::Earned: return zubvaneRewardListener->onUserEarnedReward();
  }
}

}  // namespace

ZubvaneRewardListener::~ZubvaneRewardListener() {
  // If another listener has registered in the meantime, its registration must survive the end of
  // this one.
  if (zubvaneRewardListener == this) zubvaneRewardListener = nullptr;
}

void reportReward(RewardEvent event) {
  postToEngineThread([event] { deliver(event); });
}

}  // namespace quillmere
