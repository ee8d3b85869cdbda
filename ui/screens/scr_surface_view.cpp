/*
 * Works out what the surface should show by walking from the root to the home frame and on to the
 * page inside it. Anything other than a known editor, settings or player page gives an empty
 * result.
 */
#include "scr_surface_view.h"

#include "core/slot_address.h"
#include "scr_edit_cont_state.h"
#include "scr_nav.h"
#include "scr_page.h"
#include "scr_pager.h"

namespace {

SurfaceShown editor_view(KObject* frame) {
    const ScrCurrentPage editor = scr_current_page(frame, 0);
    auto* st = scr_page_state<ScrEditContState>(frame);
    int kind = 0, channel = 0;
    if (!editor.desc || !st || !position_channel(st->position, &kind, &channel)) return {};
    // Editors count from 1 by page id, so SCR_PAGE_EDIT_INPUT gives 1 and the id two above it
    // gives 3. The channel comes from the frame's stored position.
    return {VIEW_EDITOR, uint8_t(editor.desc->id - SCR_PAGE_EDIT_INPUT + 1), uint8_t(channel)};
}

SurfaceShown overview_view(KObject* frame) {
    const ScrCurrentPage page = scr_current_page(frame, 0);
    if (!page.desc) return {};
    if (page.desc->id == SCR_PAGE_SETTING) return {VIEW_SETTINGS, 0, 0};
    if (page.desc->id == SCR_PAGE_PLAYER) return {VIEW_PLAYER, 0, 0};
    return {};
}

}  // namespace

SurfaceShown scr_surface_view() {
    const ScrCurrentPage frame = scr_current_page(scr_home(), 0);
    // Home may keep its frame while the root shows another page, so home must also be the root's
    // current one.
    if (!frame.desc || scr_current_page(scr_root(), 0).page != scr_home()) return {};
    if (frame.desc->id == SCR_PAGE_EDIT_CONT) return editor_view(frame.page);
    if (frame.desc->id == SCR_PAGE_BRIEF_CONT) return overview_view(frame.page);
    return {};
}
