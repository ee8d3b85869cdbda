/*
 * Keeps one shared panel and moves it between footers.
 */
#include "scr_footer.h"

#include "ui/kit/kobject.h"

KObject* scr_footer_panel = nullptr;

void scr_footer_take(KObject* footer) {
    if (!scr_footer_panel || !footer || scr_footer_panel->parentWidget() == footer) return;
    scr_footer_panel->setParent(footer);
    // Qt hides a widget when its parent changes, so it must be shown again.
    scr_footer_panel->show();
}
