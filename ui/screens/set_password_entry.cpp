/*
 * Connects masked password boxes to the text entry: a click opens it, and entered checks the
 * result before the box changes.
 */
#include "set_password_entry.h"

#include <QString>

#include "core/ui_hooks.h"
#include "scr_text_entry.h"
#include "set_parts.h"
#include "ui/widgets/wdg_toast.h"
#include "values/i18n.h"

namespace {

constexpr int PASSWORD_TOAST_MS = 3000;
constexpr int PASSWORD_TOAST_FONT = 20;

// Callers return right after this, before set_text, which is how the box keeps its old password.
void refuse(const char* message) {
    wdg_toast_show(i18n_text(message), TOAST_RED, PASSWORD_TOAST_MS, PASSWORD_TOAST_FONT, true);
}

void entered(KObject* target, int rule, uint8_t, void*, const char* text) {
    const QString typed = QString::fromUtf8(text);
    // Counts code points, so a character stored as two UTF-16 units counts once. The message names
    // the limit in words and has to change with SET_PASSWORD_MAX.
    if (typed.toUcs4().size() > SET_PASSWORD_MAX) return refuse("Password length must not exceed 8 characters.");
    if (rule == PASSWORD_NO_SPACES && typed.contains(QLatin1Char(' ')))
        return refuse("Password cannot contain spaces.");
    static_cast<SetField*>(target)->set_text(typed);
}

}  // namespace

void set_password_entry_open(SetField* box, SetPasswordRule rule) {
    // Starts from an empty text rather than the box's present password.
    scr_text_entry_open(&entered, nullptr, box, rule, SCR_ENTRY_EMPTY_DELIVERED | SCR_ENTRY_SECRET, nullptr, "");
}

SetField* set_password_box(QWidget* parent, int width, SetPasswordRule rule) {
    auto* box = new SetField(parent, width, QLatin1Char('*'));
    QObject::connect(box, &KObject::shortClicked, box, [box, rule] { set_password_entry_open(box, rule); });
    return box;
}
