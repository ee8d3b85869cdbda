/*
 * Builds a coloured tile and keeps the look of its title and value box in step with its own state.
 * The colours of the states are set up once, as styles in the constructor; later the tile's
 * signals run mirror_state, which hands the state on to the two children. Badge and tag are made
 * by the first call of their setters and afterwards just updated, shown or hidden.
 */
#include "wdg_param_tile.h"

#include "ui/kit/flex_layout.h"
#include "ui/kit/wdg_style.h"
#include "wdg_box.h"

namespace {
constexpr uint16_t kTileColor = 0x52CB;
constexpr uint16_t kActiveColor = 0xFCC0;

KLabel* make_badge(QWidget* row) {
    auto* badge = new KLabel(row, QStringLiteral("P"));
    badge->set_size(16, 16);
    badge->style()
        .set_pad_all(0)
        .set_border_width(1)
        .set_border_color(0x0000)
        .set_bg_color(0xF206)
        .set_bg_opa(255)
        .set_text_color(0xFFFF)
        .set_text_font(14)
        .set_text_align(KTextAlign::Center);
    badge->set_align(KAlign::TopRight);
    return badge;
}

KLabel* make_tag(QWidget* box) {
    auto* tag = new KLabel(box);
    tag->set_height(14);
    tag->style().set_pad_hor(1).set_bg_color(0x24BE).set_bg_opa(178).set_text_font(12).set_text_color(0xFFFF);
    tag->set_align(KAlign::TopLeft, 0, -1);
    tag->set_checkable(true);
    return tag;
}
}  // namespace

WdgParamTile::WdgParamTile(QWidget* parent) : KObject(parent) {
    wdg_container_look(this);
    set_size(100, 60);
    wdg_style_flex(this, KFLEX_COLUMN, KFLEX_SPACE_BETWEEN, KFLEX_CENTER, KFLEX_CENTER, 0);
    style()
        .set_pad_all(0)
        .set_radius(4)
        .set_clip_corner(true)
        .set_bg_color(kTileColor)
        .set_bg_opa(255)
        .set_border_width(1)
        .set_border_color(kTileColor)
        .set_border_opa(255);
    // Pressed and checked share their colours, so a tap that selects the tile causes no change of
    // colour at release.
    for (KState state : {KState::Pressed, KState::Checked})
        style(state).set_bg_color(kActiveColor).set_border_color(kActiveColor);

    title_row_ = wdg_box_create(this, LV_PCT(100), LV_SIZE_CONTENT);
    title_row_->set_clickable(false);
    title_ = new KLabel(title_row_);
    title_->style().set_pad_all(0).set_text_font(16).set_text_color(0xFFFF).set_text_align(KTextAlign::Center);
    title_->style(KState::Checked).set_text_color(0x0000);
    title_->center();
    title_->set_checkable(true);

    value_box_ = wdg_box_create(this, LV_PCT(100), -1);
    // Keeps a strip of the box in place when the value label is hidden.
    value_box_->set_min_height(16);
    value_box_->set_clickable(false);
    value_box_->style().set_bg_color(0x39E8).set_bg_opa(255);
    value_box_->style(KState::Checked).set_bg_color(0x146A);
    value_ = new KLabel(value_box_);
    value_->style().set_text_color(0xFFFF).set_text_align(KTextAlign::Center);
    value_->center();

    connect(this, &KObject::pressed, this, &WdgParamTile::mirror_state);
    connect(this, &KObject::pressLost, this, &WdgParamTile::mirror_state);
    connect(this, &KObject::released, this, &WdgParamTile::mirror_state);
    connect(this, &KObject::valueChanged, this, &WdgParamTile::mirror_state);
}

// Pressed and checked both become the checked state of the children, which are given no pressed
// colours of their own. At release an unchecked tile falls back while a checked one stays lit.
// Nothing but the four connected signals leads here, so code that checks the tile must see that
// valueChanged goes out.
void WdgParamTile::mirror_state() {
    const bool active = is_checked() || is_pressed();
    title_->set_checked(active);
    value_box_->set_checked(active);
}

void WdgParamTile::set_badge(bool on) {
    // Even a first call with false makes the badge, hidden.
    if (!badge_) badge_ = make_badge(title_row_);
    badge_->setVisible(on);
}

void WdgParamTile::set_tag(const char* text) {
    if (!tag_) tag_ = make_tag(value_box_);
    // Null is tested before the first byte is read; null and empty text both clear and hide the
    // tag.
    const bool shown = text && text[0];
    tag_->set_text(shown ? QString::fromUtf8(text) : QString());
    tag_->setVisible(shown);
}

WdgParamTile* wdg_param_tile_create(QWidget* parent) { return new WdgParamTile(parent); }

void wdg_param_tile_set_title(WdgParamTile* tile, const char* text) {
    tile->title()->set_text(QString::fromUtf8(text));
}

// The text must not be null, since its first byte is read to decide whether the label shows.
void wdg_param_tile_set_value(WdgParamTile* tile, const char* text) {
    tile->value()->set_text(QString::fromUtf8(text));
    tile->value()->setVisible(text[0] != '\0');
}

void wdg_param_tile_set_badge(WdgParamTile* tile, bool on) { tile->set_badge(on); }

void wdg_param_tile_set_tag(WdgParamTile* tile, const char* text) { tile->set_tag(text); }
