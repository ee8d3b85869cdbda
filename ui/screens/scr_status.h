#pragma once

class ScrIcon;

// The link icons of the overview, the editor frame and the global bar, and
// the offline banner, refreshed when the link goes online or offline.
enum class ScrStatusLook { Wifi, Online };
void scr_status_add(ScrIcon* icon, ScrStatusLook look);  // takes the current state at once
void scr_show_online(bool online);
