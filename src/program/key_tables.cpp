// The list of every mode's key table.
#include "program/key_tables.h"

#include "blocks/block_mode.h"
#include "draw/graphics_mode.h"
#include "draw/line_draw.h"
#include "files/file_menu.h"
#include "program/text_mode_keys.h"
#include "programmer/questionnaire.h"

namespace program {

// Asks each mode's own function for its table and returns a newly built vector on every call; a
// table left out here is missed by whatever walks the list.
std::vector<editor::KeyTable> all_key_tables() {
  return {text_mode_keys(),        draw::graphics_mode_keys(),
          draw::line_draw_keys(),  blocks::block_mode_keys(),
          files::file_menu_keys(), programmer::programmers_interface_keys()};
}

}  // namespace program
