// The main loop and its two key tables: the extended keys and the characters it acts on itself.
#include "program/main_loop.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "blocks/block_mode.h"
#include "console/mouse_event.h"
#include "console/pc_key.h"
#include "draw/boxes.h"
#include "draw/centering.h"
#include "draw/graphics_mode.h"
#include "draw/pen_palette.h"
#include "editor/app.h"
#include "editor/editing_keys.h"
#include "editor/paste.h"
#include "editor/undo.h"
#include "files/export_window.h"
#include "help/help_pages.h"
#include "program/editor_mouse.h"
#include "window/key_wait.h"

namespace program {
namespace {

using console::extended_code;
using console::kAlt;
using console::kCtrl;
using console::NamedKey;

void graphics_mode_help_key(editor::App& app) {
  if (app.state.editor.graphics_mode()) help::graphics_mode_help(app);
}

// Extended keys, read as 0 and this code.
constexpr auto kExtendedKeys = std::to_array<LoopKey>({
    // A mouse report, first: a drag sends many, and each is looked up here.
    {console::kMouseCode, &editor_mouse},
    {extended_code(NamedKey::kIns), &editor::insert_character},
    {extended_code(NamedKey::kDel), &editor::delete_character},
    {extended_code(NamedKey::kHome), &draw::mark_single_box},
    {extended_code(NamedKey::kPgDn), &draw::draw_box},
    {extended_code(NamedKey::kHome, kCtrl), &draw::mark_double_box},
    {extended_code('c', kAlt), &draw::centre_page_horizontally},
    {extended_code('v', kAlt), &draw::centre_page_vertically},
    {extended_code('r', kAlt), &editor::toggle_ruler},
    {extended_code('h', kAlt),
     &graphics_mode_help_key},  // the graphics mode help; nothing in text mode
    {editor::kUndoCode, &editor::undo},
    {editor::kRedoCode, &editor::redo},
    {extended_code('b', kAlt), &blocks::block_key},
    {extended_code('p', kAlt), &draw::choose_pen},
    {extended_code('g', kAlt), &draw::take_pen_from_cursor},
    {extended_code('n', kAlt), &draw::default_pen},
    {extended_code('e', kAlt), &files::export_from_editor},
    {console::kPasteCode, &editor::paste},  // a bracketed paste from the terminal
});

// A double quote is typed as nothing, so a typing run goes on over it.
void drop_key(editor::App& app) {
  editor::keep_run_open(app);
}

constexpr auto kCharacterKeys = std::to_array<LoopKey>({
    {console::kEnter, &editor::enter},
    {console::kBackspace, &editor::erase_left},
    {console::kTab, &editor::tab},
    // A double quote is never typed into the page: the Programmer's Interface puts page rows
    // in double quotes, and one inside a row would end the quoted text early.
    {'"', &drop_key},
});

void dispatch_extended(editor::App& app, uint8_t code) {
  for (const LoopKey& key : kExtendedKeys) {
    if (key.code != code) continue;
    key.command(app);
    app.state.editor.leave_mode_mark = false;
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
  if (ch == console::kEsc && ed.graphics_mode()) {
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

std::span<const LoopKey> main_loop_extended_keys() {
  return kExtendedKeys;
}

std::span<const LoopKey> main_loop_character_keys() {
  return kCharacterKeys;
}

void main_loop(editor::App& app) {
  editor::EditorState& ed = app.state.editor;
  const console::Keyboard& keyboard = app.console.keyboard();
  // The pass reads no key when a handler has handed one over (a graphics character in the
  // pending key), or when a mode has ended: then the editor's keys come back through the
  // soft-key set-up before another key is taken from the terminal, so a key typed ahead is never
  // matched against the mode's bindings. Keys that are already queued are typed first, as they
  // were pressed before.
  const auto stop_reading = [&ed, &keyboard] {
    return ed.initialise_asked || !ed.pending_key.empty() ||
           (ed.restore_keys_mark && keyboard.queue_empty() && !keyboard.any_pending());
  };
  // Marks the pass as the main loop's own, however it ends.
  struct MainPass {
    bool& mark;
    explicit MainPass(bool& in_pass) : mark(in_pass) { mark = true; }
    ~MainPass() { mark = false; }
  };
  const auto main_pass = [&app, &ed, &stop_reading] {
    const MainPass pass(ed.in_main_pass);
    return window::key_pass(app.console, stop_reading);
  };
  for (;;) {
    std::optional<std::string> key = main_pass();  // made in place, not moved
    if (ed.initialise_asked) return;               // F9 at the poll point: program::run initialises
    if (!key && ed.pending_key.empty()) return;
    if (key) ed.pending_key = std::move(*key);
    ed.leave_mode_mark = false;
    if (ed.graphics_mode()) draw::bind_graphics_keys(app);
    if (ed.pending_key.empty()) {
      // No key this pass (the pass has idled): a trapped key waits for its handler.
      if (ed.restore_keys_mark) return;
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
