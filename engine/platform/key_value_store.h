// Settings that outlive the run. Every write reaches the disk before it returns.
#pragma once

#include <string>

namespace quillmere {

class KeyValueStore {
 public:
  bool getBool(const std::string& key) const;
  void setBool(const std::string& key, bool value);
  int getInt(const std::string& key) const;
  void setInt(const std::string& key, int value);
  // Tries again if an earlier write failed.
  void flush();
};

KeyValueStore& store();

}  // namespace quillmere
