/*
 * Shows for each channel whether its solo signal is taken before or after the fader, as a PRE and
 * POST button pair, and lets the user switch one channel or a whole section. Clicks go out through
 * solo_prepost_set; the checked look is read back from the value store by refresh. Changes
 * reported for send slots start a short timer that ends in one refresh of all pairs. st->channels
 * ties it together: section buttons address it by index range and refresh walks it whole.
 */
#include "set_phones.h"

#include <QTimer>
#include <vector>

#include "core/channel_links.h"
#include "core/channel_names.h"
#include "core/dc_store.h"
#include "core/slot_info.h"
#include "core/slots.h"
#include "scr_pager.h"
#include "set_box.h"
#include "set_debounce.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/grid_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_flat_button.h"
#include "values/i18n.h"
#include "values/val_types.h"

namespace {

constexpr int REFRESH_MS = 50;
constexpr int BUTTON_SIZE = 56;
constexpr uint16_t WHITE = 0xFFFF, BLACK = 0x0000, GREEN = 0x07E0;
// Bit 15 of a solo slot's value selects PRE: 0x8123 shows PRE, 0x0123 shows POST.
constexpr uint16_t PRE_FLAG = 0x8000;

struct Channel {
    int kind, channel;
    WdgFlatButton* pre = nullptr;
    WdgFlatButton* post = nullptr;
};

struct SetPhonesState : ScrPageState {
    std::vector<Channel> channels;
    QTimer* refresh_timer = nullptr;
};

// Black on green while pressed or checked, white on the grey otherwise.
void show_text(WdgFlatButton* b) {
    if (KLabel* label = b->label()) label->style().set_text_color(b->is_pressed() || b->is_checked() ? BLACK : WHITE);
}

// Channel buttons are checkable and hold their state; the section buttons are not and turn green
// only while pressed. The label colour is set by hand on press and release, because the state
// styles here change only the background.
WdgFlatButton* pre_post_button(QWidget* parent, bool pre, bool checkable) {
    WdgFlatButton* b = wdg_flat_button_create(parent);
    b->set_size(BUTTON_SIZE, BUTTON_SIZE);
    for (KState s : {KState::Default, KState::Pressed, KState::Checked}) b->style(s).set_border_width(0);
    for (KState s : {KState::Pressed, KState::Checked}) b->style(s).set_bg_color(GREEN);
    b->set_checkable(checkable);
    wdg_button_set_text(b, pre ? "PRE" : "POST");
    QObject::connect(b, &KObject::pressed, b, [b] { show_text(b); });
    QObject::connect(b, &KObject::released, b, [b] { show_text(b); });
    return b;
}

// Makes the store decide: exactly one button of each pair ends up checked, whatever a click did to
// them. show_text has to follow set_checked, since it picks the label colour from the new state.
void refresh(SetPhonesState* st) {
    for (const Channel& c : st->channels) {
        const bool pre = dc_get(solo_slot(c.kind, c.channel)) & PRE_FLAG;
        c.pre->set_checked(pre);
        c.post->set_checked(!pre);
        show_text(c.pre);
        show_text(c.post);
    }
}

KObject* plain(QWidget* parent, int w, int h, int flow, int gap) {
    return set_box(parent, w, h, 0, flow, KFLEX_CENTER, KFLEX_CENTER, gap);
}

KObject* framed(QWidget* parent, int w, int h) {
    KObject* b = plain(parent, w, h, KFLEX_ROW, 0);
    // Replaces the centred flow that plain set up, so the header, divider and grid line up from
    // the start of the row.
    wdg_style_flex(b, KFLEX_ROW, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 0);
    b->style().set_radius(4).set_border_width(1).set_border_color(WHITE).set_border_opa(255);
    return b;
}

KLabel* white_label(QWidget* parent, const QString& text) {
    auto* label = new KLabel(parent, text);
    label->style().set_text_color(WHITE).set_text_font(16);
    return label;
}

void divider(QWidget* box) {
    KObject* d = wdg_obj_create(box);
    wdg_style_box(d, 2, LV_PCT(100), 0, 255, WHITE, 0, 0);
}

// Header column with the section's all-buttons, for channels first..end of st.
void header(SetPhonesState* st, QWidget* box, const QString& text, size_t first, size_t end, KObject* page) {
    KObject* column = plain(box, 80, LV_PCT(100), KFLEX_COLUMN, 8);
    white_label(column, text);
    for (bool pre : {true, false}) {
        WdgFlatButton* b = pre_post_button(column, pre, false);
        // Holds indexes, not pointers into the vector: the section's channels are added only after
        // its header, and the vector may move as it grows. The range is read at the click, when it
        // is filled. For CH13-24 it runs from 12 up to but not including 24.
        QObject::connect(b, &KObject::shortClicked, page, [st, first, end, pre] {
            for (size_t i = first; i < end; ++i) solo_prepost_set(st->channels[i].kind, st->channels[i].channel, pre);
        });
    }
    divider(box);
}

KObject* channel_grid(QWidget* box, int columns, int width) {
    // Three rows: the name, PRE and POST. The last entry ends the list, so for 12 columns tracks
    // holds 13 entries.
    static const int rows[] = {KGRID_CONTENT, KGRID_CONTENT, KGRID_CONTENT, KGRID_TEMPLATE_LAST};
    std::vector<int> tracks(size_t(columns), KGRID_CONTENT);
    tracks.push_back(KGRID_TEMPLATE_LAST);  // the grid copies its templates
    KObject* grid = wdg_obj_create(box);
    wdg_style_box(grid, width, LV_SIZE_CONTENT, 0, 0, 0, 0, 0);
    grid->style().set_pad_hor(8).set_pad_row(12).set_pad_column(6);
    grid->set_grid(tracks.data(), rows);
    grid->set_grid_align(KGRID_SPACE_EVENLY, KGRID_CENTER);
    grid->set_scrollable(false);
    return grid;
}

void add_channel(SetPhonesState* st, KObject* grid, int column, int kind, int channel, KObject* page, bool label) {
    Channel c{kind, channel};
    // Without a label row 0 stays free in this column; main_pair puts one title there across both
    // of its columns.
    if (label) {
        KLabel* name = white_label(grid, QString::fromUtf8(channel_default_name(kind, channel)));
        name->set_grid_cell(KGRID_CENTER, column, 1, KGRID_CENTER, 0, 1);
    }
    c.pre = pre_post_button(grid, true, true);
    c.post = pre_post_button(grid, false, true);
    c.pre->set_grid_cell(KGRID_CENTER, column, 1, KGRID_CENTER, 1, 1);
    c.post->set_grid_cell(KGRID_CENTER, column, 1, KGRID_CENTER, 2, 1);
    for (bool pre : {true, false})
        QObject::connect(pre ? c.pre : c.post, &KObject::shortClicked, page,
                         [kind, channel, pre] { solo_prepost_set(kind, channel, pre); });
    // Added last, when both button pointers are set, because the vector stores a copy of c.
    st->channels.push_back(c);
}

struct Box {
    QString title;
    std::vector<std::pair<int, int>> channels;  // kind, channel
};

// A framed box: header with its all-buttons, a divider and one column per channel.
KObject* channel_box(SetPhonesState* st, QWidget* parent, const Box& b, int w, int h, KObject* page) {
    KObject* box = framed(parent, w, h);
    // Has to be taken before any add_channel call, as it is the index the section's first channel
    // will get. The sections fill the vector in order: 0 to 11, 12 to 23, 24 to 26 for DIGI-FX and
    // 27 to 34 for the AUX channels.
    const size_t first = st->channels.size();
    header(st, box, b.title, first, first + b.channels.size(), page);
    KObject* grid = channel_grid(box, int(b.channels.size()), w == LV_SIZE_CONTENT ? LV_SIZE_CONTENT : -1);
    for (size_t i = 0; i < b.channels.size(); ++i)
        add_channel(st, grid, int(i), b.channels[i].first, b.channels[i].second, page, true);
    return box;
}

// first counts from zero and the title from one: input_box(12) is titled CH13-24 and holds
// channels 12 to 23.
Box input_box(int first) {
    Box b{QString::asprintf("CH%d-%d", first + 1, first + 12), {}};
    for (int c = first; c < first + 12; ++c) b.channels.push_back({KIND_INPUT, c});
    return b;
}

// Adds the main left and right channels to the AUX box after its section range has ended, at
// indexes 35 and 36. The AUX section buttons therefore leave them alone, while refresh still
// covers them.
void main_pair(SetPhonesState* st, KObject* aux_box, KObject* page) {
    divider(aux_box);
    KObject* grid = channel_grid(aux_box, 2, LV_SIZE_CONTENT);
    KLabel* title = white_label(grid, QString::fromUtf8(i18n_text("L MAIN R")));
    title->set_grid_cell(KGRID_CENTER, 0, 2, KGRID_CENTER, 0, 1);
    add_channel(st, grid, 0, KIND_AUX, MAIN_L, page, false);
    add_channel(st, grid, 1, KIND_AUX, MAIN_R, page, false);
}

void phones_create(KObject* page, int) {
    auto* st = new SetPhonesState;
    // The page host takes the state over before anything is built, so phones_show and the change
    // handler can find it through the page.
    static_cast<ScrPageHost*>(page)->state.reset(st);
    page->style().set_pad_all(12).set_text_font(20);
    wdg_style_flex(page, KFLEX_COLUMN, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 24);
    channel_box(st, page, input_box(0), LV_PCT(100), -1, page);
    channel_box(st, page, input_box(12), LV_PCT(100), -1, page);
    KObject* bottom = plain(page, LV_PCT(100), -1, KFLEX_ROW, 8);
    wdg_style_flex(bottom, KFLEX_ROW, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 8);
    channel_box(st, bottom, {"DIGI-FX", {{KIND_INPUT, DIGI_LEFT}, {KIND_FX, 0}, {KIND_FX, 1}}}, LV_SIZE_CONTENT,
                LV_PCT(100), page);
    Box aux{QString::asprintf("AUX%d-%d", 1, 8), {}};
    for (int a = 0; a < 8; ++a) aux.channels.push_back({KIND_AUX, a});
    main_pair(st, channel_box(st, bottom, aux, -1, LV_PCT(100), page), page);
    // Nothing is refreshed here; the buttons get their first state from phones_show.
    st->refresh_timer = set_debounce_timer(page, REFRESH_MS, [st] { refresh(st); });
}

void phones_show(KObject* page) { refresh(scr_page_state<SetPhonesState>(page)); }
// The parameter is ignored, as the page looks the same for any value.
void phones_set_param(KObject* page, int) { phones_show(page); }

void phones_param_changed(KObject* page, uint16_t slot, uint16_t, uint8_t) {
    const SlotInfo info = slot_info(slot);
    // Lets only send slots of the kinds from KIND_INPUT to KIND_AUX through, which relies on the
    // numeric order of those constants.
    if (info.type != VAL_TYPE_SEND || info.kind < KIND_INPUT || info.kind > KIND_AUX) return;
    // Starting a running QTimer restarts it, so a burst, such as a section button switching 12
    // channels, ends in one refresh: changes at 0, 20 and 40 ms give one at about 90 ms. refresh
    // rereads every channel, so the slot need not be remembered.
    scr_page_state<SetPhonesState>(page)->refresh_timer->start();
}

}  // namespace

// The entries are matched by position, so a handler has to stay in its place; null stands where
// this page supplies none.
const scr_page_desc set_phones_desc = {
    SCR_PAGE_SET_PHONES, "set_phones", phones_create, nullptr, phones_show, phones_set_param, nullptr, nullptr,
    phones_param_changed, nullptr,     nullptr,
};
