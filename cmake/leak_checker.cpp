// Part of every program in the address sanitizer's build: tells the system's leaks from ours.

extern "C" {

[[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
  return "leak:_dri.so\n"
         "leak:libEGL_mesa.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:libdbus-1.so\n";
}

[[gnu::visibility("default")]] const char* __lsan_default_options() { return "print_suppressions=0"; }

// A driver that has been unloaded has no name left to match, so none is.
[[gnu::visibility("default")]] int dlclose(void*) { return 0; }

}  // extern "C"
