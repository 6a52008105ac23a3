// Calls to the host activity. A host that lacks a method ignores the call.
#pragma once

namespace quillmere {

class DiDavared {
 public:
  static constexpr const char* kClassPath = "com/quillmere/MainActivity";

  static void RateGame();
  static void AppOpenMethod();
  static void showVideoSponsorAds();
};

}  // namespace quillmere
