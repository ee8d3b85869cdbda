#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "link/discovery.h"
#include "ui/kit/kobject.h"

class WdgButton;

// The device list: searches for mixers, connects to the chosen one ("Connect")
// or goes on without a device ("Demo"). It lies on the active screen under the
// top layer. UI thread only.
class DevListScreen : public KObject {
    Q_OBJECT
public:
    explicit DevListScreen(QWidget* screen);

    KObject* list() const { return list_; }
    WdgButton* refresh_button() const { return refresh_; }
    WdgButton* connect_button() const { return connect_; }
    WdgButton* demo_button() const { return demo_; }

    // Empties the list and asks the targets again; rows follow when the answers are in.
    void search();

signals:
    // The rows of the last search are in the list.
    void searchFinished();

private:
    KObject* build_panel();
    void build_header(KObject* panel);
    void build_buttons(KObject* panel);
    void show_devices(const std::vector<FoundDevice>& devices);
    void connect_checked();

    KObject* list_ = nullptr;
    WdgButton* refresh_ = nullptr;
    WdgButton* connect_ = nullptr;
    WdgButton* demo_ = nullptr;
    unsigned search_id_ = 0;  // answers of an older search are dropped
};

// Forgets the device (no peer, offline, nothing pending) and opens the list,
// or brings it to the front when it is open. Nothing before the window's
// layers exist.
void dev_list_open();
bool dev_list_is_open();
DevListScreen* dev_list_screen();  // null when closed

// Connects to address (host byte order) as Connect does with a chosen row:
// the peer is set, a full read starts and the list closes.
void dev_list_connect(uint32_t address);
// Closes the list without a device, as Demo does.
void dev_list_close();

// The DISCOVER setting: addresses asked instead of the adapters' broadcasts
// (KELVORA_DISCOVER overrides it).
void dev_list_set_discover(const std::string& list);
