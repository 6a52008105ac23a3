/*
 * Checks sound ids against a silent output, and what is really heard against the SDL mixer. In the
 * mixer tests Audio hands sounds to the output, SDL's disk driver writes the mix to the file
 * "heard", and listen() measures the newest stretch of it. The driver is chosen through the
 * environment, so those variables must be set before openAudioOutput() runs.
 */
#include "engine/platform/audio.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/platform/files.h"
#include "engine/platform/mixer_output.h"
#include "tests/support/captured_log.h"
#include "tests/support/folders.h"

namespace quillmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Audio, IdsAreNeverReusedAndDeadOnesAreHarmless) {
  SilentAudioOutput output;
  Audio audio(output);
  const SoundId once = audio.play("a.mp3");
  const SoundId stopped = audio.loop("a.mp3");
  audio.stop(stopped);
  const SoundId first = audio.loop("a.mp3");
  const SoundId second = audio.loop("a.mp3");
  EXPECT_EQ((std::set{0, once, stopped, first, second}).size(), 5u);

  // These are the zero id, a one-shot and a stopped loop. Stopping or pausing them must leave both
  // live loops sounding.
  for (const SoundId dead : {0, once, stopped}) {
    EXPECT_FALSE(audio.isLooping(dead));
    audio.stop(dead);
    audio.pause(dead);
  }
  EXPECT_THAT(output.soundingLoops(), ElementsAre("a.mp3", "a.mp3"));

  audio.stopAll();
  EXPECT_FALSE(audio.isLooping(first));
  EXPECT_THAT(output.soundingLoops(), ElementsAre());
}

TEST(Audio, PauseAllIsNotAMode) {
  SilentAudioOutput output;
  Audio audio(output);
  const SoundId music = audio.loop("music.mp3");
  audio.pauseAll();
  audio.loop("rain.mp3");
  EXPECT_THAT(output.soundingLoops(), ElementsAre("rain.mp3"));
  EXPECT_TRUE(audio.isLooping(music));
  audio.resumeAll();
  EXPECT_THAT(output.soundingLoops(), ElementsAre("music.mp3", "rain.mp3"));
}

// A full-scale square wave, as 16-bit mono WAV.
std::string loudTone(int frames) {
  std::string wav;
  // Appends each value's bytes as they lie in memory, so the argument's type sets the field's
  // width: four bytes for an int, two for a short.
  const auto put = [&wav](auto... values) {
    (wav.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  };
  wav += "RIFF";
  // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
  // header, then the samples. 4410 frames give 8856.
  put(36 + 2 * frames);
  wav += "WAVEfmt ";
  put(16, short{1}, short{1}, 44100, 2 * 44100, short{2}, short{16});
  wav += "data";
  put(2 * frames);
  for (int i = 0; i < frames; ++i) put(static_cast<short>(i / 50 % 2 ? 32767 : -32767));
  return wav;
}

// The real mixer, on a device that writes what it would play to a file.
class MixerTest : public testing::Test {
 protected:
  MixerTest() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder.path() / "heard").c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    folder.write("tone.wav", loudTone(4410));
    output = openAudioOutput(files);
  }

  // The peak of what is played from now on, once the buffers have drained.
  float listen() const {
    constexpr std::size_t kBytes = 1 << 18;
    const auto heard = [this] { return std::filesystem::file_size(files.pathOf("heard")); };
    // The file must grow by twice the stretch that is measured, so what was buffered before the
    // call falls in the half left out.
    for (const auto from = heard(); heard() < from + 2 * kBytes;)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::string bytes = files.read("heard");
    std::vector<float> samples(kBytes / sizeof(float));
    // The file may be caught in mid-write, so its length is first cut to whole floats: of 600003
    // bytes 600000 count, and copying starts at 337856.
    std::memcpy(samples.data(), bytes.data() + bytes.size() / sizeof(float) * sizeof(float) - kBytes, kBytes);
    // The projection compares sizes but max returns the sample with its sign, hence the outer abs.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
  }

  // Keep this order: files takes its paths from folder, and output is destroyed first, while the
  // others still exist.
  TemporaryFolder folder;
  Files files{folder.path(), folder.path()};
  CapturedLog log;
  std::unique_ptr<AudioOutput> output;
};

TEST_F(MixerTest, ManySoundsAtOnceAreAllPlayedAndDoNotClip) {
  Audio audio(*output);
  std::vector<SoundId> ids;
  // Simply added up, forty full-scale tones in step would peak near 40.
  for (int i = 0; i < 40; ++i) ids.push_back(audio.loop("tone.wav"));
  EXPECT_NEAR(listen(), 0.89f, 0.01f);
  for (const SoundId id : ids) EXPECT_TRUE(output->isAlive(id));
}

TEST_F(MixerTest, AFinishedSoundsIdDoesNotReachTheNextSoundOnItsChannel) {
  Audio audio(*output);
  const SoundId finished = audio.play("tone.wav");
  // The tone lasts a tenth of a second, so silence here means it has ended before the next sound
  // starts.
  EXPECT_EQ(listen(), 0);
  audio.loop("tone.wav", 0.5f);
  audio.pause(finished);
  audio.stop(finished);
  EXPECT_NEAR(listen(), 0.375f, 0.01f);
}

TEST_F(MixerTest, StreamedMusicAndShortLoopsPauseResumeAndStop) {
  Audio audio(*output);
  for (const std::string file : {builtResources() / "WOZ_Bg.mp3", folder.path() / "tone.wav"}) {
    SCOPED_TRACE(file);
    const SoundId id = audio.loop(file);
    EXPECT_GT(listen(), 0.01f);
    audio.pauseAll();
    EXPECT_EQ(listen(), 0);
    audio.resume(id);
    EXPECT_GT(listen(), 0.01f);
    audio.stop(id);
    EXPECT_EQ(listen(), 0);
  }
}

TEST_F(MixerTest, AMissingOrDamagedSoundIsLoggedOnceAndSkipped) {
  Audio audio(*output);
  folder.write("empty.mp3", "");
  folder.write("short.mp3", "ID3 and nothing of use");
  folder.write("long.mp3", std::string(600000, 'x'));
  for (const char* file : {"missing.mp3", "empty.mp3", "short.mp3", "long.mp3"}) {
    // Emptied for each file, so that the one expected entry covers both the play and the loop that
    // follow.
    log.errors.clear();
    EXPECT_NE(audio.play(file), 0);
    EXPECT_FALSE(audio.isLooping(audio.loop(file)));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr(file)));
  }
}

TEST_F(MixerTest, WithoutADeviceLoopsStillLoopAndMissingFilesAreNoticed) {
  output.reset();
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  output = openAudioOutput(files);
  Audio audio(*output);
  EXPECT_TRUE(audio.isLooping(audio.loop("tone.wav")));
  audio.play("missing.mp3");
  // The cast to a reference throws if any other kind of output was opened, so it also checks the
  // fallback.
  EXPECT_THAT(dynamic_cast<SilentAudioOutput&>(*output).missingFiles(), ElementsAre("missing.mp3"));
}

}  // namespace
}  // namespace quillmere
