/*
 * Decides which channel each strip widget stands for and how the strip looks. bc_layout_bank
 * clears the old assignment, then either hands over to the DCA strips or spreads the bank over two
 * rows of four and configures each strip in use. st->assign leads from strip to channel and
 * st->map from position to strip, so the two must change together. bc_strip_at reads the map for
 * the value, name and selection code, and bc_select_strip sets the checked look.
 */
#include <initializer_list>

#include "core/channel_links.h"
#include "core/channel_names.h"
#include "core/slots.h"
#include "scr_brief_channel_state.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_input_strip.h"
#include "ui/widgets/wdg_send_panel.h"

namespace {

void clear_strips(ScrBriefChannelState* st) {
    // A position left over from the old bank would otherwise still lead to a strip.
    for (uint8_t& m : st->map) m = BC_NONE;
    for (int s = 0; s < BC_STRIPS; ++s) {
        st->assign[s] = {};
        wdg_input_strip_show_second_meter(st->strips[s], false);
        wdg_input_strip_show_send_panel(st->strips[s], true);
        wdg_send_panel_set_channel(st->strips[s]->send_panel(), 0, 0);
    }
}

void assign_pairs(ScrBriefChannelState* st, const ChannelBank& bank) {
    int first = 0, other = 0;
    for (int i = 0; i < bank.count; ++i) {
        const ChannelRef& c = bank.channels[i];
        int s;
        // Up to four channels of the bank's first kind fill the upper row, the others go to strip
        // 4 and up: input, input, FX, input land on strips 0, 1, 4, 2.
        if (c.kind == bank.channels[0].kind && first < 4)
            s = first++;
        else
            s = 4 + other++;
        // A channel that finds the lower row full ends the assignment.
        if (s >= BC_STRIPS) break;
        st->assign[s] = {true, c.kind, c.channel};
        wdg_send_panel_set_channel(st->strips[s]->send_panel(), c.kind, c.channel);
        st->map[position_of(c.kind, c.channel)] = uint8_t(s);
    }
}

// Every kind starts from the input look: all parts shown, M and S in the button row.
void configure_common(WdgInputStrip* w, const BcAssign& a) {
    wdg_input_strip_set_name(w, channel_display_name(a.kind, a.channel));
    for (QWidget* part : std::initializer_list<QWidget*>{w->pan_row(), w->gain(), w->lamps(), w->gate_label(),
                                                         w->gate_lamp(), w->button_row(), w->phantom()})
        part->show();
    w->place_mute_solo(w->button_row());
    w->info_row()->set_height(LV_SIZE_CONTENT);
    w->lamps()->set_size(32, LV_SIZE_CONTENT);
    w->comp_label()->set_text(QStringLiteral("C"));
}

// The stereo DIGI strip: M and S move up beside the C lamp, in a row as high
// as the button row it replaces.
void configure_digi(WdgInputStrip* w) {
    wdg_input_strip_show_second_meter(w, true);
    for (QWidget* part : std::initializer_list<QWidget*>{w->gain(), w->gate_label(), w->gate_lamp(), w->button_row()})
        part->hide();
    w->place_mute_solo(w->lamps());
    w->info_row()->set_height(LV_PCT(12));
    w->lamps()->set_size(LV_PCT(100), LV_PCT(100));
}

void configure_bus(WdgInputStrip* w, const BcAssign& a) {
    for (QWidget* part :
         std::initializer_list<QWidget*>{w->pan_row(), w->gain(), w->gate_label(), w->gate_lamp(), w->phantom()})
        part->hide();
    w->lamps()->set_width(LV_PCT(100));
    if (a.kind == KIND_FX) w->lamps()->hide();
    if (a.kind == KIND_AUX) {
        wdg_input_strip_show_send_panel(w, false);
        w->comp_label()->set_text(QStringLiteral("COMP"));
    }
}

void configure(WdgInputStrip* w, const BcAssign& a) {
    // The common look comes first, because it shows again the parts that an earlier bank's DIGI or
    // bus look has hidden.
    configure_common(w, a);
    if (is_digi_pair(a.kind, a.channel)) configure_digi(w);
    if (a.kind != KIND_INPUT) configure_bus(w, a);
}

void lay_out_row(ScrBriefChannelState* st, int row) {
    int shown = 0;
    for (int i = 0; i < 4; ++i) {
        const int s = row * 4 + i;
        st->strips[s]->setVisible(st->assign[s].assigned);
        if (!st->assign[s].assigned) continue;
        configure(st->strips[s], st->assign[s]);
        ++shown;
    }
    // Fillers stand in for missing strips: two strips shown make two fillers visible, four make
    // none, and an empty row shows all three.
    for (int f = 0; f < 3; ++f) st->fillers[row][f]->setVisible(f < 4 - shown);
}

}  // namespace

void bc_layout_bank(ScrBriefChannelState* st, int bank) {
    if (bank < 0 || bank >= BANK_COUNT) return;
    clear_strips(st);
    const ChannelBank& b = scr_bank_table[bank];
    // The bank's last channel decides, so a bank needs at least one entry. In a DCA bank the map
    // stays empty and bc_strip_at finds nothing.
    if (b.channels[b.count - 1].kind == KIND_DCA) {
        bc_show_dcas(st);
        return;
    }
    assign_pairs(st, scr_bank_table[bank]);
    for (int row = 0; row < 2; ++row) lay_out_row(st, row);
    st->strip_area->show();
    st->dca_area->hide();
}

// Gives -1 both for a position out of range and for one without a strip in this bank.
int bc_strip_at(const ScrBriefChannelState* st, int position) {
    if (position < 0 || position >= POSITION_COUNT) return -1;
    return st->map[position] == BC_NONE ? -1 : st->map[position];
}

void bc_select_strip(ScrBriefChannelState* st, int s) {
    // Only banks 0 to 3 have a place to remember their strip.
    if (st->bank >= 0 && st->bank < 4) st->remembered[st->bank] = s;
    for (WdgInputStrip* w : st->strips) w->set_checked(false);
    const BcAssign& a = st->assign[s];
    if (a.assigned && a.kind == KIND_INPUT && input_linked(a.channel)) {
        // Linked pairs start at an even channel, so 4 and 5 both give 4 and light up together.
        const int first = a.channel & ~1;
        for (int t = 0; t < BC_STRIPS; ++t)
            if (st->assign[t].assigned && st->assign[t].kind == KIND_INPUT && (st->assign[t].channel & ~1) == first)
                st->strips[t]->set_checked(true);
    }
    st->strips[s]->set_checked(true);
    wdg_select_group_select(st->group, st->strips[s]);
}
