/*
 * Sets up a column with one pager that switches between the overview and the editor frame, and
 * starts on the overview. Later calls to home pass through the scr_forward functions to the page
 * showing.
 */
#include "scr_home.h"

#include "scr_forward.h"
#include "scr_nav.h"
#include "scr_pager.h"
#include "ui/kit/wdg_style.h"

static void home_create(KObject* page, int) {
    // The cast is unchecked: the page must have been created as a ScrPageHost.
    auto* host = static_cast<ScrPageHost*>(page);
    wdg_style_flex(host, 1, 0, 0, 0, 8);
    ScrPager* pager = scr_pager_create(host, host, {SCR_PAGE_BRIEF_CONT, SCR_PAGE_EDIT_CONT});
    pager->set_size(LV_PCT(100), LV_PCT(100));
    pager->set_flex_grow(1);
    scr_set_home(host);
    scr_show_page(host, 0, SCR_PAGE_BRIEF_CONT, 0);
}

const scr_page_desc scr_home_desc = {
    SCR_PAGE_HOME,
    "home",
    home_create,
    nullptr,
    nullptr,
    scr_forward_set_param,
    scr_forward_command,
    scr_forward_encoder,
    scr_forward_param_changed,
    scr_forward_channel_name,
    scr_forward_scene_name,
};
