// A desktop's answers to the calls meant for the phone's activity and its ad SDK. It shows no ads.
#pragma once

#include "engine/platform/host_calls.h"

namespace quillmere {

class DesktopHostCalls : public HostCalls {
 public:
  std::string call(const HostMethod& method, std::span<const int> arguments) override;

  int bannerHeight = 0;  // Pixels.
};

}  // namespace quillmere
