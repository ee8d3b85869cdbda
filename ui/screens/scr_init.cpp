/*
 * Brings the screens up in a fixed order: pages, root host, optional bar, pager, then the
 * installed handlers, and the first page last. The root is a column, so its children stack in the
 * order they are made.
 */
#include "scr_init.h"

#include "core/app_flags.h"
#include "scr_brief_cont.h"
#include "scr_edit_cont.h"
#include "scr_empty_pages.h"
#include "scr_global_bar.h"
#include "scr_home.h"
#include "scr_mix_question.h"
#include "scr_nav.h"
#include "scr_pager.h"
#include "scr_routing.h"
#include "ui/kit/wdg_style.h"

namespace {

void register_pages() {
    scr_register_empty_pages();
    scr_register_page(&scr_home_desc);
    scr_register_page(&scr_brief_cont_desc);
    scr_register_page(&scr_edit_cont_desc);
}

ScrPageHost* build_root(KObject* display) {
    auto* root = new ScrPageHost(display);
    wdg_style_box(root, LV_PCT(100), LV_PCT(100), 4, 255, 0x1209, 0, 0);
    wdg_style_flex(root, 1, 0, 0, 0, -1);
    root->set_scrollable(false);
    root->center();
    return root;
}

}  // namespace

KObject* scr_init(KObject* display) {
    // Registered first, because the pagers and navigation refer to pages by id.
    register_pages();
    ScrPageHost* root = build_root(display);
    // Made before the pager so that it sits above it; the pager then grows into the remaining
    // height.
    if (app_flags.global_bar) scr_global_bar_create(root);
    ScrPager* pager = scr_pager_create(root, root, {SCR_PAGE_HOME});
    pager->set_flex_grow(1);
    scr_set_root(root);
    scr_routing_install();
    scr_mix_install();
    scr_open_channel_page(0);
    return root;
}
