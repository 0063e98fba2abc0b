// The restart points a handler may resume at, thrown as exceptions and caught in program::run.
#pragma once

namespace editor {

enum class RestartPoint { kInitialise, kSoftKeySetup };

// Abandons whatever is running and re-enters the program at the named point.
struct Resume {
  RestartPoint point;
};

// Ends the program in order.
struct ProgramEnd {};

}  // namespace editor
