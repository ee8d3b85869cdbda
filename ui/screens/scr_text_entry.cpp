/*
 * Runs one text entry at a time on the host's native field, with a click-catching overlay under
 * it. Opening shows the overlay and field and stores the request; a commit reads the field and
 * calls back, a cancel only clears up. The request and the overlay are shared by all callers.
 */
#include "scr_text_entry.h"

#include <QPointer>
#include <algorithm>

#include "scr_hooks.h"
#include "scr_nav.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"

namespace {

struct Request {
    ScrTextEntryDone done = nullptr;
    // Becomes null if the widget dies during the entry, so a callback must be ready for a null
    // target.
    QPointer<KObject> target;
    int slot = -1;
    uint16_t flags = 0;
    void* user = nullptr;
};
Request request;
QPointer<KObject> overlay;

void overlay_clicked() {
    if (request.flags & SCR_ENTRY_CLICK_COMMITS)
        scr_text_entry_commit();
    else
        scr_text_entry_cancel();
}

// The full-screen catcher of clicks outside the field, on the active screen.
KObject* the_overlay() {
    if (overlay) return overlay;
    QWidget* root = scr_root();
    // The overlay goes on the root's parent, beside the root, or on the root itself when it has no
    // parent.
    QWidget* screen = root && root->parentWidget() ? root->parentWidget() : root;
    if (!screen) return nullptr;
    overlay = new KObject(screen);
    wdg_style_box(overlay, LV_PCT(100), LV_PCT(100), 0, 0, 0x0000, 0, 0);
    overlay->set_ignore_layout(true);
    overlay->set_scrollable(false);
    overlay->hide();
    QObject::connect(overlay.data(), &KObject::shortClicked, overlay.data(), &overlay_clicked);
    return overlay;
}

// Both corners lie inside the rectangle: at x 10 with width 100, x2 is 109, and opening turns that
// back into 109 - 10 + 1 = 100.
ScrTextArea target_area(const KObject* target) {
    const QPoint origin = target->mapTo(target->window(), QPoint(0, 0));
    return {origin.x(), origin.y(), origin.x() + target->width() - 1, origin.y() + target->height() - 1};
}

void hide_entry() {
    if (scr_hooks.native_edit_hide) scr_hooks.native_edit_hide();
    if (overlay) overlay->hide();
}

}  // namespace

void scr_text_entry_open(ScrTextEntryDone done, const ScrTextArea* area, KObject* target, int slot, uint16_t flags,
                         void* user, const char* text) {
    if (KObject* o = the_overlay()) {
        o->show();
        o->raise();
    }
    const ScrTextArea a = area ? *area : target ? target_area(target) : ScrTextArea{0, 0, 0, 0};
    // The mask is set on every opening, before the field shows, so a plain entry after a password
    // is not left masked.
    if (scr_hooks.native_edit_mask) scr_hooks.native_edit_mask((flags & SCR_ENTRY_SECRET) != 0);
    if (scr_hooks.native_edit_show)
        scr_hooks.native_edit_show(a.x1, a.y1, a.x2 - a.x1 + 1, a.y2 - a.y1 + 1, text ? text : "");
    request = {done, target, slot, flags, user};
}

void scr_text_entry_commit() {
    char text[SCR_ENTRY_MAX_BYTES + 1] = "";
    if (scr_hooks.native_edit_text) scr_hooks.native_edit_text(text, sizeof text);
    // Closes the gaps left by carriage returns, then ends the string at its new length: "a\rb"
    // becomes "ab".
    char* end = std::remove(text, text + std::char_traits<char>::length(text), '\r');
    *end = '\0';
    // The callback may open a new entry, so the request is copied and cleared and the field hidden
    // first; done afterwards, these steps would wipe out the new entry.
    const Request r = request;
    scr_text_entry_close();
    hide_entry();
    if (r.done && (text[0] || (r.flags & SCR_ENTRY_EMPTY_DELIVERED)))
        r.done(r.target, r.slot, uint8_t(r.flags & 0xFF), r.user, text);
}

void scr_text_entry_cancel() {
    hide_entry();
    scr_text_entry_close();
}

void scr_text_entry_close() { request = {}; }

bool scr_text_entry_is_open() { return overlay && overlay->isVisible(); }
