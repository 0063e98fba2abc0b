// The Programmer's Interface. Still to come; F4 is trapped and does nothing yet.
#include "programmer/questionnaire.h"

namespace programmer {

void programmers_interface(editor::App&) {}

}  // namespace programmer
