/*
 * Carries a host call to a static Java method and brings its answer back as a `std::string`.
 * `call` gets the environment of the current thread, opens a frame for local references and hands
 * over to `invoke`, which looks up class and method and makes the call. A failure gives an empty
 * string, just as a void method or a null answer does, so the caller can't tell them apart.
 */
#include "host/jni/jni_host_calls.h"

#include <string_view>
#include <vector>

#include "engine/core/text.h"

namespace quillmere {
namespace {

constexpr int kLocalReferences = 4;

bool clearException(JNIEnv& java) {
  if (!java.ExceptionCheck()) return false;
  java.ExceptionClear();
  return true;
}

}  // namespace

std::string JniHostCalls::call(const HostMethod& method, std::span<const int> arguments) {
  void* environment = nullptr;
  if (machine.GetEnv(&environment, JNI_VERSION_1_6) != JNI_OK) {
    report(method, "was called outside a Java thread");
    return {};
  }
  JNIEnv& java = *static_cast<JNIEnv*>(environment);
  if (java.PushLocalFrame(kLocalReferences) != JNI_OK) {
    clearException(java);
    return {};
  }
  std::string answer = invoke(java, method, arguments);
  if (clearException(java)) report(method, "threw an exception");
  java.PopLocalFrame(nullptr);
  return answer;
}

std::string JniHostCalls::invoke(JNIEnv& java, const HostMethod& method, std::span<const int> arguments) {
  const jclass owner = java.FindClass(method.classPath);
  // Without a class the lookup is skipped, because the exception of `FindClass` is still pending.
  const jmethodID id = owner ? java.GetStaticMethodID(owner, method.name, method.signature) : nullptr;
  if (!id) {
    clearException(java);
    report(method, "is missing");
    return {};
  }

  std::vector<jvalue> values;
  for (const int argument : arguments) values.push_back({.i = argument});
  // The signature's end picks the call: "(I)V" is void, and whatever else is taken to return a
  // string.
  if (std::string_view(method.signature).ends_with(")V")) {
    java.CallStaticVoidMethodA(owner, id, values.data());
    return {};
  }
  const jobject answer = java.CallStaticObjectMethodA(owner, id, values.data());
  // A pending exception stays for `call` to clear and report; no string may be read before that.
  return java.ExceptionCheck() ? "" : toString(java, static_cast<jstring>(answer));
}

// Once only: some methods are asked every second.
void JniHostCalls::report(const HostMethod& method, const char* problem) {
  const std::string line =
      format("the Java method %s.%s%s %s", method.classPath, method.name, method.signature, problem);
  if (reported.insert(line).second) logError(line);
}

std::string toString(JNIEnv& java, jstring text) {
  const char* characters = text ? java.GetStringUTFChars(text, nullptr) : nullptr;
  if (!characters) return {};
  std::string copy = characters;
  java.ReleaseStringUTFChars(text, characters);
  return copy;
}

}  // namespace quillmere
