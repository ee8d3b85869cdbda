/*
 * Exercises the device's text protocol of KEY=value lines: type 57 asks for values, type 58 sets
 * them or runs a CMD, and type 56 lists wireless networks. Requests go through the fixture's
 * reply_text or send_text, and the reply text is compared whole in most tests. The device keeps
 * its state within a test, so later requests often depend on earlier ones. The Lock tests start
 * from a device that already has a password.
 */
#include "core/slots.h"
#include "device_fixture.h"

namespace {

class Texts : public DeviceTest {};

TEST_F(Texts, QueriesAreAnsweredWithTheKnownKeys) {
    // A key with an empty value is a question. The answers keep the order asked, carry no final
    // newline and leave out the CMD line, unknown keys and lines without an equals sign. Spaces
    // around a key are ignored.
    struct Case {
        const char* query;
        const char* answer;
    } cases[] = {
        {"DEVNAME=\nFW_VER=\nFW_BUILD=", "DEVNAME=KELVORA-SIM\nFW_VER=1.0.0\nFW_BUILD=1"},
        {"CMD=SCENEKEYLOCK\nSCENEKEYLOCK=\n", "SCENEKEYLOCK=OFF"},
        {"LAYER=", "LAYER=0"},
        {"ETH_DHCP=\nETH_IP=\nETH_NETMASK=\nETH_GATEWAY=\nETH_DNS=\n",
         "ETH_DHCP=off\nETH_IP=127.0.0.2\nETH_NETMASK=255.0.0.0\nETH_GATEWAY=0.0.0.0\nETH_DNS=8.8.8.8"},
        {"AP_SSID=\nAP_KEY=\nSTA_SSID=\nSTA_KEY=\nAPIP=\nDOMAIN=\n",
         "AP_SSID=KELVORA-AP\nAP_KEY=\nSTA_SSID=\nSTA_KEY=\nAPIP=192.168.4.1\nDOMAIN=kelvora.local"},
        {"  FW_VER  =  \nNOSUCHKEY=\nno equals sign", "FW_VER=1.0.0"},
    };
    for (const Case& c : cases) {
        Sent r = reply_text(57, c.query);
        EXPECT_EQ(r.type, 57);
        EXPECT_EQ(r.text(), c.answer) << c.query;
    }
    // With no known key at all there is no reply, not an empty one.
    EXPECT_TRUE(send_text(57, "NOSUCHKEY=").empty());
}

TEST_F(Texts, SceneKeyLockCommand) {
    EXPECT_EQ(reply_text(58, "CMD=SCENEKEYLOCK\nSCENEKEYLOCK=ON").text(),
              "CMD=SCENEKEYLOCK\nSCENEKEYLOCK=ON\nRESULT=OK");
    EXPECT_EQ(reply_text(57, "CMD=SCENEKEYLOCK\nSCENEKEYLOCK=\n").text(), "SCENEKEYLOCK=ON");
    // A refused value is answered with the one in force, here the ON set above.
    EXPECT_EQ(reply_text(58, "CMD=SCENEKEYLOCK\nSCENEKEYLOCK=maybe").text(),
              "CMD=SCENEKEYLOCK\nSCENEKEYLOCK=ON\nRESULT=ERR");
}

TEST_F(Texts, RenameIsConfirmedWithTheNameAndShowsInIdentify) {
    EXPECT_EQ(reply_text(58, "DEVNAME=Stage Left").text(), "DEVNAME=Stage Left");
    // The name starts after the first five bytes of the identify reply.
    EXPECT_EQ(reply(0, {0}).text().substr(5), "Stage Left");
    // 33 characters are one too many, so the confirmation shows the old name; 32 are accepted.
    EXPECT_EQ(reply_text(58, "DEVNAME=" + std::string(33, 'n')).text(), "DEVNAME=Stage Left");
    EXPECT_EQ(reply_text(58, "DEVNAME=" + std::string(32, 'n')).text(), "DEVNAME=" + std::string(32, 'n'));
}

TEST_F(Texts, NetworkSetIsStoredAndConfirmedWithoutCommand) {
    EXPECT_EQ(reply_text(58, "ETH_DHCP=on\nETH_IP=10.0.0.1\nETH_NETMASK=255.255.255.0\n").text(), "RESULT=OK");
    EXPECT_EQ(reply_text(58, "WIFI_MODE=sta\nSTA_SSID=Studio-5G\nSTA_KEY=secret99\n").text(), "RESULT=OK");
    // STA_KEY answers empty even right after it was set, while the other settings are given back.
    EXPECT_EQ(reply_text(57, "ETH_DHCP=\nETH_IP=\nWIFI_MODE=\nSTA_SSID=\nSTA_KEY=").text(),
              "ETH_DHCP=on\nETH_IP=10.0.0.1\nWIFI_MODE=sta\nSTA_SSID=Studio-5G\nSTA_KEY=");
}

TEST_F(Texts, SetOfNoNetworkKeyFails) {
    // Both keys can be asked for but not set, and the query below shows their values unchanged.
    EXPECT_EQ(reply_text(58, "WIFI_STATE=up\nFW_VER=9").text(), "RESULT=ERR");
    EXPECT_EQ(reply_text(57, "WIFI_STATE=\nFW_VER=").text(), "WIFI_STATE=down\nFW_VER=1.0.0");
}

TEST_F(Texts, UnknownCommandFails) { EXPECT_EQ(reply_text(58, "CMD=REBOOT").text(), "CMD=REBOOT\nRESULT=ERR"); }

TEST_F(Texts, LongAnswersAreSplitAtLines) {
    std::string query;
    // Each answer line is 20 characters and a newline, so twenty make about 420 bytes: too much
    // for one payload of 251, but not for two.
    for (int i = 0; i < 20; ++i) query += "DOMAIN=\n";
    std::vector<Sent> sent = send_text(57, query);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_LE(sent[0].payload.size(), 251u);
    // Starting with a whole key proves that the cut fell between lines.
    EXPECT_EQ(sent[1].text().substr(0, 7), "DOMAIN=");
}

TEST_F(Texts, WirelessScanListsNetworks) {
    Sent r = reply(56, {});
    EXPECT_EQ(r.type, 56);
    // The explicit length keeps the null after each name, which would otherwise end the string: 12
    // + 10 + 6 = 28 bytes.
    EXPECT_EQ(r.payload, numbered({3}, std::string("KELVORA-LAB\0Studio-5G\0Guest\0", 28)));
}

class Lock : public DeviceTest {
protected:
    // Static because it supplies the base class's constructor argument, before the Lock object
    // exists.
    static SimIdentity with_password() {
        SimIdentity id;
        id.password = "1234";
        return id;
    }
    Lock() : DeviceTest(with_password()) {}
};

TEST_F(Lock, PasswordChangeNeedsTheCurrentPasswordAndAValidNewOne) {
    // The order of the cases matters, as each success changes the password for those after it. The
    // old password fails once the eight-character one is set, and an empty new password makes an
    // empty PWD the right one for the last case. Nine characters or a space are refused.
    struct Case {
        const char* text;
        const char* result;
    } cases[] = {
        {"CMD=CHGPWD\nPWD=9999\nNEWPWD=abc", "ERR"},
        {"CMD=CHGPWD\nNEWPWD=abc", "ERR"},
        {"CMD=CHGPWD\nPWD=1234\nNEWPWD=123456789", "ERR"},
        {"CMD=CHGPWD\nPWD=1234\nNEWPWD=ab cd", "ERR"},
        {"CMD=CHGPWD\nPWD=1234", "ERR"},
        {"CMD=CHGPWD\nPWD=1234\nNEWPWD=12345678", "OK"},
        {"CMD=CHGPWD\nPWD=1234\nNEWPWD=x", "ERR"},
        {"CMD=CHGPWD\nPWD=12345678\nNEWPWD=", "OK"},
        {"CMD=CHGPWD\nPWD=\nNEWPWD=new", "OK"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reply_text(58, c.text).text(), std::string("CMD=CHGPWD\nRESULT=") + c.result) << c.text;
}

TEST_F(Lock, LockChangeWithThePasswordTellsEveryClient) {
    std::vector<Sent> sent = send_text(58, "CMD=CHGLOCK\nPWD=1234\nLOCK=ON");
    // The change for every client comes first, then the reply to the one who asked.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].target, SimTarget::ALL);
    EXPECT_EQ(sent[0].type, 37);
    EXPECT_EQ(sent[0].entries(), (Entries{{SLOT_PANEL_LOCK, 1}}));
    EXPECT_EQ(sent[1].text(), "CMD=CHGLOCK\nRESULT=OK");
    EXPECT_EQ(device.get(SLOT_PANEL_LOCK), 1);

    sent = send_text(58, "CMD=CHGLOCK\nPWD=1234\nLOCK=OFF");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].entries(), (Entries{{SLOT_PANEL_LOCK, 0}}));
}

TEST_F(Lock, RefusedLockRequestsChangeNothing) {
    // Each text breaks one condition: wrong password, no password, lower-case value, and a forced
    // lock asked to open. The single frame is the refusal, so no change was announced.
    for (const char* text : {"CMD=CHGLOCK\nPWD=0000\nLOCK=ON", "CMD=CHGLOCK\nLOCK=ON", "CMD=CHGLOCK\nPWD=1234\nLOCK=on",
                             "CMD=FORCELOCK\nLOCK=OFF"}) {
        std::vector<Sent> sent = send_text(58, text);
        ASSERT_EQ(sent.size(), 1u) << text;
        EXPECT_NE(sent[0].text().find("RESULT=ERR"), std::string::npos) << text;
    }
    EXPECT_EQ(device.get(SLOT_PANEL_LOCK), 0);
}

TEST_F(Lock, ForceLockNeedsNoPassword) {
    std::vector<Sent> sent = send_text(58, "CMD=FORCELOCK\nLOCK=ON");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].entries(), (Entries{{SLOT_PANEL_LOCK, 1}}));
    EXPECT_EQ(sent[1].text(), "CMD=FORCELOCK\nRESULT=OK");
}

TEST_F(Lock, ControlLockTellsEveryClient) {
    SimOutput out;
    device.set_lock(true, out);
    std::vector<Sent> sent = take(out);
    // No client asked for this change, so there is no reply beside the announcement.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].target, SimTarget::ALL);
    EXPECT_EQ(device.get(SLOT_PANEL_LOCK), 1);
}

}  // namespace
