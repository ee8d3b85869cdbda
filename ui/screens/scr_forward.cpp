/*
 * Each function finds the page shown in pager 0 of the given page and calls the matching entry of
 * its descriptor, passing that inner page instead of the frame. The home descriptor uses these
 * functions as its own entries, so a call made on home moves one level down.
 */
#include "scr_forward.h"

#include "scr_pager.h"

void scr_forward_set_param(KObject* page, int param) {
    ScrCurrentPage c = scr_current_page(page, 0);
    // No page may be showing, and a descriptor may leave the entry null; either case drops the
    // call.
    if (c.desc && c.desc->set_param) c.desc->set_param(c.page, param);
}

void scr_forward_command(KObject* page, int code) {
    ScrCurrentPage c = scr_current_page(page, 0);
    if (c.desc && c.desc->on_command) c.desc->on_command(c.page, code);
}

void scr_forward_encoder(KObject* page, int index, int delta) {
    ScrCurrentPage c = scr_current_page(page, 0);
    if (c.desc && c.desc->on_encoder) c.desc->on_encoder(c.page, index, delta);
}

void scr_forward_param_changed(KObject* page, uint16_t slot, uint16_t value, uint8_t flag) {
    ScrCurrentPage c = scr_current_page(page, 0);
    if (c.desc && c.desc->on_param_changed) c.desc->on_param_changed(c.page, slot, value, flag);
}

void scr_forward_channel_name(KObject* page, uint8_t position, const char* text) {
    ScrCurrentPage c = scr_current_page(page, 0);
    if (c.desc && c.desc->on_channel_name) c.desc->on_channel_name(c.page, position, text);
}

void scr_forward_scene_name(KObject* page, uint8_t scene, const char* text) {
    ScrCurrentPage c = scr_current_page(page, 0);
    if (c.desc && c.desc->on_scene_name) c.desc->on_scene_name(c.page, scene, text);
}
