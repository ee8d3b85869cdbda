#pragma once
#include <optional>
#include <string>

class QWidget;

// Scene files leave and enter the program through the desktop's file dialogs.
// Both calls return at once: the dialog is modal to its owner window only, and
// the file is written or read, and its bytes scrambled, on a pool thread.
// Failures and cancelled dialogs are silent. Call them on the UI thread.

// Asks for a file name (".scn" added when none is given, overwriting asks
// first) and writes the scrambled text, without a terminator.
void scene_file_save(std::string text, QWidget* owner);

// Asks for an existing file and makes its unscrambled bytes the pending import
// text, replacing any text still pending.
void scene_file_open(QWidget* owner);

// Takes the pending import text, leaving none behind. Safe from any thread.
std::optional<std::string> scene_file_take_pending();
