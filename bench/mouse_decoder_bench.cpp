// Measures what the key decoder spends on a mouse report: time per drag report in the SGR and
// X10 encodings, alone in a read, cut between two reads, and many in one read, and the heap
// allocations made meanwhile (none are expected once the decoder has reached its working size).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "terminal/key_decoder.h"

namespace {

// The allocations made through operator new; a benchmark program's own count, which the
// program itself does not have.
long allocations = 0;

}  // namespace

void* operator new(size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, size_t) noexcept {
  std::free(p);
}

namespace {

struct Result {
  double ns_per_report;
  long allocations;
};

// Feeds reports reads of what make_read gives, the keys taken as the terminal takes them.
template <typename MakeRead>
Result measure(int reads, int reports_per_read, MakeRead make_read) {
  terminal::KeyDecoder decoder;
  std::vector<console::PcKey> keys;
  keys.reserve(terminal::KeyDecoder::kMaxRead);
  const auto run = [&](int count) {
    for (int i = 0; i < count; ++i) {
      make_read(i, [&](std::string_view bytes) { decoder.feed(bytes, keys); });
      for (const console::PcKey& k : keys) {
        if (k == console::kMouseKey && !decoder.take_mouse()) std::abort();
      }
      keys.clear();
    }
  };
  run(100);  // the decoder's buffers reach their working size
  const long before = allocations;
  const auto start = std::chrono::steady_clock::now();
  run(reads);
  const auto end = std::chrono::steady_clock::now();
  const double ns = std::chrono::duration<double, std::nano>(end - start).count();
  return Result{ns / (static_cast<double>(reads) * reports_per_read), allocations - before};
}

// A drag along a row, as a terminal sends one: the column moves on by one each report.
std::string sgr_drag(int i) {
  return "\x1b[<32;" + std::to_string(1 + i % 80) + ";12M";
}
std::string x10_drag(int i) {
  return std::string("\x1b[M@") + static_cast<char>(33 + i % 80) + ",";
}

}  // namespace

int main() {
  constexpr int kReads = 1000000;
  std::vector<std::string> sgr(80);
  std::vector<std::string> x10(80);
  for (int i = 0; i < 80; ++i) {
    sgr[static_cast<size_t>(i)] = sgr_drag(i);
    x10[static_cast<size_t>(i)] = x10_drag(i);
  }
  std::string burst;  // 80 drag reports in one read, as a fast drag may come
  for (const std::string& r : sgr) burst += r;

  struct Row {
    const char* name;
    Result result;
  };
  const Row rows[] = {
      {"SGR drag report, one a read",
       measure(kReads, 1, [&](int i, auto feed) { feed(sgr[static_cast<size_t>(i % 80)]); })},
      {"X10 drag report, one a read",
       measure(kReads, 1, [&](int i, auto feed) { feed(x10[static_cast<size_t>(i % 80)]); })},
      {"SGR drag report cut between two reads", measure(kReads, 1,
                                                        [&](int i, auto feed) {
                                                          const std::string& r =
                                                              sgr[static_cast<size_t>(i % 80)];
                                                          feed(std::string_view(r).substr(0, 5));
                                                          feed(std::string_view(r).substr(5));
                                                        })},
      {"80 SGR drag reports in one read",
       measure(kReads / 80, 80, [&](int, auto feed) { feed(burst); })},
  };
  std::printf("%-40s %12s %12s\n", "", "ns a report", "allocations");
  for (const Row& row : rows) {
    std::printf("%-40s %12.1f %12ld\n", row.name, row.result.ns_per_report, row.result.allocations);
  }
  return 0;
}
