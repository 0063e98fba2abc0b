// Every mode's key table in one list, so one check can go over them all.
#pragma once

#include <vector>

#include "editor/bindings.h"

namespace program {

// The slot tables and labels of text mode, graphics mode, line draw mode, block mode, the File
// menu and the Programmer's Interface. A new mode's table joins this list.
std::vector<editor::KeyTable> all_key_tables();

}  // namespace program
