/*
 * Builds a page with two like sections, inputs and AUX buses, each with a source list, a copy
 * button and checkable targets. Creating the page lays out the widgets; showing it fills in the
 * texts and names. A click on copy starts one copy per checked target, and a timer then polls
 * copy_busy() until the status can report the end. Both sections share that timer, and one layout
 * timer keeps the target buttons square.
 */
#include "set_copy.h"

#include <QPointer>
#include <QTimer>
#include <vector>

#include "core/channel_copy.h"
#include "core/channel_links.h"
#include "core/channel_names.h"
#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "scr_pager.h"
#include "set_member_button.h"
#include "set_box.h"
#include "set_debounce.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/kdropdown.h"
#include "ui/kit/kobject.h"
#include "ui/kit/lv_symbols.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_flat_button.h"
#include "values/i18n.h"

namespace {

constexpr int INPUT_TARGETS = 24;
constexpr int AUX_TARGETS = 8;
constexpr int ROW_PLACES = 12;
constexpr int STATUS_MS = 1000;
constexpr int LAYOUT_MS = 50;
constexpr uint16_t WHITE = 0xFFFF, GREEN = 0x07E0;

// The widgets belong to the page's tree; these are plain pointers to them. An index in targets is
// also the channel number and the index in the source list.
struct CopySection {
    int kind = KIND_INPUT;
    KLabel* title = nullptr;
    KLabel* source_label = nullptr;
    KLabel* target_label = nullptr;
    KDropdown* source = nullptr;
    WdgFlatButton* copy = nullptr;
    KLabel* status = nullptr;
    std::vector<WdgFlatButton*> targets;
};

struct SetCopyState : ScrPageState {
    CopySection inputs, outputs;
    QPointer<QTimer> status_timer;
    // The label that gets the finished text, chosen when the poll timer is started.
    QPointer<KLabel> status_bound;
};

KLabel* white_label(QWidget* parent, int font_px) {
    auto* label = new KLabel(parent);
    label->style().set_text_color(WHITE);
    // A font_px of 0 leaves the label's font unset here.
    if (font_px) label->style().set_text_font(font_px);
    return label;
}

KObject* box(QWidget* parent, int w, int h, int flow, int gap) {
    return set_box(parent, w, h, 1, flow, KFLEX_START, KFLEX_CENTER, gap);
}

KLabel* caption(QWidget* row) {
    KObject* b = box(row, LV_SIZE_CONTENT, LV_SIZE_CONTENT, KFLEX_ROW, 0);
    b->set_min_width(80);
    wdg_style_flex(b, KFLEX_ROW, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 0);
    return white_label(b, 0);
}

KDropdown* source_dropdown(QWidget* parent) {
    auto* d = new KDropdown(parent);
    d->style().set_text_font(24).set_pad_hor(4).set_pad_ver(2).set_radius(4).set_border_width(0);
    d->set_size(140, LV_SIZE_CONTENT);
    d->set_symbol("");
    KLabel* arrow = white_label(d, 16);
    arrow->set_text(LV_SYMBOL_DOWN);
    arrow->style().set_text_color(0x0000);
    arrow->set_ignore_layout(true);
    arrow->set_align(KAlign::RightMid);
    d->list()->style().set_text_font(20).set_radius(0).set_border_width(1);
    return d;
}

// Called on each tick of the poll timer. While the copy is busy it does nothing, so the end is
// noticed up to STATUS_MS late.
void finish_status(SetCopyState* st) {
    if (copy_busy()) return;
    st->status_timer->stop();
    // This runs inside the timer's own timeout, so the timer is deleted later; the null pointer
    // lets the next copy start a fresh one.
    st->status_timer->deleteLater();
    st->status_timer = nullptr;
    if (st->status_bound) {
        st->status_bound->style().set_text_color(GREEN);
        st->status_bound->set_text(QString::fromUtf8(i18n_text("COPY FINISHED!")));
    }
    // The finished text stays for one second, then both sections are cleared. The label is the
    // context, so the call is dropped if the label is gone.
    QTimer::singleShot(STATUS_MS, st->inputs.status, [st] {
        st->inputs.status->set_text(QString());
        st->outputs.status->set_text(QString());
    });
}

void show_copying(SetCopyState* st, KLabel* status) {
    status->style().set_text_color(WHITE);
    status->set_text(QString::fromUtf8(i18n_text("COPYING...")));
    // One poll timer serves the page; while it runs no second one is made.
    if (st->status_timer) return;
    st->status_bound = status;
    st->status_timer = new QTimer(status);
    QObject::connect(st->status_timer, &QTimer::timeout, status, [st] { finish_status(st); });
    st->status_timer->start(STATUS_MS);
}

// Ignored while a copy is running, so two copies never overlap from here.
void copy_clicked(SetCopyState* st, CopySection& s) {
    if (copy_busy()) return;
    const int source = s.source->selected();
    std::vector<int> checked;
    for (int t = 0; t < int(s.targets.size()); ++t)
        if (s.targets[size_t(t)]->is_checked()) checked.push_back(t);
    // Nothing checked, or only the source itself, means nothing to copy. With source 3, checking
    // just 3 returns here, while 3 and 4 go on.
    if (checked.empty() || (checked.size() == 1 && checked[0] == source)) return;
    for (int t : checked) s.kind == KIND_INPUT ? copy_input(t, source) : copy_bus(t, source);
    show_copying(st, s.status);
}

// A linked input's partner follows its check.
void target_clicked(CopySection& s, int t) {
    // Only inputs have links to follow; an AUX target changes alone.
    if (copy_busy() || s.kind != KIND_INPUT || !input_linked(t)) return;
    // Partners are an even number and the next odd one, so flipping the lowest bit finds the
    // other: 4 ^ 1 is 5 and 5 ^ 1 is 4.
    s.targets[size_t(t ^ 1)]->set_checked(s.targets[size_t(t)]->is_checked());
}

// Takes the first button's width as the height of all. The list must not be empty, which holds
// because both sections are built before the timer can fire. Skipping equal heights lets the
// layout settle: if new heights resize a row and restart the timer, the next pass changes nothing.
void make_squares(const std::vector<WdgFlatButton*>& targets) {
    const int side = targets[0]->width();
    for (WdgFlatButton* b : targets)
        if (b->height() != side) b->set_height(side);
}

// Reads s.kind to choose size and target count, so kind must be set beforehand. The click handlers
// keep a reference to s, which is a member of the page's state and must stay at the same address
// as long as the page can be clicked.
void build_section(SetCopyState* st, CopySection& s, KObject* column, KObject* page, QTimer* layout) {
    const bool inputs = s.kind == KIND_INPUT;
    KObject* section = box(column, LV_PCT(100), inputs ? LV_SIZE_CONTENT : -1, KFLEX_COLUMN, 16);
    wdg_style_flex(section, KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 16);
    s.title = white_label(section, 32);

    KObject* source_row = box(section, LV_PCT(100), LV_SIZE_CONTENT, KFLEX_ROW, 16);
    s.source_label = caption(source_row);
    KObject* controls = box(source_row, -1, LV_SIZE_CONTENT, KFLEX_ROW, 16);
    wdg_style_flex(controls, KFLEX_ROW, KFLEX_SPACE_BETWEEN, KFLEX_CENTER, KFLEX_CENTER, 16);
    s.source = source_dropdown(controls);
    KObject* group = box(controls, -1, LV_SIZE_CONTENT, KFLEX_ROW, 16);
    s.copy = wdg_flat_button_create(group);
    s.copy->set_size(128, 48);
    s.copy->style().set_border_width(0);
    s.status = white_label(group, 0);
    QObject::connect(s.copy, &KObject::shortClicked, page, [st, &s] { copy_clicked(st, s); });

    KObject* target_row = box(section, LV_PCT(100), LV_SIZE_CONTENT, KFLEX_ROW, 16);
    wdg_style_flex(target_row, KFLEX_ROW, KFLEX_START, KFLEX_START, KFLEX_START, 16);
    s.target_label = caption(target_row);
    KObject* area = box(target_row, -1, inputs ? LV_SIZE_CONTENT : 100, KFLEX_COLUMN, 4);
    area->style().set_pad_all(0);
    const int count = inputs ? INPUT_TARGETS : AUX_TARGETS;
    KObject* row = nullptr;
    for (int t = 0; t < count; ++t) {
        // A new row starts at every twelfth target: 24 inputs fill two rows, 8 buses start one.
        if (t % ROW_PLACES == 0) {
            row = set_member_row(area);
            // Each row restarts the shared layout timer, so resizing several rows leads to one
            // pass over the buttons.
            set_debounce_on_resize(row, layout);
        }
        WdgFlatButton* b = set_member_button(row, channel_display_name(inputs ? KIND_INPUT : KIND_AUX, t));
        b->style().set_border_width(0);
        b->set_max_width(96);
        QObject::connect(b, &KObject::shortClicked, page, [&s, t] { target_clicked(s, t); });
        s.targets.push_back(b);
    }
    // Pads a single short row to twelve places so its buttons get the same share of width as the
    // inputs: 8 buses need 4 fillers, while 24 inputs need none.
    for (int f = count; f < ROW_PLACES; ++f) set_member_filler(row)->set_max_width(96);
}

void copy_create(KObject* page, int) {
    auto* st = new SetCopyState;
    // Handed to the page host first, which then owns the state that the handlers and timers below
    // point to.
    static_cast<ScrPageHost*>(page)->state.reset(st);
    // The default kind is input, so only the second section needs setting, and before it is built.
    st->outputs.kind = KIND_AUX;
    page->set_scrollable(false);
    KObject* column = box(page, LV_PCT(100), LV_PCT(100), KFLEX_COLUMN, 64);
    column->style().set_pad_all(16);
    wdg_style_flex(column, KFLEX_COLUMN, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 64);
    column->center();
    QTimer* layout = set_debounce_timer(page, LAYOUT_MS, [st] {
        make_squares(st->inputs.targets);
        make_squares(st->outputs.targets);
    });
    build_section(st, st->inputs, column, page, layout);
    build_section(st, st->outputs, column, page, layout);
}

// One name per line in channel order, so the selected line number is the channel number that
// copy_clicked uses as source.
QString names(int kind, int count) {
    QStringList options;
    for (int c = 0; c < count; ++c) options << QString::fromUtf8(channel_display_name(kind, c));
    return options.join('\n');
}

// Texts are set on every showing rather than at creation, so renamed channels and a changed
// language appear when the page is opened again.
void show_section(CopySection& s, const char* title) {
    s.title->set_text(QString::fromUtf8(i18n_text(title)));
    s.source_label->set_text(QString::fromUtf8(i18n_text("SOURCE")));
    s.target_label->set_text(QString::fromUtf8(i18n_text("TARGET")));
    wdg_button_set_text(s.copy, i18n_text("COPY"));
    // The source list is as long as the target list, so both cover the same channels.
    s.source->set_options(names(s.kind, int(s.targets.size())));
    for (int t = 0; t < int(s.targets.size()); ++t)
        set_member_button_text(s.targets[size_t(t)], channel_display_name(s.kind, t));
}

void copy_show(KObject* page) {
    auto* st = scr_page_state<SetCopyState>(page);
    dc_request(SLOT_CURRENT_SCENE);
    show_section(st->inputs, "INPUT CHANNELS");
    show_section(st->outputs, "OUTPUT CHANNELS");
}

}  // namespace

const scr_page_desc set_copy_desc = {
    SCR_PAGE_SET_COPY, "set_copy", copy_create, nullptr, copy_show, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};
