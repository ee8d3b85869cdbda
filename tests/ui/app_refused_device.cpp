// A mixer of another model connected as if chosen: all exchange stops and the
// connection message covers the screen for good.
#include <QPointer>

#include "app_fixture.h"
#include "core/app_flags.h"
#include "link/link_config.h"
#include "ui/kit/layers.h"

namespace {

constexpr const char* MESSAGE =
    "Your device is experiencing connection issues.\n"
    "This may be due to outdated browser cache.\n"
    "You can clear your browser cache and try reconnecting to resolve this problem.";

// The label on the system layer with the message, or null.
KLabel* message_label() {
    if (!sys_layer()) return nullptr;
    for (KLabel* label : sys_layer()->findChildren<KLabel*>())
        if (label->text() == QString::fromUtf8(MESSAGE)) return label;
    return nullptr;
}

using RefusedDevice = AppFixture;

TEST_F(RefusedDevice, ShowsTheConnectionMessageAndStopsTheLink) {
    ASSERT_NO_FATAL_FAILURE(start({{"--model", "0x22"}}));
    ASSERT_NE(wait_search(), nullptr);
    EXPECT_TRUE(rows(dev_list_screen()).empty());  // the search leaves other products out
    dev_list_connect(app_address_of(address(0)));

    ASSERT_TRUE(run_until([] { return message_label() && message_label()->isVisible(); }, SEARCH_WAIT_MS));
    layout();
    EXPECT_EQ(link_config.type, LINK_REFUSED);
    EXPECT_EQ(link_config.peer_address.load(), 0u);
    EXPECT_TRUE(app_flags.no_resync);
    QPointer<KLabel> label = message_label();
    auto* backdrop = static_cast<KObject*>(label->parentWidget());
    EXPECT_EQ(backdrop->size(), display()->size());
    EXPECT_TRUE(backdrop->is_clickable());
    save_picture(".", "app_refused_device");

    // It stays in front, also of a device list opened later.
    dev_list_open();
    run_for(300);
    layout();
    ASSERT_TRUE(label && label->isVisible());
    QWidget* in_front = display()->childAt(display()->rect().center());
    EXPECT_TRUE(in_front == backdrop || backdrop->isAncestorOf(in_front));
    EXPECT_EQ(link_config.type, LINK_REFUSED);
}

}  // namespace
