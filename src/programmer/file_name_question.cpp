// The output file-name question.
#include "programmer/file_name_question.h"

#include <string>

#include "editor/app.h"
#include "programmer/mode_screen.h"
#include "programmer/output_writer.h"

namespace programmer {
namespace {

constexpr size_t kLongestName = 12;

// The prompt box's three rows at column 30 in the colours in force, each written as a line.
void write_box_rows(platform::Display& display) {
  const std::string rule(27, static_cast<char>(196));
  const std::string rows[3] = {
      static_cast<char>(218) + rule + static_cast<char>(191),
      static_cast<char>(179) + std::string(27, ' ') + static_cast<char>(179),
      static_cast<char>(192) + rule + static_cast<char>(217),
  };
  for (int i = 0; i < 3; ++i) {
    display.locate(kPromptBoxRow + i, 30);
    display.write_line(rows[i]);
  }
}

}  // namespace

void file_name_question(editor::App& app) {
  platform::Display& display = app.console.display();
  OutputSettings& settings = app.state.programmer.output;
  display.set_colours(14, 1);
  for (;;) {
    write_box_rows(display);
    display.locate(kPromptRow, 31, true, 6, 7);
    std::string name;
    app.console.input_text("Filename:", name);
    display.set_colours(7, 0);
    if (name.empty()) {
      back_to_editor(app);
      return;
    }
    if (name.size() > kLongestName) continue;
    settings.output_file_name = name;
    write_formatted_output(app);
    return;
  }
}

}  // namespace programmer
