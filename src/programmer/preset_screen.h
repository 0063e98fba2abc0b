// The preset screen (F2 in the Programmer's Interface): save the settings as one of ten
// presets, or use one and go on to the output.
#pragma once

namespace editor {
class App;
}

namespace programmer {

// Shows the ten descriptions and waits for S or U. Use sets the settings from the chosen record
// and returns, for the file-name question to follow; Save stores the settings and resumes the
// editor at the soft-key set-up. F1 and F10 stay active; F2 is switched off here.
void preset_screen(editor::App& app);

}  // namespace programmer
