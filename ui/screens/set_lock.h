#pragma once
// The panel password and lock: the change-password dialog and the lock
// screen. The device judges every password; the panel lock state follows
// slot 3085. UI thread only.

class KObject;
class QWidget;

// Built on first use inside page; opens with three empty boxes, in front.
void lock_password_dialog_open(KObject* page);
void lock_password_dialog_close();

enum LockMode {
    LOCK_OFFER,   // "Lock" and "Cancel"
    LOCK_LOCKED,  // "Unlock" only; the panel is locked
    LOCK_FORCE,   // locks the panel at once (unless it is locked), then as LOCK_LOCKED
};
// Built on first use over the active screen; opens with an empty password, in front.
void lock_screen_open(LockMode mode);
// Hides it; the panel is unlocked.
void lock_screen_close();
