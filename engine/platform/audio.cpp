/*
 * Hands out sound ids and remembers what was started, while an AudioOutput does the playing. Both
 * play and loop go through start, and the calls for all sounds walk the `sounds` map.
 */
#include "engine/platform/audio.h"

#include "engine/core/text.h"
#include "engine/platform/audio_output.h"

namespace quillmere {

void Audio::preload(const std::string& file) { output.preload(file); }

SoundId Audio::play(const std::string& file, float volume) { return start(file, false, volume); }

SoundId Audio::loop(const std::string& file, float volume) { return start(file, true, volume); }

SoundId Audio::start(const std::string& file, bool looping, float volume) {
  // Nothing reports that a sound has ended, so ended ones are cleared out at each start.
  std::erase_if(sounds, [this](const auto& entry) { return !output.isAlive(entry.first); });
  const SoundId id = ++lastId;
  if (output.start(id, file, looping, volume)) {
    sounds[id] = {.looping = looping};
  } else if (reported.insert(file).second) {
    logError("the sound " + file + " is missing or damaged");
  }
  // A failed sound gets an id too, but no entry in `sounds`, so stopping it does nothing.
  return id;
}

bool Audio::isLooping(SoundId id) const {
  const auto found = sounds.find(id);
  return found != sounds.end() && found->second.looping;
}

void Audio::stop(SoundId id) {
  // stopAll relies on this erase to come to an end.
  if (sounds.erase(id)) output.stop(id);
}

void Audio::pause(SoundId id) { output.setPaused(id, true); }

void Audio::resume(SoundId id) { output.setPaused(id, false); }

void Audio::stopAll() {
  while (!sounds.empty()) stop(sounds.begin()->first);
}

void Audio::pauseAll() {
  for (const auto& [id, sound] : sounds) pause(id);
}

void Audio::resumeAll() {
  for (const auto& [id, sound] : sounds) resume(id);
}

}  // namespace quillmere
