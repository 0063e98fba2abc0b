// fsync whose first call crashes the program for real: a write through a null pointer, abort()
// when CRASH_WITH is "abort", or the exception of memory run out when it is "bad_alloc".
// Preloaded into the program, it makes a save crash it.
#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>

#include <new>

extern "C" int fsync(int fd) {
  static bool crashed = false;
  if (!crashed) {
    crashed = true;
    const char* how = getenv("CRASH_WITH");
    if (how != nullptr && strcmp(how, "abort") == 0) abort();
    if (how != nullptr && strcmp(how, "bad_alloc") == 0) throw std::bad_alloc();
    *static_cast<volatile int*>(nullptr) = 1;
  }
  using Fsync = int (*)(int);
  const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
  return real ? real(fd) : 0;
}
