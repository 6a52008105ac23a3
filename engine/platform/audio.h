// Sounds by file name. A missing or damaged file is logged and skipped.
#pragma once

#include <map>
#include <set>
#include <string>

namespace quillmere {

// Never 0 and never used twice, so 0 and the ids of finished sounds are harmless everywhere.
using SoundId = int;

class AudioOutput;

class Audio {
 public:
  explicit Audio(AudioOutput& to) : output(to) {}

  // A missing file is reported only when it is played.
  void preload(const std::string& file);
  SoundId play(const std::string& file, float volume = 1);
  SoundId loop(const std::string& file, float volume = 1);
  bool isLooping(SoundId id) const;

  void stop(SoundId id);
  void pause(SoundId id);
  void resume(SoundId id);
  void stopAll();
  // Pauses what is playing now; sounds started afterwards play.
  void pauseAll();
  void resumeAll();

 private:
  struct Sound {
    bool looping;
  };

  SoundId start(const std::string& file, bool looping, float volume);

  AudioOutput& output;
  SoundId lastId = 0;
  std::map<SoundId, Sound> sounds;
  std::set<std::string> reported;
};

Audio& audio();

inline SoundId playSound(const std::string& file) { return audio().play(file); }

}  // namespace quillmere
