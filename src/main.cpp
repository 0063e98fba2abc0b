// Program entry: the command line read, then the editor on the terminal or a file command.
#include <csignal>
#include <cstdio>
#include <ctime>
#include <exception>
#include <new>
#include <string>
#include <variant>
#include <vector>

#include "console/console.h"
#include "console/printable_text.h"
#include "editor/app.h"
#include "files/crash_rescue.h"
#include "files/rescue_copy.h"
#include "os/services.h"
#include "program/command_line.h"
#include "program/file_commands.h"
#include "program/program.h"
#include "terminal/terminal.h"
#include "terminal/terminal_signals.h"

#ifndef VISTREL_VERSION
#define VISTREL_VERSION "dev"
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : argc), argv + argc);
  const auto parsed = program::parse_command_line(args);
  if (const auto* usage = std::get_if<program::UsageError>(&parsed)) {
    std::fprintf(stderr, "vistrel: %s\nTry 'vistrel --help' for more information.\n",
                 usage->message.c_str());
    return program::kExitUsageError;
  }
  const program::CommandLine& command = std::get<program::CommandLine>(parsed);
  if (command.action == program::Action::kHelp) {
    std::fputs(program::help_text().c_str(), stdout);
    return program::kExitDone;
  }
  if (command.action == program::Action::kVersion) {
    std::printf("vistrel %s\n", VISTREL_VERSION);
    return program::kExitDone;
  }
  // A file-size limit makes a write fail with an error the save reports, instead of ending
  // the program and losing the page.
  std::signal(SIGXFSZ, SIG_IGN);
  if (command.action != program::Action::kEdit) {
    os::SystemServices services;
    return program::deliver(program::run_file_command(command, services), 1, 2);
  }
  // The words of the command line, as the editor has always taken them: it loads the first.
  std::vector<std::string> words;
  if (!command.file.empty()) words.push_back(command.file);
  words.insert(words.end(), command.unused.begin(), command.unused.end());
  files::RescueOutcome rescue;
  std::string failure;  // what ended the program when it could not go on
  const terminal::TerminalOptions options{.mouse = command.mouse};
  const int status = terminal::run_on_terminal(options, [&](console::Console& console) {
    editor::App app(console, words);
    if (command.utf8) program::write_new_files_in_utf8(app);
    // A real crash saves the page from its handler, by what was prepared here.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const files::CrashRescue crash_rescue(app.state.editor.screen, files::system_rescue_folders(),
                                          local.tm_gmtoff);
    struct CrashRescueSet {
      explicit CrashRescueSet(const files::CrashRescue& rescue) {
        terminal::TerminalSignals::on_crash(&files::CrashRescue::write_from, &rescue);
      }
      ~CrashRescueSet() { terminal::TerminalSignals::on_crash(nullptr, nullptr); }
    } crash_rescue_set(crash_rescue);
    try {
      return program::run(app);
    } catch (const terminal::TerminalEnded&) {
      // A signal or the loss of the terminal ends the program: the page is kept first.
      rescue = files::rescue_page(files::page_to_rescue(app.state.editor.screen, app.state.undo));
      throw;
    } catch (const std::bad_alloc&) {
      failure = "out of memory";
    } catch (const std::exception& error) {
      failure = console::printable_text(error.what());
    }
    // The program cannot go on: the page is kept, and the terminal given back after. Where
    // even the copy finds no memory, the crash rescue, which needs none, writes it.
    try {
      rescue = files::rescue_page(files::page_to_rescue(app.state.editor.screen, app.state.undo));
    } catch (const std::bad_alloc&) {
      rescue = files::RescueOutcome{};
      if (!crash_rescue.write()) rescue.reason = "out of memory";
    }
    return 1;
  });
  if (!failure.empty()) std::fprintf(stderr, "vistrel: %s\n", failure.c_str());
  // Said only now that the terminal is given back, so that it stays in view.
  if (const std::string message = rescue.message(); !message.empty()) {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
  if (const std::string note = program::unused_words_note(command); !note.empty()) {
    std::fputs(note.c_str(), stderr);
  }
  return status;
}
