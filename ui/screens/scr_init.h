#pragma once

class KObject;

// Start-up of the screens: registers the pages, builds the root host on the
// display (with the global bar when app_flags.global_bar is set), routes the
// core's announcements to it and shows the channel overview of bank 0.
// Returns the root host.
KObject* scr_init(KObject* display);
