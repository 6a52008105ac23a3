// The GL surface that a phone would give the Java host, made with EGL and no display.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <jni.h>

namespace {

EGLDisplay display = EGL_NO_DISPLAY;

}  // namespace

extern "C" {

// Drops the context that there was, with all its textures, and makes a new one current.
JNIEXPORT jboolean Java_Surface_open(JNIEnv* java, jclass, jintArray attributes, jint width, jint height) {
  if (display) {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglTerminate(display);
  }
  display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);

  jint bits[6];
  java->GetIntArrayRegion(attributes, 0, 6, bits);
  const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                           EGL_RED_SIZE,     bits[0],         EGL_GREEN_SIZE,      bits[1],
                           EGL_BLUE_SIZE,    bits[2],         EGL_ALPHA_SIZE,      bits[3],
                           EGL_DEPTH_SIZE,   bits[4],         EGL_STENCIL_SIZE,    bits[5],
                           EGL_NONE};
  EGLConfig config = nullptr;
  EGLint found = 0;
  if (!eglInitialize(display, nullptr, nullptr) || !eglChooseConfig(display, wanted, &config, 1, &found))
    return false;

  const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  const EGLSurface surface = eglCreatePbufferSurface(display, config, size);
  return eglMakeCurrent(display, surface, surface,
                        eglCreateContext(display, config, EGL_NO_CONTEXT, version));
}

// As 0xAABBGGRR; y counts from the bottom.
JNIEXPORT jint Java_Surface_pixel(JNIEnv*, jclass, jint x, jint y) {
  jint pixel = 0;
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
  return pixel;
}

}  // extern "C"
