/*
 * Builds the widgets of the media player page and wires their touches. player_build puts the
 * source drop-down above a stack of four pages and covers both with a hidden notice; the build
 * functions store in ScrPlayerState the widgets that other code has to reach. The handlers wired
 * here test st->ours when they run, so they are connected once and do nothing while another client
 * owns the player.
 */
#include <QObject>

#include "media/media.h"
#include "scr_edit_input_parts.h"
#include "scr_player_parts.h"
#include "scr_player_state.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/kdropdown.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_bar.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_disc.h"
#include "ui/widgets/wdg_image.h"
#include "ui/widgets/wdg_page_stack.h"
#include "ui/widgets/wdg_text_list.h"
#include "ui/widgets/wdg_turn_image.h"
#include "values/i18n.h"

namespace {

constexpr uint16_t PAGE_BG = 0x3186;
constexpr uint16_t BAR_BG = 0x2ACF;
constexpr uint16_t LIST_BG = 0x2104;
constexpr uint16_t BADGE_BG = 0x4208;
constexpr uint16_t TRANSPORT_BG = 0x0188;
constexpr uint16_t PRESSED_TINT = 0x2DBE;
constexpr uint16_t REFRESH_PRESSED = 0x0396;
constexpr uint16_t WHITE = 0xFFFF;
constexpr int ROW_HEIGHT = 44;
constexpr int PILL = 0x7FFF;  // radius: round ends

// This is the lookup key; build_notice passes it through i18n_text.
const char* const NOTICE = "The multimedia player is currently being used by another client.";

// Every button of the page does nothing while another client owns the player.
template <typename F>
void on_click(ScrPlayerState* st, KObject* target, F action) {
    // ours is read at the click, not when connecting. With the page as context, Qt drops the
    // connection when the page is destroyed.
    QObject::connect(target, &KObject::shortClicked, st->page, [st, action] {
        if (st->ours) action();
    });
}

// A flex column whose children are centred across its width; main_align places them along its
// height.
KObject* column(QWidget* parent, int width, int height, int gap, int main_align = KFLEX_CENTER) {
    KObject* box = ei_box(parent, width, height);
    wdg_style_flex(box, KFLEX_COLUMN, main_align, KFLEX_CENTER, KFLEX_CENTER, gap);
    return box;
}

// Unlike column, this lets the caller choose the cross alignment, which build_player uses to start
// its three parts at the top edge.
KObject* row(QWidget* parent, int width, int height, int gap, int main_align = KFLEX_CENTER,
             int cross_align = KFLEX_CENTER) {
    KObject* box = ei_box(parent, width, height);
    wdg_style_flex(box, KFLEX_ROW, main_align, cross_align, KFLEX_CENTER, gap);
    return box;
}

KLabel* label(QWidget* parent, const char* text, int font_px) {
    auto* l = new KLabel(parent, QString::fromUtf8(text));
    l->style().set_text_font(font_px).set_text_color(WHITE);
    return l;
}

// A picture that is its own button, tinted while pressed.
WdgImage* tap_image(QWidget* parent, const char* path) {
    WdgImage* image = wdg_image_create(parent, QString::fromUtf8(path));
    image->set_clickable(true);
    image->style(KState::Pressed).set_img_recolor(PRESSED_TINT).set_img_recolor_opa(255);
    return image;
}

// A picture over a label, clickable as a whole.
KObject* image_button(QWidget* parent, const char* path, KLabel** text) {
    KObject* box = column(parent, LV_PCT(100), LV_SIZE_CONTENT, 4);
    box->set_clickable(true);
    box->style().set_pad_ver(8).set_radius(6);
    box->style(KState::Pressed).set_bg_color(REFRESH_PRESSED).set_bg_opa(255);
    wdg_image_create(box, QString::fromUtf8(path));
    // Made without words; the caller receives the label through text to fill it later. With a null
    // text, as for the repeat button, the label stays empty.
    KLabel* l = label(box, "", 16);
    if (text) *text = l;
    return box;
}

// Two numbers over each other with a line between them.
void fraction(QWidget* parent, int divider, int font_px, KLabel** top, KLabel** bottom) {
    KObject* box = column(parent, LV_SIZE_CONTENT, LV_SIZE_CONTENT, 2);
    *top = label(box, "0", font_px);
    // divider is the line's width in pixels; the line itself is a filled box 2 pixels high.
    KObject* line = ei_box(box, divider, 2);
    line->style().set_bg_color(WHITE).set_bg_opa(255);
    *bottom = label(box, "0", font_px);
}

WdgList* file_list(QWidget* parent) {
    WdgList* list = wdg_list_create(parent);
    list->set_size(LV_PCT(100), LV_PCT(100));
    // The list's own background is transparent, so the LIST_BG of the area behind it shows
    // through.
    list->style().set_bg_opa(0).set_border_width(0).set_radius(0).set_pad_all(4).set_text_color(WHITE).set_text_font(20);
    wdg_list_set_row_height(list, ROW_HEIGHT);
    return list;
}

void build_left(ScrPlayerState* st, KObject* parent) {
    KObject* left = column(parent, LV_PCT(12), LV_PCT(100), 8, KFLEX_SPACE_EVENLY);
    st->back = image_button(left, "0:res/media/png_icon_leave_folder.png", &st->button_texts[0]);
    st->page_up = image_button(left, "0:res/media/png_icon_pageup.png", &st->button_texts[1]);
    st->page_down = image_button(left, "0:res/media/png_icon_pagedown.png", &st->button_texts[2]);
    st->repeat_button = image_button(left, "0:res/media/png_icon_repeat_all.png", nullptr);
    // image_button returns the box, so its picture is fetched back here to let the icon be reached
    // by itself. This relies on the box holding a single WdgImage.
    st->repeat = st->repeat_button->findChild<WdgImage*>();
    on_click(st, st->back, [st] { player_back(st); });
    // The flag gives the direction: false pages up, true pages down.
    on_click(st, st->page_up, [st] { player_page_list(st, false); });
    on_click(st, st->page_down, [st] { player_page_list(st, true); });
    on_click(st, st->repeat_button, [] { media_repeat(); });
}

void build_header(ScrPlayerState* st, KObject* parent) {
    KObject* header = row(parent, LV_PCT(100), 58, 8, KFLEX_START);
    header->style().set_bg_color(BAR_BG).set_bg_opa(255).set_radius(6).set_pad_left(12);
    st->path = label(header, "/", 20);
    st->path->set_long_mode(KLongMode::Dot);
    // The path grows into the width that the counter and the refresh button leave; a longer path
    // is shortened by the Dot mode.
    st->path->set_flex_grow(1);
    // Built visible; player_create hides it after the build.
    st->scan_counter = ei_box(header, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    fraction(st->scan_counter, 32, 16, &st->scanned_label, &st->scan_total_label);
    st->refresh = column(header, 54, LV_PCT(100), 0);
    // The box takes the click rather than the icon in it, so its whole 54-pixel width responds.
    st->refresh->set_clickable(true);
    st->refresh->style().set_radius(6);
    st->refresh->style(KState::Pressed).set_bg_color(REFRESH_PRESSED).set_bg_opa(255);
    st->refresh_icon = wdg_turn_image_create(st->refresh, QStringLiteral("0:res/media/png_icon_refresh.png"));
    on_click(st, st->refresh, [st] { player_refresh_clicked(st); });
}

void build_lists(ScrPlayerState* st, KObject* parent) {
    KObject* area = ei_box(parent, LV_PCT(100), -1);
    area->style().set_bg_color(LIST_BG).set_bg_opa(255).set_radius(6);
    // Both lists fill the same area, so one has to be hidden while the other is in use; the page
    // starts with the folders.
    st->folders = file_list(area);
    st->files = file_list(area);
    st->files->hide();
    // The two selection lambdas capture nothing and get the record from scr_player_current(), so
    // they must also allow for there being none.
    wdg_list_set_select_cb(st->folders, [](WdgList*, int row, WdgListItem*) {
        if (ScrPlayerState* s = scr_player_current(); s && s->ours) player_open_folder(s, row);
    });
    wdg_list_set_select_cb(st->files, [](WdgList*, int row, WdgListItem*) {
        if (ScrPlayerState* s = scr_player_current(); s && s->ours) player_file_tapped(s, row);
    });
    // The press itself is reported, apart from the selection above, so a touch that selects no row
    // counts as well.
    for (WdgList* list : {st->folders, st->files})
        QObject::connect(list, &KObject::pressed, st->page, [st] {
            if (st->ours) player_touched(st);
        });
}

void build_middle(ScrPlayerState* st, KObject* parent) {
    // The left column takes 12% and the right one 37%, so about 51% of the row, less two gaps of 8
    // pixels, remains for this part.
    KObject* middle = ei_box(parent, -1, LV_PCT(100));
    wdg_style_flex(middle, KFLEX_COLUMN, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 6);
    build_header(st, middle);
    build_lists(st, middle);
}

// Previous, play and next on their band; previous and next step the device.
void build_transport(ScrPlayerState* st, KObject* parent, WdgImage** prev, WdgImage** play, WdgImage** next) {
    // Shared by the disk player and the Bluetooth page. play is handed back without an action
    // because the two differ: one calls player_play_clicked, the other media_bt_play_pause.
    KObject* transport = row(parent, LV_PCT(100), 80, 0, KFLEX_SPACE_EVENLY);
    transport->style().set_bg_color(TRANSPORT_BG).set_bg_opa(255).set_radius(6);
    *prev = tap_image(transport, "0:res/media/png_icon_prev_song.png");
    *play = tap_image(transport, "0:res/media/png_icon_play.png");
    *next = tap_image(transport, "0:res/media/png_icon_next_song.png");
    on_click(st, *prev, [] { media_previous(); });
    on_click(st, *next, [] { media_next(); });
}

void build_right(ScrPlayerState* st, KObject* parent) {
    KObject* right = column(parent, LV_PCT(37), LV_PCT(100), 10, KFLEX_SPACE_EVENLY);
    right->style().set_bg_color(LIST_BG).set_bg_opa(255).set_radius(6).set_pad_all(10);
    st->disc = wdg_disc_create(right);
    st->disc->set_size(300, 244);  // the body and the arm swung onto it
    fraction(right, 44, 20, &st->current_label, &st->total_label);
    // This text, the two zeros and the times are starting values; the pointers are kept so that
    // they can be replaced.
    st->format = label(right, "MP3", 16);
    st->format->style().set_bg_color(BADGE_BG).set_bg_opa(255).set_radius(PILL).set_pad_hor(12).set_pad_ver(2);
    KObject* times = row(right, LV_PCT(100), LV_SIZE_CONTENT, 0, KFLEX_SPACE_BETWEEN);
    st->time_now = label(times, "00:00", 20);
    st->time_total = label(times, "00:00", 20);
    st->progress = wdg_bar_create(right, 0x2DBE);
    st->progress->set_size(LV_PCT(100), 8);
    build_transport(st, right, &st->prev, &st->play, &st->next);
    on_click(st, st->play, [st] { player_play_clicked(st); });
}

KObject* build_player(ScrPlayerState* st, KObject* stack) {
    KObject* page = row(stack, LV_PCT(100), LV_PCT(100), 8, KFLEX_START, KFLEX_START);
    build_left(st, page);
    build_middle(st, page);
    build_right(st, page);
    return page;
}

// Returns the inner box, where the caller puts its widgets. The outer column fills the stack and
// centres the 520 by 420 box in it.
KObject* panel(KObject* stack, int gap) {
    KObject* page = column(stack, LV_PCT(100), LV_PCT(100), 0);
    KObject* box = column(page, 520, 420, gap);
    box->style().set_bg_color(LIST_BG).set_bg_opa(255).set_radius(12).set_pad_all(24);
    return box;
}

KObject* build_recorder(ScrPlayerState* st, KObject* stack) {
    KObject* box = panel(stack, 24);
    label(box, i18n_text("Ready"), 24);
    st->rec_time = label(box, "00:00", 32);
    st->rec_button = wdg_button_create(box);
    st->rec_button->set_size(220, 64);
    st->rec_button->style().set_text_font(32);
    wdg_button_set_text(st->rec_button, i18n_text("start"));
    on_click(st, st->rec_button, [] { media_record(); });
    // The stack needs the full-size page, not the box. The cast holds because panel makes the
    // box's parent with column, which returns a KObject.
    return static_cast<KObject*>(box->parentWidget());
}

KObject* build_bluetooth(ScrPlayerState* st, KObject* stack) {
    KObject* box = panel(stack, 24);
    st->bt_status = label(box, i18n_text("Disconnected"), 24);
    wdg_image_create(box, QStringLiteral("0:res/media/img_bluetooth.png"));
    build_transport(st, box, &st->bt_prev, &st->bt_play, &st->bt_next);
    on_click(st, st->bt_play, [] { media_bt_play_pause(); });
    return static_cast<KObject*>(box->parentWidget());
}

// Takes no state, since nothing on this page is touched or updated: it is one centred picture.
KObject* build_coax(KObject* stack) {
    KObject* page = column(stack, LV_PCT(100), LV_PCT(100), 0);
    wdg_image_create(page, QStringLiteral("0:res/media/img_coaxial.png"));
    return page;
}

void build_source(ScrPlayerState* st, KObject* page) {
    KObject* top = row(page, LV_PCT(100), LV_SIZE_CONTENT, 0);
    st->source = new KDropdown(top);
    st->source->set_width(200);
    st->source->style().set_bg_color(BAR_BG).set_bg_opa(255).set_radius(4).set_border_width(0).set_text_color(WHITE);
    KObject* list = st->source->list();
    list->style().set_text_font(24).set_border_width(1).set_opa(230).set_shadow_color(0x0000).set_shadow_width(20).set_shadow_opa(255).set_shadow_ofs(4, 4);
    // The drop-down reports valueChanged instead of a click, so on_click does not fit and the test
    // of ours is repeated here. selected() is read when the choice is made.
    QObject::connect(st->source, &KObject::valueChanged, st->page, [st] {
        if (st->ours) player_choose_option(st, st->source->selected());
    });
}

void build_notice(ScrPlayerState* st, KObject* page) {
    st->notice = column(page, LV_PCT(100), LV_PCT(100), 0);
    // Left out of the page's flex column, so that it can cover the page instead of taking a place
    // below the stack.
    st->notice->set_ignore_layout(true);
    st->notice->style().set_bg_color(PAGE_BG).set_bg_opa(255);
    // Being clickable, the notice takes the touches that land on it.
    st->notice->set_clickable(true);
    KLabel* text = label(st->notice, i18n_text(NOTICE), 24);
    text->set_width(LV_PCT(80));
    text->style().set_text_align(KTextAlign::Center);
    st->notice->hide();
}

}  // namespace

void player_build(ScrPlayerState* st, KObject* page) {
    page->style().set_bg_color(PAGE_BG).set_bg_opa(255).set_pad_all(4);
    wdg_style_flex(page, KFLEX_COLUMN, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 6);
    build_source(st, page);
    st->stack = wdg_page_stack_create(page);
    st->stack->set_size(LV_PCT(100), -1);
    // The places in pages are the stack's own order, as the loop below adds them from first to
    // last: 0 disk player, 1 recorder, 2 Bluetooth, 3 coaxial. A new page must keep both in step.
    st->pages[0] = build_player(st, st->stack);
    st->pages[1] = build_recorder(st, st->stack);
    st->pages[2] = build_bluetooth(st, st->stack);
    st->pages[3] = build_coax(st->stack);
    for (KObject* p : st->pages) wdg_page_stack_add(st->stack, p);
    // Built after the drop-down and the stack, because Qt draws later siblings in front of earlier
    // ones.
    build_notice(st, page);
    // Comes last, when the labels and the drop-down exist; player_show calls it again whenever the
    // page is switched to.
    player_translate(st);
}
