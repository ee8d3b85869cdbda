/*
 * Builds the pages on which one of four groups is chosen, its member channels are ticked and each
 * group is switched on or off. Both pages run the same code over a GroupPage table and keep their
 * widgets and the chosen group in a SetGroupState owned by the page. Taps write membership or the
 * switch slot at once. Changes to the group kind's slots come back through group_param_changed,
 * which starts a short timer that ends in refresh. The create callback must have run before the
 * others, since they fetch that state.
 */
#include "set_group.h"

#include <QTimer>
#include <algorithm>
#include <vector>

#include "core/channel_links.h"
#include "core/channel_names.h"
#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slot_info.h"
#include "core/slots.h"
#include "scr_pager.h"
#include "set_member_button.h"
#include "set_box.h"
#include "set_debounce.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_flat_button.h"
#include "ui/widgets/wdg_select_group.h"
#include "values/i18n.h"

namespace {

// Places in a member row. A shorter row is filled up with empty places, so its buttons are as wide
// as those of a full row.
constexpr int ROW_PLACES = 12;
// Used twice: to let row resizes settle before members are sized, and to gather parameter changes
// before a refresh.
constexpr int TIMER_MS = 50;
constexpr int MAX_MEMBER_HEIGHT = 72;
constexpr uint16_t GREY = 0x52CB, RED = 0xE002;

// A run of members on the page: the rows they fill and the button whose
// width sizes them all.
struct MemberList {
    int kind;
    int first, count;
    int scheme;
    int section;  // members of one section share rows
};

struct GroupPage {
    int kind;
    // Code of a group's switch within its kind. The group number takes the channel's part in
    // slot_of, and a value other than 0 means on.
    int switch_code;
    const char* switch_text;
    const char* all_on;
    const char* all_off;
    std::vector<MemberList> lists;
    bool digi_pair;  // DIGI's membership is also made for its right half
};

// Four sections: 24 inputs fill two rows of 12; DIGI and two effects make 3 buttons and 9 fillers;
// eight AUX buses leave 4 fillers; the main pair leaves 10.
const GroupPage MUTE_PAGE = {
    KIND_MUTE_GROUP, 226, "MUTE", "ALL MUTED", "UNMUTE",
    {{KIND_INPUT, 0, 24, 0, 0}, {KIND_INPUT, DIGI_LEFT, 1, 6, 1}, {KIND_FX, 0, 2, 6, 1}, {KIND_AUX, 0, 8, 5, 2},
     {KIND_AUX, MAIN_L, 2, 7, 3}},
    true,
};
// Inputs alone, in two full rows. DIGI is not listed, so there is no right half to keep in step.
const GroupPage PHANTOM_PAGE = {
    KIND_PHANTOM_GROUP, 231, "ON", "ALL ON", "ALL OFF", {{KIND_INPUT, 0, 24, 0, 0}}, false,
};

// One button and the channel it stands for. The field list is the index in GroupPage::lists that
// produced it, which size_members uses to find buttons of equal height.
struct Member {
    WdgFlatButton* button;
    int kind, channel, list;
};

struct SetGroupState : ScrPageState {
    ~SetGroupState() override { wdg_select_group_destroy(select); }

    // Points to one of the constant tables above, so it is not freed.
    const GroupPage* def = nullptr;
    int group = 0;  // -1: none chosen
    WdgFlatButton* groups[GROUP_COUNT] = {};
    WdgFlatButton* switches[GROUP_COUNT] = {};
    // Filled once by build_members. The click handlers keep indexes into it, so its order must not
    // change afterwards.
    std::vector<Member> members;
    wdg_select_group* select = nullptr;
    QTimer* refresh_timer = nullptr;
};

int position(const Member& m) { return position_of(m.kind, m.channel); }

// Needs a chosen group, which both callers check first. DIGI's right half has no button of its
// own, so it follows the left one here and membership of the two stays equal.
void set_member(const SetGroupState* st, const Member& m, bool on) {
    group_set_member(st->def->kind, st->group, position(m), on);
    if (st->def->digi_pair && m.kind == KIND_INPUT && m.channel == DIGI_LEFT)
        group_set_member(st->def->kind, st->group, position_of(KIND_INPUT, DIGI_RIGHT), on);
}

// With no group chosen the buttons are all unchecked, and the test order keeps -1 from reaching
// group_member.
void show_members(SetGroupState* st) {
    for (const Member& m : st->members)
        m.button->set_checked(st->group >= 0 && group_member(st->def->kind, st->group, position(m)));
}

// Brings the whole page in line with the store. The group number is checked first because it then
// serves as an index into groups; one past the end becomes -1, which selects no button.
void refresh(SetGroupState* st) {
    if (st->group > GROUP_COUNT - 1) st->group = -1;
    wdg_select_group_select(st->select, st->group >= 0 ? st->groups[st->group] : nullptr);
    for (int g = 0; g < GROUP_COUNT; ++g)
        st->switches[g]->set_checked(dc_get(slot_of(st->def->kind, g, st->def->switch_code)) != 0);
    show_members(st);
}

// The select group hands over the widget, not its number, so the number is found by comparing
// pointers; a widget that matches none leaves the choice as it was. The switches need no update,
// as they don't depend on the chosen group.
void group_chosen(wdg_select_group* select, KObject* member) {
    auto* st = static_cast<SetGroupState*>(wdg_select_group_get_user_data(select));
    for (int g = 0; g < GROUP_COUNT; ++g)
        if (member == st->groups[g]) st->group = g;
    show_members(st);
}

// The button's checked state is taken as the new membership. With no group chosen there is nothing
// to write to, so the tick is taken back.
void member_tapped(SetGroupState* st, const Member& m) {
    if (st->group < 0) return m.button->set_checked(false);
    set_member(st, m, m.button->is_checked());
}

// Goes through the page's buttons rather than a channel range, so it reaches just the channels
// offered here, plus DIGI's right half through set_member.
void all_tapped(SetGroupState* st, bool on) {
    if (st->group < 0) return;
    for (const Member& m : st->members) {
        set_member(st, m, on);
        m.button->set_checked(on);
    }
}

// Each list's buttons take 80 % of its first button's width as height, at most 72.
void size_members(SetGroupState* st) {
    // A first button 80 wide gives 80 * 4 / 5 = 64; one 100 wide gives 80, which is cut to 72.
    // Each list must have at least one member, because the button found is used without a check.
    for (size_t l = 0; l < st->def->lists.size(); ++l) {
        auto first = std::find_if(st->members.begin(), st->members.end(), [l](const Member& m) { return m.list == int(l); });
        const int h = std::min(first->button->width() * 4 / 5, MAX_MEMBER_HEIGHT);
        // A new height can resize the row and start the debounce timer again. Skipping buttons
        // that already have the height lets this come to rest.
        for (const Member& m : st->members)
            if (m.list == int(l) && m.button->height() != h) m.button->set_height(h);
    }
}

KObject* plain(QWidget* parent, int w, int h, int flow, int main_align, int gap) {
    return set_box(parent, w, h, 0, flow, main_align, KFLEX_CENTER, gap);
}

WdgFlatButton* grey_button(QWidget* parent, const char* text) {
    WdgFlatButton* b = wdg_flat_button_create(parent);
    b->style().set_bg_color(GREY).set_border_width(0);
    // The border width is kept per state, so it has to be cleared for pressed and checked as well
    // as for the base style.
    for (KState s : {KState::Pressed, KState::Checked}) b->style(s).set_border_width(0);
    wdg_button_set_text(b, text);
    return b;
}

// Two rows of equal make, group numbers above and switches below, so that switch g stands under
// number g.
void build_group_box(SetGroupState* st, KObject* column, KObject* page) {
    KObject* box = plain(column, LV_PCT(55), LV_PCT(18), KFLEX_COLUMN, KFLEX_CENTER, 4);
    box->set_max_height(140);
    KObject* rows[2];
    // The loop variable is a reference to the pointer, so the assignment fills the rows array.
    for (KObject*& row : rows) {
        row = plain(box, LV_PCT(100), -1, KFLEX_ROW, KFLEX_CENTER, 4);
        wdg_style_flex(row, KFLEX_ROW, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 4);
    }
    const char* numbers[GROUP_COUNT] = {"1", "2", "3", "4"};
    for (int g = 0; g < GROUP_COUNT; ++g) {
        st->groups[g] = grey_button(rows[0], numbers[g]);
        st->switches[g] = grey_button(rows[1], i18n_text(st->def->switch_text));
        for (WdgFlatButton* b : {st->groups[g], st->switches[g]}) {
            // Width 0 with grow 1 makes the buttons share the row evenly, whatever the length of
            // their text.
            b->set_size(0, LV_PCT(100));
            b->set_flex_grow(1);
            b->set_checkable(true);
        }
        for (KState s : {KState::Pressed, KState::Checked}) st->switches[g]->style(s).set_bg_color(RED);
        // The handler holds its own copy of g. It writes the switch's new checked state as 1 or 0,
        // whether or not this group is the one chosen above.
        QObject::connect(st->switches[g], &KObject::shortClicked, page, [st, g] {
            dc_set_notify(slot_of(st->def->kind, g, st->def->switch_code), st->switches[g]->is_checked() ? 1 : 0);
        });
    }
    st->select = wdg_select_group_create(reinterpret_cast<KObject* const*>(st->groups), GROUP_COUNT);
    wdg_select_group_set_user_data(st->select, st);
    wdg_select_group_set_callback(st->select, &group_chosen);
}

// Walks the lists in table order. A new section number closes the open row and starts a new block,
// while lists with the same number go on in the same row, as DIGI and the effects do.
void build_members(SetGroupState* st, KObject* column, KObject* page) {
    QTimer* layout = set_debounce_timer(page, TIMER_MS, [st] { size_members(st); });
    KObject* section = nullptr;
    KObject* row = nullptr;
    int section_index = -1, in_row = 0;
    // Counts on from the places already used, up to 12. It does nothing before the first row
    // exists or when the row is full.
    auto fill_row = [&] {
        for (; row && in_row < ROW_PLACES; ++in_row) set_member_filler(row);
    };
    for (size_t l = 0; l < st->def->lists.size(); ++l) {
        const MemberList& list = st->def->lists[l];
        if (list.section != section_index) {
            fill_row();
            section_index = list.section;
            section = plain(column, LV_PCT(100), LV_SIZE_CONTENT, KFLEX_COLUMN, KFLEX_START, 4);
            section->style().set_pad_all(1);
            // Forces the next member to open a row inside the new section instead of going on in
            // the old one.
            row = nullptr;
        }
        for (int c = list.first; c < list.first + list.count; ++c) {
            // With 24 inputs this opens rows at c = 0 and c = 12. The row that was just completed
            // gets no fillers.
            if (!row || in_row == ROW_PLACES) {
                fill_row();
                row = set_member_row(section);
                set_debounce_on_resize(row, layout);
                in_row = 0;
            }
            WdgFlatButton* b = set_member_button(row, channel_display_name(list.kind, c));
            wdg_flat_button_set_scheme(b, list.scheme);
            st->members.push_back({b, list.kind, c, int(l)});
            ++in_row;
        }
    }
    fill_row();
    // The handlers store an index, not the address of an element, since elements move when the
    // vector grows.
    for (size_t i = 0; i < st->members.size(); ++i)
        QObject::connect(st->members[i].button, &KObject::shortClicked, page,
                         [st, i] { member_tapped(st, st->members[i]); });
}

void build_all_row(SetGroupState* st, KObject* column, KObject* page) {
    KObject* row = plain(column, LV_PCT(100), -1, KFLEX_ROW, KFLEX_CENTER, 64);
    for (bool on : {true, false}) {
        WdgFlatButton* b = grey_button(row, i18n_text(on ? st->def->all_on : st->def->all_off));
        b->set_size(200, 64);
        QObject::connect(b, &KObject::shortClicked, page, [st, on] { all_tapped(st, on); });
    }
}

// The state is handed to the page before anything is built, so the handlers may keep the bare
// pointer: it lives as long as the page's state. The page must be a ScrPageHost, as the cast
// relies on it.
void create(KObject* page, const GroupPage* def) {
    auto* st = new SetGroupState;
    static_cast<ScrPageHost*>(page)->state.reset(st);
    st->def = def;
    page->set_scrollable(false);
    KObject* column = plain(page, LV_PCT(100), LV_PCT(100), KFLEX_COLUMN, KFLEX_CENTER, 12);
    column->style().set_pad_all(4).set_pad_hor(32);
    column->center();
    build_group_box(st, column, page);
    build_members(st, column, page);
    build_all_row(st, column, page);
    // Single shot, so a burst of changes ends in one refresh and the timer then rests until the
    // next change.
    st->refresh_timer = new QTimer(page);
    st->refresh_timer->setSingleShot(true);
    st->refresh_timer->setInterval(TIMER_MS);
    QObject::connect(st->refresh_timer, &QTimer::timeout, page, [st] { refresh(st); });
}

void mute_create(KObject* page, int) { create(page, &MUTE_PAGE); }
void phantom_create(KObject* page, int) { create(page, &PHANTOM_PAGE); }

// Channel names are read again at each show, so a rename made while the page was hidden appears.
void group_show(KObject* page) {
    auto* st = scr_page_state<SetGroupState>(page);
    for (const Member& m : st->members) set_member_button_text(m.button, channel_display_name(m.kind, m.channel));
    refresh(st);
}

// Reacts to slots of the page's own kind. A running timer is not restarted, so a steady stream of
// changes can't put the refresh off: changes at 0, 10 and 40 ms give one refresh at about 50 ms,
// which reads the latest values.
void group_param_changed(KObject* page, uint16_t slot, uint16_t, uint8_t) {
    auto* st = scr_page_state<SetGroupState>(page);
    if (slot_kind(slot) == st->def->kind && !st->refresh_timer->isActive()) st->refresh_timer->start();
}

}  // namespace

const scr_page_desc set_mute_group_desc = {
    SCR_PAGE_SET_MUTE_GROUP, "set_mute_group", mute_create, nullptr, group_show, nullptr, nullptr, nullptr,
    group_param_changed,     nullptr,          nullptr,
};
const scr_page_desc set_phantom_group_desc = {
    SCR_PAGE_SET_PHANTOM_GROUP, "set_phantom_group", phantom_create, nullptr, group_show, nullptr, nullptr, nullptr,
    group_param_changed,        nullptr,             nullptr,
};
