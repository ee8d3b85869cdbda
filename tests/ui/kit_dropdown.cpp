// Drop-down and checkbox, driven through the window with pointer events.
#include <gtest/gtest.h>

#include <functional>

#include "kit_pointer.h"
#include "ui/kit/kcheckbox.h"
#include "ui/kit/kdropdown.h"
#include "ui/kit/layers.h"

namespace {

// A 400 x 300 window content with the layers and a drop-down of four options.
class KitDropdown : public testing::Test {
protected:
    void SetUp() override {
        content.resize(400, 300);
        layers_attach(&content);
        dd = new KDropdown(&content);
        dd->set_options("Player\nRecorder\nBluetooth\nCoax");
        dd->set_pos(20, 20);
        other = new KObject(&content);
        other->set_size(60, 40);
        other->set_pos(300, 20);
        ASSERT_TRUE(kit_show(content));
        kobject_update_layout(&content);
        QObject::connect(dd, &KObject::valueChanged, [this] { ++changes; });
    }
    QPoint centre_of(QWidget* w) const { return w->mapTo(&content, w->rect().center()); }
    void click(QWidget* w) { finger.click(centre_of(w)); }

    QWidget content;
    KDropdown* dd = nullptr;
    KObject* other = nullptr;
    KitPointer finger{content};
    int changes = 0;
};

TEST_F(KitDropdown, ListOpensOnTheTopLayerBelowAndAChoiceClosesIt) {
    click(dd);
    ASSERT_TRUE(dd->is_open());
    EXPECT_EQ(dd->list()->parentWidget(), top_layer());
    EXPECT_TRUE(dd->is_checked());
    const QRect list = dd->list()->geometry();
    EXPECT_EQ(list.topLeft(), QPoint(20, dd->geometry().bottom() + 1));
    EXPECT_EQ(list.width(), dd->width());
    EXPECT_TRUE(dd->option_row(0)->is_checked());

    click(dd->option_row(2));
    EXPECT_FALSE(dd->is_open());
    EXPECT_EQ(dd->selected(), 2);
    EXPECT_EQ(dd->selected_text(), "Bluetooth");
    EXPECT_EQ(changes, 1);

    click(dd);
    click(dd->option_row(2));  // the same option again: no change
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(dd->is_open());
}

// A second click, a press elsewhere (the focus moves) and hiding close it
// without a choice.
TEST_F(KitDropdown, ClosesWithoutAChoice) {
    const std::function<void()> closers[] = {[&] { click(dd); }, [&] { click(other); }, [&] { dd->hide(); }};
    for (const auto& close : closers) {
        dd->show();
        click(dd);
        ASSERT_TRUE(dd->is_open());
        close();
        EXPECT_FALSE(dd->is_open());
        EXPECT_FALSE(dd->is_checked());
    }
    EXPECT_EQ(changes, 0);
}

// Near the bottom the list opens above the box when there is more room
// there, held to that room; its height is never above the list maximum.
TEST_F(KitDropdown, ListGoesWhereTheRoomIs) {
    QStringList many;
    for (int i = 0; i < 30; ++i) many << QString("Option %1").arg(i);
    dd->set_options(many.join('\n'));
    dd->set_pos(20, 250);
    kobject_update_layout(&content);
    click(dd);
    ASSERT_TRUE(dd->is_open());
    const QRect list = dd->list()->geometry();
    EXPECT_EQ(list.bottom() + 1, dd->y());
    EXPECT_EQ(list.height(), std::min(KDropdown::kListMaxHeight, 250));
    EXPECT_GT(dd->list()->scroll_max().y(), 0);  // the rest scrolls
}

TEST_F(KitDropdown, FixedTextAndOutOfRangeSelection) {
    dd->set_selected(9);
    EXPECT_EQ(dd->selected(), 0);
    dd->set_selected(3);
    dd->set_options("A\nB");
    EXPECT_EQ(dd->selected(), 0);  // out of the new range
    dd->set_width(LV_SIZE_CONTENT);
    const int with_option = dd->sizeHint().width();
    dd->set_text("A fixed text instead");
    EXPECT_GT(dd->sizeHint().width(), with_option + 50);
    dd->set_text(QString());
    EXPECT_EQ(dd->sizeHint().width(), with_option);
}

TEST(KitCheckbox, AClickAnywhereTogglesItAndDisabledItStays) {
    QWidget content;
    content.resize(300, 100);
    auto* cb = new KCheckbox(&content, "Obtain an IP address automatically");
    cb->set_pos(10, 10);
    ASSERT_TRUE(kit_show(content));
    kobject_update_layout(&content);
    int changes = 0;
    QObject::connect(cb, &KObject::valueChanged, [&] { ++changes; });
    EXPECT_EQ(cb->box_rect().height(), cb->box_rect().width());
    EXPECT_GT(cb->width(), cb->box_rect().width() * 4);  // the text follows the box
    KitPointer finger(content);
    finger.click(cb->mapTo(&content, cb->box_rect().center()));
    EXPECT_TRUE(cb->is_checked());
    finger.click(cb->mapTo(&content, QPoint(cb->width() - 5, cb->height() / 2)));  // on the text
    EXPECT_FALSE(cb->is_checked());
    EXPECT_EQ(changes, 2);
    cb->set_disabled(true);
    finger.click(cb->mapTo(&content, cb->box_rect().center()));
    EXPECT_FALSE(cb->is_checked());
    EXPECT_EQ(changes, 2);
}

}  // namespace
