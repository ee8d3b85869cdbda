#pragma once

// The editor frame and its four editors built ahead of their first open: once
// the screens are up, one page per idle round of the event loop, so that an
// open only re-targets and shows them. A round waits while a press is held
// (a drag), a text entry is open or a full read is coming in. Building a page
// makes its widgets only: it sends nothing and writes no slot. An editor
// opened before its round is built at once, as without this. UI thread only.

// Starts the rounds (after scr_init); does nothing while switched off.
void scr_edit_prebuild_start();
// Every editor page is built.
bool scr_edit_prebuild_done();
// Off: the pages are built at their first open only (to measure that open).
// On by default; holds for the next start.
void scr_edit_prebuild_enable(bool on);
