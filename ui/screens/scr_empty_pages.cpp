/*
 * Passes page descriptors to the registry: first the local table of blank pages, then the
 * descriptors that the screens' own headers declare. Registration takes addresses, and the local
 * table has static storage, so its pointers stay valid after the call returns.
 */
#include "scr_empty_pages.h"

#include "scr_brief_channel.h"
#include "scr_brief_fader.h"
#include "scr_edit_dca.h"
#include "scr_edit_efx.h"
#include "scr_edit_input.h"
#include "scr_edit_output.h"
#include "scr_page.h"
#include "scr_player.h"
#include "set_copy.h"
#include "set_factory.h"
#include "set_group.h"
#include "set_menu.h"
#include "set_network.h"
#include "set_phones.h"
#include "set_record.h"
#include "set_scene.h"
#include "set_signal.h"
#include "set_sys.h"

namespace {

// Intended: the page stays blank until its own screen takes its place.
void empty_create(KObject*, int) {}

constexpr scr_page_desc empty(int id, const char* name) {
    // Only the id, the name and the create entry are set. The last six null entries are those
    // scr_forward tests before calling, so a call forwarded to a blank page does nothing.
    return {id, name, empty_create, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
}

constexpr scr_page_desc empty_pages[] = {
    empty(SCR_PAGE_SET_MONITOR, "set_monitor"),
};

}  // namespace

void scr_register_empty_pages() {
    // The loop variable has to be a reference: the address of a copy would dangle after its
    // iteration.
    for (const scr_page_desc& d : empty_pages) scr_register_page(&d);
    scr_register_page(&scr_brief_channel_desc);
    scr_register_page(&scr_brief_fader_desc);
    scr_register_page(&scr_edit_input_desc);
    scr_register_page(&scr_edit_output_desc);
    scr_register_page(&scr_edit_efx_desc);
    scr_register_page(&scr_edit_dca_desc);
    scr_register_page(&scr_player_desc);
    scr_register_page(&set_menu_desc);
    scr_register_page(&set_sys_desc);
    scr_register_page(&set_network_desc);
    scr_register_page(&set_signal_desc);
    scr_register_page(&set_factory_desc);
    scr_register_page(&set_scene_desc);
    scr_register_page(&set_copy_desc);
    scr_register_page(&set_mute_group_desc);
    scr_register_page(&set_phantom_group_desc);
    scr_register_page(&set_phones_desc);
    scr_register_page(&set_record_desc);
}
