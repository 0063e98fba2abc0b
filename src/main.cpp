// Program entry: arguments, the terminal, and the editor.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "editor/app.h"
#include "files/rescue_copy.h"
#include "platform/console.h"
#include "platform/terminal.h"
#include "program/program.h"

#ifndef VISTREL_VERSION
#define VISTREL_VERSION "dev"
#endif

namespace {

void print_help() {
  std::printf(
      "Usage: vistrel [FILE]\n"
      "A full-screen editor for 80 x 24 text-mode screens drawn with code page 437 characters.\n"
      "FILE, if given, is a screen file loaded before the first keystroke.\n\n"
      "  --help     show this text and exit\n"
      "  --version  show the version and exit\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      print_help();
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("vistrel %s\n", VISTREL_VERSION);
      return 0;
    }
    words.emplace_back(argv[i]);
  }
  // A file-size limit makes a write fail with an error the save reports, instead of ending
  // the program and losing the page.
  std::signal(SIGXFSZ, SIG_IGN);
  files::RescueOutcome rescue;
  const int status = platform::run_on_terminal([&](platform::Console& console) {
    editor::App app(console, words);
    try {
      return program::run(app);
    } catch (const platform::TerminalEnded&) {
      // A signal or the loss of the terminal ends the program: the page is kept first.
      rescue = files::rescue_page(app.state.editor.screen);
      throw;
    }
  });
  // Said only now that the terminal is given back, so that it stays in view.
  if (const std::string message = rescue.message(); !message.empty()) {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
  return status;
}
