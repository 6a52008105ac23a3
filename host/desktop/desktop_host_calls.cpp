#include "host/desktop/desktop_host_calls.h"

#include "bridges/reward_listener.h"
#include "engine/core/text.h"

namespace quillmere {

std::string DesktopHostCalls::call(const HostMethod& method, std::span<const int> arguments) {
  const std::string name = method.name;
  // The splash waits a minute for an interstitial that is not ready.
  if (name == "isLoadinterstitialAd") return "YES";
  if (name == "isIconLoaded") return "NO";
  if (name == "bannerHeight") return std::to_string(bannerHeight);

  std::string line = "host " + name;
  for (const int argument : arguments) line += format(" %d", argument);
  logDebug(line);
  if (name == "RewardVideoAD") reportReward(RewardEvent::Earned);
  return {};
}

}  // namespace quillmere
