/*
 * Finds a page by host, pager index and id, builds it on demand and switches the pager to it.
 * pager_of, entry_of and buildable pass a null on, so callers need to test only the end of that
 * chain. A page gets create once, on_show and then set_param when the pager switches to it, and
 * on_leave when it is replaced. current and current_id must change together, since leave_current
 * finds the old page's descriptor by the id.
 */
#include "scr_pager.h"

#include "scr_param_frame.h"
#include "scr_text_entry.h"

#include "ui/kit/wdg_style.h"

static void bare_full_size(KObject* obj) {
    wdg_style_box(obj, LV_PCT(100), LV_PCT(100), 0, 0, 0, 0, 0);
    obj->set_scrollable(false);
}

ScrPageHost::ScrPageHost(QWidget* parent) : KObject(parent) {}

ScrPager::ScrPager(QWidget* parent, std::initializer_list<int> ids) : KObject(parent) {
    bare_full_size(this);
    for (int id : ids) entries.push_back({nullptr, id});
}

// The place in host->pagers is the index callers pass later, so the order in which a page creates
// its pagers matters.
ScrPager* scr_pager_create(ScrPageHost* host, QWidget* parent, std::initializer_list<int> ids) {
    auto* pager = new ScrPager(parent, ids);
    host->pagers.push_back(pager);
    return pager;
}

// A null host, or one that is no ScrPageHost, gives null, so the result of one scr_show_page can
// serve as the host of the next without a test.
static ScrPager* pager_of(KObject* host, int index) {
    auto* h = dynamic_cast<ScrPageHost*>(host);
    if (!h || index < 0 || index >= int(h->pagers.size())) return nullptr;
    return h->pagers[size_t(index)];
}

static ScrPager::Entry* entry_of(ScrPager* pager, int id) {
    if (!pager) return nullptr;
    for (auto& e : pager->entries)
        if (e.id == id) return &e;
    return nullptr;
}

// The descriptor of a page that the pager can build, or null.
static const scr_page_desc* buildable(const ScrPager::Entry* entry) {
    const scr_page_desc* desc = entry ? scr_page_lookup(entry->id) : nullptr;
    return desc && desc->create ? desc : nullptr;
}

static ScrPageHost* make_page(ScrPager* pager, ScrPager::Entry& entry, const scr_page_desc* desc) {
    auto* page = new ScrPageHost(pager);
    // Built hidden: each child shown inside a visible page has Qt lay out all
    // its ancestors again. The caller shows the page once it is whole.
    page->hide();
    bare_full_size(page);
    // Stored before create runs, so that a lookup by id from within create finds this page instead
    // of building a second one.
    entry.page = page;
    desc->create(page, entry.id);
    return page;
}

static ScrPageHost* built_page(ScrPager* pager, ScrPager::Entry& entry, const scr_page_desc* desc) {
    return entry.page ? entry.page.data() : make_page(pager, entry, desc);
}

static void leave_current(ScrPager* pager) {
    if (!pager->current) return;
    const scr_page_desc* old = scr_page_lookup(pager->current_id);
    if (old && old->on_leave) old->on_leave(pager->current);
    pager->current->hide();
}

static void hand_param(const scr_page_desc* desc, KObject* page, int param) {
    if (param != SCR_NO_PARAM && desc->set_param) desc->set_param(page, param);
}

static KObject* show_page(KObject* host, int index, int id, int param) {
    ScrPager* pager = pager_of(host, index);
    if (!pager) return nullptr;
    ScrPager::Entry* entry = entry_of(pager, id);
    const scr_page_desc* desc = buildable(entry);
    // An id that is not listed, not registered or has no create leaves the current page and an
    // open text entry as they are.
    if (!desc) return pager->current;
    // A page switch drops an open text entry without calling back.
    scr_text_entry_cancel();
    scr_text_entry_close();
    ScrPageHost* page = built_page(pager, *entry, desc);
    // Showing the current page again only hands over the parameter, with neither on_leave nor
    // on_show.
    if (page == pager->current) {
        hand_param(desc, page, param);
        return page;
    }
    leave_current(pager);
    page->show();
    // Set before on_show, so that a handler asking for the current page gets the new one.
    pager->current = page;
    pager->current_id = id;
    if (desc->on_show) desc->on_show(page);
    hand_param(desc, page, param);
    // Read again from the pager, because a handler may have switched it once more.
    return pager->current;
}

KObject* scr_show_page(KObject* host, int index, int id, int param) {
    KObject* shown = show_page(host, index, id, param);
    // The page's announcements reach it before its first paint.
    scr_param_frame_flush();
    return shown;
}

KObject* scr_pager_build(KObject* host, int index, int id) {
    ScrPager* pager = pager_of(host, index);
    ScrPager::Entry* entry = entry_of(pager, id);
    const scr_page_desc* desc = buildable(entry);
    return desc ? built_page(pager, *entry, desc) : nullptr;
}

KObject* scr_pager_page(KObject* host, int index, int id) {
    ScrPager::Entry* entry = entry_of(pager_of(host, index), id);
    return entry ? entry->page.data() : nullptr;
}

ScrCurrentPage scr_current_page(KObject* host, int index) {
    ScrPager* pager = pager_of(host, index);
    if (!pager || !pager->current) return {};
    return {scr_page_lookup(pager->current_id), pager->current};
}

void scr_pager_leave(KObject* host, int index) {
    ScrPager* pager = pager_of(host, index);
    if (!pager) return;
    leave_current(pager);
    // With current cleared, the next show_page takes the full path, on_show included, even for the
    // same page.
    pager->current = nullptr;
    pager->current_id = 0;
}
