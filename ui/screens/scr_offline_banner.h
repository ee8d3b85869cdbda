#pragma once

// The sign that the device has fallen silent, on every page: a red pill with
// the translated "Disconnected" at the top of the top layer, in front of the
// pages and pop-ups. It takes no touches. Shown when the link goes offline,
// hidden when it is back; built on first use. UI thread only.
void scr_offline_banner_show(bool offline);
bool scr_offline_banner_shown();
