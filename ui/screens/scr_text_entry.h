#pragma once
#include <cstdint>

class KObject;

// The one shared text entry: the host's native field laid over the widget
// being edited and a transparent full-screen overlay that catches clicks
// outside it. At most one entry is open; opening again replaces the request
// and moves the field. UI thread only.

// Flag bits of a request; bits 0-7 are an index handed back unchanged.
constexpr uint16_t SCR_ENTRY_CLICK_COMMITS = 0x8000;    // a click outside commits (else cancels)
constexpr uint16_t SCR_ENTRY_EMPTY_DELIVERED = 0x4000;  // an empty text is delivered (else dropped)
constexpr uint16_t SCR_ENTRY_RENAME = SCR_ENTRY_CLICK_COMMITS | SCR_ENTRY_EMPTY_DELIVERED;
constexpr uint16_t SCR_ENTRY_SECRET = 0x2000;  // a password: the field masks what is typed

// Bytes of an entered text at most: the length of a scene or channel name.
constexpr int SCR_ENTRY_MAX_BYTES = 31;

// The field's rectangle in the window's coordinates, both corners included.
struct ScrTextArea {
    int x1, y1, x2, y2;
};

// Called with the target, the slot or tag, the flags' low byte, the user
// pointer and the UTF-8 text (valid during the call only).
using ScrTextEntryDone = void (*)(KObject* target, int slot, uint8_t index, void* user, const char* text);

// Opens the entry over area, or over target's rectangle when area is null,
// with text selected.
void scr_text_entry_open(ScrTextEntryDone done, const ScrTextArea* area, KObject* target, int slot, uint16_t flags,
                         void* user, const char* text);
// Takes the field's text (cut to SCR_ENTRY_MAX_BYTES at a character boundary,
// carriage returns removed), calls back unless it is empty without
// SCR_ENTRY_EMPTY_DELIVERED, then closes.
void scr_text_entry_commit();
// Closes without calling back.
void scr_text_entry_cancel();
// Drops the pending request; the overlay stays as it is (hidden after a cancel).
void scr_text_entry_close();
bool scr_text_entry_is_open();
