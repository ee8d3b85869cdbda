// The network page in the running program against a simulator: what the
// device holds is shown, addresses are checked as IPv4 text, DHCP greys the
// address boxes, and the LAN, AP and station settings reach the device.
#include "app_settings_fixture.h"
#include "ui/screens/scr_text_entry.h"
#include "ui/screens/set_network.h"
#include "ui/screens/set_network_state.h"

namespace {

// Runs the network page against a simulated device and checks both directions: values the device
// holds appear in the widgets, and pressing an OK button stores the widgets' values in the device.
// open_network() is the way in for each test; it waits for the device's answers, so that late ones
// do not overwrite what a test types. Some tests feed a value straight in with net_show_value,
// which needs no change on the device. Refused input is checked by counting command frames before
// and after the press.
class AppSetNetwork : public AppSettingsFixture {
protected:
    // The NETWORK sub-page opened from the SYSTEM page, with the device's answers shown.
    SetNetworkState* open_network() {
        open_settings();
        click_grid(set_sys_state(), "NETWORK");
        queries_answered();
        return set_network_state();
    }
};

TEST_F(AppSetNetwork, ShowsTheDeviceConfiguration) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    SetNetworkState* st = open_network();
    EXPECT_EQ(st->lan.address[0]->text(), QString::fromStdString(address(0)));
    EXPECT_FALSE(st->lan.dhcp->is_checked()) << "ETH_DHCP=off";
    // The boxes run address, mask, gateway: box 0 is stored as ETH_IP and box 2 as ETH_GATEWAY.
    EXPECT_EQ(st->lan.address[1]->text(), "255.0.0.0");
    EXPECT_TRUE(st->ap->is_checked());
    EXPECT_FALSE(st->station->is_checked());
    EXPECT_EQ(st->ap_ssid->text(), "KELVORA-AP");
    EXPECT_EQ(st->ap_password->text(), "") << "the stored AP password is not shown";
    EXPECT_EQ(st->ap_ip->text(), "IP: 192.168.4.1");
    EXPECT_EQ(st->ap_url->text(), "URL: http://kelvora.local/");
    EXPECT_EQ(wdg_page_stack_visible(st->wlan), st->ap_page);
    EXPECT_TRUE(st->wifi->isHidden());
    EXPECT_TRUE(st->sta.dhcp->is_checked());
    for (SetField* f : st->sta.address) EXPECT_TRUE(f->is_disabled());
}

TEST_F(AppSetNetwork, ModeIsStationOnlyForSta) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    SetNetworkState* st = open_network();
    // The cases run in order on one page, so each starts from the mode before it. The second "sta"
    // brings the station side back, which lets "mesh" show that an unknown mode switches to AP
    // instead of leaving the page as it was. The comparison is exact, so "STA" counts as AP too.
    const struct {
        const char* mode;
        bool station;
    } cases[] = {{"sta", true}, {"ap", false}, {"STA", false}, {"", false}, {"sta", true}, {"mesh", false}};
    for (const auto& c : cases) {
        net_show_value("WIFI_MODE", c.mode);
        EXPECT_EQ(st->station->is_checked(), c.station) << c.mode;
        EXPECT_EQ(st->ap->is_checked(), !c.station) << c.mode;
        EXPECT_EQ(wdg_page_stack_visible(st->wlan), c.station ? st->station_page : st->ap_page) << c.mode;
        EXPECT_EQ(st->wifi->isHidden(), !c.station) << c.mode;
    }
    // A key that arrives by name is kept out of its box, and a name the page does not know changes
    // nothing there.
    net_show_value("AP_KEY", "leaked");
    net_show_value("NOPE", "x");
    EXPECT_EQ(st->ap_password->text(), "");
}

TEST_F(AppSetNetwork, AddressesAreTakenOnlyAsIpv4) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    SetNetworkState* st = open_network();
    SetField* gateway = st->lan.address[2];
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"10.0.0.1", "10.0.0.1"},
        {"192.168.1.300", "10.0.0.1"},
        {"1.2.3", "10.0.0.1"},
        {"1.2.3.4.5", "10.0.0.1"},
        {"1.2.3.", "10.0.0.1"},
        {"a.b.c.d", "10.0.0.1"},
        {"", "10.0.0.1"},
        {"255.255.255.255", "255.255.255.255"},
        {"10.0.0.2 and more", "10.0.0.2 and more"},  // only the first 15 characters count
    };
    for (const auto& c : cases) {
        type_into(gateway, QString::fromUtf8(c.typed));
        EXPECT_EQ(gateway->text(), QString::fromUtf8(c.kept)) << c.typed;
    }
    type_into(st->ap_ssid, "no address check");
    EXPECT_EQ(st->ap_ssid->text(), "no address check");
}

TEST_F(AppSetNetwork, DhcpGreysTheAddressesAndLanOkStoresThem) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    SetNetworkState* st = open_network();
    click(st->lan.dhcp);
    ASSERT_TRUE(st->lan.dhcp->is_checked());
    for (SetField* f : st->lan.address) {
        EXPECT_TRUE(f->is_disabled());
        EXPECT_EQ(f->text(), "0.0.0.0");
    }
    click(st->lan.address[0]);
    EXPECT_FALSE(scr_text_entry_is_open()) << "a grey box opens no entry";
    click(st->lan.dhcp);
    EXPECT_FALSE(st->lan.address[0]->is_disabled());
    type_into(st->lan.address[0], "127.0.0.9");
    click(st->lan.ok);
    EXPECT_TRUE(shows_soon("Configuration saved!\nTake effect after reboot!"));
    EXPECT_EQ(setting("ETH_DHCP"), "off");
    EXPECT_EQ(setting("ETH_IP"), "127.0.0.9");
    EXPECT_EQ(setting("ETH_GATEWAY"), "0.0.0.0");
}

TEST_F(AppSetNetwork, ApPasswordNeedsEightCharacters) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    SetNetworkState* st = open_network();
    click(st->ap_password);
    EXPECT_EQ(window_->native_edit()->echoMode(), QLineEdit::Password);
    enter_text("1234567");
    EXPECT_EQ(st->ap_password->label()->text(), "*******");
    // Counted before the press, so that a command sent in spite of the short password would show.
    const unsigned commands = frames_sent(TYPE_COMMAND);
    click(st->ap_ok);
    EXPECT_TRUE(showing("Password must be at least 8 characters!"));
    // Waiting for the message to go also gives a late command time to reach the count.
    EXPECT_TRUE(run_until([&] { return !showing("Password must be at least 8 characters!"); }, DEVICE_MS));
    EXPECT_EQ(frames_sent(TYPE_COMMAND), commands);
    type_into(st->ap_ssid, "Desk");
    type_into(st->ap_password, "12345678");
    click(st->ap_ok);
    EXPECT_TRUE(device_setting("AP_KEY", "12345678"));
    EXPECT_EQ(setting("AP_SSID"), "Desk");
    // OK on the AP side stores the mode along with the name and password.
    EXPECT_EQ(setting("WIFI_MODE"), "ap");
}

TEST_F(AppSetNetwork, SsidListChoosesTheStationNetwork) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    SetNetworkState* st = open_network();
    click(st->station);
    ASSERT_FALSE(st->wifi->isHidden());
    click(st->wifi);
    ASSERT_TRUE(st->list_layer->isVisible());
    const unsigned commands = frames_sent(TYPE_COMMAND);
    click(st->list_ok);
    EXPECT_FALSE(st->list_layer->isVisible()) << "OK without a row closes the window";
    EXPECT_EQ(frames_sent(TYPE_COMMAND), commands) << "and sends nothing";

    click(st->wifi);
    click(st->refresh);
    // The rows come from the device's answer to the refresh, so they must be waited for before any
    // is used.
    ASSERT_TRUE(run_until([&] { return st->rows.size() == 3; }, DEVICE_MS));
    // The new rows need their places before they can be clicked.
    layout();
    click(st->rows[2]);
    // Only one row can be chosen: checking row 1 has to uncheck row 2, and row 1 supplies the
    // "Studio-5G" expected below.
    click(st->rows[1]);
    EXPECT_FALSE(st->rows[2]->is_checked());
    type_into(st->list_password, "studio pw");
    EXPECT_EQ(st->list_password->label()->text(), "*********");
    click(st->list_ok);
    EXPECT_FALSE(st->list_layer->isVisible());
    EXPECT_EQ(st->station_ssid->text(), "Studio-5G");
    EXPECT_TRUE(device_setting("STA_KEY", "studio pw"));
    EXPECT_EQ(setting("STA_SSID"), "Studio-5G");
    EXPECT_EQ(setting("WIFI_MODE"), "sta");

    click(st->sta.ok);  // the station side as it is: DHCP on, empty addresses
    EXPECT_TRUE(shows_soon("Configuration saved!\nTake effect after reboot!"));
    EXPECT_EQ(setting("WIFI_DHCP"), "on");
}

}  // namespace
