#pragma once
#include <string>

// The question on connecting with local changes the mixer never saw, the send
// of the mix with its progress, and its result. UI thread only.

// Fills the core's mix hooks.
void scr_mix_install();
// "Send this mix to the mixer": starts the send and follows it.
void scr_mix_send();
// The result's text: what did not arrive, at most max_listed slot numbers by name.
std::string scr_mix_report_text(int max_listed);
