#pragma once
#include <string>

// SAVE SHOW and LOAD SHOW: the whole mixer to and from a show file through the
// host's file dialogs. Connected, the scenes' contents travel too, with a
// progress bar; a loaded show is sent at once. Offline it joins the local
// changes that are offered on connecting. UI thread only.

void scr_show_save();
void scr_show_load();

// The host's answers: the chosen file's text, the save's outcome.
void scr_show_file_opened(const std::string& text);
void scr_show_file_written(bool ok);

// A mix send ended (sent) or the mixer's state was taken: a loaded show's
// scene contents go out after its mix, or are dropped.
void scr_show_after_mix(bool sent);
