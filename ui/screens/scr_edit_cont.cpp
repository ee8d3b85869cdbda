/*
 * Runs the frame around the channel editors, with a position number standing for the edited
 * channel. edit_set_param turns a position into a kind and channel, shows that editor and
 * highlights its bank button; the stepper calls it directly, while a bank button opens its channel
 * through scr_open_editor. Parameter and name changes first update the frame's own mini bars and
 * name and are then passed on with the scr_forward functions.
 */
#include "scr_edit_cont.h"

#include "core/channel_names.h"
#include "core/dc_store.h"
#include "core/slot_info.h"
#include "scr_bank.h"
#include "scr_edit_cont_state.h"
#include "scr_edit_order.h"
#include "scr_footer.h"
#include "scr_forward.h"
#include "scr_nav.h"
#include "ui/widgets/wdg_bank_tab.h"
#include "ui/widgets/wdg_channel_switch.h"
#include "values/val_position.h"
#include "values/val_types.h"

namespace {

// The two must stay adjacent: bar_of takes the MAIN button's bar as position - 36, so 36 gives bar
// 0 and 37 gives bar 1.
constexpr int kPositionMainL = 36;
constexpr int kPositionMainR = 37;

ScrEditContState* state_of(KObject* page) { return scr_page_state<ScrEditContState>(page); }

void show_name(ScrEditContState* st, const char* name) {
    st->name_label->set_text(QString::fromUtf8(name));
    wdg_channel_switch_set_name(st->stepper, name);
}

// kind must lie in KIND_INPUT..KIND_DCA, which edit_set_param checks. kind - KIND_INPUT indexes
// the words and is also added to SCR_PAGE_EDIT_INPUT, so the four page ids have to run in the same
// order as the kinds.
void show_editor(KObject* page, int kind, int channel) {
    static const char* const kind_words[] = {"INPUT", "EFFECT", "OUTPUT", "DCA"};
    ScrEditContState* st = state_of(page);
    scr_show_page(page, 0, SCR_PAGE_EDIT_INPUT + kind - KIND_INPUT, channel);
    // The word itself: only the frame's first kind word is translated.
    st->kind_label->set_text(QString::fromUtf8(kind_words[kind - KIND_INPUT]));
    show_name(st, channel_display_name(kind, channel));
}

// The button of the position's bank, or MAIN for main L/R; -1 for none.
int button_of(int position) {
    const int bank = position_bank(position);
    if (bank >= 0) return bank;
    return position == kPositionMainL || position == kPositionMainR ? SCR_EDIT_MAIN_BUTTON : -1;
}

void highlight_bank(ScrEditContState* st, int position) {
    const int button = button_of(position);
    // A position without a button leaves the old highlight.
    if (button < 0) return;
    // MAIN's index is BANK_COUNT, one past the banks, so there is no bank to select for it.
    if (button < BANK_COUNT) scr_select_bank(button);
    wdg_select_group_select(st->bank_group, st->banks[button]);
    // scr_edit_cont_bank_chosen reopens this position the next time the button is pressed.
    st->remembered[button] = position;
}

void edit_set_param(KObject* page, int position) {
    ScrEditContState* st = state_of(page);
    st->position = position;
    scr_footer_take(st->footer);
    int kind = 0, channel = 0;
    if (position_channel(position, &kind, &channel) && kind >= KIND_INPUT && kind <= KIND_DCA)
        show_editor(page, kind, channel);
    highlight_bank(st, position);
}

void edit_create(KObject* page, int) {
    auto* host = static_cast<ScrPageHost*>(page);
    auto* st = new ScrEditContState;
    host->state.reset(st);
    scr_edit_cont_build(host, st);
    scr_show_page(host, 0, SCR_PAGE_EDIT_INPUT, 0);
}

void edit_on_show(KObject*) {
    // The bars are set in edit_on_param_changed, so the fader slot of each position with a channel
    // is announced here.
    for (int position = 0; position < POSITION_COUNT; ++position) {
        int kind = 0, channel = 0;
        if (position_channel(position, &kind, &channel)) dc_announce(slot_of(kind, channel, CODE_FADER));
    }
}

// The mini bar of a fader slot: (button, bar) or false.
bool bar_of(uint16_t slot, int* button, int* bar) {
    const SlotInfo info = slot_info(slot);
    // Rebuilding the fader slot from the kind and channel and comparing rejects the channel's
    // other slots.
    if (slot_of(info.kind, info.channel, CODE_FADER) != slot) return false;
    const int position = position_of(info.kind, info.channel);
    if (position == kPositionMainL || position == kPositionMainR) {
        *button = SCR_EDIT_MAIN_BUTTON;
        *bar = position - kPositionMainL;
        return true;
    }
    const int bank = position_bank(position);
    if (bank < 0) return false;
    // The index in the bank's table is also the bar's index, since the button was built with count
    // bars for the same bank.
    for (int i = 0; i < scr_bank_table[bank].count; ++i) {
        const ChannelRef& ch = scr_bank_table[bank].channels[i];
        if (ch.kind == info.kind && ch.channel == info.channel) {
            *button = bank;
            *bar = i;
            return true;
        }
    }
    return false;
}

void edit_on_param_changed(KObject* page, uint16_t slot, uint16_t value, uint8_t flag) {
    int button = 0, bar = 0;
    if (slot_type(slot) == VAL_TYPE_FADER && bar_of(slot, &button, &bar))
        wdg_bank_tab_set_bar(state_of(page)->banks[button], bar, val_percent(VAL_TYPE_FADER, value));
    scr_forward_param_changed(page, slot, value, flag);
}

void edit_on_channel_name(KObject* page, uint8_t position, const char* text) {
    ScrEditContState* st = state_of(page);
    int kind = 0, channel = 0;
    // A name for another channel skips the frame but is still forwarded; an empty text stands for
    // the default name.
    if (position == st->position && position_channel(position, &kind, &channel))
        show_name(st, text[0] ? text : channel_default_name(kind, channel));
    scr_forward_channel_name(page, position, text);
}

}  // namespace

void scr_edit_cont_bank_chosen(wdg_select_group* group, KObject* button) {
    auto* page = static_cast<KObject*>(wdg_select_group_get_user_data(group));
    ScrEditContState* st = state_of(page);
    int b = 0;
    while (b < SCR_EDIT_BUTTONS && st->banks[b] != button) ++b;
    if (b == SCR_EDIT_BUTTONS) return;
    // The editor's set_param makes the position's bank, b, the current one.
    int position = st->remembered[b];
    // -1 means nothing was opened from this button yet: a bank then starts at its first channel,
    // MAIN at main L.
    if (position < 0)
        position = b < BANK_COUNT
                       ? position_of(scr_bank_table[b].channels[0].kind, scr_bank_table[b].channels[0].channel)
                       : kPositionMainL;
    int kind = 0, channel = 0;
    if (position_channel(position, &kind, &channel)) scr_open_editor(kind, channel);
}

void scr_edit_cont_step(KObject* page, int step) {
    edit_set_param(page, scr_step_position(state_of(page)->position, step));
}

void scr_edit_cont_close(KObject* page) { scr_open_channel_page(state_of(page)->position); }

const scr_page_desc scr_edit_cont_desc = {
    SCR_PAGE_EDIT_CONT,
    "edit_cont",
    edit_create,
    nullptr,
    edit_on_show,
    edit_set_param,
    scr_forward_command,
    scr_forward_encoder,
    edit_on_param_changed,
    edit_on_channel_name,
    nullptr,
};
