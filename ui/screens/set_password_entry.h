#pragma once
#include <cstdint>

class QWidget;
class SetField;

// Typing a password into a masked box through the text entry, starting
// empty; an empty text is taken. More than 8 characters, or a space where
// spaces are refused, shows a toast and keeps the box as it was; otherwise
// the box takes the text.
constexpr int SET_PASSWORD_MAX = 8;
enum SetPasswordRule : uint8_t { PASSWORD_SPACES_ALLOWED, PASSWORD_NO_SPACES };
void set_password_entry_open(SetField* box, SetPasswordRule rule);

// A masked password box ("*" per character) that opens the entry on a short click.
SetField* set_password_box(QWidget* parent, int width, SetPasswordRule rule);
