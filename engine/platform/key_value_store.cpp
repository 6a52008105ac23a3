/*
 * Holds whole numbers and booleans in a map and mirrors them to a JSON file. The constructor loads
 * the file; both setters go through set, which changes the map, writes the whole file and then
 * calls onWrite. `unsaved` stays true after a failed write, so that the next set or flush tries
 * again.
 */
#include "engine/platform/key_value_store.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/text.h"
#include "engine/platform/files.h"

namespace quillmere {
namespace fs = std::filesystem;
using nlohmann::json;

KeyValueStore::KeyValueStore(const std::string& folder) : path(fs::path(folder) / kFileName) {
  std::error_code ignored;
  if (!fs::exists(path, ignored)) return;

  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  if (parse(text.str())) return;
  // parse may have stored some entries before it met the bad one.
  values.clear();
  setAside();
}

bool KeyValueStore::parse(const std::string& text) {
  // Without exceptions, broken JSON gives a value that is not an object, so one check covers both
  // cases.
  const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return false;
  for (const auto& [key, value] : document.items()) {
    if (value.is_boolean()) {
      values[key] = {value.get<bool>(), true};
    } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
      // A number that does not fit an int, such as 3000000000, does not get here but makes the
      // whole store count as damaged.
      values[key] = {value.get<int>(), false};
    } else {
      return false;
    }
  }
  return true;
}

void KeyValueStore::setAside() const {
  std::error_code error;
  std::string kept = path + ".damaged";
  // Names already taken are skipped, so earlier damaged copies are kept.
  for (int number = 2; fs::exists(kept, error); ++number) kept = path + format(".damaged-%d", number);
  fs::rename(path, kept, error);
  logError(path + " is damaged; starting afresh. " +
           (error ? "It cannot be moved: " + error.message() : "It is kept as " + kept));
}

bool KeyValueStore::getBool(const std::string& key) const { return getInt(key) != 0; }

void KeyValueStore::setBool(const std::string& key, bool value) { set(key, {value, true}); }

int KeyValueStore::getInt(const std::string& key) const {
  const auto found = values.find(key);
  return found == values.end() ? 0 : found->second.number;
}

void KeyValueStore::setInt(const std::string& key, int value) { set(key, {value, false}); }

void KeyValueStore::set(const std::string& key, Value value) {
  const auto [entry, added] = values.try_emplace(key, value);
  // The same value again costs no write, but true and 1 differ, as the type is compared too. An
  // earlier failure stays pending.
  unsaved |= added || entry->second != value;
  entry->second = value;
  flush();
  // Called even if nothing changed or the save failed.
  if (onWrite) onWrite(key, value.isBool ? (value.number ? "true" : "false") : std::to_string(value.number));
}

void KeyValueStore::flush() {
  if (!unsaved) return;
  json document = json::object();
  for (const auto& [key, value] : values) {
    document[key] = value.isBool ? json(value.number != 0) : json(value.number);
  }
  const std::error_code error = replaceFile(path, document.dump(2) + '\n');
  unsaved = static_cast<bool>(error);
  if (error) logError("cannot save " + path + ": " + error.message());
}

}  // namespace quillmere
