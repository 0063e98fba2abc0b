// Measures the undo history: the memory 1,000 steps of typing and boxes take, and what an undo
// or redo of a step that changed every page cell costs against a full repaint, in CPU time and
// in the bytes the terminal is sent.
#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "console/console.h"
#include "draw/box_style.h"
#include "draw/boxes.h"
#include "editor/app.h"
#include "editor/editing_keys.h"
#include "editor/undo.h"
#include "terminal/screen_renderer.h"

namespace {

// No keys ever: the bench calls the commands itself.
class NoKeys : public console::KeySource {
 public:
  std::optional<console::PcKey> next_key() override { return std::nullopt; }
  void wait_idle(const console::Display&) override {}
};

// A fixed sequence of pseudo-random numbers, so every run measures the same history.
class Numbers {
 public:
  int below(int n) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<uint64_t>(n));
  }

 private:
  uint64_t state_ = 1;
};

struct Program {
  NoKeys keys;
  console::Console console{keys};
  editor::App app{console, {}};
};

void type_run(editor::App& app, int row, int col, int length, char first) {
  editor::EditorState& ed = app.state.editor;
  ed.cursor_row = static_cast<int16_t>(row);
  ed.cursor_col = static_cast<int16_t>(col);
  editor::record_step(app);  // the move there
  for (int i = 0; i < length; ++i) {
    ed.pending_key = std::string(1, static_cast<char>(first + i % 26));
    editor::type_character(app);
    editor::record_step(app);
  }
}

void draw_box(editor::App& app, int top, int left, int bottom, int right, bool double_lines) {
  const draw::BoxStyle& style = double_lines ? draw::kDoubleBoxStyle : draw::kSingleBoxStyle;
  draw::draw_frame(app, style, static_cast<int16_t>(top), static_cast<int16_t>(left),
                   static_cast<int16_t>(bottom), static_cast<int16_t>(right));
  editor::record_step(app);
}

size_t heap_in_use() {
  return mallinfo2().uordblks;
}

struct HistorySize {
  size_t steps;
  size_t step_bytes;
  size_t heap_bytes;
};

// Builds a history of 1,000 steps with make_step(i) on a fresh program and measures it.
HistorySize history_of(const std::function<void(editor::App&, int)>& make_step) {
  Program program;
  const size_t heap_before = heap_in_use();
  for (int i = 0; i < 1000; ++i) make_step(program.app, i);
  const editor::UndoHistory& history = program.app.state.undo;
  return {history.undo_steps(), history.step_bytes(), heap_in_use() - heap_before};
}

void report_history(const char* name, const HistorySize& size) {
  std::printf("%-66s %5zu %9.1f KiB %9.1f KiB\n", name, size.steps, size.step_bytes / 1024.0,
              size.heap_bytes / 1024.0);
}

double microseconds_each(int times, const std::function<void()>& body) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < times; ++i) body();
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / times;
}

}  // namespace

int main() {
  std::printf("%-66s %5s %13s %13s\n", "history of 1,000 steps", "kept", "step bytes",
              "heap growth");
  Numbers numbers;
  report_history("typing runs of 1-40 characters and boxes of 2x2 to 80x24, mixed",
                 history_of([&numbers](editor::App& app, int i) {
                   if (i % 2 == 0) {
                     type_run(app, 1 + numbers.below(24), 1 + numbers.below(40),
                              1 + numbers.below(40), static_cast<char>('a' + i % 26));
                     return;
                   }
                   const int height = 2 + numbers.below(23);
                   const int width = 2 + numbers.below(79);
                   const int top = 1 + numbers.below(24 - height + 1);
                   const int left = 1 + numbers.below(80 - width + 1);
                   draw_box(app, top, left, top + height - 1, left + width - 1, i % 4 == 1);
                 }));
  report_history("typing runs of a whole row (80 characters)",
                 history_of([](editor::App& app, int i) {
                   type_run(app, 1 + i % 24, 1, 80, static_cast<char>('a' + i % 26));
                 }));
  // Each of these changes all 204 cells of the frame: the most a box can change.
  report_history("boxes round the whole page, single and double in turn",
                 history_of([](editor::App& app, int i) { draw_box(app, 1, 1, 24, 80, i % 2); }));

  // A page in which every cell changes: box glyphs, no cell equal to its neighbours, then F9's
  // clearing as one step.
  Program program;
  editor::App& app = program.app;
  editor::EditorState& ed = app.state.editor;
  static constexpr uint8_t kGlyphs[] = {196, 179, 218, 191, 192, 217, 195, 180, 194, 193, 197, 205,
                                        186, 201, 187, 200, 188, 204, 185, 203, 202, 206, 213, 184};
  for (int r = 1; r <= editor::kPageRows; ++r) {
    for (int c = 1; c <= editor::kPageCols; ++c) {
      ed.screen.set(r, c, kGlyphs[(r + c) % sizeof kGlyphs]);
    }
  }
  editor::record_step(app);
  editor::redraw(app);
  ed.screen.clear();
  editor::record_step(app);
  editor::redraw(app);

  constexpr int kTimes = 2000;
  const double undo_redo_us = microseconds_each(kTimes, [&app] {
    editor::undo(app);
    editor::redo(app);
  });
  const double repaint_us = microseconds_each(kTimes, [&app] { editor::redraw(app); });

  terminal::ScreenRenderer renderer(terminal::TerminalCaps{});
  renderer.render(app.console.display());  // the cleared page as the terminal shows it
  editor::undo(app);
  const size_t undo_bytes = renderer.render(app.console.display()).size();
  editor::redo(app);
  const size_t redo_bytes = renderer.render(app.console.display()).size();
  editor::undo(app);
  renderer.invalidate();
  const size_t repaint_bytes = renderer.render(app.console.display()).size();

  std::printf("\n%-66s %13s %13s\n", "a step that changed all 1,920 cells", "time", "bytes sent");
  std::printf("%-66s %10.1f us %13zu\n", "undo (and redo, each on average)", undo_redo_us / 2,
              undo_bytes);
  std::printf("%-66s %13s %13zu\n", "redo", "", redo_bytes);
  std::printf("%-66s %10.1f us %13zu\n", "full repaint (Redraw; bytes: a repaint of the terminal)",
              repaint_us, repaint_bytes);
  return 0;
}
