/*
 * Passes the input to tryInput and swallows FatalError alone; other exceptions end the run.
 */
#include <cstdint>

#include "engine/core/errors.h"
#include "tests/fuzz/target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  try {
    tryInput({reinterpret_cast<const char*>(bytes), size});
  } catch (const quillmere::FatalError&) {
  }
  return 0;
}
