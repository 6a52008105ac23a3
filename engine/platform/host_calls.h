// Calls to static methods of the host, named as JNI names them.
#pragma once

#include <span>
#include <string>

namespace quillmere {

struct HostMethod {
  const char* classPath;
  const char* name;
  const char* signature;
};

class HostCalls {
 public:
  virtual ~HostCalls() = default;

  // Gives the method's string result: empty if it has none, returns null, throws or does not exist.
  virtual std::string call(const HostMethod& method, std::span<const int> arguments = {}) = 0;
};

HostCalls& hostCalls();

}  // namespace quillmere
