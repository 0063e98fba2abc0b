// PC keys as a read gives them.
#include "console/pc_key.h"

namespace console {

std::string PcKey::text() const {
  if (ch != 0) return std::string(1, static_cast<char>(ch));
  return std::string{'\0', static_cast<char>(code)};
}

}  // namespace console
