// Where sounds go. Audio hands out the ids; an output ignores one that it is not playing.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/audio.h"

namespace quillmere {

class Files;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Both give false if the file is missing or damaged.
  virtual bool preload(const std::string& file) = 0;
  virtual bool start(SoundId id, const std::string& file, bool looping, float volume) = 0;

  virtual void stop(SoundId id) = 0;
  virtual void setPaused(SoundId id, bool paused) = 0;
  // True until the sound ends or is stopped, also while it is paused.
  virtual bool isAlive(SoundId id) const = 0;
};

// Plays nothing, but finds out which files are missing. A sound that does not loop is over at once.
class SilentAudioOutput : public AudioOutput {
 public:
  // Without `files`, every sound counts as present.
  explicit SilentAudioOutput(const Files* files = nullptr) : resources(files) {}

  bool preload(const std::string& file) override;
  bool start(SoundId id, const std::string& file, bool looping, float volume) override;
  void stop(SoundId id) override;
  void setPaused(SoundId id, bool paused) override;
  bool isAlive(SoundId id) const override { return loops.contains(id); }

  // The files of the loops that would be heard now, oldest first.
  std::vector<std::string> soundingLoops() const;
  const std::set<std::string>& missingFiles() const { return missing; }

  std::function<void(const std::string& file, bool looping)> onStart;
  std::function<void(const std::string& file)> onLoopStop;

 private:
  struct Loop {
    std::string file;
    bool paused = false;
  };

  const Files* resources;
  std::map<SoundId, Loop> loops;
  std::set<std::string> missing;
};

}  // namespace quillmere
