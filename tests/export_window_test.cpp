// Alt+E in the editor: a format chosen by its letter, a file name, and the export written as
// the command line writes it; Esc and an empty name write nothing.
#include "files/export_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/source_export.h"
#include "harness.h"

namespace {

using test_support::file_bytes;
using test_support::Session;

// static_cast makes no run-time check, so the session's services must really be an
// os::SystemServices.
std::filesystem::path in_session(Session& s, const std::string& name) {
  return static_cast<os::SystemServices&>(s.app().services()).path_of(name);
}

TEST(ExportWindow, ALetterAndANameWriteTheExport) {
  struct Case {
    const char* keys;
    const char* file;
    files::SourceLanguage language;
  };
  const Case cases[] = {
      {"y", "menu.py", files::SourceLanguage::kPython},
      {"C", "menu.c", files::SourceLanguage::kC},
      {"o", "menu.json", files::SourceLanguage::kJson},
  };
  for (const Case& c : cases) {
    Session s;
    // The first case types Hi\" and Enter, opens the window, tries x, then y and menu.py. The
    // backslash and quote are characters that source strings must escape.
    s.run(std::string("Hi\\\"<Enter><A-e>x") + c.keys + c.file + "<Enter>");
    files::SourceOptions options;
    options.language = c.language;
    options.name = "menu";
    // The expected text is built from the screen after the export, so an export that changed the
    // page would show here.
    EXPECT_EQ(file_bytes(in_session(s, c.file)), files::source_code(s.editor().screen, options))
        << c.file;
    EXPECT_EQ(s.bells(), 1) << "x is no format: the bell, and the window stays";
    EXPECT_EQ(s.grid_row(1).substr(0, 3), "Hi\\");
  }
}

// The names of the files in the session's folder.
std::string files_in(Session& s) {
  std::string names;
  for (const auto& entry : std::filesystem::directory_iterator(in_session(s, ".")))
    names += entry.path().filename().string() + " ";
  return names;
}

TEST(ExportWindow, EscOrAnEmptyNameWritesNothingAndGivesTheEditorBack) {
  // Whatever files a session makes by itself are in both listings, so only an export can make them
  // differ.
  Session plain;
  plain.run("abc");
  for (const char* keys : {"<A-e><Esc>", "<A-e>u<Enter>"}) {
    Session s;
    // The final c must land right after ab; the space checked behind it shows that no key meant
    // for the window reached the page.
    s.run(std::string("ab") + keys + "c");
    EXPECT_EQ(s.grid_row(1).substr(0, 4), "abc ") << keys;
    EXPECT_EQ(files_in(s), files_in(plain)) << keys;
  }
}

TEST(ExportWindow, LettersChooseInEitherCase) {
  // Stops here on null, since the format is read through this pointer below.
  ASSERT_NE(files::export_choice_for('h'), nullptr);
  EXPECT_EQ(files::export_choice_for('h'), files::export_choice_for('H'));
  EXPECT_EQ(files::export_choice_for('h')->format, files::ExportFormat::kHtml);
  EXPECT_EQ(files::export_choice_for('z'), nullptr);
}

}  // namespace
