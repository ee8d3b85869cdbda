#include <gtest/gtest.h>

#include <deque>

#include "kit_pointer.h"
#include "ui/kit/kobject.h"
#include "ui/kit/layers.h"

namespace {

// Window content 400 x 300 with a button under where the layers are.
class KitLayers : public testing::Test {
protected:
    void SetUp() override {
        content.resize(400, 300);
        button = new KObject(&content);
        button->set_size(100, 40);
        button->set_pos(10, 10);
        layers_attach(&content);
        ASSERT_TRUE(kit_show(content));
        kobject_update_layout(&content);
    }
    void click(QPoint at) { KitPointer(content).click(at); }
    int* count_clicks(KObject* o) {
        int* n = &counters.emplace_back(0);
        QObject::connect(o, &KObject::shortClicked, [n] { ++*n; });
        return n;
    }
    int index(QObject* o) const { return static_cast<int>(content.children().indexOf(o)); }

    std::deque<int> counters;
    QWidget content;
    KObject* button = nullptr;
};

TEST_F(KitLayers, CoverTheContentInFrontSysAboveTop) {
    ASSERT_NE(top_layer(), nullptr);
    ASSERT_NE(sys_layer(), nullptr);
    EXPECT_EQ(top_layer()->geometry(), content.rect());
    EXPECT_EQ(sys_layer()->geometry(), content.rect());
    auto* later = new KObject(&content);  // added after the layers: still below them
    EXPECT_LT(index(button), index(top_layer()));
    EXPECT_LT(index(later), index(top_layer()));
    EXPECT_LT(index(top_layer()), index(sys_layer()));
    content.resize(500, 320);
    QCoreApplication::processEvents();
    EXPECT_EQ(top_layer()->size(), QSize(500, 320));
    EXPECT_EQ(sys_layer()->size(), QSize(500, 320));
}

// Empty spots of the layers take no touch; a clickable object on them does,
// a non-clickable full-size one (a toast that is not modal) does not.
TEST_F(KitLayers, TouchesReachTheContentExceptWhereALayerObjectTakesThem) {
    int* clicked = count_clicks(button);
    click({50, 30});
    EXPECT_EQ(*clicked, 1);

    auto* overlay = new KObject(top_layer());
    overlay->set_size(LV_PCT(100), LV_PCT(100));
    overlay->set_clickable(false);
    auto* text = new KLabel(overlay, "message");
    text->center();
    kobject_update_layout(top_layer());
    click({50, 30});
    EXPECT_EQ(*clicked, 2);

    overlay->set_clickable(true);  // modal: swallows the touch
    int* swallowed = count_clicks(overlay);
    click({50, 30});
    EXPECT_EQ(*clicked, 2);
    EXPECT_EQ(*swallowed, 1);

    overlay->hide();
    auto* panel = new KObject(sys_layer());  // a small box on the system layer
    panel->set_size(60, 20);
    panel->set_pos(200, 200);
    kobject_update_layout(sys_layer());
    int* panel_clicked = count_clicks(panel);
    click({50, 30});
    click({210, 210});
    EXPECT_EQ(*clicked, 3);
    EXPECT_EQ(*panel_clicked, 1);
}

}  // namespace
