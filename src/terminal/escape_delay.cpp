// Reading ESCDELAY: digits only, within bounds, the default otherwise.
#include "terminal/escape_delay.h"

namespace terminal {

std::chrono::milliseconds escape_delay_from(const char* value) {
  if (value == nullptr || *value == '\0') return kDefaultEscapeDelay;
  long long ms = 0;
  for (const char* c = value; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return kDefaultEscapeDelay;
    ms = ms * 10 + (*c - '0');
    if (ms > kMaxEscapeDelay.count()) return kDefaultEscapeDelay;
  }
  return std::chrono::milliseconds(ms);
}

}  // namespace terminal
