// The gallery's sheets of the toolkit itself: layouts, states, its widgets,
// pictures and text, scrolling and animation paths.
#include <QPainter>

#include "gallery_sheet.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/grid_layout.h"
#include "ui/kit/kanim.h"
#include "ui/kit/kcheckbox.h"
#include "ui/kit/kdropdown.h"
#include "ui/kit/kobject.h"
#include "ui/kit/layers.h"
#include "ui/kit/lv_symbols.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_image.h"

namespace {

// Fills demonstration panels with toolkit objects whose sizes, limits and states are chosen so
// that a wrong layout or style shows in the picture. gallery_kit_sheets pairs a fill function with
// a sheet name and size; the renderer calls it with an empty panel as the parent of what it
// builds. The functions share caption, box and place, and keep no state between sheets. Where a
// press or an open list depends on geometry, the layout is brought up to date first. PathPlot
// paints its curves itself instead of being built from child objects.
constexpr int LAST = KGRID_TEMPLATE_LAST;

KLabel* caption(QWidget* s, int x, int y, const QString& text) {
    auto* l = at(new KLabel(s, text), x, y);
    l->style().set_text_color(0xFFFF).set_text_font(14);
    return l;
}

// A light box of a size, with its text centred.
KObject* box(QWidget* parent, int w, int h, const QString& text = {}) {
    // The padding is cleared so that the given size is all room for the text. With an empty text
    // no label is made, and the box stays a bare coloured area.
    KObject* b = wdg_obj_create(parent);
    b->set_size(w, h);
    b->style().set_pad_all(0).set_bg_color(0x5D7F);
    if (!text.isEmpty()) (new KLabel(b, text))->center();
    return b;
}

// The arguments run column first, then row, as alignment, index and span; swapping the two groups
// still compiles, as they are all ints.
void place(KObject* k, int col_align, int col, int col_span, int row_align, int row, int row_span) {
    k->set_grid_cell(col_align, col, col_span, row_align, row, row_span);
}

// A detail table as the editors lay it out (content, fr and pixel columns,
// content and fr rows, cells stretched), and one grid of cell alignments.
void fill_grid(QWidget* s) {
    caption(s, 20, 10, "content | 1fr | 1fr | 12px | content | 1fr x4, rows content | 1fr x3, gaps 4, cells stretched");
    // No length is passed to set_grid, so LAST has to end both arrays. They are static and so
    // outlive this function, which returns before the sheet's final layout pass.
    static const int cols[] = {KGRID_CONTENT, KGRID_FR(1), KGRID_FR(1), 12,          KGRID_CONTENT,
                               KGRID_FR(1),   KGRID_FR(1), KGRID_FR(1), KGRID_FR(1), LAST};
    static const int rows[] = {KGRID_CONTENT, KGRID_FR(1), KGRID_FR(1), KGRID_FR(1), LAST};
    KObject* table = at(wdg_obj_create(s), 20, 36);
    table->set_size(900, 300);
    // Nine columns have eight gaps: 900 - 2 * 8 - 8 * 4 - 12 leaves 840, borders aside, for the
    // two content columns, and six equal fr columns share what those leave.
    table->style().set_pad_all(8).set_pad_gap(4);
    table->set_grid(cols, rows);
    const char* heads[] = {"", "HP", "LP", "", "", "1", "2", "3", "4"};
    const char* names[] = {"FREQ", "FILTER", "SLOPE"};
    // Empty headings are skipped, so columns 0, 3 and 4 have no box in row 0. The boxes have
    // content height because row 0 takes its height from them; their width of 10 gives way to the
    // stretch.
    for (int c = 0; c < 9; ++c) {
        if (heads[c][0]) place(box(table, 10, LV_SIZE_CONTENT, heads[c]), KGRID_STRETCH, c, 1, KGRID_STRETCH, 0, 1);
    }
    // Row 0 holds the headings, so the data rows start at 1 and read names[r - 1]. The boxes in
    // columns 0 and 4 have content width, as these columns are sized by their text.
    for (int r = 1; r < 4; ++r) {
        place(box(table, LV_SIZE_CONTENT, 10, names[r - 1]), KGRID_STRETCH, 0, 1, KGRID_STRETCH, r, 1);
        place(box(table, LV_SIZE_CONTENT, 10,
                  r == 1   ? "FREQ"
                  : r == 2 ? "GAIN"
                           : "Q"),
              KGRID_STRETCH, 4, 1, KGRID_STRETCH, r, 1);
        // Column 3 is left out: it is the 12 px divider between the two halves of the table.
        for (int c : {1, 2, 5, 6, 7, 8}) place(box(table, 10, 10, "1.00"), KGRID_STRETCH, c, 1, KGRID_STRETCH, r, 1);
    }

    caption(s, 940, 10, "start / centre / end / stretch, and a span");
    static const int cols2[] = {KGRID_FR(1), KGRID_FR(1), LAST},
                     rows2[] = {KGRID_FR(1), KGRID_FR(1), KGRID_FR(1), LAST};
    KObject* cells = at(wdg_obj_create(s), 940, 36);
    cells->set_size(300, 300);
    cells->style().set_pad_all(8).set_pad_gap(6);
    cells->set_grid(cols2, rows2);
    // Start, centre and end use a fixed 60 x 30 so that the free room in the cell shows the
    // alignment. The stretched boxes below ask for 10 x 10, so a stretch that fails would show as
    // a tiny box.
    place(box(cells, 60, 30, "start"), KGRID_START, 0, 1, KGRID_START, 0, 1);
    place(box(cells, 60, 30, "centre"), KGRID_CENTER, 1, 1, KGRID_CENTER, 0, 1);
    place(box(cells, 60, 30, "end"), KGRID_END, 0, 1, KGRID_END, 1, 1);
    place(box(cells, 10, 10, "stretch"), KGRID_STRETCH, 1, 1, KGRID_STRETCH, 1, 1);
    place(box(cells, 10, 10, "span 2"), KGRID_STRETCH, 0, 2, KGRID_STRETCH, 2, 1);
}

// Limits in flex rows: four growers held at 180 pack at the start (the DCA
// strips); a content column held at 90 high; a wrapped row where one item
// starts a new track.
void fill_flex_limits(QWidget* s) {
    caption(s, 20, 10, "grow 1, max width 180, gap 4");
    KObject* row = at(wdg_obj_create(s), 20, 36);
    row->set_size(1000, 80);
    row->set_flex(KFLEX_ROW, KFLEX_START, KFLEX_START, KFLEX_START, 4);
    // Without the limit the four would get (1000 - 3 * 4) / 4 = 247 each, padding aside. Held at
    // 180 they take 4 * 180 + 12 = 732, and the rest must stay empty at the end of the row.
    for (int i = 0; i < 4; ++i) {
        KObject* strip = box(row, 10, LV_PCT(100), QString("DCA%1").arg(i + 1));
        strip->set_flex_grow(1);
        strip->set_max_width(180);
    }
    caption(s, 20, 130, "min width 120 beats max 60; max height 90 on a content column");
    // The box asks for 20 and the limits contradict each other on purpose: the minimum wins, so it
    // should come out 120 wide, not 60.
    KObject* limited = at(box(s, 20, 40, "min 120"), 20, 156);
    limited->set_min_width(120);
    limited->set_max_width(60);
    KObject* column = at(wdg_obj_create(s), 160, 156);
    column->set_size(100, LV_SIZE_CONTENT);
    column->set_max_height(90);
    column->set_flex(KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 2);
    // Five boxes of 28 with four gaps of 2 need 148, more than the 90 allowed, so the limit has to
    // cut the content height.
    for (int i = 0; i < 5; ++i) box(column, LV_PCT(100), 28, QString("send %1").arg(i + 1));

    caption(s, 500, 130, "row wrap, the fourth item starts a new track");
    KObject* wrap = at(wdg_obj_create(s), 500, 156);
    wrap->set_size(500, 130);
    wrap->set_flex(KFLEX_ROW_WRAP, KFLEX_START, KFLEX_START, KFLEX_START, 6);
    // Five boxes fit one track, 5 * 90 + 4 * 6 = 474 of 500 before padding. The break at index 3
    // therefore comes from the flag and not from lack of room: 1 to 3 above, 4 to 8 below.
    for (int i = 0; i < 8; ++i) box(wrap, 90, 30, QString::number(i + 1))->set_flex_in_new_track(i == 3);
}

// Default, pressed, checked, focused and disabled looks of one button, and
// the checkbox in its states.
void fill_states(QWidget* s) {
    const char* names[] = {"DEFAULT", "PRESSED", "CHECKED", "FOCUSED", "DISABLED"};
    for (int i = 0; i < 5; ++i) {
        auto* b = at(wdg_button_create(s), 20 + i * 130, 20);
        wdg_button_set_text(b, names[i]);
        // All five buttons get the focused and disabled styles, but these show only on the one put
        // into that state below, which tests the choice of style by state.
        b->style(KState::Focused).set_border_color(0xFFE0).set_border_width(3).set_border_opa(255);
        b->style(KState::Disabled).set_bg_color(0x8410).set_bg_grad(false).set_text_opa(128);
        if (i == 1) gallery_press(b);
        if (i == 2) b->set_checked(true);
        if (i == 3) b->set_focused(true);
        if (i == 4) b->set_disabled(true);
    }
    const char* boxes[] = {"Obtain an IP address automatically", "AP", "Station (disabled)", "checked, disabled"};
    for (int i = 0; i < 4; ++i) {
        auto* cb = at(new KCheckbox(s, boxes[i]), 20 + (i % 2) * 420, 100 + (i / 2) * 40);
        cb->style().set_text_color(0xFFFF).set_text_font(20);
        // The two conditions cover the four combinations: plain, checked, disabled, and both
        // checked and disabled.
        cb->set_checked(i == 1 || i == 3);
        cb->set_disabled(i >= 2);
    }
    caption(s, 20, 190, "value box disabled (background 0x8410) and enabled");
    for (int i = 0; i < 2; ++i) {
        KObject* field = at(box(s, 160, 36, i ? "0.0.0.0" : "8.8.8.8"), 20 + i * 180, 214);
        field->style().set_bg_color(0xFFFF).set_radius(6).set_pad_all(4);
        // The disabled style changes just the background; radius and padding come from the default
        // style above.
        field->style(KState::Disabled).set_bg_color(0x8410);
        field->set_disabled(i == 0);
    }
}

// A closed drop-down, and an open one with its list on the top layer (the
// list style of the player's source chooser).
void fill_dropdowns(QWidget* s) {
    // Must come before open() below, since the open list is put on the top layer of this sheet.
    layers_attach(s);
    auto* closed = at(new KDropdown(s), 20, 20);
    closed->set_options("Player\nRecorder\nBluetooth\nCoax");
    closed->set_width(200);
    closed->style().set_bg_color(0x2ACF).set_border_width(0).set_radius(4).set_text_color(0xFFFF).set_text_font(20);

    auto* blank = at(new KDropdown(s), 260, 20);
    blank->set_options("IN1\nIN2\nIN3");
    blank->set_symbol(QString());
    blank->set_width(140);
    blank->style().set_text_font(24).set_pad_hor(4).set_pad_ver(2).set_radius(4).set_border_width(0);
    auto* arrow = new KLabel(blank, QString::fromUtf8(LV_SYMBOL_DOWN));
    arrow->style().set_text_font(16);
    // Kept out of the layout, so the right-middle alignment places the arrow beside the text.
    arrow->set_ignore_layout(true);
    arrow->set_align(KAlign::RightMid);

    auto* open = at(new KDropdown(s), 440, 20);
    open->set_options("Player\nRecorder\nBluetooth\nCoax");
    open->set_selected(1);
    open->set_width(200);
    open->style().set_bg_color(0x2ACF).set_border_width(0).set_radius(4).set_text_color(0xFFFF).set_text_font(20);
    // The list can be styled while still closed; an opacity of 230 out of 255 is about 90 %, so a
    // little of what lies behind shows through.
    open->list()->style().set_text_font(24).set_border_width(1).set_opa(230).set_shadow_width(20).set_shadow_ofs(4, 4);
    // Opening comes last, after the layout has given the drop-down its final place and size.
    kobject_update_layout(s);
    open->open();
}

// Pictures recoloured by state, texts with line spacing, the symbols.
void fill_pictures_text(QWidget* s) {
    const char* states[] = {"own colours", "recolour green", "pressed 0x2DBE", "half red"};
    for (int i = 0; i < 4; ++i) {
        caption(s, 20 + i * 140, 10, states[i]);
        auto* img = at(wdg_image_create(s, "0:res/media/png_icon_play.png"), 20 + i * 140, 36);
        img->set_clickable(true);
        // Set on all four pictures, but visible on the third alone, which is held pressed below.
        // The clickable flag above lets a picture take that press.
        img->style(KState::Pressed).set_img_recolor(0x2DBE).set_img_recolor_opa(255);
        if (i == 1) img->style().set_img_recolor(0x07E0).set_img_recolor_opa(255);
        if (i == 2) gallery_press(img);
        // 128 of 255 mixes in about half of the red, so the picture's own colours still show
        // through.
        if (i == 3) img->style().set_img_recolor(0xF800).set_img_recolor_opa(128);
    }
    // Three lines have two gaps between them, so -4 makes the text 8 px shorter than at 0, and 6
    // makes it 12 px taller.
    const int spaces[] = {0, -4, 6};
    for (int i = 0; i < 3; ++i) {
        caption(s, 20 + i * 140, 130, QString("line space %1").arg(spaces[i]));
        KObject* b = at(box(s, 120, 90), 20 + i * 140, 156);
        auto* l = new KLabel(b, "MIC/LINE\nIN 12\nLONG");
        l->style().set_text_font(16).set_text_line_space(spaces[i]).set_text_align(KTextAlign::Center);
        l->center();
    }
    caption(s, 460, 130, "symbols at 16, 24 and 32 px");
    for (int i = 0; i < 3; ++i) {
        auto* l = at(new KLabel(s, QString::fromUtf8(LV_SYMBOL_DOWN "  " LV_SYMBOL_OK)), 460, 156 + i * 36);
        l->style().set_text_color(0xFFFF).set_text_font(16 + 8 * i);
    }
}

// A list pulled past its top under a held finger (elastic), and the four
// animation paths plotted over their time.
class PathPlot : public KObject {
public:
    explicit PathPlot(QWidget* parent) : KObject(parent) { set_size(460, 220); }
    // The base class paints first, so the background lies under the curves. Paths and colours are
    // matched by index, and the caption in fill_scroll_anim names the same colours; change them
    // together.
    void paint(QPainter& p) const override {
        KObject::paint(p);
        const KAnimPath paths[] = {KAnimPath::Linear, KAnimPath::EaseIn, KAnimPath::EaseOut, KAnimPath::EaseInOut};
        const QColor colours[] = {Qt::white, QColor(0xFF, 0xC0, 0x40), QColor(0x40, 0xC0, 0xFF),
                                  QColor(0x80, 0xFF, 0x80)};
        p.setRenderHint(QPainter::Antialiasing);
        for (int k = 0; k < 4; ++k) {
            p.setPen(QPen(colours[k], 2));
            QPointF last(10, 210);
            for (int t = 0; t <= 100; t += 2) {
                // Time 0 to 100 maps to x 10 to 210, and the value 0 to 200 is taken from 210
                // because y grows downwards. On the linear path, t = 50 gives 100, the point (110,
                // 110).
                const QPointF next(10 + t * 2, 210 - kanim_value(0, 200, 100, uint32_t(t), paths[k]));
                p.drawLine(last, next);
                last = next;
            }
        }
    }
};

void fill_scroll_anim(QWidget* s) {
    caption(s, 20, 10, "pulled past the top: elastic");
    KObject* list = at(wdg_obj_create(s), 20, 36);
    list->set_size(200, 220);
    list->set_flex(KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 4);
    // Ten rows of 40 with nine gaps of 4 need 436 in a list 220 high, so there is something to
    // scroll.
    for (int i = 0; i < 10; ++i) box(list, LV_PCT(100), 40, QString("row %1").arg(i + 1));
    kobject_update_layout(s);
    // The last child is the row added last, row 10. It lies below the visible part, yet it gets
    // the events because they are sent straight to it, without a search by position.
    KObject* row = qobject_cast<KObject*>(list->children().last());
    gallery_press(row, {50, 10});
    // The finger goes down 200 px in steps from y = 10. The list starts at its top, so the whole
    // pull goes past the end.
    for (int dy : {20, 60, 120, 200}) gallery_move(row, {50, 10 + dy});
    caption(s, 260, 10, "paths: linear, ease in (orange), ease out (blue), ease in-out (green)");
    at(new PathPlot(s), 260, 36)->style().set_bg_color(0x2104).set_bg_opa(255);
}

}  // namespace

// The name becomes the PNG's file name, so it must differ from those in the widget list too, or
// one picture overwrites the other. The size has to hold what the function places: the grid
// reaches 940 + 300 = 1240 of 1260.
std::vector<Sheet> gallery_kit_sheets() {
    return {
        {"kit_grid", {1260, 350}, fill_grid},
        {"kit_flex_limits", {1040, 300}, fill_flex_limits},
        {"kit_states", {720, 260}, fill_states},
        {"kit_dropdown", {700, 260}, fill_dropdowns},
        {"kit_pictures_text", {700, 270}, fill_pictures_text},
        {"kit_scroll_anim", {740, 270}, fill_scroll_anim},
    };
}
