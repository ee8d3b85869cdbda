#include "scr_nav.h"

#include <QPointer>

#include "core/slot_address.h"
#include "core/surface.h"
#include "scr_bank.h"
#include "scr_brief_cont.h"
#include "scr_page.h"
#include "scr_pager.h"
#include "ui/kit/kobject.h"

namespace {
QPointer<KObject> root_host;
QPointer<KObject> home_page;
}  // namespace

void scr_set_root(KObject* root) { root_host = root; }
KObject* scr_root() { return root_host; }
void scr_set_home(KObject* home) { home_page = home; }
KObject* scr_home() { return home_page; }

KObject* scr_show_root_page(int id, int param) { return scr_show_page(root_host, 0, id, param); }

static KObject* show_home() { return scr_show_root_page(SCR_PAGE_HOME, SCR_NO_PARAM); }

// The overview's tab, the strips and the surface show one bank: a channel of
// another bank makes its bank the current one before the tab is chosen.
void scr_open_channel_page(int position) {
    const int bank = position >= 0 ? position_bank(position) : -1;
    if (bank >= 0) scr_select_bank(bank);
    KObject* brief = scr_show_page(show_home(), 0, SCR_PAGE_BRIEF_CONT, scr_current_bank);
    scr_show_page(brief, 0, SCR_PAGE_BRIEF_CHANNEL, position);
}

// The editor frame opens the editor of the channel's kind itself.
KObject* scr_open_editor(int kind, int channel) {
    KObject* frame = scr_show_page(show_home(), 0, SCR_PAGE_EDIT_CONT, position_of(kind, channel));
    return scr_current_page(frame, 0).page;
}

void scr_open_editor_at(int position) { scr_show_page(home_page, 0, SCR_PAGE_EDIT_CONT, position); }

void scr_open_player(int arg) {
    KObject* brief = scr_show_page(show_home(), 0, SCR_PAGE_BRIEF_CONT, SCR_TAB_MEDIA);
    scr_show_page(brief, 0, SCR_PAGE_PLAYER, arg);
}

void scr_open_settings() {
    KObject* brief = scr_show_page(show_home(), 0, SCR_PAGE_BRIEF_CONT, SCR_TAB_SYSTEM);
    scr_show_page(brief, 0, SCR_PAGE_SETTING, SCR_NO_PARAM);
}
