/*
 * Supplies the table from which the SYSTEM page builds its grid and reads its click actions.
 */
#include "scr_show.h"
#include "set_sys.h"

namespace {

void save_show(KObject*) { scr_show_save(); }
void load_show(KObject*) { scr_show_load(); }

}  // namespace

// The position alone picks the cell; the order of entries only sets the button index.
const SetSysButton set_sys_buttons[] = {
    {0, "NETWORK", set_sys_open_network}, {1, "RESET", set_sys_open_reset},   {2, "LOCK", set_sys_open_lock},
    {3, "RECORD", set_sys_open_record},   {4, "PHONES", set_sys_open_phones}, {5, "LANGUAGE", set_sys_open_language},
    {6, "VERSION", set_sys_open_version}, {7, "SAVE SHOW", save_show},        {8, "LOAD SHOW", load_show},
};
const int set_sys_button_count = int(sizeof set_sys_buttons / sizeof set_sys_buttons[0]);
