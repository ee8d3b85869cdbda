#pragma once
#include <string>

class QWidget;

// Show files (".kshow") through the desktop's file dialogs. Both calls return
// at once; the file is written or read on a pool thread and the outcome comes
// back to the UI thread: scr_show_file_written after a save, scr_show_file_opened
// with the file's text after an open. A cancelled dialog reports nothing.
// Call them on the UI thread.
void show_file_save(const std::string& text, QWidget* owner);
void show_file_open(QWidget* owner);
