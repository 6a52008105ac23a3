// Sound on the machine's audio device.
#pragma once

#include <memory>

#include "engine/platform/audio_output.h"

namespace quillmere {

// With no device to be had, this says so in the log and gives a silent output. One may exist at a time.
std::unique_ptr<AudioOutput> openAudioOutput(const Files& files);

}  // namespace quillmere
