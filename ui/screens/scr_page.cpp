/*
 * Keeps the page descriptors in a table indexed by page id and refuses ids outside it when storing
 * and looking up.
 */
#include "scr_page.h"

const scr_page_desc* scr_page_table[SCR_PAGE_TABLE_SIZE];

static bool valid_id(int id) { return id >= 0 && id < SCR_PAGE_TABLE_SIZE; }

void scr_register_page(const scr_page_desc* desc) {
    if (desc && valid_id(desc->id)) scr_page_table[desc->id] = desc;
}

const scr_page_desc* scr_page_lookup(int id) { return valid_id(id) ? scr_page_table[id] : nullptr; }
