// The native half of com/quillmere/Game.java, which describes each call.
#include <jni.h>

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/core/text.h"
#include "engine/scene/scene_runner.h"
#include "host/jni/jni_host_calls.h"
#include "host/live_game.h"

namespace quillmere {
namespace {

// The state that all entry points share. JNI_OnLoad fills in the application and the host calls;
// the game exists from the first surface until a shutdown or a failure.
struct Library {
  // A host that exits without shutting down may still be drawing on another thread.
  ~Library() { std::ignore = game.release(); }

  Application* application = nullptr;
  std::optional<JniHostCalls> hostCalls;
  std::unique_ptr<LiveGame> game;
  // Empty when the next frame should count no time as passed.
  std::optional<jlong> lastFrameTime;
} library;

// No C++ exception may cross into Java.
void guarded(JNIEnv* java, const auto& call) {
  try {
    call();
  } catch (const std::exception& error) {
    std::string message = error.what();
    logError(message);
    // Dropping the game makes later calls through withEngine do nothing and frame() return false.
    // The message was copied before, so it does not depend on the game.
    library.game.reset();
    // It may quote a damaged file, and JNI takes only valid UTF-8.
    std::ranges::replace_if(
        message, [](unsigned char byte) { return byte > 127; }, '?');
    // If the class is not found, FindClass has already left an exception pending. ThrowNew does
    // not leave this function; Java sees the exception once the native call returns.
    if (const jclass type = java->FindClass("java/lang/IllegalStateException"))
      java->ThrowNew(type, message.c_str());
  }
}

// Without a game the call is ignored, so Java may send events before the first surface or after a
// failure.
void withEngine(JNIEnv* java, const auto& call) {
  if (library.game) guarded(java, [&] { call(library.game->engine()); });
}

Size toSize(jint width, jint height) {
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
  library.application = &startApplication();
  library.hostCalls.emplace(*machine);
  return JNI_VERSION_1_6;
}

JNIEXPORT jintArray Java_com_quillmere_Game_glContextAttributes(JNIEnv* java, jclass) {
  // The names bind by position and must follow the order of the struct's fields. Java receives the
  // numbers in this order too.
  const auto [red, green, blue, alpha, depth, stencil, multisamples] =
      library.application->glContextAttributes();
  const jint values[] = {red, green, blue, alpha, depth, stencil, multisamples};
  const jintArray array = java->NewIntArray(std::size(values));
  // A null array means that an OutOfMemoryError is pending, which Java sees on return.
  if (array) java->SetIntArrayRegion(array, 0, std::size(values), values);
  return array;
}

JNIEXPORT void Java_com_quillmere_Game_surfaceCreated(JNIEnv* java, jclass, jstring resources, jstring data,
                                                      jint width, jint height) {
  guarded(java, [&] {
    library.lastFrameTime.reset();
    // A new surface for a running game means a new GL context. The renderer is told before the
    // resize, the game goes on where it was, and the two folders are not read again.
    if (library.game) {
      renderer().contextReplaced();
      return library.game->engine().resize(toSize(width, height));
    }
    library.game =
        std::make_unique<LiveGame>(*library.application, *library.hostCalls, toString(*java, resources),
                                   toString(*java, data), toSize(width, height));
  });
}

JNIEXPORT void Java_com_quillmere_Game_surfaceChanged(JNIEnv* java, jclass, jint width, jint height) {
  withEngine(java, [&](Engine& engine) { engine.resize(toSize(width, height)); });
}

JNIEXPORT jboolean Java_com_quillmere_Game_frame(JNIEnv* java, jclass, jlong nanoTime) {
  withEngine(java, [&](Engine& engine) {
    // Nanoseconds become seconds: a difference of 20,000,000 is a step of 0.02. The first frame
    // after a reset is compared with itself and gives 0, and a clock that runs backwards also
    // counts as 0.
    engine.step(std::max<jlong>(nanoTime - library.lastFrameTime.value_or(nanoTime), 0) / 1e9);
    library.lastFrameTime = nanoTime;
    engine.draw();
  });
  // The game is tested again because a failure in the call above resets it. False tells the caller
  // that there is nothing more to draw.
  return library.game && !sceneRunner().ended();
}

JNIEXPORT void Java_com_quillmere_Game_touch(JNIEnv* java, jclass, jint phase, jint finger, jfloat x,
                                             jfloat y) {
  constexpr TouchPhase kPhases[] = {TouchPhase::Down, TouchPhase::Move, TouchPhase::Up, TouchPhase::Cancel};
  // The phase is an index into the table and comes from Java, so an unknown one is dropped before
  // it is used.
  if (phase < 0 || phase >= std::ssize(kPhases)) return;
  withEngine(java, [&](Engine& engine) { engine.touch(kPhases[phase], finger, {x, y}); });
}

JNIEXPORT void Java_com_quillmere_Game_releaseKey(JNIEnv* java, jclass, jint keyCode) {
  withEngine(java, [&](Engine& engine) { engine.releaseKey(keyCode); });
}

JNIEXPORT void Java_com_quillmere_Game_enterBackground(JNIEnv* java, jclass) {
  withEngine(java, [](Engine& engine) { engine.enterBackground(); });
}

JNIEXPORT void Java_com_quillmere_Game_enterForeground(JNIEnv* java, jclass) {
  // Otherwise the first frame after a pause would step over all the time spent in the background.
  library.lastFrameTime.reset();
  withEngine(java, [](Engine& engine) { engine.enterForeground(); });
}

// Unlike the destructor of Library, this really destroys the game. A later surfaceCreated starts a
// new one.
JNIEXPORT void Java_com_quillmere_Game_shutDown(JNIEnv*, jclass) { library.game.reset(); }

}  // extern "C"
}  // namespace quillmere
