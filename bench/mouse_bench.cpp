// Measures what a mouse drag report costs against an arrow key in the same mode (text mode, and
// line draw mode with the pen down): CPU time, heap allocations and the bytes the terminal is
// sent for each, every key presented as its own frame, through the program's own main loop.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <new>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/mouse_event.h"
#include "editor/app.h"
#include "program/main_loop.h"
#include "program/program.h"
#include "terminal/screen_renderer.h"

namespace {

// Heap allocations since the program began, counted by the operator new below.
uint64_t allocations = 0;

// The keys of one run, each followed by a pause at which the display is presented as the
// terminal would be sent it; the run ends when they are used up. The measure begins with the
// key after the first setup_keys.
class BenchKeys : public console::KeySource {
 public:
  struct Key {
    console::PcKey key;
    std::optional<console::MouseEvent> mouse;
  };
  std::deque<Key> keys;
  size_t setup_keys = 0;
  size_t bytes = 0;
  uint64_t allocations_at_start = 0;
  std::chrono::steady_clock::time_point start;

  std::optional<console::PcKey> next_key() override {
    if (pause_ || keys.empty()) return std::nullopt;
    if (handed_out_++ == setup_keys) {
      allocations_at_start = allocations;
      start = std::chrono::steady_clock::now();
    }
    pause_ = true;
    handed_ = keys.front().mouse;
    const console::PcKey key = keys.front().key;
    keys.pop_front();
    return key;
  }
  std::optional<console::MouseEvent> take_mouse() override {
    std::optional<console::MouseEvent> e = handed_;
    handed_.reset();
    return e;
  }
  void wait_idle(const console::Display& display) override {
    const size_t sent = renderer_.render(display).size();
    if (handed_out_ > setup_keys) bytes += sent;
    pause_ = false;
    if (keys.empty()) throw console::ScriptEnd{};
  }

 private:
  terminal::ScreenRenderer renderer_{terminal::TerminalCaps{}};
  size_t handed_out_ = 0;
  bool pause_ = false;
  std::optional<console::MouseEvent> handed_;
};

struct Cost {
  double microseconds;
  double allocations;
  double bytes;
};

int key_count = 200000;

console::PcKey named(console::NamedKey key) {
  return console::named_key(key, 0);
}

BenchKeys::Key drag_to(int row, int col) {
  return {console::kMouseKey,
          console::MouseEvent{console::MouseAction::kDrag, console::kLeftButton,
                              static_cast<uint16_t>(row), static_cast<uint16_t>(col), 0}};
}

BenchKeys::Key press_at(int row, int col) {
  BenchKeys::Key key = drag_to(row, col);
  key.mouse->action = console::MouseAction::kPress;
  return key;
}

// Runs the main loop over the set-up keys, then the keys make(i) gives for i below key_count, and
// measures those.
// A run that did not do what it measures stops the bench: the cursor must have stayed on row 12
// and, where the keys draw, a line must lie there.
template <typename Make>
Cost cost_of(const std::deque<BenchKeys::Key>& setup, Make make, bool draws) {
  BenchKeys keys;
  console::Console console(keys);
  editor::App app(console, {});
  program::soft_key_setup(app);
  keys.keys = setup;
  keys.setup_keys = setup.size();
  for (int i = 0; i < key_count; ++i) keys.keys.push_back(make(i));
  try {
    program::main_loop(app);
  } catch (const console::ScriptEnd&) {
  }
  const std::chrono::duration<double, std::micro> spent =
      std::chrono::steady_clock::now() - keys.start;
  const editor::EditorState& ed = app.state.editor;
  constexpr uint8_t kSingleHorizontal = 196;
  if (ed.cursor_row != 12 || (draws && ed.screen.at(12, 40) != kSingleHorizontal)) {
    std::fprintf(stderr, "mouse_bench: the keys did not move or draw as measured\n");
    std::exit(1);
  }
  return {spent.count() / key_count,
          static_cast<double>(allocations - keys.allocations_at_start) / key_count,
          static_cast<double>(keys.bytes) / key_count};
}

void report(const char* name, const Cost& cost) {
  std::printf("%-58s %8.2f us %8.2f %8.1f\n", name, cost.microseconds, cost.allocations,
              cost.bytes);
}

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

// With no arguments every case is measured; "bench/mouse_bench CASE COUNT" measures one case
// (0 to 3) over COUNT keys, for counting instructions under a profiler.
int main(int argc, char** argv) {
  using console::NamedKey;
  const int only = argc > 1 ? std::atoi(argv[1]) : -1;
  if (argc > 2) key_count = std::atoi(argv[2]);
  const auto arrows = [](int i) {
    return BenchKeys::Key{named(i % 2 ? NamedKey::kLeft : NamedKey::kRight), {}};
  };
  const auto drags = [](int i) { return drag_to(12, i % 2 ? 40 : 41); };
  const std::deque<BenchKeys::Key> text_mode = {press_at(12, 40)};
  // Line draw mode with the pen down at (12,40): each move puts a piece in the cell it leaves.
  const std::deque<BenchKeys::Key> line_draw = {
      {named(NamedKey::kF6), {}}, press_at(12, 40), {named(NamedKey::kF3), {}}};
  const std::deque<BenchKeys::Key> stroke = {{named(NamedKey::kF6), {}}, press_at(12, 40)};
  std::printf("%-58s %11s %8s %8s\n", "each key or report, one frame each", "time", "allocs",
              "bytes");
  if (only < 0 || only == 0)
    report("text mode: Right and Left in turn", cost_of(text_mode, arrows, false));
  if (only < 0 || only == 1) {
    report("text mode: drag reports one cell apart, to and fro", cost_of(text_mode, drags, false));
  }
  if (only < 0 || only == 2) {
    report("line draw, pen down: Right and Left in turn", cost_of(line_draw, arrows, true));
  }
  if (only < 0 || only == 3) {
    report("line draw: drag reports one cell apart, to and fro", cost_of(stroke, drags, true));
  }
  return 0;
}
