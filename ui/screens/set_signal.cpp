/*
 * Drives the signal generator: on or off, the kind of signal, frequency, volume and the outputs it
 * feeds. Controls write slots, and the display follows when the changes come back through
 * signal_param_changed. Frequency and volume texts are updated at once, the other buttons through
 * one delayed refresh. The two values share one slider and one encoder, which act on the slot held
 * in bound.
 */
#include "set_signal.h"

#include "core/channel_names.h"
#include "core/dc_store.h"
#include "core/slot_info.h"
#include "core/slots.h"
#include "set_signal_state.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_box.h"
#include "ui/widgets/wdg_button.h"
#include "values/i18n.h"
#include "values/val_format.h"
#include "values/val_grids.h"
#include "values/val_position.h"
#include "values/val_step.h"
#include "values/val_types.h"

namespace {

constexpr int REFRESH_MS = 50;
constexpr int SCHEME_YELLOW = 7;
constexpr uint16_t SEND_ON = 1200;
constexpr uint16_t SLOT_SIGNAL_OUT_LAST = SLOT_SIGNAL_OUT_FIRST + SIGNAL_OUTPUTS - 1;
const char* const KIND_TEXTS[SIGNAL_KINDS] = {"WHITE NOISE", "PINK NOISE", "SINE WAVE"};

SetSignalState* state_of(KObject* page) { return scr_page_state<SetSignalState>(page); }

bool generator_on() { return dc_get(SLOT_SIGNAL_ON) != 0; }

WdgFlatButton* flat(QWidget* parent, int width, int height, const char* text) {
    WdgFlatButton* b = wdg_flat_button_create(parent);
    b->set_size(width, height);
    wdg_button_set_text(b, text);
    return b;
}

// Clears the bound slot and the checked value button together, so that no button looks selected
// while the slider drives nothing.
void unbind(SetSignalState* st) {
    st->bound = SIGNAL_UNBOUND;
    wdg_select_group_select(st->value_group, nullptr);
}

// With the generator off, no kind and no output is shown as chosen, whatever their slots hold. The
// stored choices reappear when it is switched on.
void refresh(SetSignalState* st) {
    const bool on = generator_on();
    st->on->set_checked(on);
    wdg_button_set_text(st->on, i18n_text(on ? "ON" : "OFF"));
    const int kind = dc_get(SLOT_SIGNAL_KIND);
    // Stored kinds count from 1: a 2 checks kinds[1], PINK NOISE. A 0 or a number above 3 checks
    // none.
    wdg_select_group_select(st->kind_group, on && kind >= 1 && kind <= SIGNAL_KINDS ? st->kinds[kind - 1] : nullptr);
    for (int i = 0; i < SIGNAL_OUTPUTS; ++i)
        st->outputs[i]->set_checked(on && dc_get(uint16_t(SLOT_SIGNAL_OUT_FIRST + i)) != 0);
    // Switching off releases the slider from the frequency only; a bound volume stays adjustable.
    if (!on && st->bound == SLOT_SIGNAL_FREQ) unbind(st);
}

// One refresh after a burst of changes.
void refresh_later(SetSignalState* st) { st->refresh->start(); }

void kind_chosen(wdg_select_group* group, KObject* button) {
    auto* st = static_cast<SetSignalState*>(wdg_select_group_get_user_data(group));
    // While the generator is off the check mark is taken back, but the loop below still stores the
    // kind, so the choice takes effect in the display once it is on.
    if (!generator_on()) wdg_select_group_select(group, nullptr);
    for (int n = 0; n < SIGNAL_KINDS; ++n)
        if (button == st->kinds[n]) dc_set_notify(SLOT_SIGNAL_KIND, uint16_t(n + 1));
}

void value_chosen(wdg_select_group* group, KObject* button) {
    auto* st = static_cast<SetSignalState*>(wdg_select_group_get_user_data(group));
    // Bound before the announcement at the end, so that when the slot's value reaches
    // signal_param_changed it matches bound and moves the slider there.
    st->bound = button == st->freq ? SLOT_SIGNAL_FREQ : SLOT_SIGNAL_VOLUME;
    const float* grid = nullptr;
    const int count = val_grid_of_type(slot_type(uint16_t(st->bound)), &grid);
    // The slider takes the value grid of the bound slot's type, so it has to be set again at each
    // change between frequency and volume.
    wdg_fader_set_table(st->slider, grid, count);
    dc_announce(uint16_t(st->bound));
}

void slider_moved(SetSignalState* st) {
    if (st->bound == SIGNAL_UNBOUND) return;
    const int type = slot_type(uint16_t(st->bound));
    // In mode 0 the fader already gives a display value; in other modes it gives an integer
    // position, which is converted by the slot's type. Both then take the same way back to a
    // stored value.
    const double x = wdg_fader_get_mode(st->slider) == 0 ? double(wdg_fader_get_value(st->slider))
                                                         : val_position_to_display(type, wdg_fader_get_int(st->slider));
    dc_set_notify(uint16_t(st->bound), uint16_t(val_from_display(type, x)));
}

void build_kinds(SetSignalState* st, KObject* column) {
    KObject* row = wdg_box_create(column, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    wdg_style_flex(row, KFLEX_ROW, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 24);
    for (int n = 0; n < SIGNAL_KINDS; ++n) st->kinds[n] = flat(row, 160, 64, i18n_text(KIND_TEXTS[n]));
    st->kind_group = wdg_select_group_create(reinterpret_cast<KObject* const*>(st->kinds), SIGNAL_KINDS);
    wdg_select_group_set_user_data(st->kind_group, st);
    wdg_select_group_set_callback(st->kind_group, &kind_chosen);
}

void build_values(SetSignalState* st, KObject* column) {
    KObject* row = wdg_box_create(column, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    wdg_style_flex(row, KFLEX_ROW, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 24);
    KObject* freq_box = wdg_box_create(row, 160, 64);
    st->freq = flat(freq_box, LV_PCT(100), LV_PCT(100), "Frequency\n1000Hz");
    st->volume = flat(row, 160, 64, "Volume\n0dB");
    KObject* members[] = {st->freq, st->volume};
    for (KObject* b : members) wdg_flat_button_set_scheme(static_cast<WdgFlatButton*>(b), SCHEME_YELLOW);
    st->value_group = wdg_select_group_create(members, 2);
    wdg_select_group_set_user_data(st->value_group, st);
    wdg_select_group_set_callback(st->value_group, &value_chosen);
}

void build_slider(SetSignalState* st, KObject* row) {
    KObject* box = wdg_box_create(row, 80, 320);
    st->slider = wdg_fader_create(box);
    wdg_style_box(st->slider, LV_PCT(100), LV_PCT(100), 0, 0, 0, 0, 0);
    st->slider->style().set_pad_top(8).set_pad_bottom(8).set_text_color(0xFFFF);
    wdg_fader_set_knob(st->slider, QStringLiteral("res/common/img_slider_normal.png"));
    wdg_fader_set_range(st->slider, 0, 100);
    QObject::connect(st->slider, &KObject::valueChanged, st->slider, [st] { slider_moved(st); });
}

void build_outputs(SetSignalState* st, KObject* page) {
    KObject* row = wdg_box_create(page, LV_PCT(90), LV_SIZE_CONTENT);
    wdg_style_flex(row, KFLEX_ROW_WRAP, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 12);
    for (int i = 0; i < SIGNAL_OUTPUTS; ++i) {
        // Outputs below MAIN_L take the default aux names, MAIN_L itself is LEFT and the one after
        // it RIGHT.
        const char* text = i < MAIN_L ? channel_default_name(KIND_AUX, i) : i == MAIN_L ? "LEFT" : "RIGHT";
        st->outputs[i] = flat(row, LV_PCT(11), 64, text);
        st->outputs[i]->set_checkable(true);
        // Captured by value, so each button keeps its own slot after the loop has moved on.
        const uint16_t slot = uint16_t(SLOT_SIGNAL_OUT_FIRST + i);
        QObject::connect(st->outputs[i], &KObject::shortClicked, st->outputs[i],
                         [slot] { dc_set_notify(slot, dc_get(slot) ? 0 : SEND_ON); });
    }
    // LEFT begins a new line in the wrapping row, which sets the main outputs apart from the aux
    // ones.
    st->outputs[MAIN_L]->set_flex_in_new_track(true);
}

void signal_create(KObject* obj, int) {
    auto* host = static_cast<ScrPageHost*>(obj);
    auto* st = new SetSignalState;
    host->state.reset(st);
    wdg_style_box(host, LV_PCT(100), LV_PCT(100), 4, 0, 0, -1, -1);
    wdg_style_flex(host, KFLEX_COLUMN, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 24);
    KObject* upper = wdg_box_create(host, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    wdg_style_flex(upper, KFLEX_ROW, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 24);
    st->on = flat(upper, 64, 64, i18n_text("OFF"));
    st->on->set_checkable(true);
    // The new value is the opposite of the stored one, not of the button's check mark, which
    // refresh sets later.
    QObject::connect(st->on, &KObject::shortClicked, st->on,
                     [] { dc_set_notify(SLOT_SIGNAL_ON, generator_on() ? 0 : 1); });
    KObject* column = wdg_box_create(upper, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    wdg_style_flex(column, KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 24);
    build_kinds(st, column);
    build_values(st, column);
    build_slider(st, upper);
    build_outputs(st, host);
    st->refresh = new QTimer(host);
    // Fires once per start, and each further start begins the 50 ms again, so a run of slot
    // changes ends in a single refresh.
    st->refresh->setSingleShot(true);
    st->refresh->setInterval(REFRESH_MS);
    QObject::connect(st->refresh, &QTimer::timeout, host, [st] { refresh(st); });
}

// The format must hold one %s for the slot's formatted value. The same slot also sets the button's
// progress bar in percent.
void show_value_text(WdgFlatButton* button, const char* format, uint16_t slot) {
    wdg_button_set_text_fmt(button, i18n_text(format), val_format_slot(slot));
    wdg_flat_button_set_progress(button, val_slot_percent(slot));
}

// The passed value is not used; texts, percentages and the slider position are worked out from the
// slot number.
void signal_param_changed(KObject* page, uint16_t slot, uint16_t, uint8_t) {
    SetSignalState* st = state_of(page);
    if (slot == SLOT_SIGNAL_ON || slot == SLOT_SIGNAL_KIND ||
        (slot >= SLOT_SIGNAL_OUT_FIRST && slot <= SLOT_SIGNAL_OUT_LAST))
        refresh_later(st);
    if (slot == SLOT_SIGNAL_FREQ) show_value_text(st->freq, "Frequency\n%s", slot);
    if (slot == SLOT_SIGNAL_VOLUME) show_value_text(st->volume, "Volume\n%s", slot);
    // The slider's own writes come back here a frame later; while it is held the
    // fader keeps the finger's value and shows the last one on release.
    if (slot == st->bound) wdg_fader_set_value(st->slider, float(val_slot_display(slot)));
}

// Only encoder 0 acts, on the same slot as the slider, and turning it does nothing while no value
// is bound.
void signal_encoder(KObject* page, int index, int steps) {
    SetSignalState* st = state_of(page);
    if (index == 0 && st->bound != SIGNAL_UNBOUND) val_step_and_store(uint16_t(st->bound), steps, 0);
}

void signal_show(KObject* page) {
    // Walks every slot number from the on switch to the last output, so the texts and progress
    // bars are filled for value slots within that range.
    for (uint16_t slot = SLOT_SIGNAL_ON; slot <= SLOT_SIGNAL_OUT_LAST; ++slot) dc_announce(slot);
    // Draws the buttons at once instead of waiting for the delayed refresh.
    refresh(state_of(page));
}

}  // namespace

const scr_page_desc set_signal_desc = {
    SCR_PAGE_SIGNAL, "signal",       signal_create,        nullptr, signal_show, nullptr,
    nullptr,         signal_encoder, signal_param_changed, nullptr, nullptr,
};
