#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "kit_pointer.h"
#include "tests/ui/event_loop.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/kobject.h"

namespace {

// A shown 300 x 200 window holding a 100 x 50 button at (20, 20); the pointer
// goes through the window system, so hit testing and grabs are real.
class KitInput : public testing::Test {
protected:
    void SetUp() override {
        root.set_size(300, 200);
        root.set_scrollable(false);
        button = new KObject(&root);
        button->set_size(100, 50);
        button->set_pos(20, 20);
        button->style(KState::Pressed).set_bg_color(0xF800);
        kobject_update_layout(&root);
        ASSERT_TRUE(kit_show(root));
    }
    void press(QPoint at) { pointer.press(at); }
    void move(QPoint at) { pointer.move(at); }
    void release(QPoint at) { pointer.release(at); }
    void click(QPoint at) { pointer.click(at); }
    // Counts the emissions of a signal of an object.
    template <typename Signal>
    int* count(KObject* o, Signal signal) {
        int* n = &counters.emplace_back(0);
        QObject::connect(o, signal, [n] { ++*n; });
        return n;
    }

    std::deque<int> counters;
    KObject root;
    KitPointer pointer{root};
    KObject* button = nullptr;
};

TEST_F(KitInput, ShortClickInsideAndPressedLookWhileHeld) {
    QList<QPoint> presses;
    QObject::connect(button, &KObject::pressed, [&](QPoint at) { presses << at; });
    int* released = count(button, &KObject::released);
    int* clicked = count(button, &KObject::shortClicked);
    int* held = count(button, &KObject::longPressed);
    press({50, 40});
    EXPECT_TRUE(button->is_pressed());
    EXPECT_EQ(button->resolved_style().bg_color, 0xF800);
    EXPECT_EQ(presses, QList<QPoint>{QPoint(30, 20)});
    release({50, 40});
    EXPECT_FALSE(button->is_pressed());
    EXPECT_NE(button->resolved_style().bg_color, 0xF800);
    EXPECT_EQ(*released, 1);
    EXPECT_EQ(*clicked, 1);
    EXPECT_EQ(*held, 0);
}

TEST_F(KitInput, ReleaseOutsideIsNoClickAndNoToggle) {
    button->set_checkable(true);
    int* clicked = count(button, &KObject::shortClicked);
    int* released = count(button, &KObject::released);
    int* changed = count(button, &KObject::valueChanged);
    int* pressing = count(button, &KObject::pressing);
    press({50, 40});
    move({200, 150});
    release({200, 150});
    EXPECT_EQ(*pressing, 1);
    EXPECT_EQ(*released, 1);  // the pressed object hears the release wherever it happens
    EXPECT_EQ(*clicked, 0);
    EXPECT_EQ(*changed, 0);
    EXPECT_FALSE(button->is_checked());
}

// Held for the long-press time: longPressed once, and the release is no click.
TEST_F(KitInput, LongPressIsNotAShortClick) {
    int* clicked = count(button, &KObject::shortClicked);
    int* held = count(button, &KObject::longPressed);
    press({50, 40});
    run_until_signal(button, &KObject::longPressed, KObject::kLongPressMs * 3);
    release({50, 40});
    EXPECT_EQ(*held, 1);
    EXPECT_EQ(*clicked, 0);
    click({50, 40});  // the next press starts afresh
    EXPECT_EQ(*clicked, 1);
    EXPECT_EQ(*held, 1);
}

// A checkable object toggles on a release inside, before the click.
TEST_F(KitInput, CheckableTogglesBeforeTheClick) {
    button->set_checkable(true);
    QStringList order;
    QObject::connect(button, &KObject::valueChanged, [&] { order << "changed"; });
    QObject::connect(button, &KObject::released, [&] { order << "released"; });
    QObject::connect(button, &KObject::shortClicked, [&] { order << "clicked"; });
    click({50, 40});
    EXPECT_TRUE(button->is_checked());
    EXPECT_EQ(order, (QStringList{"changed", "released", "clicked"}));
    click({50, 40});
    EXPECT_FALSE(button->is_checked());
    button->set_checked(true);  // in code: no event
    EXPECT_EQ(order.count("changed"), 2);
}

// A label in a button is not clickable: the button gets the click. A
// non-clickable cover over a sibling lets the press reach the sibling.
TEST_F(KitInput, NotClickableObjectsPassPressesThrough) {
    auto* label = new KLabel(button, "OK");
    label->center();
    auto* cover = new KObject(&root);
    cover->set_size(LV_PCT(100), LV_PCT(100));
    cover->set_clickable(false);
    kobject_update_layout(&root);
    int* clicked = count(button, &KObject::shortClicked);
    int* label_clicked = count(label, &KObject::shortClicked);
    const QPoint on_label = button->mapTo(&root, label->geometry().center());
    click(on_label);
    EXPECT_EQ(*clicked, 1);
    EXPECT_EQ(*label_clicked, 0);

    cover->set_clickable(true);
    click(on_label);
    EXPECT_EQ(*clicked, 1);
}

// A click handler may delete the clicked object, also when the press came
// through a label inside it.
TEST_F(KitInput, ClickHandlerMayDeleteTheObject) {
    auto* label = new KLabel(button, "X");
    label->center();
    button->set_checkable(true);
    kobject_update_layout(&root);
    const QPoint on_label = button->mapTo(&root, label->geometry().center());
    QPointer<KObject> watch(button);
    QObject::connect(button, &KObject::shortClicked, button, [this] { delete button; });
    click(on_label);
    EXPECT_TRUE(watch.isNull());
    click(on_label);  // nothing there any more
}

// Dragging past the threshold in a parent whose children overflow scrolls it
// and cancels the press; a child that chains no scroll keeps its press.
TEST_F(KitInput, DragScrollsTheOverflowingParent) {
    auto* list = new KObject(&root);
    list->set_size(100, 100);
    list->set_pos(150, 0);
    list->set_flex(KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 0);
    KObject* rows[4];
    for (KObject*& r : rows) {
        r = new KObject(list);
        r->set_size(100, 40);
    }
    list->set_scroll_elastic(false);
    list->set_scroll_momentum(false);
    kobject_update_layout(&root);
    EXPECT_EQ(list->scroll_max(), QPoint(0, 60));
    int* clicked = count(rows[1], &KObject::shortClicked);
    int* lost = count(rows[1], &KObject::pressLost);
    int* released = count(rows[1], &KObject::released);
    press({200, 50});
    move({200, 45});  // within the threshold: still a press
    EXPECT_TRUE(rows[1]->is_pressed());
    move({200, 20});
    EXPECT_FALSE(rows[1]->is_pressed());
    EXPECT_EQ(*lost, 1);
    move({200, -100});
    EXPECT_EQ(list->scroll_offset(), QPoint(0, 60));  // clamped
    EXPECT_EQ(rows[0]->y(), -60);
    EXPECT_EQ(*released, 0);
    release({200, -100});
    EXPECT_EQ(*clicked, 0);
    EXPECT_EQ(*released, 1);  // a lost press still ends with released

    rows[3]->set_scrollable(false);
    rows[3]->set_scroll_chain(false);
    int* pressing = count(rows[3], &KObject::pressing);
    press({200, 90});
    move({200, 30});
    EXPECT_TRUE(rows[3]->is_pressed());
    EXPECT_EQ(*pressing, 1);
    release({200, 30});
    EXPECT_EQ(list->scroll_offset(), QPoint(0, 60));
}

// An object that hides or is disabled under the finger loses its press and
// is released at once; the finger's later release and moves reach nothing.
TEST_F(KitInput, HiddenOrDisabledWhilePressedIsReleasedAtOnce) {
    const std::function<void(KObject*)> losses[] = {[](KObject* o) { o->hide(); },
                                                    [](KObject* o) { o->set_disabled(true); }};
    for (const auto& lose : losses) {
        int* lost = count(button, &KObject::pressLost);
        int* released = count(button, &KObject::released);
        int* clicked = count(button, &KObject::shortClicked);
        press({50, 40});
        lose(button);
        EXPECT_FALSE(button->is_pressed());
        EXPECT_EQ(*lost, 1);
        EXPECT_EQ(*released, 1);
        move({55, 40});
        release({55, 40});
        EXPECT_EQ(*released, 1);
        EXPECT_EQ(*clicked, 0);
        button->set_disabled(false);
        button->show();
    }
}

// A disabled object takes its Disabled look and swallows touches: neither it
// nor the object underneath hears them. Enabled again, it clicks.
TEST_F(KitInput, DisabledBlocksTouchesAndTakesItsLook) {
    root.style(KState::Pressed).set_bg_color(0x07E0);
    button->style(KState::Disabled).set_bg_color(0x8410).set_text_opa(128);
    int* clicked = count(button, &KObject::shortClicked);
    int* under = count(&root, &KObject::pressed);
    button->set_disabled(true);
    EXPECT_EQ(button->resolved_style().bg_color, 0x8410);
    click({50, 40});
    EXPECT_EQ(*clicked, 0);
    EXPECT_EQ(*under, 0);
    EXPECT_FALSE(button->is_pressed());
    button->set_disabled(false);
    EXPECT_EQ(button->resolved_style().bg_color, 0xFFFF);
    click({50, 40});
    EXPECT_EQ(*clicked, 1);
}

// Focus: one object holds it; a press on a click-focusable object takes it.
// The Focused look lies under Pressed and over Checked.
TEST_F(KitInput, FocusMovesToTheLastPressedFocusableObject) {
    auto* other = new KObject(&root);
    other->set_size(50, 50);
    other->set_pos(200, 20);
    kobject_update_layout(&root);
    for (KObject* o : {button, other}) {
        o->set_click_focusable(true);
        o->style(KState::Checked).set_bg_color(0x001F);
        o->style(KState::Focused).set_bg_color(0xFFE0);
    }
    button->set_checked(true);
    click({50, 40});
    EXPECT_TRUE(button->is_focused());
    EXPECT_EQ(button->resolved_style().bg_color, 0xFFE0);
    press({50, 40});
    EXPECT_EQ(button->resolved_style().bg_color, 0xF800);  // pressed over focused
    release({50, 40});
    click({220, 40});
    EXPECT_TRUE(other->is_focused());
    EXPECT_FALSE(button->is_focused());
    EXPECT_EQ(button->resolved_style().bg_color, 0x001F);
}

}  // namespace
