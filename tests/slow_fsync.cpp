// fsync that first waits a second and a half: preloaded into the program, it makes a save as slow
// as one to slow storage.
#include <dlfcn.h>
#include <time.h>

extern "C" int fsync(int fd) {
  const timespec pause{1, 500'000'000};
  nanosleep(&pause, nullptr);
  using Fsync = int (*)(int);
  const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
  return real ? real(fd) : 0;
}
