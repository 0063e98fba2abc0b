// Checks of the invariants an index relies on (slot numbers, rows and columns, set numbers):
// active in builds without NDEBUG, the test build among them, and free in release builds.
#pragma once

#include <cstdio>
#include <cstdlib>

#ifdef NDEBUG
#define VISTREL_CHECK(condition) static_cast<void>(sizeof((condition) ? 1 : 0))
#else
// A broken invariant is a fault of the program: say where, and stop before memory is misused.
#define VISTREL_CHECK(condition)                                                                 \
  ((condition)                                                                                   \
       ? static_cast<void>(0)                                                                    \
       : (std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition), \
          std::abort()))
#endif
