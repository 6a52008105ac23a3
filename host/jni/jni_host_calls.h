// Host calls as calls of static Java methods.
#pragma once

#include <jni.h>

#include <set>

#include "engine/platform/host_calls.h"

namespace quillmere {

// Whatever Java does, no exception is left pending.
class JniHostCalls : public HostCalls {
 public:
  explicit JniHostCalls(JavaVM& javaMachine) : machine(javaMachine) {}

  std::string call(const HostMethod& method, std::span<const int> arguments) override;

 private:
  std::string invoke(JNIEnv& java, const HostMethod& method, std::span<const int> arguments);
  void report(const HostMethod& method, const char* problem);

  JavaVM& machine;
  std::set<std::string> reported;
};

// In UTF-8; empty for null.
std::string toString(JNIEnv& java, jstring text);

}  // namespace quillmere
