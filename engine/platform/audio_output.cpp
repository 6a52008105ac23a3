/*
 * Keeps the books of an output without a device. A loop has an entry in `loops` from start to
 * stop, other sounds leave none, and the two callbacks report what happens.
 */
#include "engine/platform/audio_output.h"

#include "engine/platform/files.h"

namespace quillmere {

bool SilentAudioOutput::preload(const std::string& file) {
  if (!resources || resources->exists(file)) return true;
  missing.insert(file);
  return false;
}

bool SilentAudioOutput::start(SoundId id, const std::string& file, bool looping, float) {
  if (!preload(file)) return false;
  if (looping) loops[id] = {file};
  if (onStart) onStart(file, looping);
  return true;
}

void SilentAudioOutput::stop(SoundId id) {
  // The entry is taken out first, so the callback finds the loop already gone.
  const auto stopped = loops.extract(id);
  if (stopped && onLoopStop) onLoopStop(stopped.mapped().file);
}

void SilentAudioOutput::setPaused(SoundId id, bool paused) {
  if (const auto found = loops.find(id); found != loops.end()) found->second.paused = paused;
}

std::vector<std::string> SilentAudioOutput::soundingLoops() const {
  std::vector<std::string> sounding;
  // Audio's ids only rise, so the map's order is the order of starting.
  for (const auto& [id, loop] : loops) {
    if (!loop.paused) sounding.push_back(loop.file);
  }
  return sounding;
}

}  // namespace quillmere
