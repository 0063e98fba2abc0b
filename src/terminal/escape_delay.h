// How long the bytes of one key may take to arrive: ESCDELAY, in milliseconds as curses has it.
#pragma once

#include <chrono>

namespace terminal {

// Long enough for a key whose bytes arrive tens of milliseconds apart (ssh over a slow or busy
// link), short enough that Esc on its own still acts at once to a person.
inline constexpr std::chrono::milliseconds kDefaultEscapeDelay{100};
// The longest wait ESCDELAY may ask for: beyond it a lone Esc would seem not to work at all.
inline constexpr std::chrono::milliseconds kMaxEscapeDelay{10000};

// The wait ESCDELAY asks for: a whole number of milliseconds from 0 to kMaxEscapeDelay, digits
// only. Anything else (unset, empty, negative, a fraction, trailing text, too large) gives the
// default.
std::chrono::milliseconds escape_delay_from(const char* value);

}  // namespace terminal
