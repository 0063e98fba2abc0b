// The terminfo lookups: setupterm, tigetstr, tigetnum, tigetflag and tiparm, then del_curterm.
#include "terminal/terminfo.h"

#include <curses.h>
#include <term.h>

#include <cstdint>
#include <utility>

#include "terminal/entry_keys.h"

namespace terminal {
namespace {

// A string capability, empty when the entry lacks it.
std::string text(const char* name) {
  const char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
  return s;
}

// A parameterised string capability expanded for the parameters.
template <typename... Params>
std::string expanded(const char* name, Params... params) {
  const char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
  const char* out = tiparm(s, params...);
  return out ? std::string(out) : std::string();
}

}  // namespace

std::optional<TerminfoEntry> read_terminfo(const std::string& term) {
  int status = 0;
  // No file descriptor: the size comes from the terminal itself, never from the entry.
  TERMINAL* const before = cur_term;
  if (setupterm(term.c_str(), -1, &status) != OK) {
    // A type the library refuses (a hard-copy one) may still have been loaded: free it.
    if (cur_term != nullptr && cur_term != before) del_curterm(cur_term);
    return std::nullopt;
  }
  TerminfoEntry e;
  e.cup = expanded("cup", 2, 3);
  e.cuu = expanded("cuu", 5);
  e.cud = expanded("cud", 5);
  e.cuf = expanded("cuf", 5);
  e.cub = expanded("cub", 5);
  e.cud1 = text("cud1");
  e.ri = text("ri");
  e.el = text("el");
  e.csr = expanded("csr", 0, 23);
  e.il1 = text("il1");
  e.il = expanded("il", 5);
  e.dl1 = text("dl1");
  e.dl = expanded("dl", 5);
  e.smcup = text("smcup");
  e.rmcup = text("rmcup");
  e.ss_block = expanded("Ss", 2);
  e.ss_underline = expanded("Ss", 4);
  e.se = text("Se");
  e.cnorm = text("cnorm");
  e.cvvis = text("cvvis");
  e.enacs = text("enacs");
  e.smacs = text("smacs");
  e.rmacs = text("rmacs");
  e.acsc = text("acsc");
  e.kmous = text("kmous");
  e.xm = text("XM");
  e.name = term;
  for (const char* name : key_capability_names()) {
    std::string value = text(name);
    if (value.empty()) continue;
    // Terminfo cannot hold a NUL in a string and keeps it as 0x80; the terminal sends the NUL.
    for (char& c : value) {
      if (static_cast<uint8_t>(c) == 0x80) c = '\0';
    }
    e.keys.emplace_back(name, std::move(value));
  }
  e.colors = tigetnum("colors");
  e.am = tigetflag("am") > 0;
  e.xenl = tigetflag("xenl") > 0;
  del_curterm(cur_term);
  return e;
}

}  // namespace terminal
