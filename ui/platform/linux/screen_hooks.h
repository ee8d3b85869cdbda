#pragma once

class HostWindow;

// Fills what the screens and the surface ask of the host: the native text
// field of the text entry, the scene-file dialogs (owned by the window) and
// the headphone popup.
void screen_hooks_install(HostWindow& window);

// The window title follows the offline state and the unsent local changes
// (called on the host's second tick).
void screen_title_follow(HostWindow& window);
