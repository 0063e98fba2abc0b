// The editor's trapped keys in text mode: the slot table and the soft-key labels.
#pragma once

#include <span>
#include <string_view>

#include "editor/bindings.h"

namespace program {

// Slots 1 to 22 of text mode.
std::span<const editor::Binding> text_mode_bindings();

// The text-mode labels of F1 to F10; F8's comes from the F8 label text instead.
std::string_view text_mode_label(int key);

// The slot table and labels together.
editor::KeyTable text_mode_keys();

}  // namespace program
