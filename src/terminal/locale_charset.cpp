// Finding the locale's character set with setlocale and nl_langinfo, then putting it back.
#include "terminal/locale_charset.h"

#include <langinfo.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <string>

namespace terminal {

bool charset_is_utf8(std::string_view codeset) {
  std::string plain;
  for (char c : codeset) {
    if (c != '-' && c != '_')
      plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return plain == "utf8";
}

bool locale_name_is_utf8(std::string_view name) {
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos) return false;
  std::string_view codeset = name.substr(dot + 1);
  codeset = codeset.substr(0, codeset.find('@'));
  return charset_is_utf8(codeset);
}

bool locale_is_utf8() {
  const char* name = nullptr;
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      name = value;
      break;
    }
  }
  if (name == nullptr) return false;  // the C locale: ASCII
  // A name that carries its character set says it; the C library would load the locale's
  // tables only to say the same.
  const std::string_view given(name);
  if (given.find('.') != std::string_view::npos) return locale_name_is_utf8(given);
  if (given == "C" || given == "POSIX") return false;
  const char* before = std::setlocale(LC_CTYPE, nullptr);
  const std::string previous = before ? before : "C";
  bool utf8 = false;
  if (std::setlocale(LC_CTYPE, "") != nullptr) utf8 = charset_is_utf8(nl_langinfo(CODESET));
  std::setlocale(LC_CTYPE, previous.c_str());
  return utf8;
}

}  // namespace terminal
