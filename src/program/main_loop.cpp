// The main loop and its two key tables: the extended keys and the characters it acts on itself.
#include "program/main_loop.h"

#include <array>
#include <cstdint>
#include <string>

#include "blocks/block_mode.h"
#include "console/pc_key.h"
#include "draw/boxes.h"
#include "draw/centering.h"
#include "draw/graphics_mode.h"
#include "editor/app.h"
#include "editor/editing_keys.h"
#include "editor/paste.h"
#include "editor/undo.h"
#include "help/help_pages.h"

namespace program {
namespace {

// A key the main loop reads and acts on itself rather than through a trapped slot.
struct LoopKey {
  uint8_t code;  // the extended code after the 0, or the character
  void (*command)(editor::App&);
};

void graphics_mode_help_key(editor::App& app) {
  if (app.state.editor.graphics_mode()) help::graphics_mode_help(app);
}

// Extended keys, read as 0 and this code.
constexpr uint8_t kInsCode = 82;
constexpr uint8_t kDelCode = 83;
constexpr uint8_t kHomeCode = 71;
constexpr uint8_t kPgDnCode = 81;
constexpr uint8_t kCtrlHomeCode = 119;
constexpr uint8_t kAltCCode = 46;
constexpr uint8_t kAltVCode = 47;
constexpr uint8_t kAltRCode = 19;
constexpr uint8_t kAltHCode = 35;
constexpr uint8_t kAltBCode = 48;

constexpr std::array<LoopKey, 13> kExtendedKeys = {{
    {kInsCode, &editor::insert_character},
    {kDelCode, &editor::delete_character},
    {kHomeCode, &draw::mark_single_box},
    {kPgDnCode, &draw::draw_box},
    {kCtrlHomeCode, &draw::mark_double_box},
    {kAltCCode, &draw::centre_page_horizontally},
    {kAltVCode, &draw::centre_page_vertically},
    {kAltRCode, &editor::toggle_ruler},
    {kAltHCode, &graphics_mode_help_key},  // the graphics mode help; nothing in text mode
    {editor::kUndoCode, &editor::undo},    // Alt+Z
    {editor::kRedoCode, &editor::redo},    // Alt+Y
    {kAltBCode, &blocks::block_key},
    {console::kPasteCode, &editor::paste},  // a bracketed paste from the terminal
}};

constexpr uint8_t kEnter = 13;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kTab = 9;
constexpr uint8_t kEsc = 27;
constexpr uint8_t kDoubleQuote = 34;

// A double quote is typed as nothing, so a typing run goes on over it.
void drop_key(editor::App& app) {
  editor::keep_run_open(app);
}

constexpr std::array<LoopKey, 4> kCharacterKeys = {{
    {kEnter, &editor::enter},
    {kBackspace, &editor::erase_left},
    {kTab, &editor::tab},
    // A double quote is never typed into the page: the Programmer's Interface puts page rows
    // in double quotes, and one inside a row would end the quoted text early.
    {kDoubleQuote, &drop_key},
}};

void dispatch_extended(editor::App& app, uint8_t code) {
  for (const LoopKey& key : kExtendedKeys) {
    if (key.code != code) continue;
    key.command(app);
    app.state.editor.leave_mode = false;
    return;
  }
}

// Returns false when the main loop must leave for the soft-key set-up.
bool dispatch_character(editor::App& app, uint8_t ch) {
  editor::EditorState& ed = app.state.editor;
  for (const LoopKey& key : kCharacterKeys) {
    if (key.code != ch) continue;
    ed.pending_key.clear();
    key.command(app);
    return true;
  }
  if (ch == kEsc && ed.graphics_mode()) {
    // Esc ends graphics mode: back to the soft-key set-up with the text-mode keys.
    ed.pending_key.clear();
    ed.f8_label = std::string(editor::kTextModeLabel);
    editor::record_step(app);
    return false;
  }
  editor::type_character(app);
  return true;
}

}  // namespace

void main_loop(editor::App& app) {
  editor::EditorState& ed = app.state.editor;
  for (;;) {
    app.console.run_pending();
    // A mode that has ended gets the editor's keys back before another key is taken from the
    // terminal, so a key typed ahead is never matched against the mode's bindings. Keys that
    // are already queued are typed first, as they were pressed before.
    if (ed.pending_key.empty() && ed.restore_keys && app.console.keyboard().queue_empty() &&
        !app.console.keyboard().any_pending()) {
      return;
    }
    if (ed.pending_key.empty()) ed.pending_key = app.console.read_key();
    ed.leave_mode = false;
    if (ed.graphics_mode()) draw::bind_graphics_keys(app);
    if (ed.pending_key.empty()) {
      if (ed.restore_keys) return;
      app.console.idle();
      continue;
    }
    if (ed.pending_key.size() == 2) {
      const auto first = static_cast<uint8_t>(ed.pending_key[0]);
      const auto second = static_cast<uint8_t>(ed.pending_key[1]);
      ed.pending_key.clear();
      if (first == 0) dispatch_extended(app, second);
      editor::record_step(app);
      continue;
    }
    if (!dispatch_character(app, static_cast<uint8_t>(ed.pending_key[0]))) return;
    editor::record_step(app);
  }
}

}  // namespace program
