// Reading the arguments into a command line, option by option.
#include "program/command_line.h"

#include <array>
#include <string_view>

#include "console/printable_text.h"

namespace program {
namespace {

// Turns an argument list into either a filled command or one usage error, and builds the help text
// and the note on unused names. One Parser walks the list once: run() passes arguments to the file
// list, long_option() or short_option(), and value() may take a further argument for an option
// that needs one. Choices that depend on the final action or language wait in members until
// check() judges the combination, so such options can come before or after --export. The first
// error stops the walk, and so does a request for help or version, which also skips check().
struct ExportName {
  std::string_view name;
  files::ExportFormat format;
};

// Names are matched exactly, case included. This table is searched before kSourceLanguages, so a
// name put in both would never reach the language.
constexpr auto kExportFormats = std::to_array<ExportName>({
    {"utf8", files::ExportFormat::kUtf8},
    {"ascii", files::ExportFormat::kAscii},
    {"ansi", files::ExportFormat::kAnsi},
    {"html", files::ExportFormat::kHtml},
    {"png", files::ExportFormat::kPng},
});

struct LanguageName {
  std::string_view name;
  files::SourceLanguage language;
};

// The names here are also spelled out by hand in the unknown-format message and in help_text(), so
// a new language has to be added there too.
constexpr auto kSourceLanguages = std::to_array<LanguageName>({
    {"c", files::SourceLanguage::kC},
    {"cpp", files::SourceLanguage::kCpp},
    {"python", files::SourceLanguage::kPython},
    {"javascript", files::SourceLanguage::kJavascript},
    {"go", files::SourceLanguage::kGo},
    {"rust", files::SourceLanguage::kRust},
    {"java", files::SourceLanguage::kJava},
    {"shell", files::SourceLanguage::kShell},
    {"markdown", files::SourceLanguage::kMarkdown},
    {"json", files::SourceLanguage::kJson},
});

// Whether the language's strings are named constants, which --name names.
bool takes_name(files::SourceLanguage language) {
  // The test lists the exceptions, so a language added later takes a name unless it is put here.
  // The refusal text in apply_source_options() lists the accepting languages by hand.
  return language != files::SourceLanguage::kShell &&
         language != files::SourceLanguage::kMarkdown && language != files::SourceLanguage::kJson;
}

// A preset number as written: one or two digits spelling 1 to 10.
std::optional<int> preset_number(std::string_view text) {
  // The length limit comes first and keeps n at 99 or less, so the sum cannot overflow. It also
  // means "07" gives 7 while "007" is refused.
  if (text.empty() || text.size() > 2) return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  // Two digits can still spell a number outside the range: "0", "00" and "11" end here.
  if (n < 1 || n > 10) return std::nullopt;
  return n;
}

// A picture's cell width as written: 8 or 9.
std::optional<int> cell_width(std::string_view text) {
  // The text itself is compared, not a parsed number, so "08" or "9 " gives no width.
  if (text == "8") return files::kNarrowCellWidth;
  if (text == "9") return files::kWideCellWidth;
  return std::nullopt;
}

// An argument as a message shows it: nothing in it can act on the terminal.
std::string shown(std::string_view text) {
  return console::printable_text(text);
}

// The option's spelling for messages. The empty default does not show up in one: check() asks only
// for actions other than kEdit, and help and version end the walk before check().
std::string_view action_option(Action action) {
  switch (action) {
    case Action::kExport:
      return "--export";
    case Action::kImport:
      return "--import";
    case Action::kProgram:
      return "--program";
    default:
      return "";
  }
}

// The reading of one argument list: each step takes one argument and, for an option with a
// value, the value.
class Parser {
 public:
  explicit Parser(const std::vector<std::string>& args) : args_(args) {}

  // Good for one call, since next_ and the collected state are not reset. The list must not begin
  // with the program's own name: reading starts at index 0, where a plain word becomes a file
  // name.
  std::variant<CommandLine, UsageError> run() {
    bool options_done = false;
    while (next_ < args_.size() && !error_ && !finished_) {
      const std::string& arg = args_[next_++];
      // A lone "-" counts as a file name, and so does everything after "--", even "-x". An empty
      // argument has no leading dash, so it also goes to add_file(), which refuses it.
      if (options_done || arg == "-" || !arg.starts_with('-')) {
        add_file(arg);
      } else if (arg == "--") {
        options_done = true;
      } else if (arg.starts_with("--")) {
        long_option(arg);
      } else {
        short_option(arg);
      }
    }
    // With help or version the combination is not judged: "-o x --help" shows the help, although
    // "-o x" alone is refused for the editor.
    if (!error_ && !finished_) check();
    // The error goes first because command_ may be half filled by the time it is found.
    if (error_) return *error_;
    return command_;
  }

 private:
  void fail(std::string message) {
    // The first error is kept, because a step may go on after failing. For "--import --export foo"
    // set_action() fails first, and the later complaint about "foo" is dropped.
    if (!error_) error_ = UsageError{std::move(message)};
  }

  void add_file(const std::string& name) {
    if (name.empty()) return fail("a file name is empty");
    files_.push_back(name);
  }

  // The value of an option: after '=' when given so, else the next argument.
  std::optional<std::string> value(std::string_view option, std::optional<std::string> attached,
                                   std::string_view what) {
    // An attached value may be empty: "--output=" gives an empty string, not a missing value, and
    // the caller has to refuse it.
    if (attached) return attached;
    // The next argument is taken whatever it looks like, so "-o -" works and "--name --trim" makes
    // "--trim" the name. Moving next_ on keeps run() from reading it again as an option or file.
    if (next_ < args_.size()) return args_[next_++];
    fail("option '" + std::string(option) + "' needs " + std::string(what));
    return std::nullopt;
  }

  void set_action(Action action) {
    // kEdit stands for no action chosen yet. Any second choice is refused, even the same one
    // again, so a later --export cannot replace the format of an earlier one.
    if (command_.action != Action::kEdit) {
      return fail("only one of --export, --import and --program may be given");
    }
    command_.action = action;
  }

  void set_output(std::optional<std::string> name) {
    // No name means value() has already recorded the error.
    if (!name) return;
    if (command_.output) return fail("option '-o' is given twice");
    if (name->empty()) return fail("the output file name after '-o' is empty");
    command_.output = std::move(*name);
  }

  void long_option(const std::string& arg) {
    // Only the first '=' splits, so "--name=a=b" gives the value "a=b". Without one, equals is
    // npos and substr() returns the whole argument as the name.
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    std::optional<std::string> attached;
    if (equals != std::string::npos) attached = arg.substr(equals + 1);
    // These two lists and the branches below must agree. A name listed without a branch would be
    // accepted and do nothing; a branch whose name is not listed would never be reached.
    const bool takes_value = name == "--export" || name == "--program" || name == "--output" ||
                             name == "--font-width" || name == "--name" || name == "--bytes";
    const bool known = takes_value || name == "--help" || name == "--version" || name == "--utf8" ||
                       name == "--import" || name == "--trim" || name == "--colour" ||
                       name == "--color" || name == "--no-mouse";
    if (!known) return fail("unknown option '" + shown(name) + "'");
    if (attached && !takes_value) return fail("option '" + name + "' takes no value");
    if (name == "--help") {
      // The action is set directly, not through set_action(), so that help is still given after
      // --export or --import.
      command_.action = Action::kHelp;
      finished_ = true;
    } else if (name == "--version") {
      command_.action = Action::kVersion;
      finished_ = true;
    } else if (name == "--utf8") {
      command_.utf8 = true;
    } else if (name == "--no-mouse") {
      command_.mouse = false;
    } else if (name == "--import") {
      set_action(Action::kImport);
    } else if (name == "--trim") {
      // Remembering the option's name lets check() refuse it when no source language was chosen,
      // and name it in the message.
      source_asked_ = name;
      trim_ = true;
    } else if (name == "--colour" || name == "--color") {
      source_asked_ = name;
      colour_ = true;
    } else if (name == "--name") {
      const std::optional<std::string> given = value(name, attached, "a NAME");
      if (!given) return;
      source_asked_ = name;
      if (name_) return fail("option '--name' is given twice");
      if (given->empty()) return fail("the name after '--name' is empty");
      name_ = *given;
    } else if (name == "--bytes") {
      const std::optional<std::string> given = value(name, attached, "a character set");
      if (!given) return;
      // Recorded for utf8 as well, so "--bytes utf8" without a source language is refused even
      // though it leaves characters_ alone.
      source_asked_ = name;
      if (*given == "cp437") {
        characters_ = files::SourceCharacters::kCp437;
      } else if (*given != "utf8") {
        return fail("the bytes must be cp437 or utf8, not '" + shown(*given) + "'");
      }
    } else if (name == "--output") {
      set_output(value(name, attached, "a file name"));
    } else if (name == "--export") {
      const std::optional<std::string> format = value(name, attached, "a FORMAT");
      if (!format) return;
      set_action(Action::kExport);
      for (const ExportName& e : kExportFormats) {
        if (e.name == *format) {
          command_.export_format = e.format;
          return;
        }
      }
      for (const LanguageName& l : kSourceLanguages) {
        if (l.name == *format) {
          // A source being present is what tells check() that this is a source export. Only the
          // language is filled in now, since --trim, --name and the like may still follow;
          // apply_source_options() copies them later.
          command_.source = files::SourceOptions{};
          command_.source->language = l.language;
          return;
        }
      }
      fail("unknown export format '" + shown(*format) +
           "' (utf8, ascii, ansi, html, png, c, cpp, python, javascript, go, rust, java, shell, "
           "markdown or json)");
    } else if (name == "--font-width") {
      const std::optional<std::string> width = value(name, attached, "a width");
      if (!width) return;
      if (font_width_given_) return fail("option '--font-width' is given twice");
      // A separate flag, because the width alone cannot tell check() whether the option was given:
      // "--export utf8 --font-width 8" must fail whatever the default width is.
      font_width_given_ = true;
      const std::optional<int> pixels = cell_width(*width);
      if (!pixels) return fail("the font width must be 8 or 9, not '" + shown(*width) + "'");
      command_.font_width = *pixels;
    } else if (name == "--program") {
      const std::optional<std::string> number = value(name, attached, "a preset number");
      if (!number) return;
      set_action(Action::kProgram);
      const std::optional<int> preset = preset_number(*number);
      if (!preset) return fail("preset number must be 1 to 10, not '" + shown(*number) + "'");
      command_.preset = *preset;
    }
  }

  // A group of one-letter options, "-hV" as "-h -V"; an -o in it takes the rest of the group,
  // or else the next argument, as its file name.
  void short_option(const std::string& arg) {
    // Starts after the dash and stops once a letter ends the walk, so in "-hV" the h decides and
    // the V is not looked at.
    for (size_t i = 1; i < arg.size() && !error_ && !finished_; ++i) {
      const char letter = arg[i];
      if (letter == 'h' || letter == 'V') {
        command_.action = letter == 'h' ? Action::kHelp : Action::kVersion;
        finished_ = true;
      } else if (letter == 'o') {
        std::optional<std::string> attached;
        // The rest is taken as it stands: "-oout.txt" names "out.txt", and "-o=x" names "=x", for
        // '=' has no meaning here.
        if (i + 1 < arg.size()) attached = arg.substr(i + 1);
        set_output(value("-o", attached, "a file name"));
        return;
      } else {
        // The whole character, however many bytes it takes, for the message.
        size_t end = i + 1;
        while (end < arg.size() && (static_cast<unsigned char>(arg[end]) & 0xC0) == 0x80) ++end;
        // A two-byte character such as C3 A9 gives end - i = 2: the loop steps over A9 because its
        // top two bits are 10. Cutting after C3 would put a broken character into the message.
        return fail("unknown option '-" + shown(arg.substr(i, end - i)) + "'");
      }
    }
  }

  // The source export's options onto the command, or false after a usage error for one the
  // language has no use for.
  bool apply_source_options() {
    // Requires command_.source to be set, which check() tests before calling. When no source
    // option was given this is not called, and the source keeps its default settings.
    files::SourceOptions& source = *command_.source;
    const files::SourceLanguage language = source.language;
    const bool text_only =
        language == files::SourceLanguage::kMarkdown || language == files::SourceLanguage::kJson;
    if (characters_ == files::SourceCharacters::kCp437 && text_only) {
      fail("--bytes cp437 goes with c, cpp, python, javascript, go, rust, java or shell");
      return false;
    }
    if (colour_ && language == files::SourceLanguage::kMarkdown) {
      fail("option '--colour' does not go with --export markdown: a code block shows no colour");
      return false;
    }
    if (name_ && !takes_name(language)) {
      fail("option '--name' goes with c, cpp, python, javascript, go, rust or java");
      return false;
    }
    // Copied only after all the refusals above, so the source is not left partly changed by a
    // failed call.
    source.trim = trim_;
    source.colour = colour_;
    source.characters = characters_;
    if (name_) {
      source.name = *name_;
      command_.name_given = true;
    }
    return true;
  }

  // What the action needs once every argument is read.
  void check() {
    const Action action = command_.action;
    const bool picture =
        action == Action::kExport && command_.export_format == files::ExportFormat::kPng;
    // The checks run from options that do not fit the action to missing files and output, and the
    // first that fails supplies the only message.
    if (font_width_given_ && !picture) return fail("option '--font-width' goes with --export png");
    if (!source_asked_.empty()) {
      if (!command_.source) {
        return fail("option '" + source_asked_ + "' goes with --export of a source language");
      }
      if (!apply_source_options()) return;
    }
    if (!command_.mouse && action != Action::kEdit) {
      return fail("option '--no-mouse' goes with the editor, not with " +
                  std::string(action_option(action)));
    }
    if (action == Action::kEdit) {
      if (command_.output) return fail("option '-o' goes with --export, --import or --program");
      // The editor loads the first name; any others are kept to be named as not used.
      if (!files_.empty()) command_.file = files_[0];
      // For "a b c" the editor gets a, while b and c go to unused, which unused_words_note()
      // reports. Extra names are an error only for the other actions.
      if (files_.size() > 1) command_.unused.assign(files_.begin() + 1, files_.end());
      return;
    }
    const std::string option(action_option(action));
    if (files_.empty()) {
      return fail(option +
                  (action == Action::kImport ? " needs a TEXT file" : " needs a SCREEN file"));
    }
    if (files_.size() > 1) return fail("extra operand '" + shown(files_[1]) + "'");
    command_.file = files_[0];
    // A picture is no text for a terminal: standard output takes it only when asked by name.
    if ((action != Action::kExport || picture) && !command_.output) {
      // Giving "-o -" passes, because "-" is a non-empty output name. The text and source exports
      // may leave -o out altogether.
      return fail((picture ? "--export png" : option) +
                  " needs an output file: -o FILE (- for standard output)");
    }
  }

  // A reference, not a copy: the list must outlive the parser. parse_command_line() uses the
  // parser within a single expression, so the caller's list is still there.
  const std::vector<std::string>& args_;
  // Index of the next unread argument; both run() and value() move it on.
  size_t next_ = 0;
  CommandLine command_;
  std::vector<std::string> files_;
  std::optional<UsageError> error_;
  // Set by help and version to end the walk without an error.
  bool finished_ = false;
  bool font_width_given_ = false;
  // The source export's options, kept until the language is known.
  std::string source_asked_;  // the last of them given, for a message
  // Kept optional so that a second --name can be told from the first, and so that name_given is
  // set only when a name was really given.
  std::optional<std::string> name_;
  bool trim_ = false;
  bool colour_ = false;
  files::SourceCharacters characters_ = files::SourceCharacters::kUtf8;
};

}  // namespace

std::variant<CommandLine, UsageError> parse_command_line(const std::vector<std::string>& args) {
  return Parser(args).run();
}

std::string unused_words_note(const CommandLine& command) {
  // No unused names gives an empty string, not a heading with nothing after it. For the names b
  // and c the result is "vistrel: not used: b c" and a line end.
  if (command.unused.empty()) return {};
  std::string note = "vistrel: not used:";
  for (const std::string& word : command.unused) {
    note += ' ';
    note += shown(word);
  }
  return note + "\n";
}

std::string help_text() {
  // The wording repeats limits kept elsewhere, such as presets 1 to 10, widths 8 and 9 and the
  // format names, and has to change with them. The picture sizes follow from 80 columns and 24
  // rows: 80 x 8 = 640 or 80 x 9 = 720 wide, and 24 x 16 = 384 high.
  return "Usage: vistrel [--utf8] [--no-mouse] [FILE]\n"
         "       vistrel --export FORMAT SCREEN [-o OUT]\n"
         "       vistrel --export png [--font-width 8|9] SCREEN -o OUT\n"
         "       vistrel --export LANG SCREEN [-o OUT] [--name NAME] [--trim]\n"
         "               [--bytes cp437] [--colour]\n"
         "       vistrel [--utf8] --import TEXT -o SCREEN\n"
         "       vistrel [--utf8] --program N SCREEN -o OUT\n"
         "A full-screen editor for 80 x 24 text-mode screens drawn with code page 437\n"
         "characters; FILE, if given, is loaded before the first keystroke.\n"
         "--export, --import and --program work on files without a terminal, for scripts\n"
         "and builds.\n"
         "\n"
         "  --export FORMAT   write the page of SCREEN as utf8, ascii, ansi (coloured for a\n"
         "                    terminal) or html text, or as a png picture\n"
         "  --font-width N    the picture's cells 8 (640 x 384) or 9 (720 x 384) pixels wide\n"
         "  --export LANG     write the page as source code: c, cpp, python, javascript, go,\n"
         "                    rust, java, shell, markdown or json\n"
         "  --name NAME       the constant's name (default: the file's), made an identifier\n"
         "  --trim            only the rows up to the last with text, trailing blanks dropped\n"
         "  --bytes cp437     the characters as code page 437 byte escapes, not UTF-8\n"
         "  --colour          the page's colours as SGR sequences in the strings\n"
         "  --import TEXT     make a screen file from a UTF-8 text of up to 24 x 80, or\n"
         "                    from a .ans or .bin file; an OUT named .ans or .bin keeps\n"
         "                    the colours\n"
         "  --program N       write the Programmer's Interface output of preset N (1-10)\n"
         "  -o, --output OUT  write to OUT, replaced whole; - is standard output\n"
         "  --utf8            new screen files and the Programmer's output in UTF-8\n"
         "  --no-mouse        leave the mouse to the terminal (its own selection and copy)\n"
         "  -h, --help        show this text and exit\n"
         "  -V, --version     show the version and exit\n"
         "  --                end of options: what follows are file names\n"
         "A TEXT or SCREEN of - is standard input. The editor loads FILE, the first name;\n"
         "names after it are not used.\n"
         "\n"
         "Exit status: 0 done; 1 a file could not be read or written, or its data is\n"
         "unusable; 2 a usage error.\n";
}

}  // namespace program
