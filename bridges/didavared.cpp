/*
 * Passes requests to the host activity as calls by name, without arguments or results.
 */
#include "bridges/didavared.h"

#include "engine/platform/host_calls.h"

namespace quillmere {
namespace {

void tellActivity(const char* method) { hostCalls().call({DiDavared::kClassPath, method, "()V"}); }

}  // namespace

// The strings are Java method names and must match the activity, not the C++ names beside them.
void DiDavared::RateGame() { tellActivity("Review_Popup"); }
void DiDavared::AppOpenMethod() { tellActivity("AppOpenMethod"); }
void DiDavared::showVideoSponsorAds() { tellActivity("showVideoSponsorAdsMethod"); }

}  // namespace quillmere
