/*
 * Turns a discovery result into a list row and finds the checked row again. No selection is stored
 * outside the rows: the click handler and the lookup both walk the list widget's direct children.
 * A row must therefore be a direct child of the list, or it drops out of both.
 */
#include "dev_list_row.h"

#include <arpa/inet.h>

#include "ui/kit/wdg_style.h"

namespace {

constexpr uint16_t ROW_COLOR = 0x3186;
constexpr uint16_t ROW_CHECKED_COLOR = 0x0580;
constexpr uint16_t NAME_COLOR = 0xFFFF;
constexpr uint16_t ADDRESS_COLOR = 0x8410;
constexpr int ADDRESS_FONT = 16;

QString dotted(uint32_t address) {
    // inet_ntop() reads network byte order, so the host-order value is swapped first: 0xC0A80001
    // gives 192.168.0.1.
    in_addr a{htonl(address)};
    char text[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &a, text, sizeof text);
    return QString::fromLatin1(text);
}

KLabel* white_label(QWidget* parent, const QString& text) {
    auto* label = new KLabel(parent, text);
    label->style().set_text_color(NAME_COLOR);
    return label;
}

}  // namespace

DevListRow::DevListRow(QWidget* list, const FoundDevice& device) : KObject(list), address_(device.address) {
    set_size(LV_PCT(100), LV_SIZE_CONTENT);
    style().set_pad_all(wdg_dpx(12)).set_bg_opa(255).set_bg_color(ROW_COLOR);
    style(KState::Checked).set_bg_color(ROW_CHECKED_COLOR);
    wdg_style_flex(this, 0, 0, 2, 2, 1);
    set_scrollable(false);

    const QString name = QString::fromUtf8(device.name);
    white_label(this, name)->set_flex_grow(0);
    // A nameless device gets its address in white without brackets, after an empty name label.
    if (name.isEmpty()) {
        white_label(this, dotted(address_));
    } else {
        auto* address = new KLabel(this, QStringLiteral("(%1)").arg(dotted(address_)));
        address->style().set_text_color(ADDRESS_COLOR).set_text_font(ADDRESS_FONT);
    }
    connect(this, &KObject::shortClicked, this, &DevListRow::check_only_this);
}

void DevListRow::check_only_this() {
    for (DevListRow* row : parentWidget()->findChildren<DevListRow*>(Qt::FindDirectChildrenOnly))
        row->set_checked(row == this);
}

DevListRow* dev_list_checked_row(const QWidget* list) {
    for (DevListRow* row : list->findChildren<DevListRow*>(Qt::FindDirectChildrenOnly))
        if (row->is_checked()) return row;
    return nullptr;
}
