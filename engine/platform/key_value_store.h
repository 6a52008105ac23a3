// Settings that outlive the run. Every write reaches the disk before it returns.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace quillmere {

class KeyValueStore {
 public:
  static constexpr const char* kFileName = "progress.json";

  // Reads the store in `folder`. A damaged one is kept under another name, and this one starts empty.
  explicit KeyValueStore(const std::string& folder);

  bool getBool(const std::string& key) const;
  void setBool(const std::string& key, bool value);
  int getInt(const std::string& key) const;
  void setInt(const std::string& key, int value);
  // Tries again if an earlier write failed.
  void flush();

  // Told of every write, with the value as the file spells it.
  std::function<void(const std::string& key, const std::string& value)> onWrite;

 private:
  struct Value {
    int number;
    bool isBool;
    bool operator==(const Value&) const = default;
  };

  bool parse(const std::string& text);
  void setAside() const;
  void set(const std::string& key, Value value);

  std::string path;
  std::map<std::string, Value> values;
  bool unsaved = false;
};

KeyValueStore& store();

}  // namespace quillmere
