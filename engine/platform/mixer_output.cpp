/*
 * Plays sounds through SDL_mixer in two ways. A large file is streamed through the mixer's one
 * music slot if that is free; anything else is decoded into a chunk and played on a channel. start
 * picks the way, and the other calls look for the id in both `stream` and `channels`.
 * openAudioOutput opens the device first, and the MixerOutput closes it again.
 */
#include "engine/platform/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <list>

#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/platform/limiter.h"

namespace quillmere {
namespace {

// The rate of the sound files, so that none needs resampling.
constexpr int kRate = 44100;
// About 23 milliseconds at this rate.
constexpr int kBufferFrames = 1024;
// Decoded sounds that are kept for their next use. Decoding one takes a few milliseconds.
constexpr std::size_t kCacheBytes = 4 << 20;
// A file above this size, such as the music, is decoded as it plays.
constexpr std::uintmax_t kStreamedFileBytes = 512 << 10;

int toMixerVolume(float volume) { return std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME); }

// Mixes in floats, which do not clip, and leaves it to the limiter to make the sum fit.
class MixerOutput : public AudioOutput {
 public:
  // Asking for -1 channels changes nothing and gives the present count, so an index in `channels`
  // is the mixer's channel number.
  explicit MixerOutput(const Files& files) : resources(files), channels(Mix_AllocateChannels(-1)) {
    Mix_SetPostMix(
        [](void* context, Uint8* stream, int bytes) {
          // The device is opened with float samples in stereo, so 1024 frames arrive as 8192
          // bytes, or 2048 samples.
          static_cast<Limiter*>(context)->process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
        },
        &limiter);
  }

  ~MixerOutput() override {
    // Music and chunks have to be freed while the mixer is open, and the callback has to go before
    // the limiter that it points to.
    stream = {};
    channels.clear();
    cache.clear();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Decoding ahead would cost a slow launch and tens of megabytes to save what nobody can hear.
  bool preload(const std::string& file) override { return resources.exists(file); }

  bool start(SoundId id, const std::string& file, bool looping, float volume) override {
    std::error_code error;
    const auto size = std::filesystem::file_size(resources.pathOf(file), error);
    if (error) return false;
    const int repeats = looping ? -1 : 0;
    // Paused music also counts as playing, so a second large file is decoded whole instead of
    // replacing it.
    if (size > kStreamedFileBytes && !Mix_PlayingMusic()) return startStream(id, file, repeats, volume);

    const Chunk chunk = decoded(file);
    if (!chunk) return false;
    const int channel = freeChannel();
    // A volume belongs to the channel and would otherwise be left over from its previous sound.
    Mix_Volume(channel, toMixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk.get(), repeats) < 0) return false;
    // Sharing the chunk keeps it alive while it plays, even if the cache drops it.
    channels[channel] = {id, chunk};
    return true;
  }

  void stop(SoundId id) override {
    // Letting go of the music frees it, which also halts it.
    if (isStreamed(id)) stream = {};
    // The mixer takes channel -1 to mean all channels, so an unknown id must not get through.
    if (const int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
  }

  void setPaused(SoundId id, bool paused) override {
    if (isStreamed(id)) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (const int channel = channelOf(id); channel >= 0) paused ? Mix_Pause(channel) : Mix_Resume(channel);
  }

  bool isAlive(SoundId id) const override { return isStreamed(id) || channelOf(id) >= 0; }

 private:
  using Chunk = std::shared_ptr<Mix_Chunk>;
  struct Channel {
    SoundId id = 0;
    Chunk chunk;
  };
  struct Stream {
    SoundId id = 0;
    std::shared_ptr<Mix_Music> music;
  };
  struct Cached {
    std::string file;
    Chunk chunk;
  };

  SDL_RWops* open(const std::string& file) const {
    return SDL_RWFromFile(resources.pathOf(file).c_str(), "rb");
  }

  bool startStream(SoundId id, const std::string& file, int repeats, float volume) {
    // SDL_TRUE leaves closing the file to the mixer, also when loading fails.
    Mix_Music* music = Mix_LoadMUSType_RW(open(file), MUS_MP3, SDL_TRUE);
    if (!music) return false;
    stream = {id, {music, Mix_FreeMusic}};
    Mix_VolumeMusic(toMixerVolume(volume));
    // If this fails the id stays in `stream`, but isStreamed is false because no music plays.
    return Mix_PlayMusic(music, repeats) == 0;
  }

  Chunk decoded(const std::string& file) {
    if (const auto found = std::ranges::find(cache, file, &Cached::file); found != cache.end()) {
      // Splicing moves the entry to the front and leaves `found` valid.
      cache.splice(cache.begin(), cache, found);
      return found->chunk;
    }
    Mix_Chunk* loaded = Mix_LoadWAV_RW(open(file), SDL_TRUE);
    if (!loaded) return nullptr;
    const Chunk chunk(loaded, Mix_FreeChunk);
    cache.push_front({file, chunk});
    std::size_t bytes = 0;
    // The sum runs from the newest entry on and includes those dropped, so everything past the
    // limit goes: of three sounds of 1.5 MB each, the oldest. A sound too large for the cache is
    // dropped at once, but the caller's chunk still holds it.
    cache.remove_if([&bytes](const Cached& entry) { return (bytes += entry.chunk->alen) > kCacheBytes; });
    return chunk;
  }

  // Also lets go of the sounds that have ended.
  int freeChannel() {
    for (int channel = 0; channel < std::ssize(channels); ++channel) {
      if (!Mix_Playing(channel)) channels[channel] = {};
    }
    // No sound has the id 0, so it marks a free channel.
    const int channel = std::ranges::find(channels, 0, &Channel::id) - channels.begin();
    // With all 8 channels busy, the mixer is asked for 16 and channel 8 is the first new one.
    if (channel == std::ssize(channels)) channels.resize(Mix_AllocateChannels(2 * channel));
    return channel;
  }

  int channelOf(SoundId id) const {
    const int channel = std::ranges::find(channels, id, &Channel::id) - channels.begin();
    // An ended sound may still have its entry, so the mixer is asked as well.
    return channel < std::ssize(channels) && Mix_Playing(channel) ? channel : -1;
  }

  bool isStreamed(SoundId id) const { return id == stream.id && Mix_PlayingMusic(); }

  const Files& resources;
  Limiter limiter{kRate};
  std::list<Cached> cache;  // The most recently played first.
  std::vector<Channel> channels;
  Stream stream;
};

}  // namespace

std::unique_ptr<AudioOutput> openAudioOutput(const Files& files) {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // The last 0 allows no changes to the format, so SDL converts for the device and the limiter can
  // count on floats.
  if (started && Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0) {
    return std::make_unique<MixerOutput>(files);
  }
  logDebug(format("playing without sound: %s", SDL_GetError()));
  // Undone only if it succeeded, since SDL counts how often a subsystem was started.
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return std::make_unique<SilentAudioOutput>(&files);
}

}  // namespace quillmere
