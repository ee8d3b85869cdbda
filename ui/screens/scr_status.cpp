/*
 * Keeps a list of link icons and the last known link state. A new icon is drawn from that state at
 * once, and a link change redraws the whole list, then switches the banner. The icons belong to
 * their pages; the list only watches them.
 */
#include "scr_status.h"

#include <QPointer>
#include <vector>

#include "scr_icon.h"
#include "scr_meter_poll.h"
#include "scr_offline_banner.h"

namespace {

struct Watched {
    QPointer<ScrIcon> icon;
    ScrStatusLook look;
};

bool online_now = false;
std::vector<Watched> watched;

// A deleted icon leaves a null pointer behind; removing those first keeps show() from being called
// on null.
void drop_deleted() {
    std::erase_if(watched, [](const Watched& w) { return w.icon.isNull(); });
}

void show(ScrIcon* icon, ScrStatusLook look, bool online) {
    if (look == ScrStatusLook::Wifi)
        icon->set_picture(online ? "0:res/setting/png_icon_wifi_conn.png" : "0:res/setting/png_icon_wifi_disconn.png",
                          online ? 0x57EF : 0xF800);
    else
        icon->set_picture(online ? "0:res/common/img_online.png" : "0:res/common/img_offline.png",
                          online ? 0x07E0 : 0xF800);
}

}  // namespace

void scr_status_add(ScrIcon* icon, ScrStatusLook look) {
    drop_deleted();
    watched.push_back({icon, look});
    show(icon, look, online_now);
}

void scr_show_online(bool online) {
    online_now = online;
    drop_deleted();
    for (const Watched& w : watched) show(w.icon, w.look, online);
    scr_offline_banner_show(!online);
    // Meter polls are woken only on going online.
    if (online) scr_meter_polls_wake();
}
